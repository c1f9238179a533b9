/*
 * Changes the coach's CP, S-stars, MP, items, experience and strategy rates in the account.
 * S-star, MP and item payments end in Spend, which checks before it subtracts, so a refusal leaves
 * the balance as it was; a CP shortage is reported with false instead. Ranks gained in AddUserExp
 * refill the CP through AddCp, which settles the recovery clock again.
 */
#include "server/shared/coach.h"

#include "config/define.h"
#include "master/tables/user_tables.h"
#include "server/shared/amounts.h"

namespace Orvane::Server {
namespace {

constexpr int StrategyPointsPerRank = 1;
// In percent: with one point, and for each further one.
constexpr float FirstStrategyRate = 5, StrategyRatePerPoint = 0.5f;

void Spend(int& held, int amount, const char* shortMessage) {
    RequireAmount(amount);
    Require(held >= amount, shortMessage);
    held -= amount;
}

// One point gives 5 percent, three give 6.
float StrategyRate(int points) { return FirstStrategyRate + StrategyRatePerPoint * static_cast<float>(points - 1); }

}  // namespace

void SettleCp(UserResponse& user, int64_t now) {
    // Counts whole CP only, and a clock behind cpRecoveryTime gives 0 rather than taking CP away.
    const int64_t recovered = std::max<int64_t>((now - user.cpRecoveryTime) / Define::CP_RECOVERY_TIME, 0);
    if (user.cp + recovered >= user.maxCP) {
        // Nothing is saved up while the CP is full.
        user.cp = std::max(user.cp, user.maxCP);
        user.cpRecoveryTime = now;
    } else {
        user.cp += static_cast<int>(recovered);
        // Moves on by the time that became CP, not to now, so the remainder counts towards the
        // next one. If a CP took 300 seconds, 700 would give 2 and carry 100 over.
        user.cpRecoveryTime += recovered * Define::CP_RECOVERY_TIME;
    }
}

bool TrySpendCp(Context& context, int cp) {
    RequireAmount(cp);
    if (context.account.user.cp < cp) return false;
    context.account.user.cp -= cp;
    return true;
}

void AddCp(Context& context, int cp) {
    AddUpTo(context.account.user.cp, cp);
    SettleCp(context.account.user, context.now);
}

void SpendSStars(Context& context, int amount, Payment payment) {
    RequireAmount(amount);
    SStarResponse& balance = context.account.sstar;
    const int free = payment == Payment::FreeFirst ? std::min(balance.freeSStar, amount) : 0;
    // The paid part goes first because it may refuse, and the free stars are then still untouched.
    // With 30 free, a price of 50 takes 20 paid.
    Spend(balance.paySStar, amount - free, "Sスターが足りません");
    balance.freeSStar -= free;
}

void SpendMp(Context& context, int amount) { Spend(context.account.user.mp, amount, "MPが足りません"); }

void SpendItems(ById<int>& counts, int itemId, int amount) {
    constexpr const char* Short = "アイテムが足りません";
    Spend(RequireOwned(counts, itemId, Short), amount, Short);
}

int AddUserExp(Context& context, int exp) {
    UserResponse& user = context.account.user;
    AddUpTo(user.exp, exp);

    const auto ranks = context.tables.MasterUserRank();
    const int oldRank = user.rank;
    // Ranking up does not use up user.exp, so one large gain can pass several thresholds. The loop
    // ends at the first one not reached, or when there is no next rank.
    for (auto next = ranks->Find(user.rank + 1); next && next->exp <= user.exp; next = ranks->Find(user.rank + 1)) {
        user.rank = next->user_rank;
        user.maxCP = next->max_cp;
        // Needs the new maxCP, both for the shortfall and for SettleCp inside AddCp. CP already
        // above it is kept.
        AddCp(context, std::max(user.maxCP - user.cp, 0));
        context.account.strategy.strategyPoint += StrategyPointsPerRank;
    }
    return user.rank - oldRank;
}

void UpdateStrategyRates(StrategyResponse& strategy) {
    strategy.strategyShootRate = StrategyRate(strategy.strategyShoot);
    strategy.strategyDribbleRate = StrategyRate(strategy.strategyDribble);
    strategy.strategyPassRate = StrategyRate(strategy.strategyPass);
    strategy.strategyDefenseRate = StrategyRate(strategy.strategyDefense);
}

}  // namespace Orvane::Server
