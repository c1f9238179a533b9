/*
 * Keeps the map's track running across screens: both routines return at once if it is already
 * playing, so it does not restart.
 */
#include "features/bondmap/map/map_music.h"

#include "config/define_audio.h"
#include "core/audio/audio_asset_manager.h"

namespace Orvane::View::BondMap {
namespace {

bool IsPlaying() { return Halvery::AudioManager::Instance()->IsPlayingBGM(DefineBGM::ORVANE_MAP); }

}  // namespace

Routine LoadMapMusic() {
    if (!IsPlaying()) co_await Core::AudioAssetManager::Instance()->LoadBGM(DefineBGM::ORVANE_MAP, false);
}

Routine PlayMapMusic() {
    if (IsPlaying()) co_return;
    // Nothing is loaded here. The wait ends when the audio manager reports its loads done, so
    // LoadMapMusic must have been started before.
    co_await Until([] { return Core::AudioAssetManager::Instance()->IsLoaded(); });
    Halvery::AudioManager::Instance()->StopAllBGM();
    Halvery::AudioManager::Instance()->PlayBGM(DefineBGM::ORVANE_MAP);
}

}  // namespace Orvane::View::BondMap
