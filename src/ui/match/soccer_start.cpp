/*
 * Sends the start request and acts on the reply. ApplyStart writes the reply into the store, while
 * CallbackSoccerStartAPI checks the status, tells the caller and picks the next scene.
 * LoadNextScene reads the story and the scenarios from the store, not from the reply, so it
 * depends on ApplyStart having run.
 */
#include "ui/match/soccer_start.h"

#include "api/match.h"
#include "api/records/start_status.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "foundation/preference_store.h"

namespace Orvane::View {
namespace {

using Domain::Store;
using namespace WebAPI;

constexpr float OverlayFadeTime = 0.5f;

void ApplyStart(const SoccerStartResponse& response) {
    if (response.status == StartStatus::Ignored) return;
    // Only the user is updated here: the match did not start, so the scenarios and the story stay
    // as they were.
    if (response.status == StartStatus::CpShort) return Store().UpdateUser(*response.userResponse);
    Store().ScenarioList()->UpdateScenarios(response.scenarios);
    Store().StoryUser()->UpdateStoryUser(*response.story);
}

}  // namespace

bool AcceptStartStatus(int status, const Callback<>& onCpShort) {
    // Every status but these two counts as a start, so a new kind of refusal has to be added here
    // and in ApplyStart.
    if (status != StartStatus::Ignored && status != StartStatus::CpShort) return true;
    Core::Loading::Instance()->Hide(OverlayFadeTime);
    if (status == StartStatus::CpShort) onCpShort();
    return false;
}

void MatchStarter::ReadScenario() {
    _isReadScenario = true;
    PreferenceStore::SetInt(PreferenceKey::MAIN_STORY_SCENARIO_READ, 1);
}

// Defined in this source file, so only the two calls at its end can instantiate it; a starter in
// another file could not link against it.
template <class API>
void MatchStarter::Request(const typename API::Param& request) {
    // ApplyStart is a free function that touches nothing but the store, so it needs no living
    // starter, unlike the callback.
    Send<API>(request, ApplyStart, {this, &MatchStarter::CallbackSoccerStartAPI});
}

void MatchStarter::CallbackSoccerStartAPI(const SoccerStartResponse& response) {
    if (!AcceptStartStatus(response.status, _cpRecoveryCallback)) return;
    _callback();
    if (!_isTutorial) LoadNextScene();
}

void MatchStarter::LoadNextScene() const {
    const auto stories = Store().StoryUser();
    // Without a target team there is no match to confirm: the player stays on this scene, and the
    // overlay has to go.
    if (stories->GetNowStoryTargetTeamId() <= 0) return Core::Loading::Instance()->Hide(OverlayFadeTime);

    const int opening = stories->GetNowStoryStartScenarioId();
    // An unread opening plays, and a read one only after ReadScenario. With an id of 0 there is
    // none, and the confirm screen comes next.
    const bool playsOpening = opening > 0 && (_isReadScenario || !Store().ScenarioList()->IsRead(opening));
    if (playsOpening) {
        const auto adv = Store().Adv();
        adv->Reset();
        adv->SetAdvId(opening);
        adv->SetNextSceneName(SceneName::SoccerConfirm);
    }
    Core::OrvaneSceneManager::Instance()->LoadScene(playsOpening ? SceneName::Adv : SceneName::SoccerConfirm);
}

void SoccerStart::RequestSoccerStartAPI() { Request<SoccerStartAPI>({.story_id = Store().StoryUser()->NowStoryId()}); }

void EventSoccerStart::RequestSoccerStartAPI(bool isCreateStoryData) {
    Request<EventSoccerStartAPI>({.story_id = Store().StoryUser()->NowStoryId(), .is_create = isCreateStoryData});
}

}  // namespace Orvane::View
