/*
 * Works out a step along a heading and counts a status text up frame by frame.
 */
#include "features/minigame/games/soccer_game_rules.h"

#include <string>

#include "engine/widgets/text.h"
#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;

Vec3 HeadingStep(Vec3 from, Vec3 to, float length) {
    const float heading = MathUtility::getFromToRad(Vec2(from), Vec2(to)) + 1.6f;
    return {length * std::cos(heading), length * std::sin(heading), 0};
}

int CountUpStep(int before, int after) { return std::max((after - before) / 10, 1); }

Routine CountUpStatusText(Text& text, int before, int after) {
    const int step = CountUpStep(before, after);
    text.SetColor(Color::Hex(0xff00ff));
    for (int value = before; value < after;) {
        value += step;
        text.SetText(std::to_string(value));
        co_await NextFrame();
    }
    // The last step can overshoot: from 100 to 125 the step is 2 and the loop ends on 126, so the
    // exact value is written here.
    text.SetText(std::to_string(after));
}

}  // namespace Orvane::View::SoccerGame
