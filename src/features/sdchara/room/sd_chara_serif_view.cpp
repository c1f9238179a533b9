#include "features/sdchara/room/sd_chara_serif_view.h"

#include "base/strings.h"
#include "kit/kit.h"

namespace Orvane::View::SdCharaRoom {

// In the room's world, on a canvas of its own that draws over the furniture.
void SdCharaSerifView::Build(Node& root) {
    Canvas::AddTo(root, 5);
    const auto balloon = kit::Balloon(root, "Fkds", Anchor::Bottom);
    // The canvas is as large as the screen about the bubble's point: the panel grows upwards from just above the
    // figure's head, which stands about a unit above the point it follows.
    Place(balloon).Dock(Anchor::Center, {260, BASE_FKDS_HEIGHT}, {0, 50 + BASE_FKDS_HEIGHT / 2}).Pivot(Anchor::Bottom);
    _serifText = kit::Label(balloon, "Serif", kit::Small.Bold()).Fill({12, 4, 12, 4}).Centered();
    _fkdsTransform = &balloon.GetNode();
    _fkdsTransform->SetActive(false);
}

int SdCharaSerifView::DisplayFrames(const std::string& serif) {
    int units = 0;
    for (const char32_t character : Utf8::Decode(serif)) units += character > 0xFFFF ? 2 : 1;
    return units * FramesPerCharacter;
}

void SdCharaSerifView::Display(const std::string& serif, Ref<Node> target) {
    if (IsShown()) return;
    _nowSerifText = serif;
    _targetTransform = std::move(target);
    _serifText->SetText(serif);
    int lines = 0;
    for (const std::string& piece : Split(serif, '\n')) lines += piece.empty() ? 0 : 1;
    if (!_fkdsRectTransform) _fkdsRectTransform = _fkdsTransform;
    const Vec2 size = _fkdsRectTransform->SizeDelta();
    _fkdsRectTransform->SetSizeDelta(
        {size.x, static_cast<float>(std::max(lines, 1) - 1) * LineHeight + BASE_FKDS_HEIGHT});
    const Vec3 at = _targetTransform->WorldPosition();
    SetFkdsPos(at.x, at.y, at.z);
    _fkdsTransform->SetActive(true);
    _wait.Stop();
    _wait = StartRoutine(WaitRoutine(DisplayFrames(serif)));
}

void SdCharaSerifView::Hide() {
    if (IsShown()) _fkdsTransform->SetActive(false);
    _targetTransform = nullptr;
}

void SdCharaSerifView::SetFkdsPos(float x, float y, float /*z*/) {
    GetNode().SetWorldPosition({x, y + 0.3f, GetNode().WorldPosition().z});
}

Routine SdCharaSerifView::WaitRoutine(int frames) {
    for (int frame = 0;; ++frame) {
        if (frame >= frames || !_targetTransform) {
            Hide();
            co_return;
        }
        const Vec3 at = _targetTransform->WorldPosition();
        SetFkdsPos(at.x, at.y, at.z);
        co_await NextFrame();
    }
}

}  // namespace Orvane::View::SdCharaRoom
