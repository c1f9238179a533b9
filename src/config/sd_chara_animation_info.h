// The numbers of the small characters' animations, and how often each plays.
#pragma once

#include <array>

namespace Orvane::SdCharaAnimationInfo {

namespace No {
// The numbers run from 0 to 92 without a hole, which lets them serve directly as array positions.
// For the numbered characters, Motion is twice the number less one and Pose follows it: Chr00017
// has 2 * 16 = 32 and 33. The names are in ASCII order, capitals before small letters, so a new
// name put in its sorted place would shift the numbers after it.
enum Id : int {
    Chr00001_Motion = 0,
    Chr00001_Pose = 1,
    Chr00002_Motion = 2,
    Chr00002_Pose = 3,
    Chr00003_Motion = 4,
    Chr00003_Pose = 5,
    Chr00004_Motion = 6,
    Chr00004_Pose = 7,
    Chr00005_Motion = 8,
    Chr00005_Pose = 9,
    Chr00006_Motion = 10,
    Chr00006_Pose = 11,
    Chr00007_Motion = 12,
    Chr00007_Pose = 13,
    Chr00008_Motion = 14,
    Chr00008_Pose = 15,
    Chr00009_Motion = 16,
    Chr00009_Pose = 17,
    Chr00010_Motion = 18,
    Chr00010_Pose = 19,
    Chr00011_Motion = 20,
    Chr00011_Pose = 21,
    Chr00012_Motion = 22,
    Chr00012_Pose = 23,
    Chr00013_Motion = 24,
    Chr00013_Pose = 25,
    Chr00014_Motion = 26,
    Chr00014_Pose = 27,
    Chr00015_Motion = 28,
    Chr00015_Pose = 29,
    Chr00016_Motion = 30,
    Chr00016_Pose = 31,
    Chr00017_Motion = 32,
    Chr00017_Pose = 33,
    Cushion = 34,
    DeepBreath = 35,
    Eat = 36,
    Landing = 37,
    Pickup = 38,
    Practice_Defense1 = 39,
    Practice_Defense2111 = 40,
    Practice_Defense2121 = 41,
    Practice_Defense2122 = 42,
    Practice_Defense2133 = 43,
    Practice_Defense8111 = 44,
    Practice_Defense8121 = 45,
    Practice_Defense8122 = 46,
    Practice_Defense8123 = 47,
    Practice_FeintA = 48,
    Practice_FeintB = 49,
    Practice_FeintC = 50,
    Practice_Kick3111 = 51,
    Practice_Kick3131 = 52,
    Practice_Kick3132 = 53,
    Practice_Kick3133 = 54,
    Practice_Kick4121 = 55,
    Practice_Kick4122 = 56,
    Practice_Kick4131 = 57,
    Practice_Kick4132 = 58,
    Practice_Kick4133 = 59,
    Practice_Lifting6111 = 60,
    Practice_Lifting6121 = 61,
    Practice_Lifting6122 = 62,
    Practice_Lifting6131 = 63,
    Practice_Lifting6132 = 64,
    Practice_Lifting6133 = 65,
    Practice_Shoot1111 = 66,
    Practice_Shoot1121 = 67,
    Practice_Shoot1122 = 68,
    Practice_Shoot1133 = 69,
    Practice_heading7111 = 70,
    Practice_heading7121 = 71,
    Practice_heading7122 = 72,
    Practice_heading7133 = 73,
    Practice_keeper1 = 74,
    Question = 75,
    Result = 76,
    Run = 77,
    Shock = 78,
    Talk = 79,
    UketoriAppeal = 80,
    UketoriGakkari = 81,
    UketoriYatta = 82,
    Wait = 83,
    Walk = 84,
    _Default = 85,
    cutin_double1 = 86,
    cutin_double2 = 87,
    cutin_single = 88,
    cutin_triple1 = 89,
    cutin_triple2 = 90,
    cutin_triple3 = 91,
    tukare = 92,
};
}  // namespace No

// Comes to 93 and is right only while tukare has the highest number. An animation added after it
// must be named here instead, or the table below will have no place for it.
inline constexpr int AnimationCount = No::tukare + 1;

// By animation number; 0 repeats without end.
inline constexpr auto PlayTimes = [] {
    using namespace No;
    // The braces set every entry to 0, so an animation that is not named below repeats.
    std::array<int, AnimationCount> times{};
    // Eat, 36, gets 1 and plays once, while Run, 77, keeps its 0. The table is built at compile
    // time, where a number outside the array makes at() fail the build instead of writing past the
    // end.
    for (const Id once : {Cushion, Eat, Landing, Question, Shock, UketoriGakkari, UketoriYatta}) times.at(once) = 1;
    return times;
}();

}  // namespace Orvane::SdCharaAnimationInfo
