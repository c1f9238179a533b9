// Makes cues playable: finds a cue's sheet in the cue tables, downloads it when it is missing or outdated, and
// registers it with AudioManager. Effects are all loaded at start-up; music and voices by the screen that needs them.
//
//     co_await AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, true);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/audio/audio_manager.h"
#include "foundation/singleton.h"

namespace Orvane::Core {

using Halvery::AudioTypeEnum;

class AudioAssetManager : public Halvery::SingletonComponent<AudioAssetManager> {
    using enum AudioTypeEnum;

public:
    using Numbers = std::vector<int>;
    using Names = std::vector<std::string>;

    // Sets up AudioManager over the download folder, whose path ends in "/". Call it again only after ClernUp.
    void CreateAudioManager(const std::string& dataFolderPath);
    void ClernUp();
    void DestoryAudioAll();
    void DestoryAudioFromType(AudioTypeEnum type);
    void DestoryAudio(const std::string& cueSheetName);

    // Whether no sheet is still loading.
    bool IsLoaded() const;
    // The sheets that are loaded or loading.
    int GetLoadedNum() const { return static_cast<int>(_downLoadedDic.size()); }
    static int GetVoiceIndexFromCharaId(int charaId, std::string_view define);

    // Each name once.
    static Names GetCueSheetNameListAllSE();
    // One name for each number that the table has.
    static Names GetCueSheetNameListBGM(const Numbers& numbers) { return SheetNamesOf(BGM, numbers); }
    static Names GetCueSheetNameListSE(const Numbers& numbers) { return SheetNamesOf(SE, numbers); }
    static Names GetCueSheetNameListVOICE(const Numbers& numbers) { return SheetNamesOf(VOICE, numbers); }

    // Loads the cue's sheet and, with `loadedPlay`, plays the cue and calls back at its end. Music that is playing is
    // not restarted. An unknown voice does nothing; unknown music or an unknown effect throws.
    // A sheet that someone else is still loading is not waited for: wait for IsLoaded. When the routine is cut off, the
    // sheet still loads, but nothing plays.
    Routine LoadBGM(int number, bool loadedPlay, Callback<> callback = {});
    Routine LoadSE(int number, bool loadedPlay, Callback<> callback = {});
    Routine LoadVOICE(int number, bool loadedPlay, Callback<> callback = {});
    Routine LoadVOICE(int charaId, std::string define, bool loadedPlay, Callback<> callback = {});
    // The same, run by the loader itself.
    void LoadNonUseComponent(AudioTypeEnum audioType, int number, bool loadedPlay, Callback<> callback = {});

    // One sheet after another, without playing.
    Routine LoadBGMFromIdList(Numbers numbers) { return LoadCues(BGM, std::move(numbers)); }
    Routine LoadSEFromIdList(Numbers numbers) { return LoadCues(SE, std::move(numbers)); }
    Routine LoadVOICEFromIdList(Numbers numbers) { return LoadCues(VOICE, std::move(numbers)); }
    Routine LoadBGMFromSheetNames(Names names) { return LoadSheets(BGM, std::move(names)); }
    Routine LoadSEFromSheetNames(Names names) { return LoadSheets(SE, std::move(names)); }
    Routine LoadVOICEFromSheetNames(Names names) { return LoadSheets(VOICE, std::move(names)); }
    Routine LoadVOICEClubRoomChara(int charaId);

private:
    static Names SheetNamesOf(AudioTypeEnum type, const Numbers& numbers);

    Routine LoadCue(AudioTypeEnum type, int number, bool loadedPlay, Callback<> callback);
    Routine LoadCues(AudioTypeEnum type, Numbers numbers);
    Routine LoadSheets(AudioTypeEnum type, Names names);
    Routine LoadSound(AudioTypeEnum type, std::string cueSheetName, std::string hash);

    Shared<Halvery::AudioManager> _audioManager;
    std::string _localPath;
    // The known sheets of each category; without keys until CreateAudioManager.
    std::map<AudioTypeEnum, Names> _cashCueSheetNameDic;
    // By sheet name: false while it loads, true once it is registered.
    std::map<std::string, bool> _downLoadedDic;
};

}  // namespace Orvane::Core
