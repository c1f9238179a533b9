/*
 * Steps through a fixed pattern of offsets, scaled by power and a fading rate, and passes each to
 * the owner's callback. End only leaves a request, which the running routine picks up on its next
 * frame.
 */
#include "ui/bust_up/shaker.h"

namespace Orvane::View::Adv {
namespace {

// Each holds for two frames, but the last.
constexpr Vec2 Pattern[]{{1, 1}, {-2, -2}, {2, 1}, {-1.5f, 0.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {1, -1}};
// Seven offsets, six of them for two frames and the last for one: 6 * 2 + 1.
constexpr int CycleFrames = 13;

}  // namespace

void Shaker::Shake(Vec2 power, int frameTime) {
    Cancel();
    _routine = StartRoutine(Run(power, frameTime));
}

void Shaker::End(int frameTime) {
    if (_routine) _shakeEndTime = frameTime;
}

void Shaker::Cancel() {
    _routine.Stop();
    _shakeEndTime.reset();
    _onOffset(Vec2(0));
}

Routine Shaker::Run(Vec2 power, int frameTime) {
    int remaining = frameTime;
    float rate = 1;
    bool isEnding = false;
    for (int step = 0; !isEnding; step = (step + 1) % CycleFrames) {
        if (const auto endTime = std::exchange(_shakeEndTime, std::nullopt)) {
            isEnding = *endTime < 1;
            if (!isEnding) frameTime = remaining = *endTime;
        }
        // Worked out on even steps, so both frames of a pair are equally strong. Of 30 frames,
        // those with 20 or more remaining have rate 1; with 10 remaining it is 0.5.
        if (step % 2 == 0 && frameTime > 0)
            rate = std::min(1.0f, 1.5f * static_cast<float>(remaining) / static_cast<float>(frameTime));
        _onOffset(Pattern[step / 2] * power * rate);
        if (remaining > 0 && --remaining == 0) break;
        co_await NextFrame();
    }
    _shakeEndTime.reset();
    _onOffset(Vec2(0));
}

}  // namespace Orvane::View::Adv
