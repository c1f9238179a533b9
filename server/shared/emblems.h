// Earning titles. A condition looks only at the account, so a rule need do no more than keep its counts there.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// Awards each title that is in its period and whose condition the account meets. FillChanges calls it.
void AwardEarnedEmblems(const Context& context);

}  // namespace Orvane::Server
