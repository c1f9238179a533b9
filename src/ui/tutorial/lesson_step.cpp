/*
 * Sends the finished step to the server, puts the tutorial state from the reply into the store,
 * and moves on to the scene that the progress table names for it. The store has to be updated
 * before goOn runs, since goOn looks up the next step from there and not from the `progress`
 * argument.
 */
#include "ui/tutorial/lesson_step.h"

#include "api/account.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "master/tables/user_tables.h"

namespace Orvane::Scene {

void FinishLessonStep(Owner screen, int progress, std::string eventName, Callback<> onAccepted) {
    // Both lambdas hold copies of what they use, because the reply arrives after this function has
    // returned.
    const auto apply = [onAccepted](const WebAPI::TutorialUpdateAPIResponse& reply) {
        Domain::Store().UpdateUserTutorial(reply.tutorial);
        onAccepted();
    };
    const auto goOn = [eventName] {
        AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, eventName, 1);
        const auto step = Domain::Tables().MasterTutorialProgress()->Find(Domain::Store().UserTutorial()->Progress());
        Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
    };
    WebAPI::Send<WebAPI::TutorialUpdateAPI>({.progress = progress}, apply, {std::move(screen), goOn});
}

}  // namespace Orvane::Scene
