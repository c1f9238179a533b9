// The coach's CP, S-stars, experience and strategy. A negative amount is always refused.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// Turns the time that has passed into CP. The frame does this before every rule, so user.cp is always the CP of now.
void SettleCp(UserResponse& user, int64_t now);
// False, with nothing spent, when the CP is short.
[[nodiscard]] bool TrySpendCp(Context& context, int cp);
// It may pass the maximum.
void AddCp(Context& context, int cp);

enum class Payment { FreeFirst, PaidOnly };
// Both refuse when the balance is short.
void SpendSStars(Context& context, int amount, Payment payment = Payment::FreeFirst);
void SpendMp(Context& context, int amount);
// Takes from one of the account's item maps, or refuses. An item that is used up stays, with a count of 0.
void SpendItems(ById<int>& counts, int itemId, int amount);

// Gives the number of ranks gained. Each raises the maximum CP, refills the CP and brings a strategy point.
int AddUserExp(Context& context, int exp);

// To be called after the allotted points have changed.
void UpdateStrategyRates(StrategyResponse& strategy);

}  // namespace Orvane::Server
