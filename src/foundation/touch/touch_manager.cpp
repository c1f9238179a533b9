/*
 * Works out once per frame what one finger and what two fingers are doing. OnUpdate clears the
 * single touch, reads it anew only if the last frame left no pinch, and then has MultiTouchManager
 * judge the current fingers. So a running pinch reports no single touch, and a moving single touch
 * starts no pinch.
 */
#include "foundation/touch/touch_manager.h"

#include "engine/graphics/canvas_space.h"
#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "util/math_utility.h"

namespace Orvane::Halvery {
namespace {

// Fingers are measured in the window's pixels, not the canvas's units: a finger's tremble, and how far two fingers
// move, is the same on every window. Less than this is the tremble of a resting finger.
constexpr float MoveThreshold = 5;
// Two fingers whose distance has changed by less than this since they came down merely rest.
constexpr float PinchThreshold = 5;

float PixelScale() { return Letterbox(Runtime::State<ScreenPixels>().size).pixelScale; }

}  // namespace

Node* NodeUnderTouch(Vec2 screenPosition, uint32_t layerMask) {
    const auto collider = Physics2D::OverlapPoint(Camera::Main().ScreenToWorld(screenPosition), layerMask);
    return collider ? &collider->GetNode() : nullptr;
}

void TouchManager::MultiTouchManager::Update(TouchInfo singleTouch, std::span<const MultiTouchData> touches,
                                             float pixelScale) {
    if (singleTouch == TouchInfo::Moved || touches.size() < MAX_MULTI_TOUCH_NUM) {
        _multiTouchInfo = MultiTouchInfo::None;
        return;
    }
    if (_multiTouchInfo == MultiTouchInfo::None) {
        _multiTouchInfo = MultiTouchInfo::Began;
        // Zero marks the starting distance as not yet taken; the first measurement below fills it
        // in.
        _dis = _baseDis = 0;
    }

    const float backDis =
        std::exchange(_dis, MathUtility::getDistance2D(touches[0].Pos * pixelScale, touches[1].Pos * pixelScale));
    if (_baseDis == 0) _baseDis = _dis;
    // The threshold counts only until the pinch has started: going from 400 to 403 pixels stays
    // Began, and 406 in the next frame gives PinchOut with a speed of 3.
    if (_multiTouchInfo == MultiTouchInfo::Began && std::abs(_dis - _baseDis) < PinchThreshold) return;
    // An unchanged distance counts as PinchIn, with a speed of 0.
    _multiTouchInfo = _dis > backDis ? MultiTouchInfo::PinchOut : MultiTouchInfo::PinchIn;
    _speed = _dis - backDis;
}

int TouchManager::GetTouchCount() const { return static_cast<int>(CurrentTouches().size()); }

bool TouchManager::IsTouchObject(const Node& gameObject, TouchInfo touchInfo) const {
    return _touchInfo == touchInfo && NodeUnderTouch(_touchPosition) == &gameObject;
}

bool TouchManager::IsTouchedObject(const Node& gameObject) {
    // The flag is spent even when another node lies under the touch.
    return std::exchange(_isTouchedObjectCheck, false) && NodeUnderTouch(_touchPosition) == &gameObject;
}

void TouchManager::OnUpdate() {
    const Vec2 previousPosition = std::exchange(_touchPosition, Vec2(0));
    _touchInfo = TouchInfo::None;
    if (_isCovered) return;
    if (GetMultiTouchInfo() == MultiTouchInfo::None) ReadSingleTouch(previousPosition);
    _multiTouchManager.Update(_touchInfo, CurrentTouches(), PixelScale());
}

void TouchManager::ReadSingleTouch(Vec2 previousPosition) {
    if (!Input::IsDown() && !Input::WentUp()) return;
    _touchPosition = Input::Position();
    if (Input::WentDown()) {
        _isTouchedObjectCheck = true;
        if (!NodeUnderTouch(_touchPosition, _layerMask)) _touchInfo = TouchInfo::Began;
    } else if (Input::WentUp()) {
        _touchInfo = TouchInfo::Ended;
    } else {
        const float pixelScale = PixelScale();
        // Measured from the last frame, not from the press: at a scale of 2, a step of 2 units is
        // 4 pixels and rests, while one of 3 units is 6 pixels and moves.
        const bool isResting =
            MathUtility::isInDistance2D(previousPosition * pixelScale, _touchPosition * pixelScale, MoveThreshold);
        _touchInfo = isResting ? TouchInfo::Stationary : TouchInfo::Moved;
    }
}

}  // namespace Orvane::Halvery
