// What the exchange offers for exchange points, and when an offer's count starts again.
#pragma once

#include "api/records/shop.h"
#include "server/context.h"

namespace Orvane::Server {

std::vector<MasterExchangeTabResponse> ExchangeTabs();
// Those whose period holds `now`.
std::vector<MasterExchangeResponse> ExchangeOffers(int64_t now);
// An offer that is on now, or a refusal.
MasterExchangeResponse RequireExchangeOffer(int64_t now, int exchangeId);

// The last moment at which the count of an offer of that reset type started again, or 0 for one that never resets.
// Counts start again at 04:00: every day, every Monday, or on the 1st.
int64_t LastExchangeReset(int resetType, int64_t now);
// How often the account has taken the offer since then.
int TakenSinceReset(const Account& account, const MasterExchangeResponse& offer, int64_t now);

}  // namespace Orvane::Server
