#include "core/scene/orvane_scene_manager.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/loading/loading.h"
#include "core/scene/scene_base.h"
#include "domain/clubroom/global_menu.h"
#include "domain/global_data.h"
#include "domain/story/adv.h"
#include "domain/user/account.h"
#include "foundation/time_util.h"
#include "master/master_data_manager.h"
#include "master/tables/user_tables.h"

namespace Orvane::Core {
namespace {

constexpr float FadeSeconds = 0.5f, Loaded = 0.9f;

// Where the lesson at this step lets a switch to the scene go.
std::string LessonScene(std::string sceneName, int progress) {
    // This step's bond map plays a scenario of its own choosing.
    if (progress == TutorialProgress::OrvaneMap && sceneName == SceneName::Adv) return sceneName;
    const auto step = Master::MasterDataManager::Instance()->MasterTutorialProgress()->TryFind(progress);
    return step ? step->scene_name : sceneName;
}

std::string TutorialScene(std::string sceneName, int progress) {
    sceneName = LessonScene(std::move(sceneName), progress);
    const auto step = Master::MasterDataManager::Instance()->MasterTutorialProgress()->TryFind(progress);
    if (step && sceneName == SceneName::Adv && step->scene_name == SceneName::Adv) {
        const auto adv = Domain::GlobalData::Instance()->Adv();
        adv->Reset();
        adv->SetAdvId(ParseInt(step->param));
        adv->SetNextSceneName(SceneName::Clubroom);
    }
    return sceneName;
}

}  // namespace

std::string OrvaneSceneManager::Redirect(std::string sceneName) {
    const auto data = Domain::GlobalData::Instance();
    if (const auto tutorial = data->UserTutorial(); tutorial && tutorial->Progress() != TutorialProgress::End)
        return TutorialScene(std::move(sceneName), tutorial->Progress());

    if (sceneName == SceneName::Clubroom && Halvery::TimeUtil::IsTimeOfBetween(data->LoginBonusNextTime(), -1))
        sceneName = SceneName::LoginBonus;
    if (const auto menu = data->GlobalMenu()) menu->UpdateDailyChallenge();
    return sceneName;
}

bool OrvaneSceneManager::IsShownWhenAsked(std::string_view sceneName) {
    const auto tutorial = Domain::GlobalData::Instance()->UserTutorial();
    if (!tutorial || tutorial->Progress() == TutorialProgress::End) return true;
    return LessonScene(std::string(sceneName), tutorial->Progress()) == sceneName;
}

void OrvaneSceneManager::LoadScene(std::string sceneName, bool forceSceneLoad) {
    if (!forceSceneLoad) sceneName = Redirect(std::move(sceneName));
    if (!Scenes::IsRegistered(sceneName)) return Log::Warning("there is no scene \"{}\" to switch to", sceneName);

    Loading::Instance()->Show(FadeSeconds);
    _sceneLoadCoroutine.Stop();
    const RoutineHandle started = StartRoutine(SwitchScene(std::move(sceneName), forceSceneLoad));
    // The scene's end hook may have begun another switch from within that first step; the later one holds.
    if (_sceneLoadCoroutine.IsRunning()) return started.Stop();
    _sceneLoadCoroutine = started;
}

Routine OrvaneSceneManager::SwitchScene(std::string sceneName, bool forceSceneLoad) {
    co_await While([] { return Loading::Instance()->IsFade(); });

    if (const Ref<SceneBase> ending = _activeScene) {
        // A hook that throws must not leave the player behind the overlay.
        Faults::Guard("the end of " + GetSceneName(),
                      [&] { forceSceneLoad ? ending->OnBaseSceneEnd() : ending->OnSceneEnd(); });
        // Asked after the frame's routines, so that an end that finishes in them, such as a reply awaited, lets the
        // next scene start loading in that same frame.
        const auto isEnded = [&] {
            return !ending || (forceSceneLoad ? ending->IsEndBaseSceneOK() : ending->IsEndSceneOK());
        };
        while (!isEnded()) co_await EndOfFrame();
    }

    const auto load = Scenes::Load(sceneName);
    load->SetAllowActivation(false);
    while (load->Progress() < Loaded) co_await EndOfFrame();
    co_await Seconds(SettleSeconds);
    _prevSceneName = GetSceneName();
    load->SetAllowActivation(true);
    co_await load;
}

std::string OrvaneSceneManager::GetPrevSceneName(std::optional<std::string> defaultSceneName) {
    if (!_prevSceneName) _prevSceneName = defaultSceneName.value_or(GetSceneName());
    return *_prevSceneName;
}

}  // namespace Orvane::Core
