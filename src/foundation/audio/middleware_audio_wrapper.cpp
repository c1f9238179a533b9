/*
 * Controls sounds by category and number through two objects for a cue. The CuePlayer from
 * _playersTypeList carries its settings, such as volume, pitch and fades, while the Playback in
 * _playingDictionary stands for its latest start. Play joins them: it starts the player on the
 * mixer and records the playback that comes back, which the later calls look up again. A cue's
 * sheet has to be registered before Play can find its player.
 */
#include "foundation/audio/middleware_audio_wrapper.h"

#include "base/log.h"
#include "base/strings.h"

namespace Orvane::Halvery {

// _mixer is declared ahead of _playersTypeList, so it exists when the list is built from it. Each
// category gets its table here because the lookups use at, which throws for a missing key.
MiddlewareAudioWrapper::MiddlewareAudioWrapper() : _mixer(CueMixer::CreateRunning()), _playersTypeList(_mixer) {
    for (const AudioTypeEnum type : AudioTypes) _playingDictionary.try_emplace(type, Playback::Empty);
}

void MiddlewareAudioWrapper::SetDirectoryPath(const std::string& directoryPath) {
    _playersTypeList.SetDirectoryPath(directoryPath);
}

// "Battle.acb" with the extension "awb" becomes "Battle.awb", so a caller may pass the name with
// or without an extension.
bool MiddlewareAudioWrapper::EntryFile(const std::string& fileName, std::string_view extensionName) {
    return _playersTypeList.EntryAudioPlayer(fmt::format("{0}.{1}", Split(fileName, '.').front(), extensionName));
}

bool MiddlewareAudioWrapper::EntryAcf(const std::string& fileName) { return EntryFile(fileName, "acf"); }

bool MiddlewareAudioWrapper::Entry(const std::string& fileName) { return EntryFile(fileName, "acb"); }

bool MiddlewareAudioWrapper::EntryStreaming(const std::string& fileName) { return EntryFile(fileName, "awb"); }

void MiddlewareAudioWrapper::DestroyEntry(const std::string& fileName) {
    _playersTypeList.DestroyAudioPlayer(fileName);
}

void MiddlewareAudioWrapper::DestroyEntryType(AudioTypeEnum type) {
    _playingDictionary.at(type).DestroyAll();
    _playersTypeList.DestroyFromAudioType(type);
}

void MiddlewareAudioWrapper::DestroyEntryAll() {
    _playersTypeList.DestroyAll();
    for (auto& [type, playbacks] : _playingDictionary) playbacks.DestroyAll();
}

bool MiddlewareAudioWrapper::IsEntry(AudioTypeEnum type, int index) const {
    return _playersTypeList.IsCueEntry(type, index);
}

bool MiddlewareAudioWrapper::IsPlaying(AudioTypeEnum type, int index) const {
    return _mixer->IsPlaying(PlaybackOf(type, index));
}

bool MiddlewareAudioWrapper::IsPlayingAll(AudioTypeEnum type) const {
    // One sound that plays and is not paused is enough. Starting a sound leaves a record that its
    // natural end does not remove, so the mixer has to be asked.
    return std::ranges::any_of(_playingDictionary.at(type).ObjctDictionary(), [this](const auto& record) {
        return _mixer->IsPlaying(record.second) && !_mixer->IsPaused(record.second);
    });
}

void MiddlewareAudioWrapper::Play(AudioTypeEnum type, int index) {
    // Looked up before anything is stopped, so that a BGM number that is not registered leaves the
    // current music running.
    const auto player = PlayerOf(type, index);
    if (!player) return;
    // A new BGM replaces the one that sounds; other categories may overlap. Music that is merely
    // paused does not count as playing, so its record stays for Resume.
    if (type == AudioTypeEnum::BGM && IsPlayingAll(type)) StopAll(type);
    _playingDictionary.at(type).AddValue(index, _mixer->Start(player));
}

void MiddlewareAudioWrapper::Play(AudioTypeEnum type, int index, Component& belong, Callback<> callback) {
    Play(type, index);
    belong.StartRoutine(PlayingCallback(type, index, std::move(callback)));
}

Routine MiddlewareAudioWrapper::PlayingCallback(AudioTypeEnum type, int index, Callback<> callback) {
    // IsPlaying looks up the record at each check, so a restart of the same cue prolongs the wait.
    // The references captured are to the coroutine's own parameters, which live as long as its
    // frame.
    co_await While([&] { return IsPlaying(type, index); });
    callback();
}

void MiddlewareAudioWrapper::Stop(AudioTypeEnum type, int index) {
    // A second Stop ends here, because the first one erased the record.
    if (PlaybackOf(type, index) == Playback::Empty) return;
    if (const auto player = _playersTypeList.GetAudioPlayer(type, index)) _mixer->Stop(*player);
    _playingDictionary.at(type).DestroyValue(index);
}

void MiddlewareAudioWrapper::StopAll(AudioTypeEnum type) {
    auto& playbacks = _playingDictionary.at(type);
    for (const auto& [index, playback] : playbacks.ObjctDictionary()) _mixer->Stop(playback);
    playbacks.DestroyAll();
}

void MiddlewareAudioWrapper::Pause(AudioTypeEnum type, int index) { _mixer->SetPaused(PlaybackOf(type, index), true); }

void MiddlewareAudioWrapper::Resume(AudioTypeEnum type, int index) {
    _mixer->SetPaused(PlaybackOf(type, index), false);
}

void MiddlewareAudioWrapper::ControlVolume(AudioTypeEnum type, int index, float volume) {
    // The limited value stays on the player, and ApplyParameters is then called for the latest
    // playback. A volume of 3 is stored as 2.
    if (const auto player = PlayerOf(type, index)) player->volume = std::clamp(volume, _minVolume, _maxVolume);
    _mixer->ApplyParameters(PlaybackOf(type, index));
}

void MiddlewareAudioWrapper::ControlPitch(AudioTypeEnum type, int index, float pitch) {
    if (const auto player = PlayerOf(type, index)) player->pitch = std::clamp(pitch, _minPitch, _maxPitch);
    _mixer->ApplyParameters(PlaybackOf(type, index));
}

void MiddlewareAudioWrapper::ControlCategoryVolume(AudioTypeEnum category, float volume) {
    _mixer->SetCategoryVolume(std::string(NameOf(category)), std::clamp(volume, _minVolume, _maxVolume));
}

float MiddlewareAudioWrapper::CategoryVolume(AudioTypeEnum category) const {
    return _mixer->CategoryVolume(std::string(NameOf(category)));
}

void MiddlewareAudioWrapper::SetFadeIn(AudioTypeEnum fadeType, int fadeIndex, int fadeTime) {
    if (const auto player = PlayerOf(fadeType, fadeIndex)) player->fadeInMilliseconds = fadeTime;
}

void MiddlewareAudioWrapper::SetFadeOut(AudioTypeEnum fadeType, int fadeIndex, int fadeTime) {
    if (const auto player = PlayerOf(fadeType, fadeIndex)) player->fadeOutMilliseconds = fadeTime;
}

bool MiddlewareAudioWrapper::IsFading(AudioTypeEnum type, int index) const {
    const auto player = PlayerOf(type, index);
    return player && _mixer->IsFading(*player);
}

std::shared_ptr<CuePlayer> MiddlewareAudioWrapper::PlayerOf(AudioTypeEnum type, int index) const {
    auto player = _playersTypeList.GetAudioPlayer(type, index);
    if (!player) Log::Warning("{} cue {} is not registered", NameOf(type), index);
    return player;
}

}  // namespace Orvane::Halvery
