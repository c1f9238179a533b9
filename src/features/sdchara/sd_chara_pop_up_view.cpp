#include "features/sdchara/sd_chara_pop_up_view.h"

#include "config/layers.h"
#include "config/sd_chara_animation_info.h"
#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "foundation/touch/touch_manager.h"

namespace Orvane::View::SdChara {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Halvery::TouchInfo;

// Less than this sideways in the touch's last frame is a tap.
constexpr float LeastFlick = 0.1f;
constexpr int SlowTurns = 4;

}  // namespace

void SdCharaPopUpView::Build(Node& root, Vec2 touchArea) {
    Place(root).Size(touchArea.x, touchArea.y);
    root.Add<BoxCollider2D>();
}

// The figure advances only with this view, so it is the player's owner that moves it.
void SdCharaPopUpView::SetRoot(Ref<SpritePlayer> root) {
    sdCharaRoot = std::move(root);
    sdCharaRoot->SetManual(true);
}

// Each opening replaces the figure's end report, so reopening the dialog never stacks another listener.
void SdCharaPopUpView::SetTexture(Shared<Sprite> sdTexture, bool isActive) {
    if (!sdCharaRoot) return;
    sdCharaRoot->OnEnd().Set({this, &SdCharaPopUpView::PlayEndCallBack});
    sdCharaRoot->SetTexture(0, std::move(sdTexture));
    sdCharaRoot->Play(No::UketoriAppeal, SdCharaAnimationInfo::PlayTimes.at(No::UketoriAppeal));
    ResetRotate();
    if (isActive) GetNode().SetActive(true);
}

void SdCharaPopUpView::HidePopUp() {
    ResetRotate();
    GetNode().SetActive(false);
}

void SdCharaPopUpView::Switching() {
    ResetRotate();
    GetNode().SetActive(!GetNode().IsActiveSelf());
}

void SdCharaPopUpView::ResetRotate() {
    if (_rotationSdCharaStartCoroutine) _rotationSdCharaStartCoroutine.Stop();
    _rotationSdCharaStartCoroutine = {};
    if (sdCharaRoot) {
        sdCharaRoot->GetNode().SetLocalScale({1, 1, 1});
        sdCharaRoot->SetPaused(false);
    }
    _isCharaTouch = _isCharaTouchMove = false;
    _touchPos = {0, 0};
    _rotateNum = ROTATE_NUM_MIN;
    _speed = ROTATE_SPEED;
}

void SdCharaPopUpView::ChangeAnimation() {
    if (IsRotating() || !sdCharaRoot) return;
    const int number = _changeAnimationNoArray.at(static_cast<size_t>(Runtime::Random().Range(0, 4)));
    sdCharaRoot->Play(number, 1);
}

void SdCharaPopUpView::RotationSdChara(float power) {
    _rotateNum = std::max(ROTATE_NUM_MIN, static_cast<int>(power * 3));
    _speed = ROTATE_SPEED;
    if (!IsRotating()) _rotationSdCharaStartCoroutine = StartRoutine(RotationSdCharaStart());
}

void SdCharaPopUpView::PlayEndCallBack() {
    sdCharaRoot->Play(No::UketoriAppeal, SdCharaAnimationInfo::PlayTimes.at(No::UketoriAppeal));
}

void SdCharaPopUpView::OnLateUpdate() {
    if (sdCharaRoot) sdCharaRoot->Advance(Time::Delta);
    const auto touch = Halvery::TouchManager::Instance();
    if (!touch) return;
    // The practice ground's area and walls lie beneath the dialog: a touch on the figure is not theirs.
    constexpr uint32_t DialogLayers = ~Layer::Mask(Layer::SdCharaWall, Layer::AnimationWall);
    if (touch->GetTouchInfo() == TouchInfo::Began &&
        Halvery::NodeUnderTouch(touch->GetTouchPosition(), DialogLayers) == &GetNode()) {
        _isCharaTouch = true;
        _isCharaTouchMove = false;
    }
    if (!_isCharaTouch) return;
    const Vec2 position = Camera::Main().ScreenToWorld(touch->GetTouchPosition());
    switch (touch->GetTouchInfo()) {
        case TouchInfo::Began:
            _touchPos = position;
            _lastStepX = 0;
            break;
        case TouchInfo::Moved:
        case TouchInfo::Stationary:
            _isCharaTouchMove = true;
            _lastStepX = std::abs(position.x - _touchPos.x);
            _touchPos = position;
            break;
        case TouchInfo::Ended: {
            // A finger lifts where it last was, so the flick is the step of the touch's last frame before that.
            const float distance = std::max(std::abs(_touchPos.x - position.x), _lastStepX);
            if (distance < LeastFlick || !_isCharaTouchMove)
                ChangeAnimation();
            else
                RotationSdChara(distance + 0.6f);
            _isCharaTouch = false;
            break;
        }
        default: break;
    }
}

// Shrinks through the edge-on view to the mirror image and grows back: one turn. The last turns slow down.
Routine SdCharaPopUpView::RotationSdCharaStart() {
    sdCharaRoot->Play(No::UketoriGakkari, 1);
    sdCharaRoot->SetPaused(true);
    Node& figure = sdCharaRoot->GetNode();
    Vec3 scale = figure.LocalScale();
    bool isShrinking = true;
    while (true) {
        co_await NextFrame();
        if (_rotateNum < 1) {
            _rotationSdCharaStartCoroutine = {};
            figure.SetLocalScale({1, scale.y, scale.z});
            sdCharaRoot->SetPaused(false);
            sdCharaRoot->Play(No::tukare, 1);
            co_return;
        }
        if (isShrinking) {
            scale.x -= _speed;
            if (scale.x <= -1) {
                isShrinking = false;
                scale.x = -2 - scale.x;
            }
        } else {
            scale.x += _speed;
            if (scale.x >= 1) {
                isShrinking = true;
                --_rotateNum;
                scale.x = _rotateNum > 0 ? 2 - scale.x : 1;
            }
        }
        figure.SetLocalScale(scale);
        if (_rotateNum < SlowTurns) _speed *= 0.95f;
    }
}

}  // namespace Orvane::View::SdChara
