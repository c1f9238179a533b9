// What the common block of a reply says about the global menu and the club room.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// For sign-in: the challenge count is the total.
GlobalMenuResponse BadgeTotals(const Context& context);
// For the common block: the challenge count is that of the challenges cleared by this request. It never falls, because
// the client itself takes off the ones whose reward it receives.
GlobalMenuResponse BadgeChanges(const Context& context);

bool IsClubroomChanged(const Context& context);

}  // namespace Orvane::Server
