/*
 * Builds the node trees of the story menu's entries and dialogs and fills the references that
 * their other methods use. StoryFrame makes the rimmed picture and plate for posters, while rows
 * have a flatter layout of their own. StorySelectView::Build picks one of the two by kind and then
 * lays the shared marks on top. Parts that depend on the story's state start hidden, and texts
 * known only later start empty.
 */
#include "config/define.h"
#include "features/story/menu/story_dialogs.h"
#include "features/story/menu/story_frame.h"
#include "features/story/menu/story_select_view.h"

namespace Orvane::View::Clubroom {
namespace {

// Sizes shared by the layouts below. Positions are derived from them, so change them here and
// check the plain numbers that were fitted to them.
constexpr float Radius = 16, Rim = 4, PlateHeight = 88;
constexpr float RowHeight = 92, RowPictureWidth = 168;

}  // namespace

StoryFrame StoryFrame::AddTo(Node& root) {
    kit::Box(root, "Rim", kit::Paper, Radius).Fill();
    // The picture is inset by the rim on three sides and by the plate's height below, so 4 units
    // of paper show around it. The clip cuts off whatever reaches beyond, such as the sunk member
    // pictures.
    Node& picture = kit::Group(root, "Picture").Fill({Rim, Rim, Rim, PlateHeight}).With<Clip>();
    const auto scenery = kit::Backdrop(picture, "Scenery");
    // The inner corner is rounded by 16 - 4 = 12, which keeps the rim equally wide around the
    // curve.
    scenery->SetCornerRadii({Radius - Rim, 0});
    Node& plate = kit::Group(root, "Plate").FillBottom(PlateHeight);
    kit::Box(plate, "Rule", kit::Sun).FillTop(4, {Rim, 0}).PassThrough();
    return {picture, scenery, plate};
}

// The offset grows with the size: a picture of 312 goes down by 26, one of 288 by 24.
Built<Image> StoryFrame::AddMember(std::string name, float size, float x) const {
    // Sunk a little, so that the picture's cut edge is out of sight.
    return kit::Picture(picture, std::move(name)).Dock(Anchor::Bottom, {size, size}).At(x, -size / 12);
}

void StorySelectView::Build(Node& root, Kind kind) {
    _button = root.Add<Button>();
    kind == Kind::Episode ? BuildRow(root) : BuildPoster(root, kind);
    // Marks come last, for both kinds, so that they lie over the finished card.
    BuildMarks(root, kind);
}

void StorySelectView::BuildPoster(Node& root, Kind kind) {
    const bool isPart = kind == Kind::Part;
    root.SetSize({isPart ? 680 : 296, 0});
    const auto frame = StoryFrame::AddTo(root);
    _sceneryImage = frame.scenery;
    if (isPart) {
        constexpr int Souta = 2, Masamune = 13;
        // A braced list is evaluated from left to right, so the middle lead is added after the two
        // at its sides. With 312 across, it reaches 156 to each side and overlaps both, whose
        // inner edges are at -32 and 24.
        _leads = {{Souta, frame.AddMember("LeadLeft", 272, -168)},
                  {Masamune, frame.AddMember("LeadRight", 288, 168)},
                  {Define::CHARA_ID_HIROTO, frame.AddMember("Lead", 312)}};
    }
    // Shown once SetSymbolChara gives it a member; a part's poster shows its leads instead.
    _symbolImage = frame.AddMember("Symbol", 304).Hidden();

    const auto lines = kit::Column(frame.plate, "Lines", 0, Anchor::Center).Fill({16, 8, 16, 4});
    lines->Options().stretchesChildren = true;
    _frontalText = kit::Label(lines, "Frontal", kit::Strong.In(kit::Sky)).Size(0, 28).Centered();
    _titleText = kit::Label(lines, "Title", isPart ? kit::Title : kit::Heading).Size(0, 44).Centered();
    _thisCosumeCPText = kit::Label(frame.plate, "CP", kit::Strong).Dock(Anchor::TopRight, {72, 32}, {12, 8});
}

void StorySelectView::BuildRow(Node& root) {
    root.SetSize({0, RowHeight});
    kit::Box(root, "Rim", kit::Paper, Radius).Fill();
    const auto picture = kit::Group(root, "Picture").FillLeft(RowPictureWidth, {Rim, Rim}).With<Clip>();
    _sceneryImage = kit::Backdrop(picture, "Scenery");
    _sceneryImage->SetCornerRadii({Radius - Rim, 0, 0, Radius - Rim});
    // The picture area is 92 - 2 * 4 = 84 high, so the clip leaves just a band of this square of
    // 208, and the offset chooses which band.
    _symbolImage = kit::Picture(picture, "Symbol").Dock(Anchor::Top, {208, 208}, {0, -24});
    kit::Box(root, "Rule", kit::Sun).FillLeft(4, {Rim + RowPictureWidth, Rim, 0, Rim}).PassThrough();

    // The rule ends at 4 + 168 + 4 = 176, so the text starts 16 after it, at 192. On the right,
    // 104 keeps clear of the cost pill, which takes 16 + 80 = 96.
    const auto lines = kit::Column(root, "Lines", 0, Anchor::Center).Fill({RowPictureWidth + 24, 8, 104, 8});
    lines->Options().stretchesChildren = true;
    _frontalText = kit::Label(lines, "Frontal", kit::Strong.Sized(18).In(kit::Sky)).Size(0, 28);
    _titleText = kit::Label(lines, "Title", kit::Heading).Size(0, 44);
    const auto cost = kit::Pill(root, "Cost", kit::Navy).Dock(Anchor::Right, {80, 32}, {16, 0});
    _thisCosumeCPText = kit::Label(cost, "CP", kit::Strong.Sized(18).In(kit::Sun)).Fill().Centered();
}

// Rows and posters get the same marks, only smaller or placed differently. New is visible from the
// start; the icon, the key button and both veils wait to be shown.
void StorySelectView::BuildMarks(Node& root, Kind kind) {
    const bool isRow = kind == Kind::Episode;
    _newMark = kit::Chip(root, "New", "NEW", kit::Coral).Dock(Anchor::TopLeft, {56, 24}, Vec2(isRow ? 8 : 16));
    _soccerIcon = kit::Icon(root, "SoccerIcon", "sports_soccer", 24, kit::Grass)
                      .Dock(Anchor::TopRight, {24, 24}, {44, 6})
                      .Hidden();
    _keyButton = kit::IconButton(root, "ButtonKey", "vpn_key", kit::Tone::Sun)
                     .Dock(Anchor::TopRight, {48, 48}, {16, 16})
                     .Hidden();

    // Makes a dark cover over the whole card, stores it in the mark passed by reference, and
    // returns the label of its tag so that the caller can fix or keep the text.
    const auto veil = [&](std::string name, std::string icon, Ref<Node>& mark) {
        mark = kit::Box(root, std::move(name), kit::Night.WithAlpha(0.6f), Radius).Fill().Hidden();
        const auto tag = kit::Pill(*mark, "Tag", kit::Navy).Size(232, 36);
        // On a row the tag is docked with the same 104 on the right as the text, which leaves the
        // cost uncovered by it.
        isRow ? tag.Dock(Anchor::TopRight, {216, 32}, {104, 6}) : tag.At(0, -48);
        const auto badge = kit::Icon(*mark, "Icon", std::move(icon), isRow ? 48 : 72, kit::White);
        // As wide as the row's picture and moved in by the rim, the badge sits over the picture
        // and not over the titles.
        isRow ? badge.Dock(Anchor::Left, {RowPictureWidth, 48}, {Rim, 0}) : badge.At(0, 24);
        return kit::Label(tag, "Text", kit::Strong.Sized(18).In(kit::White)).Fill({8, 0}).Centered();
    };
    veil("ComingSoon", "schedule", _comingSoonMark).WithText("近日公開");
    // This label is kept because its text is not known yet, unlike the fixed one above.
    _needRankText = veil("NeedRank", "lock", _needRankMark);
}

void ChapterKeyPopUpWindowView::Build(Node& root) {
    Node& content = BuildWindow(root, {720, 416}, "チャプターキー");
    const auto column = kit::Column(content, "Fields", 8, Anchor::Center).Fill();
    column->Options().stretchesChildren = true;
    // Both fields get the same layout, and ResetActive later decides what is seen. Header and
    // arrow start at 116, which is 12 + 88 for the key picture and a gap of 16; the condition
    // starts at 148, after the arrow's 24 and a gap of 8.
    for (Field& field : _fields) {
        const auto group = kit::Box(column, "Field", kit::Navy, 12).Size(0, 112);
        field.group = group;
        field.keyItem = kit::Thumbnail(group, "KeyItem").Dock(Anchor::Left, {88, 88}, {12, 0});
        field.header = kit::Label(group, "Header", kit::Strong.In(kit::White)).Box(116, 8, 400, 36);
        field.tail = kit::Icon(group, "Tail", "subdirectory_arrow_right", 24, kit::Steel).Box(116, 48, 24, 24);
        field.text = kit::Label(group, "Condition", kit::Small.In(kit::Mist)).Box(148, 46, 368, 56);
        field.button =
            kit::ToneButton(group, "ButtonMap", "マップへ", kit::Tone::Sky).Dock(Anchor::Right, {128, 52}, {12, 0});
    }
}

void ScenarioSkipPopUpWindowView::Build(Node& root) {
    // This must come first: _trueButton is needed below to find the row of buttons that the new
    // one joins.
    BuildWindow(root, {600, 240});
    Node& buttons = *_trueButton->GetNode().Parent();
    _returnButton = kit::SecondaryButton(buttons, "ButtonReturn", "").Size(184, 52);
    // Moved to index 0, the return button stands before the window's own buttons although it was
    // added after them.
    _returnButton->GetNode().SetSiblingIndex(0);
    _returnButtonText = kit::LabelOf(*_returnButton);
}

}  // namespace Orvane::View::Clubroom
