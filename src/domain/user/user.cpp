/*
 * Works out the coach's CP and rank progress on demand from the stored response, the clock and the
 * rank table, writing nothing back as time passes. SetCP replaces the amount and its moment
 * together, since recovery is counted from that pair.
 */
#include "domain/user/user.h"

#include "config/define.h"
#include "domain/common/rules.h"
#include "domain/common/sources.h"
#include "master/tables/user_tables.h"
#include "util/math_utility.h"

namespace Orvane::Domain {

void User::SetCP(int cp, int64_t cpRecoveryTime) {
    _response.cp = cp;
    _response.cpRecoveryTime = cpRecoveryTime;
}

int User::GetCP() const {
    // An amount above the maximum is kept, and std::clamp below needs a lower bound no higher than
    // its upper. That lower bound also holds the stored CP if the clock reads earlier than the
    // stored moment.
    if (CP() >= MaxCP()) return CP();
    const int64_t recovered = (TimeUtil::GetNowUnixTime() - CPRecoveryTime()) / Define::CP_RECOVERY_TIME;
    return static_cast<int>(std::clamp<int64_t>(CP() + recovered, CP(), MaxCP()));
}

int64_t User::GetOneCPRecoveryRemainingSecond() const {
    if (IsCPFull()) return 0;
    return Define::CP_RECOVERY_TIME - (TimeUtil::GetNowUnixTime() - CPRecoveryTime()) % Define::CP_RECOVERY_TIME;
}

int User::GetNextRankExp() const {
    const auto next = Tables().MasterUserRank()->Find(Rank() + 1);
    return next ? next->exp - Exp() : NoNextExp;
}

std::string User::GetNextRankExpText(std::string_view nextText, std::string_view maxText) const {
    return NextExpText(GetNextRankExp(), nextText, maxText);
}

float User::GetRankExpRate() const {
    const auto ranks = Tables().MasterUserRank();
    const auto current = ranks->Find(Rank()), next = ranks->Find(Rank() + 1);
    if (!next) return 1;
    if (!current) return 0;
    // Both differences start at the current rank's threshold: with thresholds 100 and 300, an Exp
    // of 150 is 50 out of 200.
    return Halvery::MathUtility::getRate(Exp() - current->exp, next->exp - current->exp);
}

}  // namespace Orvane::Domain
