#include "ui/tutorial/tutorial_chara_view.h"

#include "core/loading/loading.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane::View {
namespace {

constexpr Color DefaultOverlayColor{0, 0, 0, 0.5f}, ClearOverlayColor{0, 0, 0, 0};
constexpr float UpperY = 130, CenterY = 0, LowerY = -170;
constexpr int FadeFrames = 4;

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
    _initialized = true;
}

void TutorialCharaView::ChangeCanvasSetting(Ref<Camera> camera) { _canvas->SetCamera(std::move(camera)); }
Ref<Camera> TutorialCharaView::CanvasCamera() const { return _canvas->GetCamera(); }

void TutorialCharaView::UpdateMessage(std::string message, bool isOverlayDisplay) {
    _windowText->SetText(std::move(message));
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
    _overlayImage->SetActive(true);
    _isEnable = true;
    StartFade(true);
}

void TutorialCharaView::Disable() { StartFade(false); }

void TutorialCharaView::StartFade(bool isIn) {
    _fade.Stop();
    _fade = StartRoutine(Fade(isIn));
}

Routine TutorialCharaView::Fade(bool isIn) {
    for (int frame = 0; frame < FadeFrames; ++frame) {
        _canvasGroup->SetAlpha(_canvasGroup->Alpha() + (isIn ? 1.0f : -1.0f) / FadeFrames);
        co_await NextFrame();
    }
    _isEnable = isIn;
    _overlayImage->SetActive(isIn);
}

void TutorialCharaView::ShowSupportIcon(float x, float y, float z, float scale, bool isLocalPos) {
    MoveSupportIcon(x, y, z, isLocalPos);
    _supportIcon->SetLocalScale(scale);
    _supportIcon->SetActive(true);
}

void TutorialCharaView::MoveSupportIcon(float x, float y, float z, bool isLocalPos) {
    if (isLocalPos) return _supportIcon->SetLocalPosition({x, y, z});
    _supportIcon->SetWorldPosition({x, y, z});
}

void TutorialCharaView::HideSupportIcon() { _supportIcon->SetActive(false); }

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
    if (_initialized && !(loading && loading->IsLoading())) _touchCallback();
}

}  // namespace Orvane::View
