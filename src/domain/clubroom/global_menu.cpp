/*
 * Keeps the numbers behind the menu badges and turns them into short texts. Replies from the
 * server feed the counts, while the daily challenge check compares the current time with one kept
 * in the preferences.
 */
#include "domain/clubroom/global_menu.h"

#include "api/records/compact.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"

namespace Orvane::Domain {
namespace {

namespace TimeUtil = Halvery::TimeUtil;

constexpr int LargestBadgeNumber = 99;

std::string BadgeText(int count) {
    if (count < 1) return "";
    // 99 shows as it is, 100 as "99+".
    return count > LargestBadgeNumber ? "99+" : std::to_string(count);
}

}  // namespace

void GlobalMenu::UpdateResponse(std::string_view text, bool update) {
    const auto counts = WebAPI::ReadCompact<WebAPI::GlobalMenuResponse>(text);
    if (!counts) return;
    // A count that the reply marks Unchanged keeps its old value.
    if (counts->postNum != WebAPI::Unchanged) _postNum = counts->postNum;
    UpdateChallengeNum(counts->challengeNum, update);
    UpdateDailyGachaTime(counts->dailyGachaTime);
    if (counts->friendNewNum != WebAPI::Unchanged) _friendNewNum = counts->friendNewNum;
}

void GlobalMenu::UpdateDailyGachaTime(int64_t time) {
    if (time != WebAPI::Unchanged) _dailyGachaTime = time;
}

void GlobalMenu::UpdateDailyChallenge() {
    const int64_t now = TimeUtil::GetNowUnixTime();
    // Without a stored time the flag goes up at once.
    if (PreferenceStore::HasKey(PreferenceKey::ChallengeCheckUnixTime)) {
        const int64_t checked = PreferenceStore::GetLong(PreferenceKey::ChallengeCheckUnixTime, Never);
        if (checked == Never || TimeUtil::IsSameDaily(checked, now)) return;
    }
    _challengeUpdateFlg = true;
    // Storing the time makes later calls on the same game day return early.
    PreferenceStore::SetLong(PreferenceKey::ChallengeCheckUnixTime, now);
}

bool GlobalMenu::IsDailyGacha() const {
    // Never means that no draw time is known, so no draw is offered.
    return _dailyGachaTime != Never && !TimeUtil::IsSameDaily(_dailyGachaTime, TimeUtil::GetNowUnixTime());
}

std::string GlobalMenu::GetPostNumText() const { return BadgeText(_postNum); }
// The flag wins over the number, so "!" shows even at a count of 0.
std::string GlobalMenu::GetChallengeNumText() const { return _challengeUpdateFlg ? "!" : BadgeText(_challengeNum); }
std::string GlobalMenu::GetFriendNewNumText() const { return _friendNewNum >= 1 ? "！" : ""; }

}  // namespace Orvane::Domain
