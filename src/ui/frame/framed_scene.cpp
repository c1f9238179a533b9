/*
 * Shows the loading overlay, initializes the scene and then its frame, and finally lifts the
 * overlay; whether the main music was already playing in Open decides if Reveal must change it.
 */
#include "ui/frame/framed_scene.h"

#include "config/define_audio.h"
#include "core/audio/audio_asset_manager.h"
#include "core/loading/loading.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::View {

using Core::AudioAssetManager;
using Halvery::AudioManager;

Routine FramedScene::Open() {
    Core::Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    _changesMusic = !AudioManager::Instance()->IsPlayingBGM(DefineBGM::MAIN);
    // Not awaited, so loading overlaps the rest of the start; Reveal waits for it before it stops
    // the old music.
    if (_changesMusic) StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
}

Routine FramedScene::Reveal() {
    if (_changesMusic) {
        co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
        AudioManager::Instance()->StopAllBGM();
        AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    }
    Core::Loading::Instance()->Hide(0.5f);
}

}  // namespace Orvane::View
