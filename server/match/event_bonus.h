// What members' skills add to the values of an event: the event points of a match, how often its opponents come.
#pragma once

#include <span>

#include "server/context.h"

namespace Orvane::Master {
struct MasterSoccerGameEnemyTeamRecord;
}

namespace Orvane::Server {

// What the members' equipped skills add to one value of an event, the status naming the value: every skill that one
// of the members has equipped counts, on the field or not. The sum is rounded up once.
int SkillBonus(const Account& account, std::span<const MasterSkillSpecialResponse> specials, int eventId, int status,
               std::span<const int> memberIds, int base);
int SkillBonusEmp(const Account& account, std::span<const MasterSkillSpecialResponse> specials, int eventId,
                  std::span<const int> memberIds, int baseEmp);

// How often an opponent comes after a practice, against the others: an event's opponent more often by what the whole
// club's skills add to the event's encounter rate.
int EventEncounterWeight(const Context& context, const Master::MasterSoccerGameEnemyTeamRecord& team);

}  // namespace Orvane::Server
