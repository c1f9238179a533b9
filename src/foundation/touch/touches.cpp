#include "foundation/touch/touches.h"

#include "engine/core/time.h"
#include "engine/graphics/canvas_space.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/input.h"

namespace Orvane::Halvery {
namespace {

// Two fingers come down, move for a few frames and lift. Notches turned meanwhile make the next pinch: some screens
// zoom by the distance from the start in every frame, so one long pinch would run away. A notch moves the fingers by
// the same pixels on every window, as a pinch is measured, so that it zooms as far on each.
class WheelPinch {
public:
    const std::vector<MultiTouchData>& Fingers() {
        if (std::exchange(_frame, Time::Frame()) != Time::Frame()) Advance();
        return _fingers;
    }

private:
    static constexpr float StartDistance = 400, PixelsPerNotch = 60, MostNotches = 5;
    static constexpr int MovingFrames = 3;

    void Advance() {
        _waitingNotches += Input::Wheel();
        if (!Input::IsMultiTouchEnabled() || Input::IsDown() || Input::WentUp()) {
            _waitingNotches = 0;
            _fingers.clear();
        } else if (_fingers.empty()) {
            if (_waitingNotches != 0) Begin();
        } else if (_framesLeft-- > 0) {
            Move(_fingers[0], -_step / 2);
            Move(_fingers[1], _step / 2);
        } else {
            _fingers.clear();
        }
    }

    void Begin() {
        const float notches = std::clamp(std::exchange(_waitingNotches, 0), -MostNotches, MostNotches);
        const float pixelScale = Letterbox(Runtime::State<ScreenPixels>().size).pixelScale;
        _step = notches * PixelsPerNotch / MovingFrames / pixelScale;
        _framesLeft = MovingFrames;
        const Vec2 half{StartDistance / 2, 0};
        _fingers = {{.Id = 0, .Pos = Input::Position() - half}, {.Id = 1, .Pos = Input::Position() + half}};
    }

    static void Move(MultiTouchData& finger, float by) {
        finger.DeltaPosition = {by, 0};
        finger.Pos += finger.DeltaPosition;
        finger.Phase = TouchPhase::Moved;
    }

    std::vector<MultiTouchData> _fingers;
    int64_t _frame = -1;
    float _waitingNotches = 0, _step = 0;
    int _framesLeft = 0;
};

TouchPhase MousePhase() {
    if (Input::WentDown()) return TouchPhase::Began;
    if (Input::WentUp()) return TouchPhase::Ended;
    return Input::Movement() == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

}  // namespace

std::vector<MultiTouchData> CurrentTouches() {
    const auto& pinch = Runtime::State<WheelPinch>().Fingers();
    if (!Input::IsDown() && !Input::WentUp()) return pinch;
    return {{.Pos = Input::Position(), .DeltaPosition = Input::Movement(), .Phase = MousePhase()}};
}

}  // namespace Orvane::Halvery
