// What a member wears wherever the club shows him outside a match: the first team's goalkeeper is in his keeper's kit.
#pragma once

#include "domain/chara/costume_id.h"

namespace Orvane::Domain {

// Whether he keeps goal for the first team; not while there is no user's state or no first team.
bool IsFirstTeamKeeper(int charaId);
// That costume, as its wearer wears it: in the keeper's kit if he keeps goal for the first team.
CostumeId InFirstTeamKit(CostumeId costume);
// The costume that he has chosen, or his basic one while he is not in the club, as he wears it.
CostumeId WornOutfit(int charaId);

}  // namespace Orvane::Domain
