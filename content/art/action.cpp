/*
 * Holds the named stances as constant data and turns one of them into a drawing for a given
 * player. DrawStance copies the stance's pose, puts in the player's own arms if the stance asks
 * for them, mirrors the result for a player heading right, has DrawMember draw it and then moves
 * the stance's centre to the origin. The whole-body stances go through Action, which fills in the
 * larger head and the toes.
 */
#include "content/art/action.h"

namespace Orvane::Content {
namespace {

using enum Expression;
using enum Hand;

constexpr Face Fierce{Determined, true};
// Whole figures are small on the page, and a larger head keeps them recognisable.
constexpr float ActionHead = 1.25f;
constexpr float CloseUp = 0.95f, HalfBody = 0.7f, WholeBody = 0.48f;

constexpr Pose Action(Limb leftArm, Limb rightArm, Limb leftLeg, Limb rightLeg, float lean, float headTilt) {
    return {leftArm, rightArm, leftLeg, rightLeg, lean, headTilt, ActionHead, Toes::Left};
}

// Limb angles keep their sign, because Joints in body.cpp measures them outwards from the body on
// either side, so swapping left and right is enough. Lean and head tilt turn the same way whatever
// the side and must be negated: a lean of -22 becomes 22.
Pose Mirrored(Pose pose) {
    std::swap(pose.leftArm, pose.rightArm);
    std::swap(pose.leftLeg, pose.rightLeg);
    pose.lean = -pose.lean;
    pose.headTilt = -pose.headTilt;
    if (pose.toes == Toes::Left) pose.toes = Toes::Right;
    return pose;
}

}  // namespace

namespace Stances {

const Stance Glare{"glare", {.headTilt = -5}, {Determined}, {0, 20}, {460, 500}, CloseUp};
const Stance Shock{"shock", {.headTilt = 7}, {Surprised, true}, {0, 170}, {460, 820}, HalfBody};
const Stance Shout{"shout", {.leftArm = {22, 178, Fist}, .headTilt = -4}, Fierce, {-10, 50}, {540, 560}, CloseUp};
const Stance Smile{"smile", {.headTilt = 5}, {Normal, true}, {0, 190}, {600, 860}, HalfBody, {}, true};
const Stance Cheer{"cheer",       {{138, 172, Fist}, {24, 172, Fist}, {8, 5}, {8, 5}, 0, -5},
                   {Happy, true}, {-20, 190},
                   {660, 860},    HalfBody};
const Stance Gloom{
    "gloom", {{4, 0, Fist}, {4, 0, Fist}, {4, 2}, {4, 2}, 0, -11}, {Sad, false, Eyelids::Half}, {0, 190}, {520, 860},
    HalfBody};

const Stance Run{"run",        Action({52, 168, Fist}, {48, -32, Fist}, {84, 34}, {8, 72}, -22, 12),
                 Fierce,       {-10, 430},
                 {1260, 1380}, WholeBody,
                 {-470, 1010}};
// DrawMember leans the whole figure, head included, so the tilt works against the lean: 22 and -24
// leave the head 2 degrees from upright.
const Stance Kick{"kick",       Action({38, 84, Open}, {96, 60, Fist}, {66, 74}, {12, 42}, 22, -24),
                  Fierce,       {-50, 490},
                  {1440, 1540}, WholeBody,
                  {-770, 520}};
const Stance Slide{"slide",      Action({66, 126, Fist}, {78, 96, Open}, {20, 22}, {-22, 128}, 56, -40),
                   Fierce,       {60, 410},
                   {1560, 1280}, WholeBody,
                   {-760, 660}};
const Stance Dive{"dive",       Action({138, 150, Open}, {150, 165, Open}, {6, -4}, {2, 38}, -62, 24),
                  Fierce,       {-80, 490},
                  {1680, 1220}, WholeBody,
                  {-900, 540}};
const Stance Punch{"punch",      Action({158, 168, Fist}, {42, -24, Fist}, {74, 4}, {2, 34}, -24, 16),
                   Fierce,       {-40, 490},
                   {1280, 1460}, WholeBody,
                   {-620, -110}};

}  // namespace Stances

Svg DrawStance(const Look& look, const Outfit& outfit, const Stance& stance, Heading heading) {
    Pose pose = stance.pose;
    // Must come before the mirroring, so that the player's own arms are swapped along with the
    // rest.
    if (stance.hasOwnArms) {
        pose.leftArm = look.pose.leftArm;
        pose.rightArm = look.pose.rightArm;
    }
    const bool isMirrored = heading == Heading::Right;
    // The centre flips with the pose: (-10, 430) in Run becomes (10, 430) when heading right, and
    // the drawing moves by (-10, -430).
    return Svg().Add(DrawMember(look, outfit, stance.face, isMirrored ? Mirrored(pose) : pose),
                     -stance.center * Vec2(isMirrored ? -1 : 1, 1));
}

}  // namespace Orvane::Content
