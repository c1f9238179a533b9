/*
 * Plays an effect through the audio manager, or nothing while none exists.
 */
#include "core/audio/sounds.h"

#include "foundation/audio/audio_manager.h"

namespace Orvane {

void PlaySE(int number) {
    if (const auto audio = Halvery::AudioManager::Instance()) audio->PlaySE(number);
}

}  // namespace Orvane
