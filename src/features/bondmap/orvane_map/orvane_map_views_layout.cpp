/*
 * Creates the widgets of the bond map's detail panels, lists, headers and top buttons. The Build
 * methods put nodes under the given root and keep references to the ones that are filled in later,
 * so Build has to come before a view's other calls. Small helpers at the top give the cells and
 * headers their common parts and hand inner widgets back through reference parameters. Positions
 * are fixed numbers that rely on one another, so a changed width usually means checking its
 * neighbours. Clicks are wired here too, to the view's own handlers or straight to the scene.
 */
#include "config/object_type.h"
#include "core/objects/object_pictures.h"
#include "engine/widgets/button.h"
#include "features/bondmap/orvane_map/orvane_map_chara_view.h"
#include "features/bondmap/orvane_map/orvane_map_costume_view.h"
#include "features/bondmap/orvane_map/orvane_map_list_views.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "features/bondmap/orvane_map/orvane_map_selected_views.h"
#include "kit/kit.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::BondMap {
namespace {

// Two to a line, with room for the list's bar at the right.
constexpr Vec2 Cell(480, 112);

// The name and, once there is a pair, the bond below it: a column centred in the card, so that a name alone sits in
// the middle rather than above an empty half.
Built<StackLayout> CellText(Node& face) { return kit::Column(face, "Text", 6, Anchor::Left).Fill({116, 8, 52, 8}); }

// Says that the whole card can be tapped.
void Chevron(Node& face) {
    // The icon takes the strip from 16 to 44 in from the right edge, inside the 52 that CellText
    // keeps free there.
    kit::Icon(face, "Chevron", "chevron_right", 28, kit::Steel).Dock(Anchor::Right, {28, 28}, {16, 0}).Centered();
}

// The pair's or the costume's bond: a heart and the value beside it.
Built<Node> BondValue(Node& parent, Ref<Text>& value, float width) {
    // The label is handed back through value, for the view to write the number later, and the pill
    // is returned so that the caller can place it.
    const auto box = kit::Pill(parent, "Orvane", kit::Paper);
    box.Size(width, 36);
    kit::Icon(box, "Heart", "favorite", 22, kit::Pink).Dock(Anchor::Left, {24, 24}, {10, 0});
    // The heart ends at 34 and the number starts at 40. With 12 kept at the right, a pill 128 wide
    // leaves 76 for the number and one 150 wide leaves 98.
    value = kit::FittedLabel(box, "Value", kit::Strong.In(kit::Pink)).Fill({40, 0, 12, 0}).Centered();
    return Place(box.GetNode());
}

// A place still to be filled: it can't be pressed until it holds something, and it shows as a white card with a mark,
// not as a greyed one.
Built<Button> SlotButton(Node& parent, std::string name) {
    const auto button = kit::CardButton(parent, std::move(name));
    // Empty slots are disabled buttons, so the disabled tint has to be white for them to keep the
    // look of a card.
    button->SetTints({.disabled = kit::White});
    return button;
}

// The plus and the portrait share the button's face. The portrait is created second so that it
// covers the plus, and hiding it brings the plus back.
Built<Button> PortraitButton(Node& parent, std::string name, Ref<Image>& image) {
    const auto button = SlotButton(parent, std::move(name)).Size(60, 60);
    kit::Icon(kit::FaceOf(*button), "Plus", "add", 32, kit::Steel).Fill().Centered();
    image = kit::Thumbnail(kit::FaceOf(*button), "Icon", 10).Fill(4);
    return button;
}

}  // namespace

void OrvaneMapCharaDetailView::Build(Node& root) {
    // The panel comes first, as the lines below fill it in and add to it.
    BuildPanel(root);
    _pointImage->SetSprite(Core::CurrencyIcon(ObjectType::MP));
    _orvaneMapUnlockConditionOrvane = AddCondition("ConditionOrvane");
    _orvaneMapUnlockConditionStory = AddCondition("ConditionStory");
    // The third condition is what sets the two panels apart: a scenario here, the costume on the
    // other map.
    _orvaneMapUnlockConditionScenario = AddCondition("ConditionScenario");
}

// Both maps use the same canvas builder and differ in the type of detail panel they pass to it.
void OrvaneMapCharaView::Build(Node& root) { _orvaneMapCharaDetailView = BuildCanvas<OrvaneMapCharaDetailView>(root); }

void OrvaneMapCostumeDetailView::Build(Node& root) {
    BuildPanel(root);
    _pointImage->SetSprite(Core::CurrencyIcon(ObjectType::MP));
    _orvaneMapUnlockConditionOrvane = AddCondition("ConditionOrvane");
    _orvaneMapUnlockConditionStory = AddCondition("ConditionStory");
    _orvaneMapUnlockConditionCostume = AddCondition("ConditionCostume");
}

void OrvaneMapCostumeView::Build(Node& root) {
    _orvaneMapCostumeDetailView = BuildCanvas<OrvaneMapCostumeDetailView>(root);
}

void OrvaneMapCharaListItemView::Build(Node& root) {
    root.SetSize(Cell);
    // Nothing is put into this group, so showing it instead of the other leaves the cell's place
    // blank.
    _offObject = kit::Group(root, "Off");
    _onObject = kit::Group(root, "On").Fill();
    _charaButton = kit::CardButton(*_onObject, "Button").Fill();
    Node& face = kit::FaceOf(*_charaButton);
    // 8 + 96 + 8 fills the cell's height of 112. The portrait ends at 104, and the text column
    // starts at 116.
    const auto portrait = kit::Box(face, "Portrait", kit::Ice, 12).Box(8, 8, 96, 96);
    // The picture is 120 high in a box of 96 and hangs from the top, so the lowest 24 are cut off.
    // Without the clip they would run out over the card's lower edge.
    portrait.With<Clip>();
    _charaImage = kit::Picture(portrait, "Bustup").Dock(Anchor::Top, {96, 120}, {0, 0});
    const auto text = CellText(face);
    // The name runs from 116 to 292. The chip at the top right starts at 480 - 52 - 128 = 300, so
    // a wider name would slide under it.
    _charaNameText = kit::Label(text, "Name", kit::Heading).Size(176, 36);
    // 312 is the cell's 480 less the column's insets of 116 and 52. Inside it the icon ends at 44,
    // the names run from 52 to 172 and the bond starts at 184.
    _orvaneDetail = kit::Group(text, "Partner").Size(312, 48);
    _charaIconImage = kit::Thumbnail(*_orvaneDetail, "PartnerIcon", 20).Dock(Anchor::Left, {44, 44});
    _targetCharaNameText = kit::Label(*_orvaneDetail, "Names", kit::Small.In(kit::Slate)).Box(52, 0, 120, 48);
    BondValue(*_orvaneDetail, _orvaneText, 128).Dock(Anchor::Right, {128, 36});
    // The chip hangs on the face, not in the partner group, so it stays when that group is hidden.
    _scenarioNumText = kit::Chip(face, "OpenRate", "", kit::Grass).Dock(Anchor::TopRight, {128, 28}, {52, 12});
    Chevron(face);
}

void OrvaneMapCostumeListItemView::Build(Node& root) {
    root.SetSize(Cell);
    _offObject = kit::Group(root, "Off");
    _onObject = kit::Group(root, "On").Fill();
    _costumeButton = kit::CardButton(*_onObject, "Button").Fill();
    Node& face = kit::FaceOf(*_costumeButton);
    const auto frame = kit::Box(face, "Frame", kit::Ice, 12).Box(8, 8, 96, 96);
    _costumeImage = kit::Picture(frame, "Costume").Fill(2);
    const auto text = CellText(face);
    // The name can take the whole 312, because in this cell the chip sits in the row below.
    _costumeNameText = kit::Label(text, "Name", kit::Strong).Size(312, 36);
    // The costume's name already says whose it is: one label shows it.
    _targetCostumeNameText = _costumeNameText;
    _orvaneDetail = kit::Group(text, "Bond").Size(312, 48);
    // As part of the detail group, this chip is hidden and shown together with the bond.
    _scenarioNumText = kit::Chip(*_orvaneDetail, "OpenRate", "", kit::Grass).Dock(Anchor::Left, {128, 28});
    BondValue(*_orvaneDetail, _orvaneText, 128).Dock(Anchor::Right, {128, 36});
    Chevron(face);
}

void OrvaneMapCharaListView::Build(Node& root) {
    // The cell width and the number of cells per line belong together: widening one without
    // lowering the other pushes cells out of the list.
    _contentScrollManager = ScrollManager::Create(root, "List", {.cellSize = Cell, .maxRows = CellsPerLine},
                                                  ScrollManager::CellOf<OrvaneMapCharaListItemView>())
                                .Fill();
}

void OrvaneMapCostumeListView::Build(Node& root) {
    _contentScrollManager =
        ScrollManager::Create(root, "List", {.cellSize = Cell, .maxRows = OrvaneMapCharaListView::CellsPerLine},
                              ScrollManager::CellOf<OrvaneMapCostumeListItemView>())
            .Fill();
}

void OrvaneMapSelectedChara::Build(Node& root) {
    const auto card = kit::Panel(root, "Card").Fill();
    // Docking centres this button, while the second one is fixed at 6 from the top. The two line
    // up in a card 72 high, where (72 - 60) / 2 is also 6.
    _chara1Button = PortraitButton(card, "ButtonChara1", _chara1Image)
                        .Dock(Anchor::Left, {60, 60}, {8, 0})
                        .OnClick({this, &OrvaneMapSelectedChara::OnClickChara1ChangeButton});
    // The arrows fill the gap between the first button, which ends at 68, and the second, which
    // starts at 108.
    kit::Icon(card, "And", "sync_alt", 26, kit::Steel).Box(72, 0, 36, 72).Centered();
    _chara2Button = PortraitButton(card, "ButtonChara2", _chara2Image)
                        .Box(108, 6, 60, 60)
                        .OnClick({this, &OrvaneMapSelectedChara::OnClickChara2ChangeButton});
    kit::Label(card, "Caption", kit::Caption.Bold(), "ふたりのオルヴァネ値").Box(180, 4, 228, 24);
    BondValue(card, _twoOrvaneText, 150).Box(180, 28, 150, 36);
}

void OrvaneMapSelectedCostume::Build(Node& root) {
    const auto card = kit::Panel(root, "Card").Fill();
    _charaChangeButton = PortraitButton(card, "ButtonChara", _charaImage)
                             .Dock(Anchor::Left, {60, 60}, {8, 0})
                             .OnClick({this, &OrvaneMapSelectedCostume::OnClickCharaChangeButton});
    // There is no portrait in this slot, so it takes the plain slot button and adds its own
    // contents. It spans 76 to 336, and the bond starts at 348.
    _costumeChangeButton = SlotButton(card, "ButtonCostume")
                               .Box(76, 6, 260, 60)
                               .OnClick({this, &OrvaneMapSelectedCostume::OnClickCostumeChangeButton});
    Node& costumeFace = kit::FaceOf(*_costumeChangeButton);
    // The prompt shares the face with the mark and the name below. SetCostumeId switches between
    // them, so they never need room side by side.
    _costumeEmptyText = kit::Label(costumeFace, "Choose", kit::Caption, "衣装を選ぶ").Fill().Centered();
    // Despite the field's name this is a fixed violet mark with an icon, the same for any costume;
    // just the text beside it changes.
    _costumeImage = kit::Pill(costumeFace, "Mark", kit::Violet).Dock(Anchor::Left, {40, 40}, {10, 0});
    kit::Icon(*_costumeImage, "Icon", "checkroom", 26, kit::White).Fill().Centered();
    // The mark ends at 50, so the name starts at 56.
    _costumeText = kit::FittedLabel(costumeFace, "Name", kit::Strong.Sized(17)).Fill({56, 0, 8, 0});
    kit::Label(card, "Caption", kit::Caption.Bold(), "監督とのオルヴァネ値").Box(348, 4, 164, 24);
    BondValue(card, _costumeOrvaneText, 150).Box(348, 28, 150, 36);
}

void OrvaneMapTopView::Build(Node& root, Ref<Scene::OrvaneMapScene> scene) {
    const auto row = kit::Row(root, "Buttons", 40, Anchor::Center).Fill();
    // Captures the row by reference, which is fine because the helper is used only while Build
    // runs.
    const auto card = [&](std::string name, const char* picture, std::string title, std::string text, Color color) {
        const auto button = kit::CardButton(row, std::move(name)).Size(380, 300);
        Node& face = kit::FaceOf(*button);
        // The disc takes 22 to 172 of the card's 300, the title 186 to 222 and the text 226 to
        // 282. A taller disc would run into the title.
        const auto disc = kit::Pill(face, "Disc", color.WithAlpha(0.18f)).Dock(Anchor::Top, {150, 150}, {0, 22});
        kit::Picture(disc, "Picture").Fill(18)->SetSprite(OrvaneMapSpriteManager::Picture(picture));
        kit::Label(face, "Title", kit::Heading.In(color), std::move(title)).FillTop(36, {12, 186, 12, 0}).Centered();
        kit::Label(face, "Text", kit::Small.In(kit::Slate), std::move(text)).FillTop(56, {24, 226, 24, 0}).Centered();
        return button;
    };
    _orvaneMapCharaButton = card("ButtonOrvaneMapChara", "icon_bond", "友情のオルヴァネマップ",
                                 "部員ふたりの絆を深めて\n能力やシナリオを開放", kit::Sky)
                                .OnClick({scene, [scene] { scene->OnClickOrvaneMapCharaButton(); }});
    _orvaneMapCostumeButton = card("ButtonOrvaneMapCostume", "icon_costume", "衣装のオルヴァネマップ",
                                   "衣装と監督の絆で\n特別なマスを開放", kit::Violet)
                                  .OnClick({scene, [scene] { scene->OnClickOrvaneMapCostumeButton(); }});
}

// Creates no widget, as the counter already exists in the header. It must be handed over before
// the balance is first written.
void UserMapPoint::Build(Node&, Ref<Text> text) { _userMapPointText = std::move(text); }

}  // namespace Orvane::View::BondMap
