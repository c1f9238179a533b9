// What the four games' fields have in common: the pitch they are played on and the area that takes flicks.
#pragma once

#include "engine/core/built.h"
#include "features/minigame/games/soccer_game_flick_view.h"

namespace Orvane::View::SoccerGame {

// The field is 1040 by 600 units about its centre, as large as the screen and a little more.
inline constexpr Vec2 FieldSize{1040, 600};

// Mown stripes, and unless left out the white lines of the area before a goal, which stands at the top.
void Pitch(Node& root, bool hasGoalLines = true);
// Over everything else of the field, so that a flick can start anywhere; the trail is drawn beneath it. The dots take
// the name, and with `isSolid` a trigger that the ball can meet.
Ref<SoccerGameFlickView> FlickArea(Node& root, std::string dotName = "TrajectoryPoint", bool isSolid = false);

}  // namespace Orvane::View::SoccerGame
