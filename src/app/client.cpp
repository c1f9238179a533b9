#include "app/client.h"

#include "api/api_services.h"
#include "core/boot/boot_loader.h"
#include "core/loading/wait_overlays.h"
#include "core/scene/orvane_scene_manager.h"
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
        return {Core::NetworkLoadingViewController::Show().Get(), &Core::NetworkLoadingViewController::Hide};
    }
};

}  // namespace

void StartClient(const std::string& firstScene) {
    const auto switches = std::make_shared<SceneSwitches>();
    Runtime::Install<TitleReturn>(switches);
    Runtime::Install<WebAPI::SceneAccess>(switches);
    Runtime::Install<WebAPI::WaitOverlay>(std::make_shared<NetworkOverlay>());
    RegisterFeatures();

    if (firstScene == LaunchSceneName) {
        Scenes::Load(LaunchSceneName, Core::BootLoader::AddTo, SceneMode::Single);
    } else {
        Scenes::Load(firstScene);
    }
}

}  // namespace Orvane::App
