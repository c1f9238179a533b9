/*
 * Sends the story menu's two requests, starting a story and opening a chapter key, and brings the
 * replies into the global store. Each request has a function that stores the data and a callback
 * that acts on the outcome. A start that is accepted fills the Adv record and loads the Adv scene;
 * an opened key just runs the caller's callback.
 */
#include "features/story/menu/story_requests.h"

#include "api/records/start_status.h"
#include "api/story.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/social/emblem.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "ui/match/soccer_start.h"

namespace Orvane::View::Clubroom {
namespace {

using Domain::Store;
using namespace WebAPI;

// Meant for a start that went through, since it reads the user record without asking whether the
// reply has one. Lists may be empty and then add nothing in the loops.
void UpdateGlobalData(const StoryScenarioResponse& response) {
    Domain::GlobalData& store = Store();
    store.UpdateUser(*response.updateUser);
    store.CharaOrvaneList()->UpdateCharaOrvanes(response.updateCharaOrvanes);
    store.CostumeList()->UpdateCostumes(response.updateCostumes);
    store.SkillList()->UpdateSkills(response.updateSkills);
    store.CharaList()->UpdateCharas(response.updateCharas);
    for (const auto& team : response.updateTeams) store.TeamList()->UpdateTeam(team);
    store.StoryUser()->ApplyUpdatedStories(response.updateStories);
    for (const auto& key : response.updateStoryChapterKeys) store.StoryChapterKey()->UpdateStoryChapterKey(key);
    store.ScenarioList()->UpdateScenarios(response.scenarios);
    store.StoryUser()->NoteRewards(response.getReward);
    store.ItemList()->UpdateItems(response.itemResponses);
    store.RecoveryItemList()->UpdateItems(response.recoveryItemResponses);
    // The S-star record is read only when the reply flags it with 1, so the pointer is not
    // followed otherwise.
    if (response.updateSStar == 1) store.UpdateSStar(*response.sstarResponse);
    store.EmblemList()->UpdateEmblems(response.emblems);
    store.EmblemList()->UpdateNoticeEmblem(response.emblems);
}

}  // namespace

void StoryScenario::RequestStoryScenarioAPI(int isCreateStoryData) {
    _isStoryScenarioAPI = true;
    // The callback is copied into the function, so it does not depend on the member staying
    // unchanged until the reply. An ignored start stores nothing, and one short of CP stores the
    // user alone.
    const auto apply = [onSuccess = _callback](const StoryScenarioResponse& response) {
        if (response.status == StartStatus::Ignored) return;
        if (response.status == StartStatus::CpShort) return Store().UpdateUser(*response.updateUser);
        // The caller hears of the success before the store changes, so whatever it reads from
        // there is still the state from before this story. Swapping the two calls would change
        // what it sees.
        onSuccess();
        UpdateGlobalData(response);
    };
    Send<StoryScenarioAPI>({.story_id = Store().StoryUser()->NowStoryId(), .is_create_story = isCreateStoryData}, apply,
                           {this, &StoryScenario::CallbackStoryScenarioAPI});
}

void StoryScenario::CallbackStoryScenarioAPI(const StoryScenarioResponse& response) {
    // A status that is not accepted ends here, with the Adv record untouched and the scene
    // unchanged. The recovery callback goes along for the check to use.
    if (!AcceptStartStatus(response.status, _cpRecoveryCallback)) return;
    const auto stories = Store().StoryUser();
    const auto adv = Store().Adv();
    adv->Reset();
    adv->SetAdvId(stories->GetNowStoryStartScenarioId());
    // The name is handed over before it is reset, and the reset keeps this return scene from being
    // used again for the next story.
    adv->SetNextSceneName(stories->ReturnSceneName());
    stories->ResetReturnSceneName();
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Adv);
}

void StoryChapterKeyOpen::RequestStoryChapterKeyOpenAPI(int partId, int chapterId) {
    // Status 0 means that no key was opened: the key record is not read, and the callback below
    // stays silent.
    const auto apply = [](const StoryChapterKeyOpenResponse& response) {
        if (response.status != 0) Store().StoryChapterKey()->UpdateStoryChapterKey(*response.storyChapterKeyResponse);
    };
    Send<StoryChapterKeyOpenAPI>({.part_id = partId, .chapter_id = chapterId}, apply,
                                 {this, &StoryChapterKeyOpen::CallbackStoryChapterKeyOpenAPI});
}

void StoryChapterKeyOpen::CallbackStoryChapterKeyOpenAPI(const StoryChapterKeyOpenResponse& response) {
    if (response.status != 0) _callback();
}

}  // namespace Orvane::View::Clubroom
