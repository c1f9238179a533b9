/*
 * Downloads files from the asset server into the local folder, and remembers the hash of each
 * under its path in PreferenceStore. Register decides whether a path needs fetching and splits it
 * into folder and name; Track keeps it in _downloading while its routine runs. LoadAsset stores
 * the body directly in the response callback, while LoadAssetAsync writes it on a worker, can
 * compare its digest and can offer a retry. In both, the hash is saved only after the file.
 * Startup must come first, since addresses and folders are built from its values.
 */
#include "foundation/net/asset_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "config/preference_key.h"
#include "engine/archive/digest.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/net/network_alerts.h"
#include "foundation/net/network_manager.h"
#include "foundation/preference_store.h"

namespace Orvane::Halvery {
namespace {

// A path serves both as a place beneath the local folder and as a preference key. So it must also
// name a file, not a folder, and must not be one of the fixed keys, whose value the hash would
// overwrite.
bool IsAcceptable(const std::string& filePath) {
    const bool isAcceptable =
        IsSafeRelativePath(filePath) && !filePath.ends_with('/') && !PreferenceKey::IsFixed(filePath);
    if (!isAcceptable) Log::Warning("Refused to download {:?}", filePath);
    return isAcceptable;
}

bool IsListed(const std::string& filePath, const std::string& fileHash, std::string_view body) {
    if (ContentDigest(body) == fileHash) return true;
    Log::Warning("What arrived for {} is not the listed file", filePath);
    return false;
}

}  // namespace

void AssetManager::Startup(std::string assetServerUrl, std::string assetVersion, std::string localPath) {
    _assetServerUrl = std::move(assetServerUrl);
    _assetVersion = std::move(assetVersion);
    _localPath = std::move(localPath);
}

bool AssetManager::NeedsLoadAsset(const std::string& filePath, const std::string& fileHash) const {
    return !_loadAssets.contains(filePath) && NeedsFileDownload(filePath, fileHash);
}

bool AssetManager::NeedsFileDownload(const std::string& filePath, const std::string& fileHash) const {
    if (!IsAcceptable(filePath)) return false;
    const std::string stored = PreferenceStore::GetString(filePath);
    // A matching hash is not enough: the file may have been deleted since, and is then fetched
    // again.
    return stored.empty() || stored != fileHash || !LocalFileManager::CreateInstance()->isFile(_localPath, filePath);
}

Routine AssetManager::LoadAsset(std::string filePath, std::string fileHash) {
    if (auto download = Register({filePath, std::move(fileHash)}))
        co_await StartRoutine(Track(filePath, RequestAssetCoroutine(std::move(*download))));
}

RoutineHandle AssetManager::LoadAssetAsync(std::string filePath, std::string fileHash, Callback<> endCallBack,
                                           bool retryFlag, bool retryCallbackFlag, float timeOutSec,
                                           bool checksDigest) {
    auto download = Register({filePath, std::move(fileHash)});
    // With nothing to download the handle is empty and `endCallBack` is not called.
    if (!download) return {};
    download->checksDigest = checksDigest;
    return StartRoutine(Track(filePath, RequestAssetAsync(std::move(*download), std::move(endCallBack), retryFlag,
                                                          retryCallbackFlag, timeOutSec)));
}

void AssetManager::SaveFileHash(const std::string& filePath, const std::string& fileHash) {
    if (IsAcceptable(filePath)) PreferenceStore::SetString(filePath, fileHash);
}

std::string AssetManager::RemoveQuery(std::string_view fileName) {
    // "a.png?v=3" gives "a.png". Without a "?" find returns npos, and substr keeps the whole name.
    return std::string(fileName.substr(0, fileName.find('?')));
}

// Gives nothing when there is nothing to download.
std::optional<AssetManager::Download> AssetManager::Register(AssetInfo asset) {
    // The path is entered first and stays entered even if no download is needed. While it is
    // there, a further request for it gives nothing, whatever its hash.
    if (!_loadAssets.emplace(asset.FilePath, asset).second || !NeedsFileDownload(asset.FilePath, asset.FileHash))
        return std::nullopt;
    std::string name = LocalIO::LocalFileIO::subFileName(asset.FilePath);
    // "ui/icons/a.png" has 14 characters and its name 5, so the first 9, "ui/icons/", are the
    // folder. The slash has to stay, because writing joins folder and name directly. _localPath is
    // put in front in the same way.
    std::string folder = _localPath + asset.FilePath.substr(0, asset.FilePath.size() - name.size());
    return Download{std::move(asset), std::move(folder), std::move(name)};
}

std::string AssetManager::AddressOf(const std::string& filePath) const {
    return fmt::format("{}{}?v={}", _assetServerUrl, filePath, _assetVersion);
}

Routine AssetManager::Track(std::string filePath, Routine download) {
    // The position is kept so that exactly this entry is erased at the end. It has to stay valid
    // while other downloads come and go.
    const auto entry = _downloading.insert(std::move(filePath));
    co_await StartRoutine(std::move(download));
    _downloading.erase(entry);
}

Routine AssetManager::RequestAssetCoroutine(Download download) {
    const auto store = [this, download](const Platform::HttpResponse& response) {
        LocalFileManager::CreateInstance()->writeFileData(download.folder, download.name, response.body, true);
        // A failed write throws before this line. Were the hash saved first, a file that was never
        // stored could pass for current.
        SaveFileHash(download.asset.FilePath, download.asset.FileHash);
    };
    co_await NetworkManager::CreateInstance()->Request(AddressOf(download.asset.FilePath), {this, store});
}

Routine AssetManager::RequestAssetAsync(Download download, Callback<> endCallBack, bool retryFlag,
                                        bool retryCallbackFlag, float timeOutSec) {
    for (;;) {
        const Outcome outcome = co_await FetchAndStore(download, retryFlag, timeOutSec);
        if (outcome == Outcome::Stored) co_return endCallBack();
        // A timeout ends the routine without a word to the caller, and so does a failure unless
        // `retryCallbackFlag` is set. In that case the alert is awaited and the loop starts a
        // fresh attempt. `retryFlag` is separate and goes to NetworkManager.
        if (outcome == Outcome::TimedOut || !retryCallbackFlag) co_return;
        co_await ShowDownloadRetryAlert();
    }
}

RoutineOf<AssetManager::Outcome> AssetManager::FetchAndStore(Download download, bool retryFlag, float timeOutSec) {
    struct Attempt {
        // Stays so when the transport ends in silence.
        Outcome outcome = Outcome::TimedOut;
        Shared<ThreadTask> write;
    };
    // Shared, because the callbacks and this coroutine all read or change the same outcome.
    const auto attempt = MakeShared<Attempt>();
    const auto write = [this, attempt, download](const Platform::HttpResponse& response, Callback<> endCallBack) {
        // Assumes failure as soon as a response arrives. If the digest differs, or the write fails
        // and its end callback never comes, this value stands; only storeHash changes it to
        // Stored.
        attempt->outcome = Outcome::Failed;
        if (download.checksDigest && !IsListed(download.asset.FilePath, download.asset.FileHash, response.body)) return;
        attempt->write = LocalFileManager::CreateInstance()->writeAsyncFileData(
            download.folder, download.name, response.body, this, {this, endCallBack}, true);
    };
    const auto storeHash = [this, attempt, asset = download.asset] {
        SaveFileHash(asset.FilePath, asset.FileHash);
        attempt->outcome = Outcome::Stored;
    };
    const auto fail = [attempt] { attempt->outcome = Outcome::Failed; };

    co_await NetworkManager::CreateInstance()->Request(AddressOf(download.asset.FilePath), {this, write},
                                                       {this, storeHash}, retryFlag, {this, fail}, timeOutSec);
    // Without this wait the outcome could be read as Failed while the worker is still writing.
    // There is no task when no body was accepted.
    if (attempt->write) co_await attempt->write;
    co_return attempt->outcome;
}

}  // namespace Orvane::Halvery
