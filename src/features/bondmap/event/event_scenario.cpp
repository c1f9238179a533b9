/*
 * Hands a scenario and the way back to the story player, then switches scenes.
 */
#include "features/bondmap/event/event_scenario.h"

#include "config/scene_name.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/event/master_event.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"

namespace Orvane::View::BondMap {

using Domain::Store;

void PlayEventScenario(int scenarioId, const char* sceneName, const char* eventIdArg, int eventId) {
    const auto adv = Store().Adv();
    // The reset comes first, or it could wipe the id and the return scene set below.
    adv->Reset();
    adv->SetAdvId(scenarioId);
    adv->SetNextSceneName(sceneName);
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(eventIdArg, eventId);
    scenes->LoadScene(SceneName::Adv);
}

// True means that the scene switch has begun. An event with scenario 0 has no opening and gives
// false, as does one already read. The event must exist in the master list.
bool PlayUnreadOpening(int eventId, const char* sceneName, const char* eventIdArg) {
    const int scenarioId = Store().MasterEventList()->GetEvent(eventId)->ScenarioId();
    if (scenarioId == 0 || Store().ScenarioList()->IsRead(scenarioId)) return false;
    PlayEventScenario(scenarioId, sceneName, eventIdArg, eventId);
    return true;
}

}  // namespace Orvane::View::BondMap
