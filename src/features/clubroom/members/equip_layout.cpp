/*
 * Builds the skill and costume screens, which share one plan: what is equipped stands in a panel
 * on the left, the spares in a list on the right, and a dialog compares old and new. The panel
 * helpers return the area below the title, and the callers fill that. Widths and heights are
 * derived from the cell of ObjectDetail, so a new cell size carries through the panels and the
 * dialog.
 */
#include "features/clubroom/members/costume_scene.h"
#include "features/clubroom/members/member_info_views.h"
#include "features/clubroom/members/skill_scene.h"
#include "kit/kit.h"
#include "ui/objects/object_detail.h"
#include "ui/specials/special_views.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Clubroom {
namespace {

constexpr Vec2 Cell = ObjectDetail::CellSize;
constexpr Insets PanelMargins{12, kit::HeaderHeight + 12, 12, kit::FooterHeight + 12};
// The dialog with the new one alone, and what the old one and the arrow add to it.
constexpr Vec2 SingleSize{560, 332};
// What stands above the new object: the old one's cell and the arrow of 32 below it.
constexpr float ArrowHeight = 32, BeforeHeight = Cell.y + ArrowHeight;

Node& TitledArea(Node& panel, std::string title, float rightMargin) {
    kit::SectionTitle(panel, "Title", std::move(title)).FillTop(28, {14, 10});
    // The title ends at 10 + 28 = 38, so the area starts 8 below it.
    return kit::Group(panel, "Area").Fill({8, 46, rightMargin, 10});
}

}  // namespace

Node& EquippedPanel(Node& canvas, std::string title) {
    // The 16 is used up by the area's margins of 8 on either side, leaving exactly one cell's
    // width.
    return TitledArea(kit::Panel(canvas, "Equipped").FillLeft(Cell.x + 16, PanelMargins), std::move(title), 8);
}

Node& SparesPanel(Node& canvas, std::string title) {
    // Margins of 8 and 4 take 12 of the 28, so the list is 16 wider than a cell.
    return TitledArea(kit::Panel(canvas, "Spares").FillRight(Cell.x + 28, PanelMargins), std::move(title), 4);
}

void SpareListView::Build(Node& root, ObjectType type, std::string emptyHint) {
    _type = type;
    Place(root).Fill();
    _scrollManager =
        ScrollManager::Create(root, "List", {.cellSize = Cell}, ScrollManager::CellOf<ObjectDetail>()).Fill();
    // Starts hidden and lies over the same area as the list, with the hint for when there are no
    // spares.
    _emptyObject = kit::Well(root, "None").Fill({0, 0, 4, 0}).Hidden();
    kit::Icon(*_emptyObject, "Icon", "inbox", 64, kit::Steel).At(0, 32);
    kit::Label(*_emptyObject, "Text", kit::Body.In(kit::Slate), std::move(emptyHint))
        .Size(440, 32)
        .At(0, -32)
        .Centered();
}

void SkillListView::Build(Node& root, const char* kindName) {
    SpareListView::Build(root, ObjectType::Skill, fmt::format("ほかの{}はありません", kindName));
}

void CostumeListView::Build(Node& root) { SpareListView::Build(root, ObjectType::Costume, "ほかの衣装はありません"); }

void SwapPopUpWindowView::Build(Node& root, ObjectType type) {
    _type = type;
    Node& content = BuildWindow(root, SingleSize);
    Place(_text->GetNode()).FillTop(32);
    // The three parts are stacked from the bottom edge: the new object at 4, the arrow at Cell.y +
    // 4 and the old object at Cell.y + 36. The new one therefore keeps its place whether or not
    // the others are shown.
    _beforeView = content.Create<ObjectDetail>("Before").Dock(Anchor::Bottom, Cell, {0, BeforeHeight + 4});
    _arrowObj = kit::Icon(content, "Arrow", "arrow_downward", ArrowHeight, kit::Sky)
                    .Dock(Anchor::Bottom, Vec2(ArrowHeight), {0, Cell.y + 4});
    _afterView = content.Create<ObjectDetail>("After").Dock(Anchor::Bottom, Cell, {0, 4});
    Initialize();
}

void SwapPopUpWindowView::SetBeforeShown(bool isShown) {
    _beforeView->SetActive(isShown);
    _arrowObj->SetActive(isShown);
    // The height grows from 332 to 332 + Cell.y + 32 to take in the old object and the arrow, and
    // is worked out from SingleSize each time, so repeated calls do not add up.
    _windowRect->SetSize(SingleSize + Vec2(0, isShown ? BeforeHeight : 0));
}

void SkillEquipView::Build(Node& root, int slot, Callback<> onClick) {
    constexpr float TextLeft = 128;
    kit::MakeCard(root);
    _button = Place(root).With<Button>().OnClick(std::move(onClick));
    _areaSelectedObj = kit::Highlight(root, "Selected");
    _skillBackImage = kit::Box(root, "Back", kit::White, 12).Dock(Anchor::Left, {104, 104}, {12, 0});
    // Placed on the card itself and not in the skill group, so the slot's tag stays when that
    // group is hidden.
    SlotTag(root, slot).Box(TextLeft, 12, 100, 24);

    _areaSkillObj = kit::Group(root, "Skill");
    Node& skill = *_areaSkillObj;
    // Centred on the back plate: the plate's middle is at 12 + 52 = 64, and the picture's at 16 +
    // 48 = 64.
    _skillImage = kit::Picture(skill, "Image").Dock(Anchor::Left, {96, 96}, {16, 0});
    _skillRarityText = kit::Label(skill, "Rarity", kit::Small.In(kit::Amber)).Box(TextLeft + 108, 11, 120, 26);
    _skillNameText = kit::Label(skill, "Name", kit::Strong).FillTop(30, {TextLeft, 40, 12, 0});
    _skillDescriptionText =
        kit::Label(skill, "Description", kit::Small.Sized(16)).Fill({TextLeft, 72, 12, 4}).Aligned(Anchor::TopLeft);
    _skillSpecialView = CornerBadge<SkillSpecialView>(skill).At(-10, -10);

    const auto placeholder = [](Node& parent, std::string name, std::string icon, std::string text) {
        const auto group = kit::Group(parent, std::move(name));
        // Its middle is also at 64, as 40 + 24, so the icon sits where the skill's picture would
        // be.
        kit::Icon(group, "Icon", std::move(icon), 48, kit::Slate).Dock(Anchor::Left, {48, 48}, {40, 0});
        kit::Label(group, "Text", kit::Small.In(kit::Slate), std::move(text)).Fill({TextLeft, 40, 12, 12});
        return group;
    };
    // Belongs to the skill group and goes away with it. The locked notice below hangs on the card
    // instead, so it can be shown while the group is hidden.
    _imageBackEmptyObj = placeholder(skill, "Empty", "add", "スキルがセットされていません");
    _areaSkillEmptyObj = placeholder(root, "Locked", "lock", "先にフィールド1にスキルを\nセットしてください");
}

}  // namespace Orvane::View::Clubroom

namespace Orvane::Scene {

using namespace View::Clubroom;

void SkillScene::Build(Node& root) {
    Node& canvas =
        BuildScreen(root, {.title = "スキル変更", .onBack = {this, &SkillScene::OnClickBackButton}, .hasMenu = false});
    Node& slots = EquippedPanel(canvas, "セット中のスキル");
    for (int slot = 0; slot < SkillSlotCount; ++slot) {
        // The slot is captured by value, as the loop variable is gone by the time of a click.
        const Callback<> onClick(this, [this, slot] { OnCkickChangeSkill(slot); });
        // Cards of 126 at steps of 138 leave gaps of 12: slot 0 starts at 2, slot 1 at 140 and
        // slot 2 at 278.
        _equipSkill.at(slot) = slots.Create<SkillEquipView>(fmt::format("Slot{}", slot), slot, onClick)
                                   .FillTop(126, {4, 2 + 138.0f * static_cast<float>(slot), 4, 0});
    }
    Node& spares = SparesPanel(canvas, "入れ替えるスキル");
    // Field and bench skills have a list each in the same area, and each list names its own kind
    // in its empty hint.
    _fieldSkillListView = spares.Create<SkillListView>("FieldSkills", Master::MasterSkillRecord::TYPE_NAME_FIELD);
    _benchSkillListView = spares.Create<SkillListView>("BenchSkills", Master::MasterSkillRecord::TYPE_NAME_BENCH);
    _popUpWindow = canvas.Create<SkillPopUpWindowView>("PopUp");
}

void CostumeScene::Build(Node& root) {
    Node& canvas =
        BuildScreen(root, {.title = "衣装変更", .onBack = {this, &CostumeScene::OnClickBackButton}, .hasMenu = false});
    Node& worn = EquippedPanel(canvas, "着ている衣装");
    _costumeSelectedView = worn.Create<View::ObjectDetail>("Selected").FillTop(Cell.y);
    // Takes what is left of the panel, starting 8 below the worn costume's cell.
    const auto preview = kit::Box(worn, "Preview", kit::Ice, 12).Fill({0, Cell.y + 8, 0, 0});
    _previewImage = kit::Picture(preview, "Image").Dock(Anchor::BottomLeft, {228, 228}, {4, 0});
    // The picture ends at 4 + 228 = 232, so the note begins 4 to the right of it.
    const auto note = kit::Card(preview, "Note").Fill({236, 12, 12, 12});
    _descriptionText = kit::Label(note, "Description", kit::Small).Fill(12);

    _costumeListView = SparesPanel(canvas, "着替える衣装").Create<CostumeListView>("Costumes");
    _popUpWindow = canvas.Create<CostumePopUpWindowView>("PopUp");
}

}  // namespace Orvane::Scene
