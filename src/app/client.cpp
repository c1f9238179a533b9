/*
 * Joins the features to the layers beneath them, which know only interfaces. StartClient installs
 * adapters for scene changes, the waiting overlay and the opening story's data in the Runtime,
 * then registers the scenes, and loads the first one last, so that it finds everything in place.
 * The adapters keep no state and forward to the scene manager, the loading view or the story
 * player.
 */
#include "app/client.h"

#include "api/api_services.h"
#include "core/boot/boot_loader.h"
#include "core/loading/wait_overlays.h"
#include "core/scene/orvane_scene_manager.h"
#include "features/story/player/adv_data_load.h"
#include "features/title/story_preloader.h"
#include "foundation/title_return.h"

namespace Orvane::App {
namespace {

using Core::OrvaneSceneManager;

class SceneSwitches final : public TitleReturn, public WebAPI::SceneAccess {
    void ReturnToTitle() override { LoadScene(SceneName::Title, false); }
    std::string GetSceneName() const override { return OrvaneSceneManager::Instance()->GetSceneName(); }
    void AddSceneArg(const std::string& key, int value) override {
        OrvaneSceneManager::Instance()->AddSceneArg(key, value);
    }
    void LoadScene(const std::string& name, bool forceSceneLoad) override {
        OrvaneSceneManager::Instance()->LoadScene(name, forceSceneLoad);
    }
};

class NetworkOverlay final : public WebAPI::WaitOverlay {
    Callback<> Show() override {
        // The callback is bound to the controller that Show gave, so calling it hides that one.
        return {Core::NetworkLoadingViewController::Show().Get(), &Core::NetworkLoadingViewController::Hide};
    }
};

class OpeningPreloader final : public Scene::StoryPreloader {
    Routine StartDataLoad(Ref<Component> owner, int scriptNo) override {
        return MakeShared<View::Adv::AdvDataLoad>(owner)->StartDataLoad(scriptNo);
    }
};

}  // namespace

void StartClient(const std::string& firstScene, bool hasDebugMenu) {
    // One object serves both interfaces.
    const auto switches = std::make_shared<SceneSwitches>();
    Runtime::Install<TitleReturn>(switches);
    Runtime::Install<WebAPI::SceneAccess>(switches);
    Runtime::Install<WebAPI::WaitOverlay>(std::make_shared<NetworkOverlay>());
    Runtime::Install<Scene::StoryPreloader>(std::make_shared<OpeningPreloader>());
    RegisterFeatures();
    // A release build skips this whatever the caller passes.
    if (IsDebugBuild && hasDebugMenu) RegisterDebugScenes();

    if (firstScene == LaunchSceneName) {
        // The launch scene gets its content from BootLoader::AddTo, not from a scene type
        // registered above.
        Scenes::Load(LaunchSceneName, Core::BootLoader::AddTo, SceneMode::Single);
    } else {
        Scenes::Load(firstScene);
    }
}

}  // namespace Orvane::App
