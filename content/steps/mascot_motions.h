// How the small jointed figure moves. He is seen from the front, and walks and kicks towards the viewer's left.
#pragma once

#include "content/art/mascot.h"

namespace Orvane::Content::Mascot {

struct Stance {
    Mood mood = Mood::Calm;
    Limb leftArm{16, 10}, rightArm{16, 10};
    Limb leftLeg{3, 0}, rightLeg{3, 0};
    // Of the hips, upwards.
    float lift = 0;
    // Clockwise: the whole figure and the upper body about the hips, and the head about the neck.
    float lean = 0, bend = 0, tilt = 0;
    // Above 1 he is taller and thinner.
    float stretch = 1;
    // How far the head sinks.
    float nod = 0;
    // From between his feet, upwards.
    std::optional<Vec2> ball;
};

struct Motion {
    float seconds = 1;
    // Evenly spaced in time.
    std::vector<Stance> stances;
};

// By the numbers of SdCharaAnimationInfo. One that repeats ends on its first stance.
Motion MotionOf(int number);

}  // namespace Orvane::Content::Mascot
