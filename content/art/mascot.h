// A member as a small jointed figure: his pieces, laid out on one sheet. Every member's sheet has the same layout, so
// one rig moves them all. He stands about 320 units tall.
#pragma once

#include "content/art/member.h"

namespace Orvane::Content::Mascot {

enum class Mood { Calm, Blink, Talk, Smile, Laugh, Sad, Surprised, Keen, Shout, Troubled };
inline constexpr int MoodCount = 10;

// The faces come last, in the order of Mood. The shirt's number is a piece of its own, so that a figure turned the
// other way can show it the right way round.
enum class Piece { Nape, Head, Torso, Ball, Shadow, UpperArm, Forearm, Thigh, Shin, Number, Face };
// Where the number lies from the torso's joint, upwards.
inline constexpr Vec2 NumberPlace{0, 25};
constexpr Piece FaceOf(int mood) { return Piece{static_cast<int>(Piece::Face) + mood}; }

// The distances between the joints.
inline constexpr float HipHeight = 68, HipSpread = 18, ThighLength = 28, NeckHeight = 68, EyeHeight = 52;
inline constexpr float ShoulderSpread = 32, ShoulderHeight = 54, UpperArmLength = 26, BallRadius = 25;

inline constexpr Vec2 SheetSize{808, 744};

// Both with y pointing down.
struct Cell {
    // The piece around the joint that it turns on.
    Rect extent;
    // Where that lies on the sheet.
    Rect place;
};
Cell CellOf(Piece piece);

// For a kit or the keeper's kit.
Svg DrawSheet(const Look& look, const Outfit& outfit);

}  // namespace Orvane::Content::Mascot
