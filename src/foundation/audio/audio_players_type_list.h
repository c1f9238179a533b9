// The registered sound files: one player for each cue, found by the category and number in the cue's name ("SE_0012").
#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/cue_mixer.h"
#include "foundation/audio/audio_wrapper.h"
#include "foundation/audio/object_dictionary.h"

namespace Orvane::Halvery {

class AudioPlayersTypeList {
public:
    explicit AudioPlayersTypeList(Shared<CueMixer> mixer);

    void SetDirectoryPath(const std::string& directoryPath) { _dataDirectoryPath = directoryPath; }
    // Registers a settings file (".acf"), a sheet (".acb") or a sheet with its stream bank (".awb") from the folder.
    // True when it is registered now or was already.
    bool EntryAudioPlayer(const std::string& fileName);

    bool IsCueEntry(AudioTypeEnum type, int index) const;
    // Null for a cue that is not registered.
    std::shared_ptr<CuePlayer> GetAudioPlayer(AudioTypeEnum type, int index) const;

    // The settings file goes only when no cue is left.
    void DestroyAudioPlayer(const std::string& fileName);
    // Every sheet with a cue of the category, and so those sheets' other cues too.
    void DestroyFromAudioType(AudioTypeEnum type);
    void DestroyAll();

private:
    void EntrySettings(const std::string& fileName);
    bool EntrySheet(const std::string& cueSheetName, bool isStreaming);
    void AddSoundPlayer(const std::string& cueSheetName, const std::shared_ptr<const CueSheet>& sheet);
    // False for a malformed name. A cue of an unknown category is well formed, but gets no number.
    bool SetCueNameForEachType(const std::string& cueName);
    std::vector<std::string> GetCueNameList(const std::string& cueSheetName) const;
    void DestroyPlayer(const std::string& cueSheetName);

    Shared<CueMixer> _mixer;
    std::filesystem::path _dataDirectoryPath;
    // Empty while none is registered.
    std::string _settingsFileName;
    std::map<AudioTypeEnum, ObjectDictionary<std::string>> _cueNameDictionary;
    // Both by cue name.
    std::map<std::string, std::shared_ptr<CuePlayer>> _playSoundDictionary;
    std::map<std::string, std::string> _cueSheetNameDictionary;
};

}  // namespace Orvane::Halvery
