/*
 * Turns a login bonus reply into what the screen can show. ShownLoginBonuses indexes the
 * definitions by id and pairs each updated bonus with its own. Each MasterLoginBonus picks its day
 * rows from the reply's shared list, and their largest day sets the length of the cycle that
 * DayOfCycle counts in.
 */
#include "features/rewards/loginbonus/login_bonus.h"

namespace Orvane::Domain::LoginBonus {

MasterLoginBonus::MasterLoginBonus(WebAPI::MasterLoginBonusResponse masterLoginBonus,
                                   const std::vector<ContentResponse>& masterLoginBonusContentResponses)
    : _masterLoginBonus(std::move(masterLoginBonus)) {
    for (const ContentResponse& row : masterLoginBonusContentResponses)
        if (row.loginBonusId == LoginBonusId()) _masterLoginBonusContents.push_back(row);
}

int MasterLoginBonus::GetMaxLoginDay() const {
    int largest = -1;
    for (const ContentResponse& row : _masterLoginBonusContents) largest = std::max(largest, row.loginDay);
    return largest;
}

int MasterLoginBonus::DayOfCycle(int loginDay) const {
    // A largest day of 0 or below would leave no cycle at all.
    const int length = std::max(GetMaxLoginDay(), 1);
    // Counting from zero around the modulo keeps the last day from becoming 0. With a largest day
    // of 7, login day 7 stays 7 and login day 8 gives (8 - 1) % 7 + 1 = 1.
    return (loginDay - 1) % length + 1;
}

const RewardObject& LoginBonusContent::RewardObject() {
    if (!_rewardObject)
        _rewardObject.emplace(_contentResponse.objectType, _contentResponse.objectId, _contentResponse.objectNum);
    return *_rewardObject;
}

std::string LoginBonusContent::RewardText(const MasterLoginBonus::ContentResponse& row) {
    std::string text =
        RewardObject::getObjectNameText(ObjectType{row.objectType}, row.objectId, row.objectNum, row.isPaySStarBuy);
    for (const auto& further : RewardObject::CreateFromRewardString(row.addObject))
        text += "、" + further.GetObjectNameText(row.isPaySStarBuy);
    return text;
}

std::vector<ShownLoginBonus> ShownLoginBonuses(const WebAPI::LoginBonusExecuteAPIResponse& reply) {
    std::vector<ShownLoginBonus> shown;
    if (reply.status != 1) return shown;
    std::map<int, Shared<MasterLoginBonus>> definitions;
    for (const auto& definition : reply.masterLoginBonusResponses)
        definitions[definition.loginBonusId] =
            MakeShared<MasterLoginBonus>(definition, reply.masterLoginBonusContentResponses);
    for (const auto& response : reply.updateLoginBonusResponses) {
        const auto definition = definitions.find(response.loginBonusId);
        // A lookup with find adds no empty entry for an undefined id. A display window of 0 or
        // below also keeps a bonus off the screen.
        if (definition == definitions.end() || definition->second->DisplayWindow() <= 0) continue;
        shown.push_back({MakeShared<LoginBonus>(response), definition->second});
    }
    return shown;
}

}  // namespace Orvane::Domain::LoginBonus
