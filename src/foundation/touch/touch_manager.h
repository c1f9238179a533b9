// What the finger did in this frame and where, for any screen to poll. Positions are screen units, as Input has them;
// movements are told in the window's pixels. While the component is disabled its last values stay readable.
#pragma once

#include <span>

#include "config/layers.h"
#include "foundation/singleton.h"
#include "foundation/touch/touches.h"

namespace Orvane::Halvery {

enum class TouchInfo { Began, Moved, Stationary, Ended, Canceled, None = 99 };
// Only None, Began, PinchIn and PinchOut occur.
enum class MultiTouchInfo { Began, Moved, PinchIn, PinchOut, Scroll, Stationary, Ended, Canceled, None = 99 };

class TouchManager : public SingletonComponent<TouchManager> {
public:
    static constexpr int MAX_MULTI_TOUCH_NUM = 2;

    // Tells a pinch from two fingers that merely rest. The fingers are in screen units, and `pixelScale` of the
    // window's pixels make one: the distances, and so the speed, are in pixels.
    class MultiTouchManager {
    public:
        void Update(TouchInfo singleTouch, std::span<const MultiTouchData> touches, float pixelScale);
        MultiTouchInfo Info() const { return _multiTouchInfo; }
        float Speed() const { return _speed; }

    private:
        MultiTouchInfo _multiTouchInfo = MultiTouchInfo::None;
        float _dis = 0, _baseDis = 0, _speed = 0;
    };

    TouchInfo GetTouchInfo() const { return _touchInfo; }
    // Zero without a touch.
    Vec2 GetTouchPosition() const { return _touchPosition; }
    int GetTouchCount() const;
    MultiTouchInfo GetMultiTouchInfo() const { return _multiTouchManager.Info(); }
    // How many of the window's pixels the fingers moved apart in the pinch's last step.
    float GetMultiTouchSpeed() const { return _multiTouchManager.Speed(); }

    // While enabled, a press on a collider of the UI layer reports no Began.
    void EnableLayerMask() { _layerMask = Layer::Mask(Layer::UI); }
    void DisbleLayerMask() { _layerMask = 0; }

    // While an overlay over the whole screen covers the world, the finger is reported nowhere.
    void SetCovered(bool isCovered) { _isCovered = isCovered; }

    // Whether the touch is in this state and the frontmost collider under it is the node's.
    bool IsTouchObject(const Node& gameObject, TouchInfo touchInfo) const;
    // The same hit test in any state, but only for the first caller after each press.
    bool IsTouchedObject(const Node& gameObject);

private:
    void OnUpdate() override;
    void ReadSingleTouch(Vec2 previousPosition);

    TouchInfo _touchInfo = TouchInfo::None;
    Vec2 _touchPosition{0};
    MultiTouchManager _multiTouchManager;
    bool _isTouchedObjectCheck = false, _isCovered = false;
    uint32_t _layerMask = Layer::Mask(Layer::UI);
};

// The node of the frontmost collider at this screen position, as the main camera sees the world; else null.
Node* NodeUnderTouch(Vec2 screenPosition, uint32_t layerMask = ~uint32_t{0});

}  // namespace Orvane::Halvery
