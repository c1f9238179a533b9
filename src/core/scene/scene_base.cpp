#include "core/scene/scene_base.h"

#include "assets/loaders/bg_asset_manager.h"
#include "assets/loaders/game_asset_manager.h"
#include "assets/loaders/item_asset_manager.h"
#include "assets/loaders/room_asset_manager.h"
#include "core/audio/audio_asset_manager.h"
#include "core/boot/boot_loader.h"
#include "core/scene/orvane_scene_manager.h"

namespace Orvane::Core {

Routine SceneBase::Initialize() {
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->SetActiveScene(this);
    co_await BootLoaderCoroutine();
    // Only a debug build has the menu in its scene table. The viewer entered from the menu goes without it; when the
    // jump there was redirected, the argument is dropped, so that the scene reached and those after it have the menu.
    const bool isViewer = scenes->GetSceneName() == SceneName::DebugChara;
    const bool isCharaDebug = isViewer ? scenes->GetSceneArg(SceneArg::Debug_IsCharaDebug, false)
                                       : scenes->GetSceneArgAndDelete(SceneArg::Debug_IsCharaDebug, false);
    if (Scenes::IsRegistered(SceneName::DebugMenu) && !(isViewer && isCharaDebug))
        Scenes::Load(SceneName::DebugMenu, SceneMode::Additive);
}

Routine SceneBase::BootLoaderCoroutine() {
    co_await Until([] { return BootLoader::Instance()->IsReady(); });
}

void SceneBase::CountHeldFrame(DesignedHold hold) {
    ++_heldFrames[hold];
    ++_allHeldFrames;
}

int SceneBase::HeldFrames(DesignedHold hold) const {
    const auto found = _heldFrames.find(hold);
    return found == _heldFrames.end() ? 0 : found->second;
}

void SceneBase::OnBaseSceneEnd() {
    // A switch from an error dialog can come before start-up has made the cue-sheet loader.
    if (const auto audio = AudioAssetManager::Instance()) audio->DestoryAudioFromType(AudioTypeEnum::VOICE);
    GameAssetManager::Instance()->ClearLoadedAsset();
    BgAssetManager::Instance()->ClearLoadedAsset();
    ItemAssetManager::Instance()->ClearLoadedAsset();
    RoomAssetManager::Instance()->ClearLoadedAsset();
}

}  // namespace Orvane::Core
