// Fetching one bundle, from the download cache or else from its server. The cache keeps one version per address.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/archive/bundle.h"

namespace Orvane::Platform {
class HttpTransfer;
}

namespace Orvane::AssetBundles {

class BundleTransfer {
public:
    struct Result {
        // Absent after an error, and when what arrived is not a whole bundle.
        std::optional<Bundle> bundle;
        std::string error;
    };

    // Without a hash the cache is neither asked nor filled.
    static BundleTransfer Start(std::string url, std::optional<std::string> hash);
    // One that has failed without asking anybody.
    static BundleTransfer Refuse(std::string url, std::string error);

    const std::string& Url() const { return _url; }
    // Also once nothing has arrived for as long as any request waits: that counts as an error.
    bool IsDone();
    // Once, when it is done.
    Result Finish();

private:
    std::string _url;
    std::optional<std::string> _hash;
    std::shared_ptr<Platform::HttpTransfer> _http;
    float _progress = 0;
    int64_t _progressFrame = 0;
    Result _result;
};

// Deletes every cached bundle. Loaded ones stay usable.
void ClearBundleCache();

}  // namespace Orvane::AssetBundles
