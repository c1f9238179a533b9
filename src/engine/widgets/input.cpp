/*
 * Queues what the window reports and hands it out frame by frame. BeginFrame moves the state on,
 * and the queries compare its current sample with the previous one, so their answers hold until
 * the next call.
 */
#include "engine/widgets/input.h"

#include "engine/runtime/runtime.h"

namespace Orvane::Input {
namespace {

struct Sample {
    Vec2 position{0};
    bool isDown = false;
};

struct Finger {
    std::deque<Sample> queued;
    Sample latest, current, previous;
    float queuedWheel = 0, wheel = 0;
    bool isMultiTouchEnabled = false;
};

Finger& State() { return Runtime::State<Finger>(); }

void Queue(Sample sample) { State().queued.push_back(State().latest = sample); }

}  // namespace

bool WentDown() { return State().current.isDown && !State().previous.isDown; }
bool IsDown() { return State().current.isDown; }
bool WentUp() { return !State().current.isDown && State().previous.isDown; }
Vec2 Position() { return State().current.position; }
// A finger may land far from where it last lifted, so a press counts as no movement.
Vec2 Movement() { return WentDown() ? Vec2(0) : State().current.position - State().previous.position; }
float Wheel() { return State().wheel; }

void SetMultiTouchEnabled(bool isEnabled) { State().isMultiTouchEnabled = isEnabled; }
bool IsMultiTouchEnabled() { return State().isMultiTouchEnabled; }

void Press(Vec2 position) { Queue({position, true}); }
// Takes the newest queued state, since the press may not have reached a frame yet.
void Move(Vec2 position) { Queue({position, State().latest.isDown}); }
void Release(Vec2 position) { Queue({position, false}); }
void TurnWheel(float notches) { State().queuedWheel += notches; }

void BeginFrame() {
    Finger& finger = State();
    finger.previous = finger.current;
    finger.wheel = std::exchange(finger.queuedWheel, 0);
    // Moves collapse into the last one, but a change of isDown ends the loop: a press and release
    // queued together take two frames.
    while (!finger.queued.empty() && finger.current.isDown == finger.previous.isDown) {
        finger.current = finger.queued.front();
        finger.queued.pop_front();
    }
}

}  // namespace Orvane::Input
