/*
 * Registers the debug menu and the character viewer by name, which StartClient asks for only in a
 * debug build with the menu wanted.
 */
#include "app/client.h"
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "features/debug/debug_chara_scene.h"
#include "features/debug/debug_menu_scene.h"

namespace Orvane::App {

void RegisterDebugScenes() {
    Scenes::Register<Scene::DebugMenuScene>(SceneName::DebugMenu);
    Scenes::Register<Scene::DebugCharaScene>(SceneName::DebugChara);
}

}  // namespace Orvane::App
