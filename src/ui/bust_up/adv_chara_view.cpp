/*
 * Drives one character's opacity, face and position. Display puts a character in use, and Hide
 * ends in ResetCharaInfo, at once or after a fade. The position on screen is the sum of a base, a
 * shake offset and a jump height; each motion writes its own part, and ShowPosition adds them up.
 * Fades, moves and jumps each keep a routine handle, so that a new one can stop the one before.
 */
#include "ui/bust_up/adv_chara_view.h"

#include "engine/widgets/image.h"
#include "ui/bust_up/adv_chara_blink_face_view.h"
#include "ui/bust_up/adv_emotion_view.h"
#include "ui/bust_up/shaker.h"

namespace Orvane::View::Adv {
namespace {

// The share of its first speed that a jump loses every frame.
constexpr float Gravity = 0.21f;

}  // namespace

std::string AdvCharaIdentity::FolderName() const { return fmt::format("{:05}/{:02}_{:02}", charaId, month, costumeId); }

void AdvCharaView::Display(Shared<Sprite> body, float scale, const AdvCharaIdentity& identity, Vec2 position,
                           int frameTime) {
    _charaImage->SetSprite(std::move(body));
    _charaImage->SetNativeSize();
    _identity = identity;
    _isUse = true;
    SetBasePosition(position);
    GetNode().SetLocalScale(scale);
    // A fade-out still running would otherwise go on to reset the character that was just shown.
    _fade.Stop();
    if (frameTime < 1) return SetCanvasGroupAlpha(1);
    _fade = StartRoutine(Fade(1, frameTime));
}

void AdvCharaView::Hide(int frameTime) {
    _fade.Stop();
    if (frameTime < 1) return ResetCharaInfo();
    _fade = StartRoutine(FadeOut(frameTime));
}

void AdvCharaView::SetCanvasGroupAlpha(float alpha) { _group->SetAlpha(alpha); }

// A direction of 1 fades in and -1 fades out, starting from the present opacity. Over 20 frames
// each step changes it by 0.05. Once skipping is on, the remaining steps run without waiting.
// After a fade-out the last call passes -1, and FadeOut's reset then sets 0.
Routine AdvCharaView::Fade(float direction, int frameTime) {
    for (int frame = 0; frame < frameTime; ++frame) {
        SetCanvasGroupAlpha(_group->Alpha() + direction / static_cast<float>(frameTime));
        co_await _skip.Step();
    }
    SetCanvasGroupAlpha(direction);
}

Routine AdvCharaView::FadeOut(int frameTime) {
    co_await Fade(-1, frameTime);
    ResetCharaInfo();
}

// Leaves nothing behind for the next character to inherit.
void AdvCharaView::ResetCharaInfo() {
    StopAllRoutines();
    _emotionView->StopAll();
    // The blink and the shake are run by other components, so each is cancelled by its own call.
    // These also bring back the face's opacity and clear the shake offset.
    _blinkView->CancelBlink();
    _shaker->Cancel();
    SetJumpHeight(0);
    SetCanvasGroupAlpha(0);
    _faceImage->SetSprite({});
    _identity = {};
    _isUse = false;
}

void AdvCharaView::ChangeFace(Shared<Sprite> face, Vec2 facePos) {
    _faceImage->SetSprite(std::move(face));
    _faceImage->SetNativeSize();
    _facePos = facePos;
    _faceImage->GetNode().SetAnchoredPosition(facePos);
    // The eyes were drawn for the old face, so they must not close over the new one.
    _blinkView->CancelBlink();
}

void AdvCharaView::Blink(Shared<Sprite> closed, Shared<Sprite> halfClosed, int interval) {
    _blinkView->ScriptBlink(std::move(closed), std::move(halfClosed), interval, _facePos);
}

void AdvCharaView::Move(Vec2 target, int frameTime) {
    // Also ends a glide, since both kinds of motion write the base position and share this handle.
    _move.Stop();
    if (frameTime < 1) return SetBasePosition(target);
    _move = StartRoutine(MoveTo(target, frameTime));
}

Routine AdvCharaView::MoveTo(Vec2 target, int frameTime) {
    // From 0 to 100 in 20 frames, the step is 5. The final SetBasePosition removes rounding errors
    // and covers a skipped move.
    const Vec2 step = (target - _localPosition) / static_cast<float>(frameTime);
    for (int frame = 0; frame < frameTime && !_skip.IsSet(); ++frame) {
        SetBasePosition(_localPosition + step);
        co_await NextFrame();
    }
    SetBasePosition(target);
}

void AdvCharaView::MoveSpeed(Vec2 velocity, Vec2 rate, int frameTime) {
    if (frameTime < 1) return;
    _move.Stop();
    _move = StartRoutine(Glide(velocity, rate, frameTime));
}

Routine AdvCharaView::Glide(Vec2 velocity, Vec2 rate, int frameTime) {
    for (int frame = 0; frame < frameTime; ++frame) {
        SetBasePosition(_localPosition + velocity);
        velocity *= rate;
        // There is no target to jump to, so a skip still runs every step, only without waiting,
        // and ends at the same place.
        co_await _skip.Step();
    }
}

void AdvCharaView::Shake(Vec2 power, int frameTime) { _shaker->Shake(power, frameTime); }
void AdvCharaView::ShakeEnd(int frameTime) { _shaker->End(frameTime); }

void AdvCharaView::Jump(float power) {
    // Without power there is no gravity either, and it would never land.
    if (power <= 0) return;
    _jump.Stop();
    // A jump stopped in mid-air leaves its height behind, and the new one adds to it.
    SetJumpHeight(0);
    _jump = StartRoutine(Hop(power));
}

Routine AdvCharaView::Hop(float power) {
    const float ground = _localPosition.y, pull = Gravity * power;
    // With a power of 10 the pull is 2.1: the heights go 10, 17.9, 23.7, 27.4, up to 29, and then
    // down until the eleventh, -5.5, ends the loop. Two small bounces of 1.05 and 2.1 follow
    // before the height returns to 0.
    for (float speed = power; _localPosition.y + _addJumpPosition.y >= ground; speed -= pull) {
        SetJumpHeight(_addJumpPosition.y + speed);
        co_await _skip.Step();
    }
    for (const float bounce : {pull / 2, pull}) {
        SetJumpHeight(bounce);
        co_await _skip.Step();
    }
    SetJumpHeight(0);
}

void AdvCharaView::SetBasePosition(Vec2 position) {
    _localPosition = position;
    ShowPosition();
}

void AdvCharaView::SetShakeOffset(Vec2 offset) {
    _addShakePosition = offset;
    ShowPosition();
}

void AdvCharaView::SetJumpHeight(float height) {
    _addJumpPosition.y = height;
    ShowPosition();
}

void AdvCharaView::ShowPosition() {
    GetNode().SetAnchoredPosition(_localPosition + _addShakePosition + _addJumpPosition);
}

}  // namespace Orvane::View::Adv
