// Telling the client what a request changed. A rule changes the account and then calls FillChanges, which compares it
// with the account as it was and fills whichever of the usual members the reply has.
#pragma once

#include "server/shared/catalogue.h"
#include "server/shared/emblems.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {

// The records of an account that are new or differ from those of an earlier state of it, as the wire carries them.
// Against a blank account, that is all of them.
struct Changes {
    Changes(const Account& before, const Account& after);

    std::vector<CharaResponse> charas;
    std::vector<TeamResponse> teams;
    std::vector<CharaOrvaneResponse> bonds;
    std::vector<ItemCharaStatusResponse> itemCharaStatuses;
    std::vector<std::string> costumes, skills, scenarios, posts;
    std::vector<ItemResponse> items;
    std::vector<RecoveryItemResponse> recoveryItems;
    std::vector<KeyItemResponse> keyItems;
    std::vector<RoomItemResponse> roomItems;
    std::vector<StoryResponse> stories;
    std::vector<StoryChapterKeyResponse> storyChapterKeys;
    std::vector<EmblemResponse> emblems;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<OrvaneMapCharaStatusResponse> orvaneMapCharaStatuses;
    std::vector<int> voiceIds, cgIds;
    bool isSStarChanged;
    // The new values, or Unchanged.
    int mp, exchangePoint;
};

#define ORVANE_HAS(member) \
    requires(Reply r) { r.member; }
#define ORVANE_FILL(member, value) \
    if constexpr (ORVANE_HAS(member)) reply.member = value

// Call it last: it overwrites the members below, and leaves the others alone. A reply that can tell of titles also
// brings those that have been earned by now.
template <class Reply>
void FillChanges(const Context& context, Reply& reply) {
    if constexpr (ORVANE_HAS(emblems)) AwardEarnedEmblems(context);
    const Account& account = context.account;
    const Changes changes(context.before, account);

    // Sent whether or not they changed.
    ORVANE_FILL(user, account.user);
    ORVANE_FILL(updateUser, account.user);
    ORVANE_FILL(userResponse, account.user);
    ORVANE_FILL(updateStrategy, account.strategy);
    ORVANE_FILL(gameDefine, GameDefine());
    ORVANE_FILL(sstar, account.sstar);
    ORVANE_FILL(sstarResponse, account.sstar);
    ORVANE_FILL(tutorial, TutorialResponse{.progress = account.tutorialProgress});
    // Only the gacha's may be -1.
    ORVANE_FILL(mp, ORVANE_HAS(sstarResponseFlag) ? changes.mp : account.user.mp);

    ORVANE_FILL(updateSStar, changes.isSStarChanged);
    ORVANE_FILL(sstarResponseFlag, changes.isSStarChanged);
    ORVANE_FILL(userMP, changes.mp);
    ORVANE_FILL(updateExchangePoint, changes.exchangePoint);
    ORVANE_FILL(updateCharas, changes.charas);
    ORVANE_FILL(updateTeams, changes.teams);
    ORVANE_FILL(updateCharaOrvanes, changes.bonds);
    ORVANE_FILL(updateCostumes, changes.costumes);
    ORVANE_FILL(costumeResponses, changes.costumes);
    ORVANE_FILL(updateSkills, changes.skills);
    ORVANE_FILL(skillResponses, changes.skills);
    ORVANE_FILL(itemResponses, changes.items);
    ORVANE_FILL(recoveryItems, changes.recoveryItems);
    ORVANE_FILL(recoveryItemResponses, changes.recoveryItems);
    ORVANE_FILL(keyItemResponses, changes.keyItems);
    ORVANE_FILL(roomItemResponses, changes.roomItems);
    ORVANE_FILL(addPostResponses, changes.posts);
    ORVANE_FILL(updateStories, changes.stories);
    ORVANE_FILL(updateStoryChapterKeys, changes.storyChapterKeys);
    ORVANE_FILL(scenarios, changes.scenarios);
    ORVANE_FILL(releaseCGIds, changes.cgIds);
    ORVANE_FILL(voiceIds, changes.voiceIds);
    ORVANE_FILL(emblems, changes.emblems);
    ORVANE_FILL(orvaneMapCharas, changes.orvaneMapCharas);
    ORVANE_FILL(orvaneMapCostumes, changes.orvaneMapCostumes);
    ORVANE_FILL(orvaneMapCharaStatuses, changes.orvaneMapCharaStatuses);
}

// Whether such a reply can tell the client of that kind of holding.
template <class Reply>
constexpr bool CanCarry(ObjectType type) {
    switch (type) {
        case ObjectType::SStar: return ORVANE_HAS(sstarResponse) || ORVANE_HAS(sstar);
        case ObjectType::Chara: return ORVANE_HAS(updateCharas) && ORVANE_HAS(updateSkills);
        case ObjectType::Costume: return ORVANE_HAS(updateCostumes) || ORVANE_HAS(costumeResponses);
        case ObjectType::Item: return ORVANE_HAS(itemResponses);
        case ObjectType::MP: return ORVANE_HAS(updateUser) || ORVANE_HAS(user) || ORVANE_HAS(userMP) || ORVANE_HAS(mp);
        // The event screens fetch it afresh, and the present box could not hand it on.
        case ObjectType::EMP: return true;
        case ObjectType::Skill: return ORVANE_HAS(updateSkills) || ORVANE_HAS(skillResponses);
        case ObjectType::RoomItem: return ORVANE_HAS(roomItemResponses);
        case ObjectType::RecoveryItem: return ORVANE_HAS(recoveryItemResponses) || ORVANE_HAS(recoveryItems);
        case ObjectType::KeyItem: return ORVANE_HAS(keyItemResponses);
        case ObjectType::ExchangePoint: return ORVANE_HAS(updateExchangePoint);
        case ObjectType::None: break;
    }
    return false;
}

#undef ORVANE_FILL
#undef ORVANE_HAS

// Grants the reward if it fits and the reply can tell of it, and otherwise sends it to the present box.
template <class Reply>
Granted Deliver(Context& context, const Reward& reward, const std::string& message) {
    if (CanCarry<Reply>(reward.type)) return GrantOrSend(context, reward, message);
    SendPresent(context, reward, message);
    return {};
}

// The client takes the first of "updateStories" for the story that was played. To be called after FillChanges.
void PutStoryFirst(std::vector<StoryResponse>& stories, const StoryResponse& played);

}  // namespace Orvane::Server
