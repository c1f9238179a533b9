// The one way in which the game plays sound: by category and cue number, once the cue's sheet is registered.
//
//     AudioManager::Instance()->PlaySE(DefineSE::CONFIRM);
#pragma once

#include <string_view>

#include "foundation/audio/audio_wrapper.h"
#include "foundation/singleton.h"

namespace Orvane::Halvery {

// Install one in the Runtime to hear of every cue that starts.
class CueListener {
public:
    virtual ~CueListener() = default;
    virtual void OnCuePlayed(AudioTypeEnum type, int index) = 0;
};

class AudioManager : public Singleton<AudioManager> {
    using enum AudioTypeEnum;

public:
    // Replaces an installed wrapper only when `isDouble` is set.
    void SetAudioWrapper(Shared<IAudioWrapper> audio, bool isDouble);

    void SetDirectoryPath(const std::string& directoryPath) { _audioWrapper->SetDirectoryPath(directoryPath); }
    bool EntrySoundFile(const std::string& fileName) { return _audioWrapper->Entry(fileName); }
    bool EntryStreamingSoundFile(const std::string& fileName) { return _audioWrapper->EntryStreaming(fileName); }
    void DestroyEntryFile(const std::string& fileName) { _audioWrapper->DestroyEntry(fileName); }
    void DestroyEntryType(AudioTypeEnum type) { _audioWrapper->DestroyEntryType(type); }
    void DestroyEntryFileAll() { _audioWrapper->DestroyEntryAll(); }

    // A cue that is not registered does nothing, and never calls back. Otherwise the callback runs once, when the cue
    // has ended or was stopped, unless `belong` is gone or inactive by then. Music replaces the music that is playing.
    void Play(AudioTypeEnum type, int index, Ref<Component> belong = {}, Callback<> callback = {});
    void PlayBGM(int index, Ref<Component> belong = {}, Callback<> callback = {}) {
        Play(BGM, index, belong, callback);
    }
    void PlaySE(int index, Ref<Component> belong = {}, Callback<> callback = {}) { Play(SE, index, belong, callback); }
    void PlayVOICE(int index, Ref<Component> belong = {}, Callback<> callback = {}) {
        Play(VOICE, index, belong, callback);
    }

    bool IsEntryBGM(int index) const { return _audioWrapper->IsEntry(BGM, index); }
    bool IsEntrySE(int index) const { return _audioWrapper->IsEntry(SE, index); }
    bool IsEntryVOICE(int index) const { return _audioWrapper->IsEntry(VOICE, index); }

    // True until the cue has ended, paused or not.
    bool IsPlayingBGM(int index) const { return _audioWrapper->IsPlaying(BGM, index); }
    bool IsPlayingSE(int index) const { return _audioWrapper->IsPlaying(SE, index); }
    bool IsPlayingVOICE(int index) const { return _audioWrapper->IsPlaying(VOICE, index); }

    // Stops every sound of the cue.
    void StopBGM(int index) { _audioWrapper->Stop(BGM, index); }
    void StopSE(int index) { _audioWrapper->Stop(SE, index); }
    void StopVOICE(int index) { _audioWrapper->Stop(VOICE, index); }

    void PauseBGM(int index) { _audioWrapper->Pause(BGM, index); }
    void PauseSE(int index) { _audioWrapper->Pause(SE, index); }
    void PauseVOICE(int index) { _audioWrapper->Pause(VOICE, index); }

    void ResumeBGM(int index) { _audioWrapper->Resume(BGM, index); }
    void ResumeSE(int index) { _audioWrapper->Resume(SE, index); }
    void ResumeVOICE(int index) { _audioWrapper->Resume(VOICE, index); }

    // From 0 to 2, for now and for later starts.
    void ControlVolumeBGM(int index, float volume) { _audioWrapper->ControlVolume(BGM, index, volume); }
    void ControlVolumeSE(int index, float volume) { _audioWrapper->ControlVolume(SE, index, volume); }
    void ControlVolumeVOICE(int index, float volume) { _audioWrapper->ControlVolume(VOICE, index, volume); }

    // In hundredths of a semitone, up to an octave either way.
    void ControlPitchBGM(int index, float pitch) { _audioWrapper->ControlPitch(BGM, index, pitch); }
    void ControlPitchSE(int index, float pitch) { _audioWrapper->ControlPitch(SE, index, pitch); }
    void ControlPitchVOICE(int index, float pitch) { _audioWrapper->ControlPitch(VOICE, index, pitch); }

    // Milliseconds, for every later start or stop.
    void SetFadeInBGM(int index, int fadeTime) { _audioWrapper->SetFadeIn(BGM, index, fadeTime); }
    void SetFadeInSE(int index, int fadeTime) { _audioWrapper->SetFadeIn(SE, index, fadeTime); }
    void SetFadeInVOICE(int index, int fadeTime) { _audioWrapper->SetFadeIn(VOICE, index, fadeTime); }

    void SetFadeOutBGM(int index, int fadeTime) { _audioWrapper->SetFadeOut(BGM, index, fadeTime); }
    void SetFadeOutSE(int index, int fadeTime) { _audioWrapper->SetFadeOut(SE, index, fadeTime); }
    void SetFadeOutVOICE(int index, int fadeTime) { _audioWrapper->SetFadeOut(VOICE, index, fadeTime); }

    bool IsFadingBGM(int index) const { return _audioWrapper->IsFading(BGM, index); }
    bool IsFadingSE(int index) const { return _audioWrapper->IsFading(SE, index); }
    bool IsFadingVOICE(int index) const { return _audioWrapper->IsFading(VOICE, index); }

    // Whether anything of the category is playing and not paused.
    bool IsPlayingAllBGM() const { return _audioWrapper->IsPlayingAll(BGM); }
    bool IsPlayingAllSE() const { return _audioWrapper->IsPlayingAll(SE); }
    bool IsPlayingAllVOICE() const { return _audioWrapper->IsPlayingAll(VOICE); }

    void StopAllBGM() { _audioWrapper->StopAll(BGM); }
    void StopAllSE() { _audioWrapper->StopAll(SE); }
    void StopAllVOICE() { _audioWrapper->StopAll(VOICE); }

    // From 0 to 2.
    void ControlCategoryVolume(AudioTypeEnum category, float volume) {
        _audioWrapper->ControlCategoryVolume(category, volume);
    }

    // A voice by its member and one of DefineVoiceChara: the digits of both, read as one number. Throws when they are
    // none.
    static int GetIndexVOICEFromCharaId(int charaId, std::string_view str);
    void PlayVOICE(int charaId, std::string_view defineIndex, Ref<Component> belong = {}, Callback<> callback = {});
    bool IsPlayingVOICE(int charaId, std::string_view defineIndex) const;
    void StopVOICE(int charaId, std::string_view defineIndex);
    void PauseVOICE(int charaId, std::string_view defineIndex);
    void ResumeVOICE(int charaId, std::string_view defineIndex);
    void ControlVolumeVOICE(int charaId, std::string_view defineIndex, float volume);
    void ControlPitchVOICE(int charaId, std::string_view defineIndex, float pitch);
    void SetFadeInVOICE(int charaId, std::string_view defineIndex, int fadeTime);
    void SetFadeOutVOICE(int charaId, std::string_view defineIndex, int fadeTime);
    bool IsFadingVOICE(int charaId, std::string_view defineIndex) const;

private:
    Shared<IAudioWrapper> _audioWrapper;
};

}  // namespace Orvane::Halvery
