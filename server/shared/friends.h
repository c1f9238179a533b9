// Links between coaches. Each side keeps its own record of a link, so that each sees its own state and new mark.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// The first time a player opens the friend screen, the sample coaches come into his lists, one or more in each state.
void MeetSampleCoaches(Context& context);
// The number of links that are new to the account, for the menu's badge.
int NewFriendCount(const Account& account);
// Whether a greeting of this time counts for the greeting day of `now`, which turns at 03:59:59 in Japan.
bool IsGreetedToday(int64_t greetedAt, int64_t now);

}  // namespace Orvane::Server
