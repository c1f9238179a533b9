/*
 * Registers sound files and finds their cues by type and number. A settings file has to come
 * first; a sheet is then opened whole and its cues go into three tables: number to name for each
 * type, name to player, and name to sheet. A lookup goes from number to name and then to the
 * player. Removal of a sheet goes through the third table and stops its sounds before their
 * players are dropped.
 */
#include "foundation/audio/audio_players_type_list.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/runtime/runtime.h"
#include "platform/storage/folders.h"

namespace Orvane::Halvery {
namespace {

std::optional<AudioTypeEnum> GetEnumValueForTypeName(std::string_view typeName) {
    for (const AudioTypeEnum type : AudioTypes) {
        if (ToLower(NameOf(type)) == ToLower(typeName)) return type;
    }
    return std::nullopt;
}

struct CueAddress {
    std::optional<AudioTypeEnum> type;
    int number = 0;
};

// Takes the type from the first part and the number from the second: "SE_12_hit" gives SE and 12,
// while "SE", "SE_x" and "SE_0" give nothing. An unknown type with a positive number still counts
// as an address, with an empty type.
std::optional<CueAddress> ParseCueName(const std::string& cueName) {
    const std::vector<std::string> parts = Split(cueName, '_');
    const int number = parts.size() > 1 ? TryParseInt(parts[1]).value_or(0) : 0;
    if (number <= 0) return std::nullopt;
    return CueAddress{GetEnumValueForTypeName(parts[0]), number};
}

}  // namespace

AudioPlayersTypeList::AudioPlayersTypeList(Shared<CueMixer> mixer) : _mixer(std::move(mixer)) {
    if (const auto* folders = Runtime::FindService<Platform::Folders>()) _dataDirectoryPath = folders->data;
    // Gives each type its table now, as later lookups with `at` throw for a missing one.
    for (const AudioTypeEnum type : AudioTypes) _cueNameDictionary.try_emplace(type, "");
}

bool AudioPlayersTypeList::EntryAudioPlayer(const std::string& fileName) {
    const std::vector<std::string> parts = Split(fileName, '.');
    // Needs exactly one dot, so "a.b.acb" splits into three parts and is refused.
    if (parts.size() != 2 || !IsSafeRelativePath(fileName)) return false;
    const std::string& extension = parts[1];
    try {
        if (!std::filesystem::is_regular_file(_dataDirectoryPath / fileName)) return false;
        if (extension == "acb" || extension == "awb") return EntrySheet(parts[0], extension == "awb");
        if (extension != "acf") return false;
        EntrySettings(fileName);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Cannot register the sound file {}: {}", fileName, error.what());
        return false;
    }
}

void AudioPlayersTypeList::EntrySettings(const std::string& fileName) {
    // The first settings file stays in force; another is ignored, though the caller reports
    // success.
    if (!_settingsFileName.empty()) return;
    _mixer->SetSettings(AudioSettings::Parse(ReadFile(_dataDirectoryPath / fileName)));
    _settingsFileName = fileName;
}

bool AudioPlayersTypeList::EntrySheet(const std::string& cueSheetName, bool isStreaming) {
    // A sheet counts as registered once one of its cues is, and is not opened again.
    if (!GetCueNameList(cueSheetName).empty()) return true;
    if (_settingsFileName.empty()) return false;
    const auto open = [&](const char* extension) {
        return Archive::FromFile(_dataDirectoryPath / (cueSheetName + extension));
    };
    const auto streamBank = isStreaming ? std::optional(open(".awb")) : std::nullopt;
    // The sheet is built before a table changes, so a file that cannot be opened leaves them as
    // they were.
    AddSoundPlayer(cueSheetName, std::make_shared<CueSheet>(open(".acb"), streamBank));
    return true;
}

void AudioPlayersTypeList::AddSoundPlayer(const std::string& cueSheetName,
                                          const std::shared_ptr<const CueSheet>& sheet) {
    for (const CueInfo& cue : sheet->Cues()) {
        // The name is checked first, because SetCueNameForEachType already writes the number and a
        // duplicate must not.
        if (_playSoundDictionary.contains(cue.name) || !SetCueNameForEachType(cue.name)) {
            Log::Warning("The cue \"{}\" of {} is skipped: its name is taken or malformed", cue.name, cueSheetName);
            continue;
        }
        _cueSheetNameDictionary[cue.name] = cueSheetName;
        _playSoundDictionary[cue.name] = std::make_shared<CuePlayer>(CuePlayer{sheet, cue});
    }
}

bool AudioPlayersTypeList::SetCueNameForEachType(const std::string& cueName) {
    const auto address = ParseCueName(cueName);
    // A cue of unknown type is kept by name but gets no number, so GetAudioPlayer cannot reach it.
    if (address && address->type) _cueNameDictionary.at(*address->type).AddValue(address->number, cueName);
    return address.has_value();
}

bool AudioPlayersTypeList::IsCueEntry(AudioTypeEnum type, int index) const {
    return !_cueNameDictionary.at(type).GetValue(index).empty();
}

std::shared_ptr<CuePlayer> AudioPlayersTypeList::GetAudioPlayer(AudioTypeEnum type, int index) const {
    const auto found = _playSoundDictionary.find(_cueNameDictionary.at(type).GetValue(index));
    return found == _playSoundDictionary.end() ? nullptr : found->second;
}

std::vector<std::string> AudioPlayersTypeList::GetCueNameList(const std::string& cueSheetName) const {
    std::vector<std::string> cueNames;
    for (const auto& [cueName, sheetName] : _cueSheetNameDictionary) {
        if (sheetName == cueSheetName) cueNames.push_back(cueName);
    }
    return cueNames;
}

void AudioPlayersTypeList::DestroyAudioPlayer(const std::string& fileName) {
    if (fileName.find('/') != std::string::npos) return;
    const std::string name = Split(fileName, '.').front();
    // Settings are released once no players are left; before that, the name is treated as a
    // sheet's.
    if (name + ".acf" == _settingsFileName && _playSoundDictionary.empty()) {
        _settingsFileName.clear();
    } else {
        DestroyPlayer(name);
    }
}

void AudioPlayersTypeList::DestroyPlayer(const std::string& cueSheetName) {
    // The list is a copy, so the tables can be erased from inside the loop.
    for (const std::string& cueName : GetCueNameList(cueSheetName)) {
        if (const auto [type, number] = ParseCueName(cueName).value(); type) {
            // A later sheet may have taken the number over, under another spelling.
            auto& numbers = _cueNameDictionary.at(*type);
            if (numbers.GetValue(number) == cueName) numbers.DestroyValue(number);
        }
        _mixer->Stop(*_playSoundDictionary.at(cueName));
        _playSoundDictionary.erase(cueName);
        _cueSheetNameDictionary.erase(cueName);
    }
}

void AudioPlayersTypeList::DestroyFromAudioType(AudioTypeEnum type) {
    // Collected first, because DestroyPlayer changes the table being read. Each sheet goes whole,
    // with its cues of other types.
    std::set<std::string> sheetNames;
    for (const auto& [number, cueName] : _cueNameDictionary.at(type).ObjctDictionary()) {
        sheetNames.insert(_cueSheetNameDictionary.at(cueName));
    }
    for (const std::string& sheetName : sheetNames) DestroyPlayer(sheetName);
}

void AudioPlayersTypeList::DestroyAll() {
    for (const auto& [cueName, player] : _playSoundDictionary) _mixer->Stop(*player);
    _playSoundDictionary.clear();
    for (auto& [type, numbers] : _cueNameDictionary) numbers.DestroyAll();
    _cueSheetNameDictionary.clear();
    // Sheets are refused again until a new settings file is registered.
    _settingsFileName.clear();
}

}  // namespace Orvane::Halvery
