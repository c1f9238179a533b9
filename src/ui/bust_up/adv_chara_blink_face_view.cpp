/*
 * Runs an endless routine that swaps the face for an overlay of half-closed, closed and again
 * half-closed eyes. ShowOverlay keeps just one of the two pictures visible, so stopping has to go
 * through CancelBlink, which brings the face back.
 */
#include "ui/bust_up/adv_chara_blink_face_view.h"

#include "engine/runtime/runtime.h"
#include "engine/widgets/image.h"

namespace Orvane::View::Adv {

void AdvCharaBlinkFaceView::ScriptBlink(Shared<Sprite> closed, Shared<Sprite> halfClosed, int interval, Vec2 facePos) {
    _overlay->SetSprite(halfClosed);
    _overlay->SetNativeSize();
    _overlay->GetNode().SetAnchoredPosition(facePos);
    CancelBlink();
    _blink = StartRoutine(Blink(std::move(closed), std::move(halfClosed), interval));
}

void AdvCharaBlinkFaceView::CancelBlink() {
    _blink.Stop();
    ShowOverlay(false);
}

Routine AdvCharaBlinkFaceView::Blink(Shared<Sprite> closed, Shared<Sprite> halfClosed, int interval) {
    while (true) {
        // With an interval of 75, a draw of -15 gives a wait of 61 frames.
        co_await Frames(interval + Runtime::Random().Range(-15, 20) + 1);
        ShowOverlay(true);
        co_await Frames(BLINK_CHANGE_WAIT - 1);
        _overlay->SetSprite(closed);
        co_await Frames(BLINK_CHANGE_WAIT + BLINK_WAIT);
        // Also readies the overlay for the next round, which opens with half-closed eyes.
        _overlay->SetSprite(halfClosed);
        co_await Frames(BLINK_CHANGE_WAIT - 1);
        ShowOverlay(false);
        co_await NextFrame();
    }
}

void AdvCharaBlinkFaceView::ShowOverlay(bool isShown) {
    _overlay->SetAlpha(isShown ? 1 : 0);
    _face->SetAlpha(isShown ? 0 : 1);
}

}  // namespace Orvane::View::Adv
