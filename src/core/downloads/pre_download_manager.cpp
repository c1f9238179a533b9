/*
 * Execute starts Run on this component and waits for COMPLETE. Run fetches the list, keeps the
 * entries that the asset manager wants loaded, starts them in small bursts and gives each a
 * watcher that raises _now until it meets _max. State and counts are members that a progress
 * display can poll, so they serve one run at a time.
 */
#include "core/downloads/pre_download_manager.h"

#include "base/log.h"
#include "base/strings.h"
#include "config/application/application_config.h"
#include "foundation/net/asset_manager.h"
#include "foundation/net/network_alerts.h"
#include "foundation/net/network_manager.h"

namespace Orvane::Core {
namespace {

using Halvery::AssetManager;

constexpr int StartsPerBurst = 5;
constexpr float PauseSeconds = 0.1f;

}  // namespace

// The routines stop before the counts are reset, or a watcher of the earlier run could still raise
// _now in the next one.
void PreDownloadManager::Cleanup() {
    StopAllRoutines();
    _executeState = State::NONE;
    _downloadAssets.clear();
    _max = _now = 0;
}

Routine PreDownloadManager::Execute(std::string file, float timeOutSec) {
    // Run belongs to this component and not to the caller, which is what lets Cleanup stop it.
    StartRoutine(Run(std::move(file), timeOutSec));
    co_await Until([this] { return _executeState == State::COMPLETE; });
}

Routine PreDownloadManager::Run(std::string file, float timeOutSec) {
    _executeState = State::FILELIST_DOWNLOADING;
    co_await RequestFileListCoroutine(std::move(file));

    const auto downloader = AssetManager::CreateInstance();
    std::vector<DownloadAsset> needed;
    std::ranges::copy_if(_downloadAssets, std::back_inserter(needed), [&](const DownloadAsset& asset) {
        return downloader->NeedsLoadAsset(asset.FilePath, asset.FileHash);
    });
    // When nothing is needed, the state goes straight from FILELIST_DOWNLOADING to COMPLETE and
    // both counts stay as Cleanup left them.
    if (!needed.empty()) {
        _executeState = State::FILE_DOWNLOADING;
        _max = static_cast<int>(needed.size());
        _now = 0;
        for (int started = 0; const DownloadAsset& asset : needed) {
            downloader->LoadAssetAsync(asset.FilePath, asset.FileHash, {}, true, true, timeOutSec, true);
            StartRoutine(CountWhenDownloaded(asset.FilePath));
            // One start per frame, with a longer pause after every fifth: of 12 files, the pauses
            // follow the 5th and the 10th.
            co_await (++started % StartsPerBurst == 0 ? Seconds(PauseSeconds) : NextFrame());
        }
        co_await WaitLoadAsync();
    }
    _executeState = State::COMPLETE;
}

Routine PreDownloadManager::RequestFileListCoroutine(std::string file) {
    // The callback shares ownership of this slot, so a response that comes after the routine was
    // stopped still has somewhere to write.
    const auto list = MakeShared<std::optional<std::string>>();
    const auto keep = [list](const Platform::HttpResponse& response) { *list = response.body; };
    for (;;) {
        const std::string url = fmt::format("{}{}?v={}", ApplicationConfig::GetResourceServerURL(), file,
                                            ApplicationConfig::GetFileListVersion());
        co_await Halvery::NetworkManager::CreateInstance()->Request(url, {this, keep});
        // No body and an unusable body are treated alike: the alert, then a new request. A blank
        // list parses to no assets, which counts as success and ends the loop.
        if (auto assets = *list ? ParseFileList(**list) : std::nullopt) {
            _downloadAssets = std::move(*assets);
            co_return;
        }
        co_await Halvery::ShowDownloadRetryAlert();
    }
}

std::optional<std::vector<PreDownloadManager::DownloadAsset>> PreDownloadManager::ParseFileList(std::string_view list) {
    std::vector<DownloadAsset> assets;
    std::set<std::string> listed;
    for (const std::string& line : Split(list, '\n')) {
        const auto fields = Split(line, ',');
        // The set keeps a path from being requested and counted twice: "a,1" followed by "a,2"
        // leaves one entry with hash "1".
        if (fields.size() >= 2 && listed.insert(fields[0]).second) assets.push_back({fields[0], fields[1]});
    }
    if (assets.empty() && !Trim(list).empty()) {
        Log::Warning("What arrived as a file list names no file: {:?}", list.substr(0, 80));
        return std::nullopt;
    }
    return assets;
}

// Watches the path in place of taking a callback, which would not come had somebody else asked for it first.
Routine PreDownloadManager::CountWhenDownloaded(std::string filePath) {
    const auto downloader = AssetManager::CreateInstance();
    co_await While([&] { return downloader->IsDownloading(filePath); });
    ++_now;
}

// Polls the count that the watchers raise. The extra frame leaves the full count readable before
// Run sets COMPLETE.
Routine PreDownloadManager::WaitLoadAsync() {
    while (_now < _max) co_await Seconds(PauseSeconds);
    co_await NextFrame();
}

}  // namespace Orvane::Core
