// The shake of a story's characters, background and text window. It only works out the offsets; its owner applies them.
#pragma once

#include "engine/core/component.h"

namespace Orvane::View::Adv {

class Shaker : public Component {
public:
    explicit Shaker(Callback<Vec2> onOffset) : _onOffset(std::move(onOffset)) {}

    // Full strength for a third of the frames, then dying away. With no frames it goes on until End.
    void Shake(Vec2 power, int frameTime);
    // Lets a running shake die away over these frames, or with none stop at the next frame.
    void End(int frameTime);
    void Cancel();

private:
    Routine Run(Vec2 power, int frameTime);

    Callback<Vec2> _onOffset;
    RoutineHandle _routine;
    std::optional<int> _shakeEndTime;
};

}  // namespace Orvane::View::Adv
