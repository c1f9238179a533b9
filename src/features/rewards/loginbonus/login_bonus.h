// The login bonuses of the day, as "loginbonus/execute" describes them: the player's count of login days in each, the
// bonus's definition with its day rows, and the cells of its grid.
#pragma once

#include "api/records/rewards.h"
#include "domain/common/model.h"
#include "domain/reward/reward_object.h"

namespace Orvane::Domain::LoginBonus {

class LoginBonus : public Model<WebAPI::LoginBonusResponse> {
public:
    using Model::Model;

    int UserId() const { return _response.userId; }
    int loginBonusId() const { return _response.loginBonusId; }
    int loginDay() const { return _response.loginDay; }
    int64_t nextTime() const { return _response.nextTime; }
    int64_t createdAt() const { return _response.createdAt; }
    int64_t updatedAt() const { return _response.updatedAt; }
    int charaId() const { return _response.charaId; }
    int isMember() const { return _response.isMember; }
};

class MasterLoginBonus {
public:
    using ContentResponse = WebAPI::MasterLoginBonusContentResponse;

    // Keeps, of all the day rows of a reply, those of this bonus.
    MasterLoginBonus(WebAPI::MasterLoginBonusResponse masterLoginBonus,
                     const std::vector<ContentResponse>& masterLoginBonusContentResponses);

    int LoginBonusId() const { return _masterLoginBonus.loginBonusId; }
    int GroupId() const { return _masterLoginBonus.GroupId; }
    int Priority() const { return _masterLoginBonus.priority; }
    const std::string& Name() const { return _masterLoginBonus.name; }
    int LoopNum() const { return _masterLoginBonus.loopNum; }
    int MaxDayNum() const { return _masterLoginBonus.maxDayNum; }
    int DisplayWindow() const { return _masterLoginBonus.displayWindow; }
    int64_t StartTime() const { return _masterLoginBonus.startTime; }
    int64_t EndTime() const { return _masterLoginBonus.endTime; }

    // The largest day among the rows; -1 without rows.
    int GetMaxLoginDay() const;
    // In the order of the grid.
    const std::vector<ContentResponse>& GetMasterLoginBonusContents() const { return _masterLoginBonusContents; }

    // Today's day of the cycle for this count of login days. The cycle is as long as the largest day row, and a
    // bonus whose rows give no length has a cycle of one day.
    int DayOfCycle(int loginDay) const;

private:
    WebAPI::MasterLoginBonusResponse _masterLoginBonus;
    std::vector<ContentResponse> _masterLoginBonusContents;
};

// One cell of a bonus's grid.
class LoginBonusContent {
public:
    LoginBonusContent(int loginDay, bool gotFlag, bool nowGetFlag, MasterLoginBonus::ContentResponse response)
        : _loginDay(loginDay), _gotFlag(gotFlag), _nowGetFlag(nowGetFlag), _contentResponse(std::move(response)) {}

    int LoginDay() const { return _loginDay; }
    void SetLoginDay(int loginDay) { _loginDay = loginDay; }
    // The day lies before today.
    bool GotFlag() const { return _gotFlag; }
    void SetGotFlag(bool gotFlag) { _gotFlag = gotFlag; }
    bool NowGetFlag() const { return _nowGetFlag; }
    void SetNowGetFlag(bool nowGetFlag) { _nowGetFlag = nowGetFlag; }
    // The day's main reward, made once.
    const Domain::RewardObject& RewardObject();
    const MasterLoginBonus::ContentResponse& ContentResponse() const { return _contentResponse; }

    // What the day brings: the main reward and any further ones, each with its amount, joined by "、".
    static std::string RewardText(const MasterLoginBonus::ContentResponse& row);

private:
    int _loginDay;
    bool _gotFlag, _nowGetFlag;
    std::optional<Domain::RewardObject> _rewardObject;
    MasterLoginBonus::ContentResponse _contentResponse;
};

// A bonus of the day that the screen shows, and its definition.
struct ShownLoginBonus {
    Shared<LoginBonus> loginBonus;
    Shared<MasterLoginBonus> masterLoginBonus;
};

// Those of a reply that are to be shown, in reply order. A bonus that the reply does not define cannot be shown, and
// a later definition of an id replaces an earlier one.
std::vector<ShownLoginBonus> ShownLoginBonuses(const WebAPI::LoginBonusExecuteAPIResponse& reply);

}  // namespace Orvane::Domain::LoginBonus
