// What the screens that show a team have in common.
#pragma once

#include "engine/widgets/widgets.h"
#include "master/tables/team_tables.h"

namespace Orvane::Domain {
class OpponentTeam;
class TeamTotalData;
}  // namespace Orvane::Domain

namespace Orvane::View {

// The green of a pitch, and a rectangle drawn on it in chalk.
Built<Shape> BuildTurf(Node& parent);
Built<Shape> ChalkOutline(Node& parent, std::string name, float radius = 0);

// The tag "GK", "DF", "MF" or "FW", 48 by 28. Empty for any other position.
Shared<Sprite> PositionSprite(Master::PositionType position);

// A star on the parent's upper left corner, hidden at first. It keeps that place when it is moved to another icon.
Built<Node> LeaderMark(Node& parent);

// "+5" in blue, "+0" in black or "-3" in red, for a light ground.
std::string GetColorCorrectText(int correction);
// "1234(+5)".
std::string CorrectedTotalText(int total, int correction);
// Those of shoot, dribble, pass and defense.
std::array<std::string, 4> CorrectedTotalTexts(const Domain::TeamTotalData& totals);

// The status in which the opponent's eleven are strongest together, or "バランス" when two share the top.
std::string PlayTypeOf(const Domain::OpponentTeam& team);

}  // namespace Orvane::View
