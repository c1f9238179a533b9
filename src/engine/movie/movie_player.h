// Plays a movie on an image. It runs by the frame clock, and decodes only the frames that are really drawn.
//
//     auto& player = holder.Add<MoviePlayer>();
//     player.Prepare(path, image);
//     player.Start();   // then once per frame: player.Advance(), until the status is PlayEnd
#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/sound/sound_device.h"

namespace Orvane {

class Image;
class MovieFile;
class Texture;

// Disabling or destroying the player stops it.
class MoviePlayer : public Component {
public:
    enum class Status { Stopped, Ready, Playing, PlayEnd };

    // Makes the player ready, with the first frame on the image. "\" in the path separates folders too. A movie that
    // cannot be played is logged and counts as one of no length, so callers need no other way out.
    void Prepare(const std::string& path, Ref<Image> target);
    void Start();
    // By one step of the frame clock.
    void Advance();
    // Releases the movie, and leaves the image black.
    void Stop();

    Status GetStatus() const { return _status; }
    // On the scale of the sound categories' volumes.
    void SetVolume(float volume);

private:
    void OnPause(bool isPaused) override;
    void OnDisable() override { Stop(); }

    void ShowFrame(int frame);
    void ShowBlack();

    Status _status = Status::Stopped;
    Shared<MovieFile> _movie;
    Shared<Texture> _texture;
    Ref<Image> _target;
    int _steps = 0;
    Platform::SoundId _sound = Platform::SoundId::None;
    Platform::SoundControls _controls;
};

}  // namespace Orvane
