// The badge counters of the global menu and the club room.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Domain {

class GlobalMenu {
public:
    // Merges a compact GlobalMenuResponse; `update` is as for UpdateChallengeNum.
    void UpdateResponse(std::string_view text, bool update);
    // With `update` the number is the new count; without, it is added.
    void UpdateChallengeNum(int num, bool update) { _challengeNum = update ? num : _challengeNum + num; }
    // -1 changes nothing.
    void UpdateDailyGachaTime(int64_t time);
    void SetUpdateChallengeFlg(bool isUpdated) { _challengeUpdateFlg = isUpdated; }
    // Raises that flag on the first call of each game day.
    void UpdateDailyChallenge();

    // Whether the free daily draw is available again.
    bool IsDailyGacha() const;
    int FriendNewNum() const { return _friendNewNum; }

    // Empty when the badge is to be hidden.
    std::string GetPostNumText() const;
    std::string GetChallengeNumText() const;
    std::string GetFriendNewNumText() const;

private:
    static constexpr int64_t Never = -1;

    int _postNum = 0;
    int _challengeNum = 0;
    bool _challengeUpdateFlg = false;
    int64_t _dailyGachaTime = Never;
    int _friendNewNum = 0;
};

}  // namespace Orvane::Domain
