// Small rules and steps that the touch games share.
#pragma once

#include "base/geometry.h"
#include "engine/core/routine.h"

namespace Orvane {
class Text;
}

namespace Orvane::View::SoccerGame {

// A step of this length from one point toward another. The direction is turned 0.0292 rad anticlockwise, since the
// games add 1.6 where a quarter turn would be 1.5708; their balls, dots, keepers and runners all go this way, and the
// layouts are tuned to it.
Vec3 HeadingStep(Vec3 from, Vec3 to, float length);

// The gain per frame of a status that counts up from its value before the match's growth to the value after it: a
// tenth of the growth, cut toward zero, and never less than 1, so that a growth of 1 to 9 still ends.
int CountUpStep(int before, int after);

// The count-up of a status that a technique raises: `text` turns the technique's magenta and shows `before` plus one
// step a frame until it reaches `after`, on which it ends.
Routine CountUpStatusText(Text& text, int before, int after);

}  // namespace Orvane::View::SoccerGame
