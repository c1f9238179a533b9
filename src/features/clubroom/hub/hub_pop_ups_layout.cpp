/*
 * Lays out the new member's dialog and the guide to the story button. The Build methods create the
 * widgets and keep those that change later, so they must run before SetJoinMember or Show. The
 * member's dialog puts the portrait on the left and the message, statuses and tagged rows on the
 * right. The guide is made of shades around an opening, a button in that opening, a moving arrow
 * and a panel.
 */
#include "engine/animation/animator.h"
#include "features/clubroom/hub/hub_pop_ups.h"
#include "kit/kit.h"
#include "ui/objects/object_marks.h"

namespace Orvane::View::Clubroom {
namespace {

// Leaves a gap of 6 between rows.
constexpr float RowHeight = 40, RowStep = 46;

// A row of the new member's details. Gives the text beside its tag.
Built<Text> TaggedRow(Node& details, int row, std::string tag, Color color) {
    // Rows count from the top but are placed from the bottom: row 0 stands 3 * 46 = 138 above the
    // edge, row 3 on it. A fifth row would fall below.
    const auto card = kit::Card(details, "Row").FillBottom(RowHeight, {0, 0, 0, static_cast<float>(3 - row) * RowStep});
    kit::Chip(card, "Tag", std::move(tag), color).Dock(Anchor::Left, {108, 26}, {8, 0});
    return kit::Label(card, "Name", kit::Small.Bold()).Fill({128, 0, 12, 0});
}

}  // namespace

void MemberJoinPopUpWindowView::Build(Node& root) {
    Node& content = BuildWindow(root, {840, 496}, "新しい部員");
    BuildPortrait(content);
    BuildDetails(kit::Group(content, "Details").Fill({280, 0, 0, 0}));
}

void MemberJoinPopUpWindowView::BuildPortrait(Node& content) {
    const auto frame = kit::Box(content, "Portrait", {.fill = {kit::Sky, kit::Ice}, .radii = 12}).FillLeft(260);
    // Stops 40 above the frame's bottom while the plate is 48 high, so the two overlap by 8 and no
    // gap shows.
    _charaImage = kit::Picture(frame, "Chara").Fill({0, 0, 0, 40});
    const auto plate = kit::Box(frame, "Plate", kit::Navy, {0, 12}).FillBottom(48);
    _charaNameText = kit::Label(plate, "Name", kit::Heading.In(kit::White)).Fill({12, 0}).Centered();
    kit::Chip(frame, "New", "NEW", kit::Coral).Box(10, 10, 60, 26);
}

void MemberJoinPopUpWindowView::BuildDetails(Node& details) {
    // The circles are the placeholder that SetJoinMember replaces with the name.
    _infoText = kit::Label(details, "Info", kit::Heading, "○○がサッカー部に入部しました！").FillTop(56).Centered();

    const auto statuses = kit::Row(details, "Statuses", 8, Anchor::Center).FillTop(80, {0, 64});
    // StatusLooks sets which value lands in which cell, so its order must be that of _statusTexts;
    // at() throws if there are more looks than texts.
    for (size_t i = 0; const StatusLook& look : StatusLooks) {
        const auto cell = kit::Well(statuses, "Status").Size(124, 80);
        kit::Chip(cell, "Label", look.name, look.color).FillTop(24, 8);
        _statusTexts.at(i++) = kit::Label(cell, "Value", kit::Heading).FillBottom(44, {4, 2}).Centered();
    }

    // The wider right margin keeps the name clear of the gauge: 12 + 104 for the bar and 36 for
    // its caption make 152 of the 156.
    _costumeText = TaggedRow(details, 0, "衣装", kit::Violet).Fill({128, 0, 156, 0});
    // TaggedRow returns the text alone, so the row's card is reached as its parent.
    _costumeLvSlider = kit::Gauge(*_costumeText->GetNode().Parent(), "Level").Dock(Anchor::Right, {104, 12}, {12, 0});
    kit::Label(_costumeLvSlider->GetNode(), "Caption", kit::Caption.Bold(), "EXP")
        .Dock(Anchor::Left, {34, 24}, {-36, 0});
    _skillTexts = {TaggedRow(details, 1, "フィールド1", kit::Grass), TaggedRow(details, 2, "フィールド2", kit::Grass),
                   TaggedRow(details, 3, "ベンチ", kit::Amber)};
}

void MainStoryInductionView::Build(Node& root) {
    Canvas::AddTo(root, kit::Order::Dialog);
    Place(root).Fill();
    constexpr float Left = 714, Top = 62, Width = 300, Height = 110;
    const auto shade = [&] { return kit::Shade(kit::Box(root, "Shade", kit::Night.WithAlpha(0.6f))); };
    // The four shades meet at the edges of the opening, 714 to 1014 across and 62 to 172 down.
    // They must not overlap, since two layers at 0.6 would look darker.
    shade().FillTop(Top);
    shade().Fill({0, Top + Height, 0, 0});
    shade().Box(0, Top, Left, Height);
    shade().Box(Left + Width, Top, CanvasSize.x - Left - Width, Height);
    const auto spot = kit::PlainButton(root, "ButtonSpot")
                          .Box(Left, Top, Width, Height)
                          .OnClick({this, &MainStoryInductionView::OnClickCloseButton});
    kit::Highlight(spot, "Rim", 6);

    // Centred under the opening: 832 + 32 = 714 + 150.
    const auto pointer = root.AddChild("Pointer").Box(832, 184, 64, 64);
    kit::Icon(pointer, "Arrow", "arrow_upward", 64, kit::Sun);
    AnimationClip bobbing(0.8f);
    // Starts and ends at 4, so the loop has no jump. The arrow moves inside the pointer, whose own
    // position stays fixed.
    bobbing.Looping().Animate("Arrow", Keyed::Y, {{0, 4}, {0.4f, -10, Ease::InOut}, {0.8f, 4, Ease::InOut}});
    pointer.With<Animator>()->AddState("Loop", bobbing);

    const auto panel = kit::Panel(root, "Panel").Box(408, 264, 600, 216);
    _guideImage = kit::Thumbnail(panel, "Guide").Box(24, 24, 96, 96);
    kit::Label(panel, "Title", kit::Heading, "まずはストーリーへ！").Box(140, 20, 436, 36);
    kit::Label(panel, "Text", kit::Body,
               "監督、部員一同お待ちしておりました。\n試合に勝ち進めば、新しい仲間も増えましょう。")
        .Box(140, 60, 444, 64);
    kit::PrimaryButton(panel, "ButtonClose", "わかった")
        .Dock(Anchor::Bottom, {184, 52}, {0, 22})
        .OnClick({this, &MainStoryInductionView::OnClickCloseButton});
}

}  // namespace Orvane::View::Clubroom
