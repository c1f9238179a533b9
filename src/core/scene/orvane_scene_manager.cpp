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

std::string TutorialScene(std::string sceneName, int progress) {
    // This step's bond map plays a scenario of its own choosing.
    if (progress == TutorialProgress::OrvaneMap && sceneName == SceneName::Adv) return sceneName;
    const auto step = Master::MasterDataManager::Instance()->MasterTutorialProgress()->TryFind(progress);
    if (!step) return sceneName;
    if (step->scene_name == SceneName::Adv) {
        const auto adv = Domain::GlobalData::Instance()->Adv();
        adv->Reset();
        adv->SetAdvId(ParseInt(step->param));
        adv->SetNextSceneName(SceneName::Clubroom);
    }
    return step->scene_name;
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
