/*
 * Builds the node trees of the map's squares, canvas, selection mark and detail panel, and fills
 * the widget references that the views' other methods use. The canvas and the panel share
 * PanelWidth and PanelMargin, so a change to either moves both. Several panel parts lie on the
 * same spot on purpose, and the code that fills the panel shows one of them at a time.
 */
#include "features/bondmap/map/orvane_map_base_view.h"
#include "kit/kit.h"

namespace Orvane::View::BondMap {
namespace {

constexpr Vec2 SquareSize = OrvaneMapNodeBaseView::CenterOffset * 2.0f;
constexpr float PanelWidth = 312, PanelMargin = 8;

// Swells and shrinks, all of its kind in step.
class Pulse : public Component {
    // The scale runs between 0.95 and 1.05, and one swing takes about 39 frames (2π / 0.16). It is
    // computed from the shared frame counter, not from a start time, which keeps the pictures in
    // step whenever they were made. It overwrites any other local scale on the node.
    void OnAnimate() override {
        constexpr float RadiansPerFrame = 0.16f, Swell = 0.05f;
        GetNode().SetLocalScale(1 + Swell * std::sin(static_cast<float>(Time::Frame()) * RadiansPerFrame));
    }
};

Built<Image> PulsingPicture(Node& parent, std::string name, const std::string& picture, float size) {
    const auto image = kit::Picture(parent, std::move(name)).Size(size, size);
    image->SetSprite(OrvaneMapSpriteManager::Picture(picture));
    image.With<Pulse>();
    return image;
}

}  // namespace

// The pivot is the lower left corner, so a square's position is that corner and its middle lies
// CenterOffset away. SquareSize is twice that offset for this reason.
void OrvaneMapNodeBaseView::Build(Node& root) {
    root.SetSize(SquareSize);
    root.SetPivot(Anchor::BottomLeft);
    _nodeImage = root.Add<Image>();
    _nodeButton = root.Add<Button>();
    _nodeButton->SetTints({.disabled = kit::White});
    _halo = PulsingPicture(root, "Halo", "node_halo", 136);
    _iconImage = kit::Picture(root, "ImageIcon").Size(64, 64);
    // Above the square, clear of the ring and the corner marks that a selection draws over it.
    _newImage = kit::Chip(root, "ImageNew", "NEW", kit::Coral).Dock(Anchor::Top, {52, 24}, {0, -40});
}

void OrvaneMapBaseView::BuildScrollView(Node& root) {
    Place(root).Fill({0, kit::HeaderHeight, 0, kit::FooterHeight});
    // The map is drawn and dragged all over, but scrolls as if it ended at the panel, so that every square can be
    // brought out from beneath it.
    constexpr float Beside = PanelWidth + 2 * PanelMargin;
    // Beside is 312 + 2 * 8 = 328: a canvas 1280 wide gets a scroll view of 952. The drag area's
    // inset of -328 stretches it back over the full width.
    const auto view = root.AddChild("ScrollView").Fill({0, 0, Beside, 0}).With<ScrollView>();
    view.GetNode().AddChild("DragArea").Fill({0, 0, -Beside, 0}).With<HitArea>();
    view->SetContent(view.GetNode().AddChild("Content"));
    view->SetTakesWheel(false);
    _scrollRect = view;
    // The clip sits on the root and not on the narrower scroll view, which would cut the map off
    // at the panel's edge.
    root.Add<Clip>();
}

void OrvaneMapBaseView::BuildArrowTarget(Node& root) {
    // Same size and pivot as a square, so OnClickNode can lay the mark over one just by giving it
    // the square's position.
    root.SetSize(SquareSize);
    root.SetPivot(Anchor::BottomLeft);
    // A ring, and a mark at each corner pointing in, each its own picture: what lies between them, the square's "new"
    // mark, stays in sight.
    const auto arrows = root.AddChild("Arrows").Size(152, 152).With<Pulse>();
    kit::Picture(arrows, "Ring").Size(120, 120)->SetSprite(OrvaneMapSpriteManager::Picture("node_target_ring"));
    constexpr float MarkReach = 68.5f;
    for (const float corner : {45, 135, 225, 315}) {
        // Sine gives x and cosine gives y, so the angle counts from the y axis: 45 lands at about
        // (48.4, 48.4) and 135 at (48.4, -48.4). The rotation by -corner turns each mark along
        // with its place on the circle.
        const float radians = glm::radians(corner);
        kit::Picture(arrows, "Mark")
            .Size(30, 22)
            .At(MarkReach * std::sin(radians), MarkReach * std::cos(radians))
            .Rotated(-corner)
            ->SetSprite(OrvaneMapSpriteManager::Picture("node_target_mark"));
    }
}

void OrvaneMapUnlockCondition::Build(Node& root) {
    root.SetSize({PanelWidth - 32, 46});
    kit::Well(root, "Well").Fill();
    const auto mark = kit::Pill(root, "Mark", kit::White).Dock(Anchor::TopLeft, {24, 24}, {14, 4});
    kit::Icon(mark, "Lock", "lock", 16, kit::Steel);
    // The check fills the mark and covers the lock. Hiding the check is therefore enough to show
    // the lock again, and UpdateUnlockCondition toggles nothing else in the mark.
    _checkMarkImage = kit::Pill(mark, "Check", kit::Grass).Fill();
    kit::Icon(*_checkMarkImage, "Icon", "check", 20, kit::White);
    _unlockConditionClearText =
        kit::Label(root, "Clear", kit::Strong.Sized(14).In(kit::Grass), "達成").Box(4, 26, 44, 21).Centered();
    _unlockConditionDetail = kit::Label(root, "Detail", kit::Small.Sized(15)).Fill({52, 0, 6, 0});
}

void OrvaneMapDetailBaseView::BuildPanel(Node& root) {
    // The panel's width and its margins on both sides make up the strip that BuildScrollView
    // leaves free.
    Place(root).FillRight(PanelWidth, {0, PanelMargin, PanelMargin, PanelMargin});
    const auto panel = kit::Panel(root, "Panel").Fill();
    _baseImage = kit::Picture(panel, "Base").Box(12, 12, 72, 72);
    _nodeImage = kit::Picture(_baseImage->GetNode(), "Icon").Size(48, 48);
    // Below the close button, on one line: eleven characters at this size, and a longer title smaller.
    _titleText = kit::Label(panel, "Title", kit::Strong.Sized(18)).Box(92, 52, 208, 40);
    _closeButton =
        kit::IconButton(panel, "ButtonDetailClose", "close", kit::Tone::Paper).Dock(Anchor::TopRight, {44, 44}, {8, 8});
    kit::Divider(panel).Box(16, 92, 280, 2);
    _detailText = kit::Label(panel, "Detail", kit::Small).Box(16, 96, 280, 76);

    kit::SectionTitle(panel, "ConditionsTitle", "開放条件").Box(16, 172, 280, 32);
    // Takes the place of the first condition row; Show displays it only when no row is active.
    _noConditionText = kit::Well(panel, "NoCondition").Box(16, 208, 280, 46);
    kit::Label(*_noConditionText, "Text", kit::Caption, "条件はありません").Fill().Centered();
    // Room for exactly three rows: 3 * 46 + 2 * 4 = 146. It ends at 208 + 146 = 354, where the
    // warning begins, so a fourth row would run into it.
    _conditions = kit::Column(panel, "Conditions", 4).Box(16, 208, 280, 146);

    _warningText = kit::Label(panel, "Warning", kit::Caption.Bold().In(kit::Coral), "先に手前のマスを開放してください")
                       .Box(16, 354, 280, 24)
                       .Centered();
    _cost = kit::Row(panel, "Cost", 6, Anchor::Center).Box(16, 376, 280, 30);
    _pointImage = kit::Picture(*_cost, "Point").Size(28, 28);
    _consumeText = kit::FittedLabel(*_cost, "Text", kit::Strong);
    // Shares its place with the unlock button below. ShowButton activates one and hides the other.
    _automaticText = kit::Pill(panel, "Automatic", kit::Ice).Box(16, 408, 280, 48);
    kit::Label(*_automaticText, "Text", kit::Caption.Bold(), "条件を満たすと自動で開放されます").Fill().Centered();
    _unlockButton = kit::PrimaryButton(panel, "ButtonUnlock", "開放する")
                        .Box(40, 408, 232, 52)
                        .OnClick({this, &OrvaneMapDetailBaseView::OnClickUnlockButton});
}

// Rows stand in the column in the order of these calls.
Ref<OrvaneMapUnlockCondition> OrvaneMapDetailBaseView::AddCondition(std::string name) {
    return _conditions->Create<OrvaneMapUnlockCondition>(std::move(name));
}

}  // namespace Orvane::View::BondMap
