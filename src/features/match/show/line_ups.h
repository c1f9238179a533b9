// Which of a side's players the battle show pictures in each turn.
#pragma once

#include <map>
#include <vector>

#include "domain/chara/costume_id.h"
#include "features/match/show/soccer_load2_game_data_manager.h"

namespace Orvane::Domain {
class OpponentTeam;
class Team;
}  // namespace Orvane::Domain

namespace Orvane::View::Match {

// By the side's own parameter: the players in what they wear, the one most concerned first, and no face twice.
using LineUps = std::map<ParamType, std::vector<Domain::CostumeId>>;

LineUps LineUpsOf(const Domain::Team& team);
LineUps LineUpsOf(const Domain::OpponentTeam& team);

}  // namespace Orvane::View::Match
