/*
 * Plays pointer and wheel input into a running engine and checks what the touch manager and the
 * touch controller make of it, frame by frame. A gesture is only queued by the input calls; the
 * step after it turns it into a touch phase, which lasts until the next step. The pinch test alone
 * feeds its recogniser directly, without the engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/graphics/canvas_space.h"
#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "foundation/touch/touch_controller.h"
#include "foundation/touch/touch_manager.h"

namespace Orvane::Halvery {
namespace {

using testing::ElementsAre;

class Touch : public testing::Test {
protected:
    // One world unit around the point (2, 0).
    static constexpr Vec2 OnTarget{2 * UnitsPerWorldUnit, 0}, Elsewhere{-100, 50};

    // Plays one gesture and steps a single frame, so that the phase returned is the one which this
    // gesture caused.
    TouchInfo After(void (*gesture)(Vec2), Vec2 position) {
        gesture(position);
        Run(1);
        return _touch->GetTouchInfo();
    }
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) _engine.Step();
    }

    // The order of these members matters: the manager and the target are created inside the
    // running engine, so it has to come first.
    Engine _engine;
    Ref<TouchManager> _touch = TouchManager::CreateInstance();
    Node& _target = Scenes::ActiveRoot().AddChild("Target").At(2, 0).With<CircleCollider2D>(1.0f);
};

TEST_F(Touch, APressBeginsRestsMovesAndEnds) {
    EXPECT_EQ(After(Input::Move, {10, 10}), TouchInfo::None);
    EXPECT_EQ(After(Input::Press, {10, 10}), TouchInfo::Began);
    // 4.875 units from the press still count as resting; the next step of 5 units is a move.
    EXPECT_EQ(After(Input::Move, {14.875f, 10}), TouchInfo::Stationary);
    EXPECT_EQ(After(Input::Move, {19.875f, 10}), TouchInfo::Moved);
    EXPECT_EQ(_touch->GetTouchCount(), 1);
    EXPECT_EQ(After(Input::Release, {30, 10}), TouchInfo::Ended);
    // The position of the release can be read during the frame that reports the end, and is reset
    // to zero in the frame after it.
    EXPECT_EQ(_touch->GetTouchPosition(), Vec2(30, 10));
    EXPECT_EQ(After(Input::Move, {40, 10}), TouchInfo::None);
    EXPECT_EQ(_touch->GetTouchPosition(), Vec2(0));
    EXPECT_EQ(_touch->GetTouchCount(), 0);
}

TEST_F(Touch, AColliderOnTheUiLayerSwallowsOnlyTheBeginning) {
    _target.SetLayer(Layer::UI);
    // Only the Began phase is hidden. The touch itself is followed, so the next frames report it
    // as resting and then ended.
    EXPECT_EQ(After(Input::Press, OnTarget), TouchInfo::None);
    EXPECT_EQ(After(Input::Move, OnTarget), TouchInfo::Stationary);
    EXPECT_EQ(After(Input::Release, OnTarget), TouchInfo::Ended);
    _touch->DisbleLayerMask();
    EXPECT_EQ(After(Input::Press, OnTarget), TouchInfo::Began);
}

TEST_F(Touch, HitTestsGoThroughTheMainCamera) {
    After(Input::Press, OnTarget);
    EXPECT_TRUE(_touch->IsTouchObject(_target, TouchInfo::Began));
    EXPECT_FALSE(_touch->IsTouchObject(_target, TouchInfo::Moved));
    // The first question uses up the answer: asked again in the same frame, it is false.
    EXPECT_TRUE(_touch->IsTouchedObject(_target));
    EXPECT_FALSE(_touch->IsTouchedObject(_target));
    // A camera of twice the size shows twice as much of the world, so the same point on the screen
    // now lies at x = 4, outside the circle around x = 2.
    Camera::Main().SetSize(2 * Camera::DefaultSize);
    EXPECT_FALSE(_touch->IsTouchObject(_target, TouchInfo::Began));
}

// The fingers' distance is told in the window's pixels; on a window of twice the canvas's size a pixel is half a unit.
TEST_F(Touch, APinchStartsAtFivePixelsAndThenFollowsEachStepAtEitherWindowSize) {
    using enum MultiTouchInfo;
    for (const Vec2 window : {CanvasSize, 2.0f * CanvasSize}) {
        SCOPED_TRACE(window.x);
        const float pixelScale = Letterbox(window).pixelScale;
        TouchManager::MultiTouchManager pinch;
        // Each step holds the distance in pixels, the phase and the speed. 204 is 4 away from the
        // first distance and does not start a pinch; 205 is 5 away and does. The speed is told
        // from the step before, hence 205 - 204 = 1 and not 5. A distance that stays the same
        // keeps the last direction at speed 0.
        const std::tuple<float, MultiTouchInfo, float> steps[] = {
            {200, Began, 0}, {204, Began, 0}, {205, PinchOut, 1}, {204, PinchIn, -1}, {204, PinchIn, 0}};
        for (const auto& [pixels, info, speed] : steps) {
            pinch.Update(TouchInfo::None, std::vector<MultiTouchData>{{}, {.Pos = {0, pixels / pixelScale}}},
                         pixelScale);
            EXPECT_EQ(pinch.Info(), info) << pixels;
            EXPECT_FLOAT_EQ(pinch.Speed(), speed) << pixels;
        }
        // Any single-finger phase but None ends the pinch, even with two fingers in the data.
        pinch.Update(TouchInfo::Moved, std::vector<MultiTouchData>(2), pixelScale);
        EXPECT_EQ(pinch.Info(), None);
    }
}

// A notch pinches by as many of the window's pixels on a large window as on a small one, so that it zooms as far.
TEST_F(Touch, TheWheelPinchesOnlyWhereTwoFingersAreTakenAndLosesNoNotch) {
    const auto pinchedBy = [&](std::vector<float> notches) {
        // Frames without a turn are added up to 20, since one notch may spread its pinch over
        // several frames and the total has to include them all.
        notches.resize(20);
        float total = 0;
        for (const float turn : notches) {
            Input::TurnWheel(turn);
            Run(1);
            EXPECT_EQ(_touch->GetTouchInfo(), TouchInfo::None);
            const MultiTouchInfo info = _touch->GetMultiTouchInfo();
            if (info == MultiTouchInfo::PinchIn || info == MultiTouchInfo::PinchOut)
                total += _touch->GetMultiTouchSpeed();
        }
        EXPECT_EQ(_touch->GetTouchCount(), 0);
        return total;
    };
    EXPECT_EQ(pinchedBy({1}), 0);
    Input::SetMultiTouchEnabled(true);
    const float notch = pinchedBy({1});
    EXPECT_GT(notch, 0);
    // Four notches, with an idle frame among them, must add up to four times the one, though they
    // come faster than a pinch may play out.
    EXPECT_FLOAT_EQ(pinchedBy({-1, -1, 0, -1, -1}), -4 * notch);
    Runtime::State<ScreenPixels>().size = {1600, 900};
    EXPECT_NEAR(pinchedBy({1}), notch, 0.01f);
    Runtime::State<ScreenPixels>().size = CanvasSize;
}

TEST_F(Touch, TheControllerTellsTapsFromLongPressesAndAbandonedOnes) {
    auto& controller = _target.Add<TouchController>();
    std::vector<std::string> calls;
    controller.SetActionFunction({&controller, [&] { calls.push_back("tap"); }});
    controller.SetSelectingActionFunction({&controller, [&] { calls.push_back("long"); }});
    const auto press = [&](Vec2 from, int frames, Vec2 to) {
        After(Input::Press, from);
        Run(frames);
        After(Input::Release, to);
        // Hands over the calls of this press and empties the list for the next.
        return std::exchange(calls, {});
    };
    // The limit for a long press lies between these two durations; a press calls one of the two
    // actions and never both.
    EXPECT_THAT(press(OnTarget, 85, OnTarget), ElementsAre("tap"));
    EXPECT_THAT(press(OnTarget, 200, OnTarget), ElementsAre("long"));
    // A tap needs both its beginning and its end on the target; with one of them elsewhere neither
    // action is called.
    EXPECT_THAT(press(OnTarget, 5, Elsewhere), ElementsAre());
    EXPECT_THAT(press(Elsewhere, 5, OnTarget), ElementsAre());

    controller.SetDecisionState(TouchController::State::DECISION);
    press(OnTarget, 1, OnTarget);
    // The decision state holds for about eight seconds after the press and then falls back by
    // itself, so the two checks stand close on either side of that moment.
    Run(8 * Time::FramesPerSecond - 1);
    EXPECT_EQ(controller.GetState(), TouchController::State::DECISION);
    Run(2);
    EXPECT_EQ(controller.GetState(), TouchController::State::NONE);
    controller.SetActive(false);
    EXPECT_THAT(press(OnTarget, 1, OnTarget), ElementsAre());
}

}  // namespace
}  // namespace Orvane::Halvery
