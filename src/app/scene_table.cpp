#include "app/client.h"
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "features/clubroom/hub/clubroom_scene.h"
#include "features/match/confirm/soccer_confirm_scene.h"
#include "features/match/show/soccer_load2_scene.h"
#include "features/story/player/adv_scene.h"
#include "features/title/title_scene.h"

namespace Orvane::App {

void RegisterFeatures() {
    Scenes::Register<Scene::ClubroomScene>(SceneName::Clubroom);
    Scenes::Register<Scene::SoccerConfirmScene>(SceneName::SoccerConfirm);
    Scenes::Register<Scene::SoccerLoad2Scene>(SceneName::SoccerLoad2);
    Scenes::Register<Scene::AdvScene>(SceneName::Adv);
    Scenes::Register<Scene::TitleScene>(SceneName::Title);
}

}  // namespace Orvane::App
