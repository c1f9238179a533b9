// Plays the cues of registered cue sheets on the engine's mixer, and remembers the latest start of each.
#pragma once

#include "foundation/audio/audio_players_type_list.h"
#include "foundation/singleton.h"

namespace Orvane::Halvery {

class MiddlewareAudioWrapper final : public IAudioWrapper, public Singleton<MiddlewareAudioWrapper> {
public:
    MiddlewareAudioWrapper();

    // The settings file, which must come before any sheet.
    bool EntryAcf(const std::string& fileName);
    // Registers the name up to its first point, with this extension.
    bool EntryFile(const std::string& fileName, std::string_view extensionName);

    void SetDirectoryPath(const std::string& directoryPath) override;
    bool Entry(const std::string& fileName) override;
    bool EntryStreaming(const std::string& fileName) override;
    void DestroyEntry(const std::string& fileName) override;
    void DestroyEntryType(AudioTypeEnum type) override;
    void DestroyEntryAll() override;

    bool IsEntry(AudioTypeEnum type, int index) const override;
    bool IsPlaying(AudioTypeEnum type, int index) const override;
    bool IsPlayingAll(AudioTypeEnum type) const override;
    void Play(AudioTypeEnum type, int index) override;
    void Play(AudioTypeEnum type, int index, Component& belong, Callback<> callback) override;
    void Stop(AudioTypeEnum type, int index) override;
    void StopAll(AudioTypeEnum type) override;
    void Pause(AudioTypeEnum type, int index) override;
    void Resume(AudioTypeEnum type, int index) override;

    void ControlVolume(AudioTypeEnum type, int index, float volume) override;
    void ControlPitch(AudioTypeEnum type, int index, float pitch) override;
    void ControlCategoryVolume(AudioTypeEnum category, float volume) override;
    float CategoryVolume(AudioTypeEnum category) const;
    void SetFadeIn(AudioTypeEnum fadeType, int fadeIndex, int fadeTime) override;
    void SetFadeOut(AudioTypeEnum fadeType, int fadeIndex, int fadeTime) override;
    bool IsFading(AudioTypeEnum type, int index) const override;

private:
    static constexpr float _minVolume = 0, _maxVolume = 2;
    static constexpr float _minPitch = -1200, _maxPitch = 1200;

    Routine PlayingCallback(AudioTypeEnum type, int index, Callback<> callback);
    Playback PlaybackOf(AudioTypeEnum type, int index) const { return _playingDictionary.at(type).GetValue(index); }
    // Null, with a line in the log, for a cue that is not registered.
    std::shared_ptr<CuePlayer> PlayerOf(AudioTypeEnum type, int index) const;

    Shared<CueMixer> _mixer;
    AudioPlayersTypeList _playersTypeList;
    std::map<AudioTypeEnum, ObjectDictionary<Playback>> _playingDictionary;
};

}  // namespace Orvane::Halvery
