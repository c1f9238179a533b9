/*
 * Decides which challenges are listed, which rewards can be collected, and when the daily and
 * weekly limits fall. Records from the master table are joined by id with the stored progress.
 * Challenges with the same condition id form a chain, of which a listing shows one step at a time.
 * Listing and counting each have their own period test, so the two can disagree. ChallengeDate
 * stands apart and works from the clock alone.
 */
#include "domain/reward/challenge.h"

#include "domain/common/sources.h"
#include "domain/event/master_event.h"

namespace Orvane::Domain {
namespace {

using Master::ChallengeConditionId;
using Master::ChallengeType;
using Master::MasterChallengeRecord;

bool IsWithinDates(const MasterChallengeRecord& challenge) {
    return TimeUtil::IsTimeOfBetween(challenge.startDate, challenge.endDate);
}

// Only special challenges can drop out. One without an event follows its own dates; one with an
// event is listed while that event is found and has not reached its result time.
bool IsInListingPeriod(const MasterChallengeRecord& challenge) {
    if (challenge.challengeType != ChallengeType::SPECIAL) return true;
    if (challenge.eventId == MasterChallengeRecord::NoEvent) return IsWithinDates(challenge);
    const auto event = Store().MasterEventList()->GetEvent(challenge.eventId);
    return event && !event->isNowTimeResult();
}

// Other types run up to and including the progress's nextTime. A special practice challenge counts
// for as long as its event is found, even in the result time, when it is no longer listed. Special
// challenges with conditions not named here are not counted.
bool IsInCountingPeriod(const MasterChallengeRecord& challenge, const Challenge& progress) {
    if (challenge.challengeType != ChallengeType::SPECIAL)
        return TimeUtil::GetNowUnixTime() <= progress.Response().nextTime;
    switch (challenge.challengeConditionId) {
        case ChallengeConditionId::PRACTICE_EVENT:
            return static_cast<bool>(Store().MasterEventList()->GetEvent(challenge.eventId));
        case ChallengeConditionId::LOGIN: return IsWithinDates(challenge);
        default: return false;
    }
}

// Keeps the order of first appearance, which becomes the order within the listings: condition ids
// 3, 1, 3, 2 give 3, 1, 2.
std::vector<ChallengeConditionId> ChainsOf(const Master::MasterChallenge& table) {
    std::vector<ChallengeConditionId> chains;
    for (const auto& challenge : table.FindAll())
        if (!std::ranges::count(chains, challenge->challengeConditionId))
            chains.push_back(challenge->challengeConditionId);
    return chains;
}

// The reference is good only until the next call, because adding a listing can move the vector's
// elements.
ChallengeListing& ListingFor(const MasterChallengeRecord& challenge, std::vector<ChallengeListing>& listings) {
    const auto known = std::ranges::find(listings, challenge.challengeType, &ChallengeListing::type);
    if (known != listings.end()) return *known;
    return listings.emplace_back(ChallengeListing{challenge.challengeType, challenge.challengeTypeText});
}

}  // namespace

std::string Challenge::ChallengeNextTime() const {
    return TimeUtil::ToDateTimeOffset(_response.nextTime).ToString("yyyy-MM-dd HH:mm:ss");
}

void ChallengeList::UpdatChallenge(const Record& response) { Supersede(MakeShared<Challenge>(response)); }

// Missing progress counts as 0, so a challenge whose condition value is 0 is reached from the
// start.
bool ChallengeList::IsReached(const MasterChallengeRecord& challenge) const {
    const auto progress = GetChallenge(challenge.challengeId);
    return (progress ? progress->ChallengeValue() : 0) >= challenge.challengeConditionValue;
}

bool ChallengeList::IsReceived(const MasterChallengeRecord& challenge) const {
    const auto progress = GetChallenge(challenge.challengeId);
    return progress && progress->ChallengeReceiveFlg() > 0;
}

bool ChallengeList::IsReceivable(const MasterChallengeRecord& challenge) const {
    return IsReached(challenge) && !IsReceived(challenge);
}

int ChallengeList::GetClearChallengeNum(ChallengeType challengeType) const {
    // Goes through the stored progress, so a challenge without any is not counted, even if it is
    // reached. Progress whose id is not in the master table is skipped.
    return static_cast<int>(std::ranges::count_if(_models, [&](const Shared<Challenge>& progress) {
        const auto challenge = Tables().MasterChallenge()->TryFind(progress->ChallengeId());
        return challenge && (challengeType == AllTypes || challengeType == challenge->challengeType) &&
               IsReceivable(*challenge) && IsInCountingPeriod(*challenge, *progress);
    }));
}

std::vector<ChallengeListing> ChallengeList::GetListings() const {
    const auto table = Tables().MasterChallenge();
    std::vector<ChallengeListing> listings;
    for (const ChallengeConditionId chain : ChainsOf(*table)) {
        for (const auto& challenge : table->FindByConditionId(chain)) {
            if (!IsInListingPeriod(*challenge)) continue;
            // Fetched before the test for finished steps, so a type whose challenges are all
            // received still gets a listing, with no challenges in it.
            ChallengeListing& listing = ListingFor(*challenge, listings);
            // If step 1 is received and step 2 is not, step 1 is passed over, step 2 is listed and
            // the break hides step 3. A chain received to its end adds nothing.
            if (IsReached(*challenge) && IsReceived(*challenge)) continue;
            listing.challenges.push_back(challenge);
            break;
        }
    }
    for (ChallengeListing& listing : listings) {
        // A copy, so that erasing from it leaves the listed challenges whole.
        auto receivable = listing.challenges;
        std::erase_if(receivable, [this](const auto& challenge) { return !IsReceivable(*challenge); });
        listing.receivableIds = JoinIds(receivable, &MasterChallengeRecord::challengeId);
    }
    return listings;
}

// The time is taken once, so both limits are worked out from the same moment.
ChallengeDate::ChallengeDate() : _dateTimeOffset(TimeUtil::GetNowDateTime()) {}

// A day lasts until the reset hour. If that hour were 4, 03:00 on the 10th would still end on the
// 10th, and 04:00 would end on the 11th.
Halvery::DateTimeOffset ChallengeDate::DayEnd() const {
    return _dateTimeOffset.AddDays(_dateTimeOffset.Hour() < DAILYANDWEEKLY_RESET_TIME ? 0 : 1);
}

std::string ChallengeDate::LimitText(Halvery::DateTimeOffset date) {
    return date.ToString("yyyy/MM/dd ") + DAILYANDWEEKLY_LIMIT_TIME;
}

std::string ChallengeDate::GetLimitDailyTimeText() const { return LimitText(DayEnd()); }

std::string ChallengeDate::GetLimitWeeklyTimeText() const {
    constexpr int Monday = 1, Week = 7;
    // Gives the days to the next Monday, or 0 if the day end is one. For Wednesday, 3, it is (7 +
    // 1 - 3) % 7 = 5. Adding Week keeps the left side positive, as % in C++ would otherwise give a
    // negative result. After Monday's reset the day end is Tuesday, so the limit moves on 6 days
    // to the following Monday.
    return LimitText(DayEnd().AddDays((Week + Monday - DayEnd().DayOfWeek()) % Week));
}

}  // namespace Orvane::Domain
