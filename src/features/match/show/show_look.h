// What the layouts of the battle show have in common.
#pragma once

#include "features/match/show/soccer_load2_game_data_manager.h"
#include "kit/kit.h"

namespace Orvane::View::Match {

// The commentator's bar along the bottom, behind which the players stand.
inline constexpr float CommentaryHeight = 64;
// The height at which the two numbers face each other.
inline constexpr float PlateY = -152;

// The user's side is the left one: multiply a distance from the middle by this.
constexpr float Outwards(bool isUser) { return isUser ? -1 : 1; }
constexpr Color SideColor(bool isUser) { return isUser ? kit::Sky : kit::Coral; }

struct ParamLook {
    const char *name, *icon;
    Color color;
};
const ParamLook& LookOf(ParamType paramType);

// A parallelogram whose top lies `lean` units to the right of its bottom.
Built<Polygon> Slab(Node& parent, std::string name, Vec2 size, float lean, const Gradient& fill);
// One line that neither wraps nor shrinks, for words that are scaled and thrown about.
Built<Text> Shout(Node& parent, std::string name, float size, Color color, std::string text = {});

}  // namespace Orvane::View::Match
