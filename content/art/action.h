// Players in action, as the comics show them. Comics read from right to left, so our side plays towards the left.
#pragma once

#include "content/art/member.h"

namespace Orvane::Content {

// A pose with its face, and the part of the member drawing that its picture shows.
struct Stance {
    std::string_view name;
    Pose pose;
    Face face;
    Vec2 center, extent;
    // Pixels to a unit of the drawing.
    float resolution;
    // Where the ball meets the foot or the hands.
    Vec2 ball{0};
    // Whether the arms are those of the player's own favourite pose.
    bool hasOwnArms = false;
};

namespace Stances {
extern const Stance Glare, Shock, Shout, Smile, Cheer, Gloom;
extern const Stance Run, Kick, Slide, Dive, Punch;
}  // namespace Stances

enum class Heading { Left, Right };

// In the units of the member drawing, around the origin. Heading right mirrors the pose, but not the shirt's number.
Svg DrawStance(const Look& look, const Outfit& outfit, const Stance& stance, Heading heading);

}  // namespace Orvane::Content
