#include "app/client.h"
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "features/debug/debug_menu_scene.h"

namespace Orvane::App {

void RegisterDebugScenes() { Scenes::Register<Scene::DebugMenuScene>(SceneName::DebugMenu); }

}  // namespace Orvane::App
