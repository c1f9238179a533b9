// The vocabulary of a comic page. Everything lies around the origin.
#pragma once

#include "content/art/svg.h"

namespace Orvane::Content {

// A drawing that knows its size. The white ones are tinted where they are used.
struct Effect {
    std::string_view name;
    Vec2 size;
    Svg (*draw)();
    float density = 1.25f;
};

namespace Effects {
// White: lines that rush to the middle, that streak sideways and that hang from above; dots that fade upwards.
extern const Effect Focus, Speed, Gloom, Tone;
// White: a jagged flash, a tail whose head is in the middle of its left end, a glint.
extern const Effect Burst, Trail, Glint;
extern const Effect Ball, Dust, Net;
}  // namespace Effects

// A white emblem for a technique, chosen by a word in its name.
const Effect& MotifOf(std::string_view techniqueName);

// The values are the balloon types of the text tables.
enum class Balloon { Speech = 1, Shout, Murmur };
inline constexpr Vec2 BalloonSize(220, 280);
// The tail is on the left.
Svg DrawBalloon(Balloon balloon);

// A sound in hand-set letters that jostle and shrink towards its end.
Svg DrawSoundWord(std::string_view word, Rgb color);
Vec2 SoundWordSize(std::string_view word);

}  // namespace Orvane::Content
