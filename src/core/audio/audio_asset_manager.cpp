#include "core/audio/audio_asset_manager.h"

#include "base/strings.h"
#include "foundation/audio/middleware_audio_wrapper.h"
#include "foundation/net/asset_manager.h"
#include "master/master_data_manager.h"
#include "master/tables/voice_tables.h"

namespace Orvane::Core {
namespace {

constexpr const char* AudioFolder = "audio";
constexpr const char* AcfFileName = "orvane_audio";
constexpr float NoTimeOut = -1;

// Taken afresh for every lookup, since a clean-up of the master data replaces the tables.
Shared<const Master::MasterCueData> CueTable(AudioTypeEnum type) {
    const auto master = Master::MasterDataManager::Instance();
    if (type == AudioTypeEnum::BGM) return master->MasterCueDataBGM();
    if (type == AudioTypeEnum::SE) return master->MasterCueDataSE();
    return master->MasterCueDataVOICE();
}

// A file is ready in the frame after its fetch began, or in the frame in which its download ends.
Routine Download(std::string path, std::string hash) {
    const auto downloader = Halvery::AssetManager::Instance();
    RoutineHandle fetch;
    if (downloader->NeedsLoadAsset(path, hash))
        fetch = downloader->LoadAssetAsync(path, hash, {}, true, true, NoTimeOut);
    co_await NextFrame();
    if (fetch) co_await fetch;
    // Also waits for a download begun by an earlier load of this sheet, which was freed in the meantime.
    co_await While([&] { return downloader->IsDownloading(path); });
}

}  // namespace

void AudioAssetManager::CreateAudioManager(const std::string& dataFolderPath) {
    if (!_cashCueSheetNameDic.empty()) Throw("The audio manager has been created already");
    for (const AudioTypeEnum type : Halvery::AudioTypes) _cashCueSheetNameDic.try_emplace(type);
    _localPath = dataFolderPath + AudioFolder;

    const auto wrapper = Halvery::MiddlewareAudioWrapper::CreateInstance();
    wrapper->SetDirectoryPath(_localPath);
    wrapper->EntryAcf(AcfFileName);
    _audioManager = Halvery::AudioManager::CreateInstance();
    _audioManager->SetAudioWrapper(wrapper, true);
}

void AudioAssetManager::ClernUp() {
    DestoryAudioAll();
    _cashCueSheetNameDic.clear();
}

void AudioAssetManager::DestoryAudioAll() {
    for (auto& [type, names] : _cashCueSheetNameDic) names.clear();
    _downLoadedDic.clear();
    if (_audioManager) _audioManager->DestroyEntryFileAll();
}

void AudioAssetManager::DestoryAudioFromType(AudioTypeEnum type) {
    const auto known = _cashCueSheetNameDic.find(type);
    if (known == _cashCueSheetNameDic.end()) return;
    for (const std::string& name : std::exchange(known->second, {})) _downLoadedDic.erase(name);
    _audioManager->DestroyEntryType(type);
}

void AudioAssetManager::DestoryAudio(const std::string& cueSheetName) {
    for (auto& [type, names] : _cashCueSheetNameDic) std::erase(names, cueSheetName);
    _downLoadedDic.erase(cueSheetName);
    _audioManager->DestroyEntryFile(cueSheetName);
}

bool AudioAssetManager::IsLoaded() const {
    return std::ranges::all_of(_downLoadedDic, [](const auto& sheet) { return sheet.second; });
}

int AudioAssetManager::GetVoiceIndexFromCharaId(int charaId, std::string_view define) {
    return Halvery::AudioManager::GetIndexVOICEFromCharaId(charaId, define);
}

AudioAssetManager::Names AudioAssetManager::GetCueSheetNameListAllSE() {
    const auto table = CueTable(SE);
    Names names;
    for (const auto& row : table->GetDictionary()) {
        if (std::ranges::find(names, row->CueSheetName) == names.end()) names.push_back(row->CueSheetName);
    }
    return names;
}

AudioAssetManager::Names AudioAssetManager::SheetNamesOf(AudioTypeEnum type, const Numbers& numbers) {
    Names names;
    for (const int number : numbers) {
        if (const auto row = CueTable(type)->TryFind(number)) names.push_back(row->CueSheetName);
    }
    return names;
}

Routine AudioAssetManager::LoadBGM(int number, bool loadedPlay, Callback<> callback) {
    return LoadCue(BGM, number, loadedPlay, std::move(callback));
}

Routine AudioAssetManager::LoadSE(int number, bool loadedPlay, Callback<> callback) {
    return LoadCue(SE, number, loadedPlay, std::move(callback));
}

Routine AudioAssetManager::LoadVOICE(int number, bool loadedPlay, Callback<> callback) {
    return LoadCue(VOICE, number, loadedPlay, std::move(callback));
}

Routine AudioAssetManager::LoadVOICE(int charaId, std::string define, bool loadedPlay, Callback<> callback) {
    co_await LoadVOICE(GetVoiceIndexFromCharaId(charaId, define), loadedPlay, std::move(callback));
}

void AudioAssetManager::LoadNonUseComponent(AudioTypeEnum audioType, int number, bool loadedPlay, Callback<> callback) {
    if (std::ranges::find(Halvery::AudioTypes, audioType) == Halvery::AudioTypes.end()) return;
    StartRoutine(LoadCue(audioType, number, loadedPlay, std::move(callback)));
}

Routine AudioAssetManager::LoadVOICEClubRoomChara(int charaId) {
    return LoadVOICEFromSheetNames({fmt::format("{:02}_ClubRoom", charaId)});
}

Routine AudioAssetManager::LoadCue(AudioTypeEnum type, int number, bool loadedPlay, Callback<> callback) {
    const auto row = type == VOICE ? CueTable(type)->TryFind(number) : CueTable(type)->Find(number);
    if (!row) co_return;
    if (!_downLoadedDic.contains(row->CueSheetName)) {
        _cashCueSheetNameDic.at(type).push_back(row->CueSheetName);
        _downLoadedDic[row->CueSheetName] = false;
        // The loader runs it, so that it finishes even if this routine's owner does not last.
        co_await StartRoutine(LoadSound(type, row->CueSheetName, row->UpdateDate));
    }
    if (!loadedPlay || (type == BGM && _audioManager->IsPlayingBGM(number))) co_return;
    _audioManager->Play(type, number, this, std::move(callback));
}

// One sheet after another, so that start-up's many sheets never start many downloads at once.
Routine AudioAssetManager::LoadCues(AudioTypeEnum type, Numbers numbers) {
    for (const int number : numbers) co_await LoadCue(type, number, false, {});
}

Routine AudioAssetManager::LoadSheets(AudioTypeEnum type, Names names) {
    Numbers numbers;
    // Each of a sheet's cues in turn: the first loads the whole sheet, the others find it known.
    for (const std::string& name : names)
        for (const auto& row : CueTable(type)->FindFromCueSheetName(name)) numbers.push_back(row->Number);
    co_await LoadCues(type, std::move(numbers));
}

Routine AudioAssetManager::LoadSound(AudioTypeEnum type, std::string cueSheetName, std::string hash) {
    const std::string subFolder = ToLower(Halvery::NameOf(type));
    const bool isStreaming = type != SE;
    // The cue sheet, then its stream bank: never both at once.
    co_await Download(fmt::format("{0}/{1}/{2}.acb", AudioFolder, subFolder, cueSheetName), hash);
    if (isStreaming) co_await Download(fmt::format("{0}/{1}/{2}.awb", AudioFolder, subFolder, cueSheetName), hash);

    // A sheet that fails to register counts as loaded all the same: the game goes on without its sounds.
    _audioManager->SetDirectoryPath(_localPath + "/" + subFolder);
    if (isStreaming) {
        _audioManager->EntryStreamingSoundFile(cueSheetName);
    } else {
        _audioManager->EntrySoundFile(cueSheetName);
    }
    if (const auto known = _downLoadedDic.find(cueSheetName); known != _downLoadedDic.end()) known->second = true;
}

}  // namespace Orvane::Core
