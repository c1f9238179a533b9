/*
 * Lays out the large cell and its two panels, one for costumes and one for skills.
 * ObjectDetail::Build makes the card, button, pictures and plain texts, then adds the panels over
 * the whole cell, hidden. All three share one grid of constants, so that the panels' marks and
 * texts line up with the cell's own picture and lines.
 */
#include "kit/kit.h"
#include "ui/objects/object_detail.h"
#include "ui/objects/object_detail_params.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"

namespace Orvane::View {
namespace {

// In a cell 168 high the picture runs from 12 to 132 and the foot from 136 to 160; texts start at
// 144, which is 12 + 120 + 12.
constexpr float Margin = 12, PictureSide = 120, TextLeft = 144, FootTop = 136, FootHeight = 24;
constexpr kit::TextLook Fine = kit::Small.Sized(14);

Built<Node> PictureArea(Node& parent, float top = Margin) {
    return parent.AddChild("PictureArea").Box(Margin, top, PictureSide, PictureSide);
}

// The margins of a line of the texts on the picture's right.
constexpr Insets LineAt(float top, float right = Margin) { return {TextLeft, top, right, 0}; }

}  // namespace

void ObjectDetail::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    _windowBackImage = kit::MakeCard(root);
    _button = root.Add<Orvane::Button>();
    // AddListenerButton takes a disabled button to mean that no listener is there yet, and so adds
    // the tap sound.
    _button->SetEnabled(false);

    const auto picture = PictureArea(root);
    _objectBackImage = RoundedPicture(picture, "Back");
    _objectCostumeImage = RoundedPicture(picture, "CostumePicture");
    _objectNoCostumeImage = kit::Picture(picture, "Picture").Fill(10);
    _objectNumText =
        kit::Label(root, "Num", kit::Small.Bold()).Box(Margin, FootTop, PictureSide, FootHeight + 2).Centered();
    _objectNameText = kit::Label(root, "Name", kit::Strong).FillTop(30, LineAt(6));
    _dotImage = kit::Divider(root).FillTop(2, LineAt(37));

    _basicTextObj = kit::Group(root, "BasicText");
    // The description comes broken into lines of 14 characters, or 15 with a closing mark: at this size they fill the
    // line, so that what the count carries over is where a line ends anyway.
    _topText = kit::Label(*_basicTextObj, "Top", kit::Body.Sized(21)).FillTop(100, LineAt(44)).Aligned(Anchor::TopLeft);
    _bottomText = kit::Label(*_basicTextObj, "Bottom", Fine.In(kit::Slate)).FillTop(21, LineAt(143));
    // Filling the cell gives the panels its coordinates, so PictureArea and LineAt work in them
    // unchanged.
    _costumeParam = root.Create<ObjectDetailCostumeParam>("CostumeParam").Fill().Hidden();
    _skillParam = root.Create<ObjectDetailSkillParam>("SkillParam").Fill().Hidden();
}

void ObjectDetailCostumeParam::Build(Node& root) {
    // Holds marks only: the costume's picture is the cell's own, at the same place.
    const auto picture = PictureArea(root);
    _cgCostumeObj = CGMark(picture);
    _costumeSpecialView = CornerBadge<CostumeSpecialView>(picture);
    const auto bond = StateBand(picture);
    kit::Icon(bond, "Heart", "favorite", 16, kit::Pink).Dock(Anchor::Left, {16, 16}, {10, 0});
    _costumeOrvaneObj = bond;
    _costumeOrvaneText = bond;

    const auto foot = root.AddChild("Exp").Box(Margin, FootTop, PictureSide, FootHeight);
    kit::Label(foot, "Label", Fine.Bold().In(kit::Slate), "技").FillLeft(18);
    _expGauge = kit::Gauge(foot, "Gauge").Fill({20, 7, 0, 7});
    BuildStatuses(root);
    BuildWaza(root);
}

void ObjectDetailCostumeParam::BuildStatuses(Node& root) {
    // The area reaches the right edge, since each status keeps its own margin: 472 - 144 = 328,
    // halved to 164, less 12 leaves 152.
    const auto area = root.AddChild("Statuses").FillTop(42, LineAt(41, 0));
    for (size_t i = 0; i < _statusViews.size(); ++i) {
        // Even indexes take x 0 and odd ones 0.5; the first two take y 0.5 and the last two 0.
        // Index 1 spans (0.5, 0.5) to (1, 1), index 2 (0, 0) to (0.5, 0.5). Show writes its
        // numbers by the same index.
        const Vec2 corner(i % 2 == 0 ? 0 : 0.5f, i < 2 ? 0.5f : 0);
        const StatusLook& look = StatusLooks.at(i);
        const auto cell = area.GetNode().AddChild("Status").Stretch({corner, corner + 0.5f}, {0, 0, Margin, 0});
        kit::Pill(cell, "Tick", look.color).Dock(Anchor::Left, {4, 14}).PassThrough();
        kit::Label(cell, "Label", Fine.In(kit::Slate), look.name).FillLeft(88, {8, 0, 0, 0});
        _statusViews.at(i) = {
            kit::Icon(cell, "Arrow", "arrow_upward", 14, look.color).Dock(Anchor::Right, {14, 14}),
            kit::Label(cell, "Value", Fine.Bold()).FillRight(48, {0, 0, 15, 0}).RightAligned(),
        };
    }
}

void ObjectDetailCostumeParam::BuildWaza(Node& root) {
    _costumeTextObj = kit::Group(root, "Waza").Fill({TextLeft, 84, Margin, 2});
    _costumeWazaText = kit::Label(*_costumeTextObj, "Name", Fine.Sized(15).Bold().In(kit::Sky)).FillTop(22);
    _costumeWazaDescriptionText =
        kit::Label(*_costumeTextObj, "Description", Fine).Fill({0, 20, 0, 0}).Aligned(Anchor::TopLeft);
    // It shares the description's lower part. SetCostumeText cuts the description to its first
    // line whenever this text is shown.
    _costumeWazaUseText = kit::Label(*_costumeTextObj, "Use", Fine.Bold().In(kit::Coral)).FillBottom(21, {0, 4});
}

void ObjectDetailSkillParam::Build(Node& root) {
    // With no foot below, the picture is centred: (168 - 120) / 2 = 24.
    const auto picture = PictureArea(root, (ObjectDetail::CellSize.y - PictureSide) / 2);
    _skillImage = RoundedPicture(picture, "Picture");
    _skillFrame = picture.GetNode().Create<SkillFrameView>("Frame");
    _skillSpecialView = CornerBadge<SkillSpecialView>(picture);

    _skillNameText = kit::Label(root, "Name", kit::Strong).FillTop(30, LineAt(20));
    // Kept both as text and as shape, because SetParam changes its words and its colour.
    const auto status = kit::Chip(root, "Status", "", kit::Sky).Box(TextLeft, 56, 208, 26);
    _skillText = status;
    _skillStatusImage = status.GetNode().Get<Shape>();
    _skillRarityText = kit::Label(root, "Rarity", kit::Small.In(kit::Amber))
                           .Dock(Anchor::TopRight, {96, 26}, {Margin, 56})
                           .RightAligned();
    _skillDescriptionText =
        kit::Label(root, "Description", kit::Small).FillTop(72, LineAt(90)).Aligned(Anchor::TopLeft);
}

}  // namespace Orvane::View
