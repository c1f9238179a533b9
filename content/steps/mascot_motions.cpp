/*
 * Gives, for an animation's number, the evenly spaced stances that the jointed figure passes
 * through. MotionOf is the way in: OneRound picks a member's habit or pose, a drill or an everyday
 * motion by the range of the number, Everyday passes on to Reaction what it doesn't list, and
 * Reaction falls back on Waiting. Each maker writes one round, often varying a few constant
 * stances through With and Mirrored, and MotionOf then closes those that repeat. Many stances are
 * filled by position, so the order of the fields in Stance must not change without changing them
 * here. No state is kept between calls.
 */
#include "content/steps/mascot_motions.h"

#include "config/sd_chara_animation_info.h"

namespace Orvane::Content::Mascot {
namespace {

namespace No = SdCharaAnimationInfo::No;
using enum Mood;

// The first angle is the upper piece's and the second the lower piece's, both measured outwards
// from hanging straight down, not from each other. Up bends the elbow by 134 - 112 = 22 degrees;
// OnHip brings the forearm back inwards by 92.
constexpr Limb Down{16, 10}, OnHip{52, -40}, Out{85, 95}, Up{112, 134}, Fist{60, 165}, ToChest{10, -115},
    ToMouth{-10, -150}, Limp{4, 0};
constexpr Limb Straight{3, 0}, Apart{14, 6}, Bent{42, -22}, Tucked{48, -50};
// Hips sink this far on bent legs.
constexpr float Crouch = -10;
// The practice ground draws the figure at 0.6 of these units. A held figure's origin stays 1.1 world units below the
// finger, and the drop is judged 1.3 world units below that: 20.16 of the ground's units above the feet of a figure
// standing at that origin. Held, his feet are there, just above his shadow, so that they show where he is judged, and
// the top of his head is at the finger. Let go, he is set down 20 units lower and falls from where he was held.
constexpr float GroundFigureScale = 0.6f;
constexpr float HeldLift = (125 - 1.3f * 125 / 1.55f) / GroundFigureScale;
// In the figure's units HeldLift is 20.16 / 0.6, about 33.6, and the 20 of the ground add 33.3, so
// he lands from about 66.9.
constexpr float LandingLift = HeldLift + 20 / GroundFigureScale;
// Held, he hangs stretched from the finger and kicks his legs from side to side; the lower foot hangs straight down.
constexpr Stance HeldLeft{Surprised, {115, 140}, {70, 60}, {30, -10}, {-6, 10}, HeldLift, 7, 0, -5, 1.08f};
// The same values that Mirrored(HeldLeft) would give. Change the two together, or the swing
// becomes lopsided.
constexpr Stance HeldRight{Surprised, {70, 60}, {115, 140}, {-6, 10}, {30, -10}, HeldLift, -7, 0, 5, 1.08f};

// Limb angles count outwards on either side, so swapping them is enough. The turns are signed,
// clockwise, and must change sign, as must the ball's x. Lift, stretch and nod have no side.
Stance Mirrored(Stance stance) {
    std::swap(stance.leftArm, stance.rightArm);
    std::swap(stance.leftLeg, stance.rightLeg);
    for (float* turn : {&stance.lean, &stance.bend, &stance.tilt}) *turn = -*turn;
    if (stance.ball) stance.ball->x *= -1;
    return stance;
}

// Works on a copy, so the shared constants can be varied in place.
Stance With(Stance stance, Mood mood) {
    stance.mood = mood;
    return stance;
}

// If a motion's first stance has a ball, all its stances need one: ClipWriter looks at the first
// to decide and then reads the ball of each, which throws where there is none.
Stance With(Stance stance, Vec2 ball) {
    stance.ball = ball;
    return stance;
}

// The middle stance is used as it stands both times, so it should look the same from either side.
// With the closing stance there are four equal intervals: 1.2 seconds gives 0.3 each.
Motion SideToSide(float seconds, const Stance& side, const Stance& between) {
    return {seconds, {side, between, Mirrored(side), between}};
}

// Angles forwards: one side's limbs reach out while the other's trail.
Motion Gait(float seconds, Mood mood, Limb leading, Limb trailing, float elbow, float bounce, float lean) {
    // Forwards is the viewer's left, which is outwards for the left limbs but inwards for the
    // right ones, so the right ones change sign.
    const auto across = [](Limb limb) { return Limb{-limb.upper, -limb.lower}; };
    const auto arm = [=](float swing) { return Limb{swing, swing + elbow}; };
    const auto stance = [&](float swing, Limb left, Limb right, float lift) {
        // Each arm swings against the leg of its side. In Walk the left leg reaches 26 forwards
        // while the left arm goes to 14 - 26 = -12 and the right one to 12 forwards.
        return Stance{mood, arm(14 - swing), across(arm(swing - 14)), left, across(right), lift, lean, 0, swing / 16};
    };
    // The leg that swings through has its thigh forwards and its shin folded back: {15.6, -27.2}
    // in Walk. The other leg stands straight beneath him.
    const Limb passing{leading.upper * 0.6f, trailing.lower * 0.8f};
    // The strides sink by 2 and the passing stances rise by the bounce, so he bobs twice in a
    // round. The second half repeats the first with the legs exchanged.
    return {seconds,
            {stance(leading.upper, leading, trailing, -2), stance(0, {}, passing, bounce),
             stance(-leading.upper, trailing, leading, -2), stance(0, passing, {}, bounce)}};
}

constexpr Stance Squat{Keen, {30, 10}, {30, 10}, Bent, Bent, Crouch, 0, 0, 0, 0.95f};
constexpr Stance Leap{Laugh, Up, Up, Tucked, Tucked, 46, 0, 0, 0, 1.05f};
constexpr Stance Slump{
    .mood = Sad, .leftArm = Limp, .rightArm = Limp, .bend = -5, .tilt = -8, .stretch = 0.96f, .nod = 10};
constexpr Stance Proud{Smile, OnHip, OnHip, Apart, Apart};
constexpr Stance Seated{Smile, {28, 20}, {28, 20}, {72, 84}, {72, 84}, -50};

// Two breaths, the second leaning the other way. Stances are evenly spaced in time, so one that
// should last is listed several times.
Motion Waiting() {
    const Stance in{.leftArm = {20, 14}, .rightArm = {20, 14}, .lift = 1, .tilt = 1.5f, .stretch = 1.02f};
    const Stance half{.leftArm = {18, 12}, .rightArm = {18, 12}, .lift = 0.5f, .stretch = 1.01f};
    Motion motion{3, {}};
    for (const Stance& top : {in, Mirrored(in)})
        motion.stances.insert(motion.stances.end(), {{}, {}, half, half, top, top, top, half, half});
    // Each breath has nine stances, so number 10 is the second resting one of the second breath.
    // He blinks once in a round, at rest.
    motion.stances.at(10).mood = Blink;
    return motion;
}

Motion Cheering() { return {0.9f, {With(Squat, Smile), Leap, Leap, {Laugh, Up, Up, Apart, Apart}}}; }

Motion Waving() {
    return {0.6f,
            {{.mood = Smile, .leftArm = {112, 168}, .bend = 3, .tilt = 6},
             {.mood = Smile, .leftArm = {104, 104}, .bend = 1, .tilt = 3}}};
}

Motion Thinking() {
    const Stance pondering{.leftArm = ToMouth, .rightArm = {14, -85}, .tilt = -9};
    const Stance idea{.mood = Smile, .leftArm = {105, 165}, .rightArm = OnHip, .lift = 6, .tilt = 5};
    // The middle two stances are equal, so the eyes stay shut for a whole interval and not just an
    // instant.
    return {2.6f, {pondering, With(pondering, Blink), With(pondering, Blink), With(idea, Surprised), idea, idea}};
}

Motion Dancing() { return SideToSide(1.2f, {Laugh, Up, OnHip, {34, 10}, Straight, 8, 7, 4, 7}, With(Squat, Smile)); }

Motion Dozing() {
    const Stance nodding{.mood = Blink, .leftArm = Limp, .rightArm = Limp, .lean = 4, .bend = 5, .tilt = 16, .nod = 9};
    return {
        3,
        {{Blink}, {.mood = Blink, .tilt = 7, .nod = 4}, nodding, nodding, {Surprised, Out, Out, Apart, Apart, 8}, {}}};
}

Motion Flexing() {
    const Stance flexed{Shout, {88, 172}, {88, 172}, Apart, Apart, 0, 0, 0, 0, 1.04f};
    return {1.6f, {{Keen, {30, -60}, {30, -60}, Bent, Bent, Crouch}, flexed, flexed, With(flexed, Laugh)}};
}

Motion Bowing() {
    const Stance upright{Smile, Limp, Limp};
    const Stance low{
        .mood = Blink, .leftArm = {-8, -30}, .rightArm = {-8, -30}, .lift = -5, .stretch = 0.92f, .nod = 26};
    return {2.2f, {upright, upright, low, low, upright}};
}

Motion Stretching() { return SideToSide(2.4f, {Blink, OnHip, {150, 200}, Apart, Apart, 0, 0, -20, -8}, Proud); }

Motion Punching() {
    return SideToSide(0.8f, {Shout, {100, 105}, ToChest, Apart, Apart, 0, -4, -5},
                      {Keen, ToChest, ToChest, Bent, Bent, Crouch});
}

Motion Juggling() {
    const Stance touch{Keen, {50, 60}, {60, 70}, {78, 10}, Straight, 0, 4, 0, -7};
    const Stance watch{Smile, {40, 50}, {40, 50}, {14, 0}, Straight, 3, 0, 0, -2};
    // The ball's heights are 86, 160, 180 and 150: it covers less in an interval near the top,
    // which makes it seem to slow down there although its track is linear.
    return {0.8f, {With(touch, {-66, 86}), With(watch, {-92, 160}), With(watch, {-98, 180}), With(watch, {-88, 150})}};
}

Motion Heading() {
    const Stance jump{Shout, Out, Out, Tucked, Tucked, 24};
    return {0.9f, {With(jump, {0, 338}), With(Proud, {0, 400}), With(Squat, {0, 420}), With(Squat, {0, 390})}};
}

// The ball goes this far and this high, and rolls back.
Motion Kicking(float reach, float height) {
    // The ball lies on the ground beside his left foot: its centre is one radius up.
    const Vec2 ready(-52, BallRadius);
    const Stance set{Keen}, backswing{Keen, {70, 90}, {40, 20}, {-38, -85}, Straight, 0, -9};
    const Stance through{Shout, {10, -30}, {80, 100}, {82, 92}, Straight, 7, 13};
    // The ball waits through three stances, flies through two and rolls back along the ground in
    // equal steps. With a reach of 200, x goes from -52 to -152 and -252, then to -212 and -132,
    // and the closing stance brings it to -52 again.
    return {1.5f,
            {With(set, ready), With(backswing, ready), With(backswing, ready),
             With(through, ready + Vec2(-reach / 2, height)), With(through, ready + Vec2(-reach, height * 0.6f)),
             With(Proud, ready - Vec2(reach * 0.8f, 0)), With(Proud, ready - Vec2(reach * 0.4f, 0))}};
}

Motion Feinting() {
    const Stance step{Keen, {60, 80}, {30, 10}, {44, 20}, Bent, -6, -10, -5, 5};
    // The ball goes from -30 through 0 to 30 and back at one height, so it stays on the ground.
    return SideToSide(0.9f, With(step, {-30, BallRadius}),
                      With(Stance{Keen, Down, Down, Apart, Apart, 6}, {0, BallRadius}));
}

Motion Marking() {
    return SideToSide(0.9f, {Keen, {70, 80}, {55, 60}, {50, 10}, Bent, Crouch, -7},
                      {Keen, {60, 70}, {60, 70}, Apart, Apart, 4});
}

Motion Keeping() {
    // The lean of -48 is anticlockwise, so he dives to the viewer's left first and to the right in
    // the mirrored half.
    return SideToSide(1.8f, {Shout, Up, {160, 190}, Apart, Tucked, 30, -48},
                      {Keen, {60, 110}, {60, 110}, Bent, Bent, Crouch});
}

// What each member likes to do, by his id.
constexpr Motion (*Habits[])(){Cheering, Thinking, Waving, Dozing,   Dancing, Flexing,  Feinting, Stretching, Juggling,
                               Punching, Waving,   Bowing, Thinking, Dancing, Punching, Keeping,  Heading};

// His usual way of standing, with the arms kept clear of the large head.
Motion Posing(int charaId) {
    const Pose pose = LookOf(charaId).pose;
    // A forearm raised above 120 gets a fixed raised arm; others only move the upper arm out by
    // 10, so {16, 10} becomes {26, 10}.
    const auto clear = [](Limb arm) { return arm.lower > 120 ? Limb{75, 155} : Limb{arm.upper + 10, arm.lower}; };
    const Stance stance{Smile, clear(pose.leftArm), clear(pose.rightArm), pose.leftLeg, pose.rightLeg};
    Stance swaying = stance;
    swaying.tilt = 4;
    swaying.stretch = 1.02f;
    return {1.6f, {stance, swaying}};
}

// The drills of one kind differ in pace.
Motion Drill(int number) {
    const auto paced = [number](int first, Motion motion) {
        // Each number after the first of its kind takes 4 percent longer: the third heading drill
        // lasts 0.9 * 1.08 = 0.972 seconds.
        motion.seconds *= 1 + 0.04f * static_cast<float>(number - first);
        return motion;
    };
    // Tested from the highest range down, so each line needs only its lower bound. The order of
    // the tests must follow the order of the numbers in No.
    if (number >= No::Practice_keeper1) return Keeping();
    if (number >= No::Practice_heading7111) return paced(No::Practice_heading7111, Heading());
    if (number >= No::Practice_Shoot1111) return paced(No::Practice_Shoot1111, Kicking(200, 110));
    if (number >= No::Practice_Lifting6111) return paced(No::Practice_Lifting6111, Juggling());
    if (number >= No::Practice_Kick3111) return paced(No::Practice_Kick3111, Kicking(130, 12));
    if (number >= No::Practice_FeintA) return paced(No::Practice_FeintA, Feinting());
    return paced(No::Practice_Defense1, Marking());
}

Motion Reaction(int number) {
    const Stance puzzled{.mood = Troubled, .leftArm = ToMouth, .rightArm = OnHip, .bend = 4, .tilt = 15};
    const Stance startled{Surprised, {110, 130}, {110, 130}, {30, 30}, {30, 30}, 30, 0, 0, 0, 1.08f};
    const Stance bite{.mood = Talk, .leftArm = ToMouth, .rightArm = ToMouth, .nod = 6}, chew{Smile, ToChest, ToChest};
    switch (number) {
        case No::Cushion: return {2, {{}, Squat, Seated, Seated, With(Seated, Blink), With(Seated, Blink), Seated}};
        case No::Eat: return {2, {chew, bite, chew, bite, chew, bite, chew, With(Proud, Laugh)}};
        case No::Landing: {
            // From where the finger let him go.
            Stance fall = HeldLeft;
            // Starting from one of the two held stances keeps the limbs as they can be in Pickup;
            // only the height changes.
            fall.lift = LandingLift;
            return {0.5f, {fall, With(Squat, Blink), {.stretch = 1.03f}, {}}};
        }
        case No::Question: return {1.4f, {{}, puzzled, puzzled, puzzled, {}}};
        case No::Shock: return {1.2f, {{}, startled, With(Squat, Surprised), With(Slump, Troubled), Slump, Slump}};
        case No::UketoriGakkari: return {1.6f, {{Surprised}, Slump, Mirrored(Slump), Slump, Slump}};
        case No::UketoriYatta: return {1.3f, {{Surprised}, Squat, Leap, With(Squat, Laugh), Leap, Proud}};
        default: return Waiting();
    }
}

Motion Everyday(int number) {
    const Stance inhaling{Blink, Up, Up, Straight, Straight, 4, 0, 0, 0, 1.05f, -3};
    const Stance exhaling{.mood = Talk, .leftArm = Limp, .rightArm = Limp, .stretch = 0.97f, .nod = 5};
    const Stance gesturing{.mood = Talk, .leftArm = {50, 115}, .tilt = -4}, pausing{.leftArm = {40, 90}, .nod = 3};
    const Stance panting{.mood = Troubled,
                         .leftArm = {8, -8},
                         .rightArm = {8, -8},
                         .leftLeg = Bent,
                         .rightLeg = Bent,
                         .lift = Crouch,
                         .stretch = 0.94f,
                         .nod = 14};
    switch (number) {
        case No::DeepBreath: return {3, {{}, {Blink, Out, Out}, inhaling, inhaling, exhaling, exhaling}};
        case No::Talk: return {1.3f, {gesturing, pausing, gesturing, pausing, {Laugh, {30, 70}, {30, 70}}, {Smile}}};
        case No::Walk: return Gait(0.8f, Calm, {26, 18}, {-20, -34}, 12, 5, -2);
        case No::Run: return Gait(0.46f, Keen, {52, 14}, {-34, -92}, 75, 14, -11);
        // The closing stance makes this left, right, left, a full swing in half a second.
        case No::Pickup: return {0.5f, {HeldLeft, HeldRight}};
        case No::Result: return Cheering();
        case No::UketoriAppeal: return Waving();
        case No::tukare: return {0.8f, {panting, {Sad, Limp, Limp, Bent, Bent, Crouch, 0, 0, 0, 0.98f, 8}}};
        // ClipWriter divides by the number of stances less one, so a lone stance relies on the
        // copy that MotionOf adds to a motion that repeats.
        case No::_Default: return {1, {{}}};
        case No::cutin_single:
        case No::cutin_double1:
        case No::cutin_triple1: return {0.8f, {{Shout, Up, OnHip, Apart, Apart, 8}, {Keen, Fist, OnHip, Apart, Apart}}};
        case No::cutin_double2:
        case No::cutin_triple2: return {0.8f, {{Shout, OnHip, Up, Apart, Apart, 8}, {Keen, OnHip, Fist, Apart, Apart}}};
        case No::cutin_triple3: return Flexing();
        default: return Reaction(number);
    }
}

// Below Cushion the numbers go in pairs: 0 is the first member's habit and 1 his pose, and 32 and
// 33 belong to member 17. Habits counts from 0 but ids from 1, hence the + 1.
Motion OneRound(int number) {
    // Each member has a motion and then a pose.
    if (number < No::Cushion) return number % 2 == 0 ? std::span(Habits)[number / 2]() : Posing(number / 2 + 1);
    return No::Practice_Defense1 <= number && number <= No::Practice_keeper1 ? Drill(number) : Everyday(number);
}
// Keeps number / 2 inside Habits, and makes a new member's habit and his pair of numbers come
// together.
static_assert(std::size(Habits) * 2 == No::Cushion);

// The gift window's figure plays these reactions once, whatever the table gives them, and they end in their last
// stance: the cheer held, the tired member slumped.
bool IsPlayedOnce(int number) {
    return SdCharaAnimationInfo::PlayTimes.at(number) != 0 || number == No::Result || number == No::tukare;
}

}  // namespace

Motion MotionOf(int number) {
    Motion motion = OneRound(number);
    // What repeats comes back to where it began.
    if (!IsPlayedOnce(number)) motion.stances.push_back(motion.stances.front());
    return motion;
}

}  // namespace Orvane::Content::Mascot
