/*
 * Takes a movie from Ready through Playing to PlayEnd by counting steps. Prepare puts one texture
 * on the image, and Advance gives it a new paint function for the frame that is due, which decodes
 * when the pixels are needed. A movie that failed to open leaves _movie null and passes through
 * the same states.
 */
#include "engine/movie/movie_player.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/audio/cue_mixer.h"
#include "engine/graphics/texture.h"
#include "engine/movie/movie_file.h"
#include "engine/widgets/image.h"

namespace Orvane {

void MoviePlayer::Prepare(const std::string& path, Ref<Image> target) {
    // Comes before the new target is stored, so that the old image is the one turned black.
    Stop();
    _target = std::move(target);
    _status = Status::Ready;
    try {
        _movie = MakeShared<MovieFile>(ReadFile(ReplaceAll(path, "\\", "/")));
    } catch (const std::exception& error) {
        Log::Warning("The movie cannot be played: {}", error.what());
        return ShowBlack();
    }
    const int width = _movie->Width(), height = _movie->Height();
    _texture = Texture::FromPixels(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4));
    _target->SetSprite(Sprite::Of(_texture));
    ShowFrame(0);
}

void MoviePlayer::Start() {
    if (_status != Status::Ready) return;
    _status = Status::Playing;
    _steps = 0;
    if (_movie && !_movie->Sound().empty()) _sound = CurrentSoundDevice().Play(_movie->Sound(), _controls, false);
}

void MoviePlayer::Advance() {
    if (_status != Status::Playing || _controls.paused) return;
    CurrentSoundDevice().Update();
    // Worked out from the total, so rounding never adds up. At 30 steps a second, a movie of 24
    // frames a second shows frame 0 at step 1 and frame 4 at step 5. Without a movie the first
    // call ends it.
    const int frame = _movie ? static_cast<int>(++_steps * _movie->FramesPerSecond() / Time::FramesPerSecond) : 0;
    if (_movie && frame < _movie->FrameCount()) {
        ShowFrame(frame);
    } else {
        _status = Status::PlayEnd;
    }
}

void MoviePlayer::Stop() {
    // A second call does nothing, as when the player is disabled after being stopped.
    if (std::exchange(_status, Status::Stopped) == Status::Stopped) return;
    CurrentSoundDevice().Stop(std::exchange(_sound, Platform::SoundId::None));
    _movie = nullptr;
    _texture = nullptr;
    ShowBlack();
}

void MoviePlayer::SetVolume(float volume) {
    // Kept in _controls too, so a volume set before Start reaches Play.
    _controls.gain = volume;
    CurrentSoundDevice().Control(_sound, _controls);
}

void MoviePlayer::OnPause(bool isPaused) {
    _controls.paused = isPaused;
    CurrentSoundDevice().Control(_sound, _controls);
}

void MoviePlayer::ShowFrame(int frame) {
    // Holds its own share of the movie, so the paint outlives Stop.
    _texture->UpdateLazily([movie = _movie, frame](Bitmap& bitmap) { movie->Decode(frame, bitmap); });
}

void MoviePlayer::ShowBlack() {
    if (_target) _target->SetSprite(Sprite::Of(Texture::FromPixels(1, 1, {0, 0, 0, 255})));
}

}  // namespace Orvane
