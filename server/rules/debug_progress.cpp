// The testers' commands for the story, the album, the bond maps, events, the login bonus, rooms, skills, the coach's
// rank and all data at once. Like the other debug commands, they are answered only in debug mode.
//
// A command whose page reads a status reports an unknown id there; the others refuse it with an error code.
#include "api/records/debug_progress.h"
#include "base/strings.h"
#include "master/tables/all_tables.h"
#include "server/account.h"
#include "server/rule_book.h"
#include "server/shared/amounts.h"
#include "server/shared/bond_maps.h"
#include "server/shared/episodes.h"
#include "server/shared/events.h"
#include "server/shared/rewards.h"
#include "server/shared/starting_accounts.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {

std::vector<MasterLoginBonusResponse> LoginBonusDefinitions();

namespace {

DebugAddAllDataAPIResponse AddAllDataRule(Context& context, const DebugAddAllDataAPIRequest&) {
    AddAllData(context);
    return {};
}

// Every episode of the main story up to this one, in the story's order, as if it had been played.
DebugClearStoryApiResponse ClearStory(Context& context, const DebugClearStoryApiRequest& request) {
    const auto order = [](const Master::MasterStoryRecord& story) {
        return std::tuple(story.PartId, story.ChapterId, story.EpisodeId);
    };
    const auto target = std::tuple(request.partId, request.chapterId, request.episodeId);
    auto stories = context.tables.MasterStory()->FindAll();
    Require(std::ranges::any_of(stories, [&](const auto& story) { return order(*story) == target; }),
            "ストーリーが見つかりません");
    std::ranges::sort(stories, {}, [&](const auto& story) { return order(*story); });
    for (const auto& story : stories)
        if (order(*story) <= target && !IsStoryCleared(context.account, story->StoryId))
            MarkEpisodeCleared(context, FindEpisode(context, story->StoryId));
    return {.stories = Values(context.account.stories)};
}

// A still exists when a scenario releases it.
bool IsStill(const Context& context, int cgId) {
    return std::ranges::any_of(context.tables.MasterScenarioCG()->FindAll(), [&](const auto& row) {
        return std::ranges::any_of(Split(row->release_cg, ','),
                                   [&](const std::string& id) { return !id.empty() && TryParseInt(id) == cgId; });
    });
}

DebugReleaseCGAPIResponse ReleaseCG(Context& context, const DebugReleaseCGAPIRequest& request) {
    if (!IsStill(context, request.cgId)) return {.status = 1};
    return {.status = context.account.cgIds.insert(request.cgId).second ? 0 : 2};
}

DebugDeleteCGAPIResponse DeleteCG(Context& context, const DebugDeleteCGAPIRequest& request) {
    if (!IsStill(context, request.cgId)) return {.status = 1};
    return {.status = context.account.cgIds.erase(request.cgId) == 1 ? 0 : 2};
}

DebugOpenScenarioAPIResponse OpenScenario(Context& context, const DebugOpenScenarioAPIRequest& request) {
    Require(request.scenarioId > 0 && context.tables.MasterScenario()->TryFind(request.scenarioId),
            "シナリオが見つかりません");
    UnlockScenario(context.account, request.scenarioId);
    return {.scenarios = {context.account.scenarios.at(request.scenarioId).ToStrResponse()}};
}

// Opens the square whatever its cost, its place in the tree and its conditions. What it gives goes where it fits.
template <class Square>
void OpenAnySquare(Context& context, const Shared<const Square>& square) {
    Require(static_cast<bool>(square), "マスが見つかりません");
    Require(!IsOpened(context.account, *square), "このマスは開放済みです");
    if (const auto reward = OpenSquare(context.account, *square)) GrantOrSend(context, *reward, BondMapMessage);
}

DebugOrvaneMapCharaOpenAPIResponse OpenPairSquare(Context& context, const DebugOrvaneMapCharaOpenAPIRequest& request) {
    Require(context.account.charas.contains(request.charaId) && context.account.charas.contains(request.targetCharaId),
            "キャラクタを所持していません");
    OpenAnySquare(context, context.tables.MasterOrvaneMapChara()->Find(request.charaId, request.targetCharaId,
                                                                       request.depthIndex, request.heightIndex));
    return {};
}

DebugOrvaneMapCostumeOpenAPIResponse OpenCostumeSquare(Context& context,
                                                       const DebugOrvaneMapCostumeOpenAPIRequest& request) {
    Require(context.account.costumes.contains(request.costumeId), "衣装を所持していません");
    OpenAnySquare(context, context.tables.MasterOrvaneMapCostume()->Find(request.charaId, request.costumeId,
                                                                         request.depthIndex, request.heightIndex));
    return {};
}

DebugAddEMPAPIResponse AddEmp(Context& context, const DebugAddEMPAPIRequest& request) {
    FindEvent(context, request.eventId);
    AddUpTo(context.account.eventPoints[request.eventId], request.addNum);
    return {.emp = context.account.eventPoints[request.eventId]};
}

DebugLoadLoginBonusAPIResponse LoadLoginBonuses(Context&, const DebugLoadLoginBonusAPIRequest&) {
    return {.masterLoginBonusResponses = LoginBonusDefinitions()};
}

bool IsLoginBonus(int loginBonusId) {
    return std::ranges::any_of(LoginBonusDefinitions(),
                               [&](const auto& bonus) { return bonus.loginBonusId == loginBonusId; });
}

// The login bonuses are due together, at the next club room that the game clock allows.
int64_t DueNow(Context& context) {
    context.account.loginBonusNextTime = std::min(context.account.loginBonusNextTime, context.now);
    return context.account.loginBonusNextTime;
}

// Starts the bonus again from its first day: 0, or 1 when it had not begun.
DebugDeleteLoginBonusAPIResponse DeleteLoginBonus(Context& context, const DebugDeleteLoginBonusAPIRequest& request) {
    if (!IsLoginBonus(request.loginBonusId))
        return {.status = 2, .loginBonusNextTime = context.account.loginBonusNextTime};
    const bool isErased = context.account.loginBonuses.erase(request.loginBonusId) == 1;
    return {.status = isErased ? 0 : 1, .loginBonusNextTime = DueNow(context)};
}

// Takes the bonus back a day, so that its last day is given again: 0, or 1 when it had not begun.
DebugReceiveAgainLoginBonusAPIResponse ReceiveLoginBonusAgain(Context& context,
                                                              const DebugReceiveAgainLoginBonusAPIRequest& request) {
    if (!IsLoginBonus(request.loginBonusId))
        return {.status = 2, .loginBonusNextTime = context.account.loginBonusNextTime};
    auto& progress = context.account.loginBonuses;
    const auto found = progress.find(request.loginBonusId);
    const bool hasBegun = found != progress.end() && found->second.loginDay > 0;
    if (hasBegun) {
        --found->second.loginDay;
        found->second.nextTime = context.now;
    }
    return {.status = hasBegun ? 0 : 1, .loginBonusNextTime = DueNow(context)};
}

DebugRoomItemAddAPIResponse AddRoomItem(Context& context, const DebugRoomItemAddAPIRequest& request) {
    Require(static_cast<bool>(context.tables.MasterRoomItem()->TryFind(request.roomItemId)),
            "部屋アイテムが見つかりません");
    int& held = context.account.roomItems[request.roomItemId];
    AddUpTo(held, request.addNum, Limits::Item);
    return {.roomItem = RoomItemResponse{.roomItemId = request.roomItemId, .roomItemNum = held}};
}

DebugRoomItemAddFullAPIResponse FillRoomItems(Context& context, const DebugRoomItemAddFullAPIRequest&) {
    DebugRoomItemAddFullAPIResponse reply;
    for (const auto& row : context.tables.MasterRoomItem()->FindAll()) {
        context.account.roomItems[row->RoomItemId] = Limits::Item;
        reply.roomItems.push_back({.roomItemId = row->RoomItemId, .roomItemNum = Limits::Item});
    }
    return reply;
}

// Copies past the skill's maximum turn into what the skill's row gives for them, as from any other source.
DebugAddSkillAPIResponse AddSkill(Context& context, const DebugAddSkillAPIRequest& request) {
    const auto row = context.tables.MasterSkill()->TryFind(request.skillId);
    Require(request.skillId != 0 && row && row->CharaId == request.charaId, "スキルが見つかりません");
    RequireAmount(request.addNum);
    Grant(context, {ObjectType::Skill, request.skillId, request.addNum});
    const auto owned = context.account.skills.find(request.skillId);
    if (owned == context.account.skills.end()) return {.charaId = request.charaId, .skillId = request.skillId};
    return {.skill = owned->second.ToStrResponse(),
            .charaId = request.charaId,
            .skillId = request.skillId,
            .duplicateCount = owned->second.duplicateCount};
}

// The rank with the experience at which it is reached and its CP maximum; the CP held stays.
DebugSetUserRankAPIResponse SetUserRank(Context& context, const DebugSetUserRankAPIRequest& request) {
    const auto rank = context.tables.MasterUserRank()->TryFind(request.userRank);
    Require(static_cast<bool>(rank), "監督ランクが見つかりません");
    UserResponse& user = context.account.user;
    user.rank = rank->user_rank;
    user.exp = rank->exp;
    user.maxCP = rank->max_cp;
    return {.user = user};
}

}  // namespace

void AddDebugProgressRules(RuleBook& rules) {
    rules.Add(AddAllDataRule);
    rules.Add(ClearStory);
    rules.Add(ReleaseCG);
    rules.Add(DeleteCG);
    rules.Add(OpenScenario);
    rules.Add(OpenPairSquare);
    rules.Add(OpenCostumeSquare);
    rules.Add(AddEmp);
    rules.Add(LoadLoginBonuses);
    rules.Add(DeleteLoginBonus);
    rules.Add(ReceiveLoginBonusAgain);
    rules.Add(AddRoomItem);
    rules.Add(FillRoomItems);
    rules.Add(AddSkill);
    rules.Add(SetUserRank);
}

}  // namespace Orvane::Server
