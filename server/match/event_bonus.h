// What the squad's skills add to the event points of a match.
#pragma once

#include <span>

#include "server/context.h"

namespace Orvane::Server {

// Every skill that one of the members has equipped counts, on the field or not. The sum is rounded up once.
int SkillBonusEmp(const Account& account, std::span<const MasterSkillSpecialResponse> specials, int eventId,
                  std::span<const int> memberIds, int baseEmp);

}  // namespace Orvane::Server
