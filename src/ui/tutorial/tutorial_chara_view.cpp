/*
 * Runs the guide: her words and their place, her fade, the arrow, and the choice of which taps
 * reach the screen. Each change of words ends in UpdateMessage, which notes the frame that
 * TapCallback later measures from. Enable and Disable both go through StartFade, which replaces a
 * running fade. The arrow's state is spread over nested nodes, the outer one for place and scale,
 * then one for mirroring and one for the turn.
 */
#include "ui/tutorial/tutorial_chara_view.h"

#include "core/loading/loading.h"
#include "engine/core/time.h"
#include "engine/graphics/canvas_space.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane::View {
namespace {

constexpr Color DefaultOverlayColor{0, 0, 0, 0.5f}, ClearOverlayColor{0, 0, 0, 0};
constexpr float UpperY = 130, CenterY = 0, LowerY = -170;
constexpr int FadeFrames = 4;
// How long her words stand before a tap takes her on: longer than the gap between the two taps of a quick double
// tap, shorter than anyone takes to read a line.
constexpr int ReadingFrames = 6;

}  // namespace

Ref<TutorialCharaView> TutorialCharaView::Show(std::string message) {
    const auto guide = Scenes::ActiveRoot().Create<TutorialCharaView>("TutorialChara");
    guide->Initialize();
    guide->UpdateMessage(std::move(message), true);
    return guide;
}

void TutorialCharaView::Initialize() {
    ChangeCanvasSetting(Camera::Main());
    _imageGroupTransform->SetAnchoredPosition({0, CenterY});
    // TapCallback drops taps until this is set.
    _initialized = true;
}

void TutorialCharaView::ChangeCanvasSetting(Ref<Camera> camera) { _canvas->SetCamera(std::move(camera)); }
Ref<Camera> TutorialCharaView::CanvasCamera() const { return _canvas->GetCamera(); }

void TutorialCharaView::UpdateMessage(std::string message, bool isOverlayDisplay) {
    _windowText->SetText(std::move(message));
    // Starts the reading time afresh, even if the words are the same as before.
    _messageFrame = Time::Frame();
    _overlayImage->SetColor(isOverlayDisplay ? DefaultOverlayColor : ClearOverlayColor);
}

void TutorialCharaView::UpdateMessageUpperPos(std::string message, bool isOverlayDisplay) {
    UpdateMessageSelectPos(std::move(message), 0, UpperY, isOverlayDisplay);
}

void TutorialCharaView::UpdateMessageCenterPos(std::string message, bool isOverlayDisplay) {
    UpdateMessageSelectPos(std::move(message), 0, CenterY, isOverlayDisplay);
}

void TutorialCharaView::UpdateMessageLowerPos(std::string message, bool isOverlayDisplay) {
    UpdateMessageSelectPos(std::move(message), 0, LowerY, isOverlayDisplay);
}

void TutorialCharaView::UpdateMessageSelectPos(std::string message, float x, float y, bool isOverlayDisplay) {
    _imageGroupTransform->SetAnchoredPosition({x, y});
    UpdateMessage(std::move(message), isOverlayDisplay);
}

void TutorialCharaView::Enable() {
    // Fade sets this and _isEnable at its end as well, but a fade-in needs them from its first
    // frame, while a fade-out keeps them until its last.
    _overlayImage->SetActive(true);
    _isEnable = true;
    _messageFrame = Time::Frame();
    StartFade(true);
}

void TutorialCharaView::Disable() { StartFade(false); }

void TutorialCharaView::StartFade(bool isIn) {
    // Two fades at once would both add to the same alpha and work against each other.
    _fade.Stop();
    _isFadingOut = !isIn;
    _fade = StartRoutine(Fade(isIn));
}

Routine TutorialCharaView::Fade(bool isIn) {
    for (int frame = 0; frame < FadeFrames; ++frame) {
        // Steps of a quarter from the present alpha: a fade-out from 1 passes 0.75, 0.5 and 0.25
        // to reach 0.
        _canvasGroup->SetAlpha(_canvasGroup->Alpha() + (isIn ? 1.0f : -1.0f) / FadeFrames);
        co_await NextFrame();
    }
    // A fade that was stopped does not get here, so an Enable soon after a Disable is not undone
    // by the older fade.
    _isEnable = isIn;
    _isFadingOut = false;
    _overlayImage->SetActive(isIn);
}

void TutorialCharaView::ShowSupportIcon(float x, float y, float z, float scale, bool isLocalPos) {
    // Place and scale are set before the arrow becomes active, so it does not appear at its former
    // place first.
    MoveSupportIcon(x, y, z, isLocalPos);
    _supportIcon->SetLocalScale(scale);
    _supportIcon->SetActive(true);
}

void TutorialCharaView::MoveSupportIcon(float x, float y, float z, bool isLocalPos) {
    if (isLocalPos) return _supportIcon->SetLocalPosition({x, y, z});
    _supportIcon->SetWorldPosition({x, y, z});
}

void TutorialCharaView::HideSupportIcon() { _supportIcon->SetActive(false); }

// Works backwards from the tip, in the coordinates of the icon's parent: it finds the point inside
// the box's edge where the tip should rest, pushes it onward if the tail would leave the canvas,
// and steps back by ArrowReach to the node's own place.
Vec3 TutorialCharaView::EdgePlacement(const Rect& worldBounds, float degrees) const {
    constexpr float Inset = 8, Slanted = 0.3f;
    const Node& parent = *_supportIcon->Parent();
    const Vec2 corner = parent.WorldToLocal(worldBounds.min), other = parent.WorldToLocal(worldBounds.max);
    // The absolute value keeps the half size positive if the conversion swaps the two corners on
    // an axis.
    const Vec2 centre = (corner + other) / 2.0f, half = glm::abs(other - corner) / 2.0f;
    const Vec2 way(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // The corner that the arrow comes from, or the middle of that edge for an arrow along an axis; just inside it.
    const auto side = [](float along) { return std::abs(along) > Slanted ? (along > 0 ? 1.0f : -1.0f) : 0.0f; };
    // At 45 degrees both parts of the direction are 0.71, which gives (1, 1) and so a corner. At
    // 10 degrees the sine is 0.17, below 0.3, which gives (1, 0) and so the middle of an edge.
    const Vec2 from(side(way.x), side(way.y));
    // For a box 100 wide about 0 and an arrow to the right, the tip rests at -50 + 8 = -42.
    Vec2 tip = centre - from * half + from * Inset;
    // Where the back of its swing would take its tail out of the window, the tip goes further onto the control, as
    // far as its middle at most.
    constexpr float TailReach = 66;
    const Vec2 low = parent.WorldToLocal(CanvasRect.min / UnitsPerWorldUnit),
               high = parent.WorldToLocal(CanvasRect.max / UnitsPerWorldUnit);
    // At the back of its swing the picture's middle is 18 behind the node and its end another 48,
    // hence 66. With the 44 ahead of the node, the tail is 110 behind the tip.
    const Vec2 tail = tip - way * (ArrowReach + TailReach);
    float further = 0;
    // Moving along the arrow can cure an overrun just at the side it comes from, so each axis
    // tests that side. The overrun is divided by the direction's part on that axis to get a
    // distance along the arrow, and the larger distance counts.
    for (const int axis : {0, 1}) {
        if (way[axis] < 0 && tail[axis] > high[axis])
            further = std::max(further, (tail[axis] - high[axis]) / -way[axis]);
        if (way[axis] > 0 && tail[axis] < low[axis]) further = std::max(further, (low[axis] - tail[axis]) / way[axis]);
    }
    // The cap is the distance to the box's middle measured along the arrow, and not below zero, so
    // the tip does not move backwards. With the tip at -42 and the middle at 0, a wish for 60
    // becomes 42.
    tip += way * std::min(further, std::max(glm::dot(centre - tip, way), 0.0f));
    return {tip - way * ArrowReach, 0};
}

void TutorialCharaView::PointAtEdge(const Node& control, float degrees) {
    // The result is in the coordinates of the icon's present parent, hence the local placement.
    // The scale stays 1 because ArrowReach counts in unscaled units.
    const Vec3 at = EdgePlacement(control.WorldBounds(), degrees);
    SetSupportIconRotate(0, 0, degrees);
    ShowSupportIcon(at.x, at.y, at.z, 1, true);
}

Vec3 TutorialCharaView::SupportIconLocalPositionOf(const Node& target) const {
    return {_supportIcon->Parent()->WorldToLocal(Vec2(target.WorldPosition())), 0};
}

// The values 0, 180, 30 give a mirror scale of (-1, 1, 1) and a turn of 30, so the arrow points
// towards 150 degrees. SupportIconRotation would still answer 30.
void TutorialCharaView::SetSupportIconRotate(float x, float y, float z) {
    // Seen head-on, a turn about x or y only squeezes the picture, and it comes after the turn about z.
    _supportIconMirror->SetLocalScale({std::cos(glm::radians(y)), std::cos(glm::radians(x)), 1});
    _supportIconTurn->SetRotation(z);
}

void TutorialCharaView::SetSupportIconParent(Ref<Node> parent) {
    Node& wanted = parent ? *parent : GetNode();
    if (_supportIcon->Parent() != &wanted) _supportIcon->SetParent(wanted, true);
}

void TutorialCharaView::SetSupportIconAnchor(const Node& target) {
    _supportIcon->SetAnchors(target.AnchorMin(), target.AnchorMax());
}

void TutorialCharaView::TapCallback() {
    const auto loading = Core::Loading::Instance();
    // Words set in frame 100 ignore taps up to frame 105 and accept them from 106.
    const bool isRead = Time::Frame() - _messageFrame >= ReadingFrames && !_isFadingOut;
    // Without a loading instance, nothing counts as loading.
    if (_initialized && isRead && !(loading && loading->IsLoading())) _touchCallback();
}

}  // namespace Orvane::View
