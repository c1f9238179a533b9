/*
 * Turns the reply to a finished match into a result object and writes its records into GlobalData.
 * GlobalSoccerGameEnd sends the scores and items; its callback builds a SoccerGameEnd from the
 * reply and applies it at once. The constructor parses the packed text fields into lists kept
 * beside the raw reply, and UpdateGlobal reads both. Once a reply has come, the holder refuses
 * further requests until Reset.
 */
#include "domain/match/soccer_game_end.h"

#include "api/soccer_game.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/social/emblem.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"

namespace Orvane::Domain {
namespace {

// Drops empty pieces, so "a||b|" gives a and b, and a text without content gives an empty list.
// Callers can therefore test empty() for data that did not come.
std::vector<std::string> Entries(std::string_view text) {
    auto entries = Split(text, '|');
    std::erase_if(entries, [](const std::string& entry) { return entry.empty(); });
    return entries;
}

}  // namespace

// The body parses from the member, because the parameter has already been moved from.
SoccerGameEnd::SoccerGameEnd(WebAPI::SoccerGameEndAPIResponse soccerGameEnd)
    : _soccerGameEnd(std::move(soccerGameEnd)) {
    // Only the first entry counts, and its first two fields are level and experience: "12,340"
    // gives 12 and 340. A field that is missing or not a number leaves 0.
    if (const auto user = Entries(_soccerGameEnd.beforeUserData); !user.empty()) {
        const auto parts = Split(user.front(), ',');
        if (parts.size() >= 1) _beforeUserLv = TryParseInt(parts[0]).value_or(0);
        if (parts.size() >= 2) _beforeUserExp = TryParseInt(parts[1]).value_or(0);
    }
    _resultCharacters = ResultCharacter::ReadAll(Entries(_soccerGameEnd.beforeCharaData));
    if (_soccerGameEnd.beforeTeamData) _soccerPlayingTeam = MakeShared<Team>(*_soccerGameEnd.beforeTeamData);
    ReadInvokedSkills();
    _addRewardList = RewardObject::CreateFromRewardString(_soccerGameEnd.getReward);
    _addEventRewardList = RewardObject::CreateFromRewardString(_soccerGameEnd.getEventReward);
    // Event points reach the store here, at construction, and so outside the guard that _isUpdate
    // gives UpdateGlobal. Only the first entry is applied.
    if (const auto& points = _soccerGameEnd.addEventPoints; !points.empty())
        Store().UpdateEventMapPoint(points.front().eventId, points.front().eventPoint);
}

// An entry without its member and skill is skipped.
void SoccerGameEnd::ReadInvokedSkills() {
    for (const std::string& entry : Entries(_soccerGameEnd.invokeSkillListString)) {
        const auto parts = Split(entry, ',');
        if (parts.size() < 3) continue;
        // The first number picks the list: "0,105,20" puts {105, 20} in the field list, and
        // "1,105,20" puts it in the bench list, as does any other kind but 0. Fields after the
        // third are ignored.
        const auto kind = TryParseInt(parts[0]), chara = TryParseInt(parts[1]), skill = TryParseInt(parts[2]);
        if (!kind || !chara || !skill) continue;
        (*kind != 0 ? _invokeBenchSkillIdList : _invokeFieldSkillIdList).push_back({*chara, *skill});
    }
}

void SoccerGameEnd::UpdateGlobal() {
    if (_isUpdate) return;
    GlobalData& store = Store();
    if (_soccerGameEnd.updateUser) store.UpdateUser(*_soccerGameEnd.updateUser);
    if (_soccerGameEnd.updateStrategy) store.UpdateStrategy(*_soccerGameEnd.updateStrategy);
    store.CharaOrvaneList()->UpdateCharaOrvanes(_soccerGameEnd.updateCharaOrvanes);
    store.CostumeList()->UpdateCostumes(_soccerGameEnd.updateCostumes);
    store.SkillList()->UpdateSkills(_soccerGameEnd.updateSkills);
    store.CharaList()->UpdateCharas(_soccerGameEnd.updateCharas);
    for (const auto& team : _soccerGameEnd.updateTeams) store.TeamList()->UpdateTeam(team);
    // Only rewards that are members concern the story user. The list was parsed in the
    // constructor, so it is ready here.
    for (const RewardObject& reward : _addRewardList) {
        if (reward.objectType != ObjectType::Chara) continue;
        store.StoryUser()->SetAddCharacterName(reward.GetObjectName());
        store.StoryUser()->SetAddCharacterId(reward.objectId);
    }
    store.ItemList()->UpdateItems(_soccerGameEnd.itemResponses);
    store.RecoveryItemList()->UpdateItems(_soccerGameEnd.recoveryItemResponses);
    if (_soccerGameEnd.updateSStar == 1) store.UpdateSStar(*_soccerGameEnd.sstarResponse);
    if (_soccerGameEnd.gameDefine) store.UpdateGameDefine(*_soccerGameEnd.gameDefine);
    store.EmblemList()->UpdateEmblems(_soccerGameEnd.emblems);
    store.EmblemList()->UpdateNoticeEmblem(_soccerGameEnd.emblems);
    store.OrvaneMapCharaList()->UpdateOrvaneMapCharas(_soccerGameEnd.orvaneMapCharas);
    store.OrvaneMapCostumeList()->UpdateOrvaneMapCostumes(_soccerGameEnd.orvaneMapCostumes);
    store.VoiceList()->UpdateVoiceIds(_soccerGameEnd.voiceIds);
    // Set last, so that if an update throws, the flag stays false and a later call runs the whole
    // sequence again.
    _isUpdate = true;
}

// Gives up only the holder's own reference to the result; a screen that still has the shared
// pointer can go on reading it.
void GlobalSoccerGameEnd::Reset() {
    _isEndAPI = false;
    _request = {};
    _soccerResultData = nullptr;
}

void GlobalSoccerGameEnd::RequestSoccerGameEndAPI(int scoreId, int offenseScore, int defenseScore,
                                                  std::string itemList) {
    // The flag stops a repeat after a reply, the second test a repeat while one is awaited. A
    // failure settles the request without reaching the callback, so both tests then let the next
    // call through.
    if (_isEndAPI || (_request && !_request.IsSettled())) return;
    _request = WebAPI::Send<WebAPI::SoccerGameEndAPI>(
        {.scoreId = scoreId,
         .offenseScore = offenseScore,
         .defenseScore = defenseScore,
         .itemList = std::move(itemList)},
        // Weakly: the holder keeps the request, and a request that never ends must not keep the holder.
        [weak = weak_from_this()](const WebAPI::SoccerGameEndAPIResponse& response) {
            // If the holder is gone, the reply is dropped without being applied. The locked
            // pointer keeps the holder alive while the callback runs.
            if (const auto self = weak.lock()) self->CallbackSoccerGameEndAPI(response);
        });
}

void GlobalSoccerGameEnd::CallbackSoccerGameEndAPI(const WebAPI::SoccerGameEndAPIResponse& response) {
    _isEndAPI = true;
    _soccerResultData = MakeShared<SoccerGameEnd>(response);
    _soccerResultData->UpdateGlobal();
}

}  // namespace Orvane::Domain
