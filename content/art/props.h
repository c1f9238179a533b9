// Things that turn up in many pictures.
#pragma once

#include "content/art/svg.h"

namespace Orvane::Content {

// Radius 50, around the origin.
Svg DrawBall(Rgb patches = Palette::Navy);
// These stand on the origin and are about 100 tall.
Svg DrawTrophy(Rgb metal = Palette::Sun);
Svg DrawCone(Rgb color = 0xff7a30);
Svg DrawPottedPlant();
Svg DrawTree(Rgb leaves = 0x4fb060);
// These lie around the origin and are about 100 wide.
Svg DrawShirt(Rgb color, Rgb trim = Palette::White);
Svg DrawBoot(Rgb color);
Svg DrawClock();
Svg DrawBurger();
// 200 by 124, around the origin.
Svg DrawTacticsBoard();
// Glints scattered over an area from the origin on.
Svg DrawSparkles(Vec2 area, int count, Rgb color, int seed = 0);

}  // namespace Orvane::Content
