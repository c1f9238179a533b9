// Keeps local copies of the resource server's raw files. The preference store remembers the hash of each copy under
// its path, so a file is fetched only when it is missing or outdated, and at most once between two Cleanups.
#pragma once

#include <set>
#include <string>

#include "engine/core/component.h"
#include "foundation/singleton.h"

namespace Orvane::Halvery {

// Paths come from outside. One that would leave the download folder or overwrite a preference is logged, never
// fetched and never needed.
class AssetManager : public SingletonComponent<AssetManager> {
public:
    struct AssetInfo {
        std::string FilePath, FileHash;
    };

    // The address and the folder, which lies beneath the root of the local files, both end in "/".
    void Startup(std::string assetServerUrl, std::string assetVersion, std::string localPath);
    // Lets every path be requested again. Downloads under way go on.
    void Cleanup() { _loadAssets.clear(); }

    // Whether a request would start a download.
    bool NeedsLoadAsset(const std::string& filePath, const std::string& fileHash) const;
    // Whether the local copy is missing or outdated.
    bool NeedsFileDownload(const std::string& filePath, const std::string& fileHash) const;
    // From the request until the file is stored or given up, whoever asked for it.
    bool IsDownloading(const std::string& filePath) const { return _downloading.contains(filePath); }

    // Without a time-out, and silent about a failure.
    Routine LoadAsset(std::string filePath, std::string fileHash);
    // `endCallBack` runs only if this call started a download, once the file and its hash are stored. `retryFlag`
    // re-sends after a time-out; `retryCallbackFlag` shows the retry alert after each failure until the file is there.
    // With `checksDigest` the hash is the file's content digest, and what does not match it fails as an error reply
    // does, so that it is never stored as current. Gives the download, which a routine may wait for; none when nothing
    // had to be fetched or the file was being fetched already.
    RoutineHandle LoadAssetAsync(std::string filePath, std::string fileHash, Callback<> endCallBack, bool retryFlag,
                                 bool retryCallbackFlag, float timeOutSec, bool checksDigest = false);

    void SaveFileHash(const std::string& filePath, const std::string& fileHash);
    static std::string RemoveQuery(std::string_view fileName);

private:
    // All that a download needs to its end, since Startup and Cleanup may come in between.
    struct Download {
        AssetInfo asset;
        std::string folder, name;
        bool checksDigest = false;
    };
    enum class Outcome { Stored, Failed, TimedOut };

    std::optional<Download> Register(AssetInfo asset);
    std::string AddressOf(const std::string& filePath) const;
    Routine Track(std::string filePath, Routine download);
    Routine RequestAssetCoroutine(Download download);
    Routine RequestAssetAsync(Download download, Callback<> endCallBack, bool retryFlag, bool retryCallbackFlag,
                              float timeOutSec);
    RoutineOf<Outcome> FetchAndStore(Download download, bool retryFlag, float timeOutSec);

    std::map<std::string, AssetInfo> _loadAssets;
    std::multiset<std::string> _downloading;
    std::string _assetVersion = "0";
    std::string _assetServerUrl;
    std::string _localPath;
};

}  // namespace Orvane::Halvery
