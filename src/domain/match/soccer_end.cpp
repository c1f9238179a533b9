/*
 * Turns the server's reply about a finished match into a result object and copies what changed
 * into the shared store. RequestSoccerEndAPI sends the story user's current ids; the callback
 * saves the markers, keeps a SoccerEnd and applies it at once. The constructor parses the state
 * before the match into the object itself, so the old level and experience stay readable after
 * UpdateGlobal has written the new state. A held outcome blocks further requests until Reset or
 * SetIsEndAPI lowers the flag.
 */
#include "domain/match/soccer_end.h"

#include "api/match.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/social/emblem.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "foundation/preference_store.h"

namespace Orvane::Domain {

// The later initialisers read the member _soccerEnd, not the moved-from parameter. This works
// because _soccerEnd is declared first in the class and is therefore initialised first.
SoccerEnd::SoccerEnd(WebAPI::SoccerEndResponse soccerEnd)
    : _soccerEnd(std::move(soccerEnd)),
      _addRewardList(RewardObject::CreateFromRewardString(_soccerEnd.getReward)),
      _soccerPlayingTeam(MakeShared<Team>(*_soccerEnd.beforeTeamData)) {
    ReadBeforeResultData();
    Store().StoryUser()->DebugManga(_soccerEnd.soccerManga);
}

void SoccerEnd::ReadBeforeResultData() {
    constexpr size_t UserElement = 1, FirstMemberElement = 2;
    const auto elements = Split(_soccerEnd.beforeResultData, '|');
    // With "x|12,340" the level is 12, the experience 340 and the span of members empty. A text
    // with a single element must leave here, since a subspan from 2 would start past its end.
    if (elements.size() <= UserElement) return;
    if (const auto user = Split(elements[UserElement], ','); user.size() >= 2) {
        _beforeUserLv = TryParseInt(user[0]).value_or(0);
        _beforeUserExp = TryParseInt(user[1]).value_or(0);
    }
    _resultCharacters = ResultCharacter::ReadAll(std::span(elements).subspan(FirstMemberElement));
}

void SoccerEnd::UpdateGlobal() {
    // A repeat would also overwrite a value given to SetIsPlayingEndAdv since the first call.
    if (_isUpdate) return;
    Store().UpdateUser(*_soccerEnd.updateUser);
    if (_soccerEnd.updateStrategy) Store().UpdateStrategy(*_soccerEnd.updateStrategy);
    UpdateMembers();
    UpdateStories();
    _isPlayingEndAdv = _soccerEnd.isReadScenario > 0;
    UpdatePossessions();
    _isUpdate = true;
}

void SoccerEnd::UpdateMembers() const {
    const GlobalData& store = Store();
    store.CharaOrvaneList()->UpdateCharaOrvanes(_soccerEnd.updateCharaOrvanes);
    store.CostumeList()->UpdateCostumes(_soccerEnd.updateCostumes);
    store.SkillList()->UpdateSkills(_soccerEnd.updateSkills);
    store.CharaList()->UpdateCharas(_soccerEnd.updateCharas);
    for (const auto& team : _soccerEnd.updateTeams) store.TeamList()->UpdateTeam(team);
}

void SoccerEnd::UpdateStories() const {
    const auto storyUser = Store().StoryUser();
    storyUser->UpdateSelectTeamId(TeamId());
    // RequestSoccerEndAPI sends this id, so clearing it keeps the finished match's id out of the
    // next request.
    storyUser->UpdateNowSoccerResultId(0);
    storyUser->ApplyUpdatedStories(_soccerEnd.updateStories);
    for (const auto& key : _soccerEnd.updateStoryChapterKeys) Store().StoryChapterKey()->UpdateStoryChapterKey(key);
    Store().ScenarioList()->UpdateScenarios(_soccerEnd.scenarios);
    for (const RewardObject& reward : _addRewardList) {
        if (reward.objectType != ObjectType::Chara) continue;
        storyUser->SetAddCharacterName(reward.GetObjectName());
        storyUser->SetAddCharacterId(reward.objectId);
    }
}

void SoccerEnd::UpdatePossessions() const {
    GlobalData& store = Store();
    store.ItemList()->UpdateItems(_soccerEnd.itemResponses);
    store.RecoveryItemList()->UpdateItems(_soccerEnd.recoveryItemResponses);
    if (_soccerEnd.updateSStar == 1) store.UpdateSStar(*_soccerEnd.sstarResponse);
    if (_soccerEnd.gameDefine) store.UpdateGameDefine(*_soccerEnd.gameDefine);
    store.EmblemList()->UpdateEmblems(_soccerEnd.emblems);
    store.EmblemList()->UpdateNoticeEmblem(_soccerEnd.emblems);
    store.OrvaneMapCharaList()->UpdateOrvaneMapCharas(_soccerEnd.orvaneMapCharas);
    store.OrvaneMapCostumeList()->UpdateOrvaneMapCostumes(_soccerEnd.orvaneMapCostumes);
    store.VoiceList()->UpdateVoiceIds(_soccerEnd.voiceIds);
}

// Runs from the constructor too, so creating the holder also loads both story tables.
void GlobalSoccerEnd::Reset() {
    _isEndAPI = false;
    _soccerResultData = nullptr;
    _useVoiceIdList.clear();
    Tables().LoadMasterStory();
    Tables().LoadMasterEventStory();
}

void GlobalSoccerEnd::RequestSoccerEndAPI(int strategy) {
    if (_isEndAPI) return;
    // Voices entered before this point are dropped, so those of the new match must be entered
    // afterwards.
    _useVoiceIdList.clear();
    const auto storyUser = Store().StoryUser();
    // The callback holds a shared pointer to this object, which keeps it alive while the reply is
    // awaited.
    WebAPI::Send<WebAPI::SoccerEndAPI>({.story_id = storyUser->NowStoryId(),
                                        .team_id = storyUser->SelectTeamId(),
                                        .target_team_id = storyUser->GetNowStoryTargetTeamId(),
                                        .soccer_result_id = storyUser->NowSoccerResultId(),
                                        .strategy = strategy},
                                       std::bind_front(&GlobalSoccerEnd::CallbackSoccerEndAPI, shared_from_this()));
}

void GlobalSoccerEnd::CallbackSoccerEndAPI(const WebAPI::SoccerEndResponse& response) {
    // The markers are saved before the reply is applied, so they are already stored if applying it
    // is cut short.
    PreferenceStore::SetInt(PreferenceKey::GAME_SOCCER_RESULT_ID, response.soccerResultId);
    PreferenceStore::SetInt(PreferenceKey::GAME_SOCCER_STRATEGY, response.strategy);
    PreferenceStore::Save();
    _isEndAPI = true;
    _soccerResultData = MakeShared<SoccerEnd>(response);
    _soccerResultData->UpdateGlobal();
}

}  // namespace Orvane::Domain
