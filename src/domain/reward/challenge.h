// The user's progress in the challenges, which of them are listed and counted, and their time limits.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"
#include "domain/common/rules.h"
#include "master/tables/challenge_tables.h"
#include "util/date_time.h"

namespace Orvane::Domain {

class Challenge : public Model<WebAPI::ChallengeResponse> {
public:
    using Model::Model;

    int ChallengeId() const { return _response.challengeId; }
    int ChallengeValue() const { return _response.value; }
    int ChallengeReceiveFlg() const { return _response.receiveFlg; }
    // The end of the current period, as "yyyy-MM-dd HH:mm:ss".
    std::string ChallengeNextTime() const;
};

// What the challenge screen lists under one tab.
struct ChallengeListing {
    Master::ChallengeType type;
    std::string typeText;
    // Of each chain, the first challenge that still matters.
    Master::RecordList<Master::MasterChallengeRecord> challenges{};
    // Those of them whose reward is waiting, joined by ",".
    std::string receivableIds{};
};

class ChallengeList : public ModelList<Challenge, &Challenge::Record::challengeId> {
public:
    static constexpr Master::ChallengeType AllTypes{-1};

    using ModelList::ModelList;

    Shared<Challenge> GetChallenge(int challengeId) const { return Find(challengeId); }
    const SharedList<Challenge>& GetChallengeAll() const { return _models; }
    void UpdatChallenge(const Record& response);

    // A challenge without a record counts as not begun.
    bool IsReached(const Master::MasterChallengeRecord& challenge) const;
    bool IsReceived(const Master::MasterChallengeRecord& challenge) const;
    bool IsReceivable(const Master::MasterChallengeRecord& challenge) const;

    // The number for the badges. It counts every link of a chain, and has period rules of its own.
    int GetClearChallengeNum(Master::ChallengeType challengeType = AllTypes) const;
    // One per type that has a challenge in its period, in the order in which the chains meet the types.
    std::vector<ChallengeListing> GetListings() const;
};

// The time limits as they stand when the object is made.
class ChallengeDate {
public:
    static constexpr int DAILYANDWEEKLY_RESET_TIME = 4;
    static constexpr const char* DAILYANDWEEKLY_LIMIT_TIME = LastSecondOfDay;

    ChallengeDate();

    // "2017/06/05 03:59:59".
    std::string GetLimitDailyTimeText() const;
    std::string GetLimitWeeklyTimeText() const;

private:
    // The date on which the current game day ends.
    Halvery::DateTimeOffset DayEnd() const;
    static std::string LimitText(Halvery::DateTimeOffset date);

    Halvery::DateTimeOffset _dateTimeOffset;
};

}  // namespace Orvane::Domain
