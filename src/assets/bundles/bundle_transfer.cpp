/*
 * Gets one bundle from the disk cache or over HTTP, and accepts it when each of its assets can be
 * read. Start picks the source, the owner polls IsDone, and Finish then hands the result over
 * once, storing a fresh download on the way. A cached or refused transfer has no request, so it is
 * done at once.
 */
#include "assets/bundles/bundle_transfer.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/archive/digest.h"
#include "engine/runtime/runtime.h"
#include "foundation/net/web_request.h"
#include "platform/http/http_client.h"
#include "platform/storage/folders.h"

namespace Orvane::AssetBundles {
namespace {

namespace fs = std::filesystem;

fs::path CacheFolder() { return Runtime::Service<Platform::Folders>().cache / "bundles"; }

// Address and hash come from outside, so only their digests go into the name. A new resource version alone does not
// outdate a bundle.
fs::path CacheFile(std::string_view url, std::string_view hash) {
    // The address names the folder and the hash the file: "cg_1.bundle?v=12" and
    // "cg_1.bundle?v=13" share a folder, and with an equal hash the file too. An address without
    // "?v=" is used whole.
    return CacheFolder() / ContentDigest(url.substr(0, url.rfind("?v="))) / ContentDigest(hash);
}

// Reads every asset once, so that damage shows now, while fetching again can still mend it.
std::optional<Bundle> OpenWhole(std::string bytes) {
    try {
        Bundle bundle = Bundle::FromBytes(std::move(bytes));
        for (const AssetInfo& asset : bundle.Assets()) bundle.Read(asset);
        return bundle;
    } catch (const std::exception&) {
        // Start takes this as a cache miss and asks the server; Finish returns it as a failure
        // with an empty error text.
        return std::nullopt;
    }
}

void Store(const fs::path& file, std::string_view bytes) {
    try {
        // The parent folder belongs to this address, so its earlier version goes before the new
        // one is written.
        fs::remove_all(file.parent_path());
        WriteFile(file, bytes);
    } catch (const std::exception& error) {
        Log::Warning("A bundle stays out of the cache: {}", error.what());
    }
}

}  // namespace

BundleTransfer BundleTransfer::Start(std::string url, std::optional<std::string> hash) {
    BundleTransfer transfer;
    if (auto cached = hash ? TryReadFile(CacheFile(url, *hash)) : std::nullopt)
        transfer._result.bundle = OpenWhole(std::move(*cached));
    if (!transfer._result.bundle) transfer._http = Runtime::Service<Platform::HttpClient>().Send({url});
    transfer._progressFrame = Time::Frame();
    // Moved last, because the cache lookup and the request above still read it.
    transfer._url = std::move(url);
    transfer._hash = std::move(hash);
    return transfer;
}

BundleTransfer BundleTransfer::Refuse(std::string url, std::string error) {
    BundleTransfer transfer;
    transfer._url = std::move(url);
    transfer._result.error = std::move(error);
    return transfer;
}

bool BundleTransfer::IsDone() {
    if (!_http || _http->IsDone()) return true;
    if (const float progress = _http->Progress(); progress != _progress) {
        _progress = progress;
        _progressFrame = Time::Frame();
    }
    // The limit counts frames since progress last changed: 10 s at 60 frames per second would
    // allow 600 and give up at the 601st.
    return static_cast<float>(Time::Frame() - _progressFrame) >
           Halvery::WebRequest::StallTimeoutSec * Time::FramesPerSecond;
}

BundleTransfer::Result BundleTransfer::Finish() {
    if (_http && !_http->IsDone()) {
        _http.reset();
        _result.error = fmt::format("nothing arrived for {} s", Halvery::WebRequest::StallTimeoutSec);
        Log::Warning("{}: {}", _url, _result.error);
    }
    if (const auto http = std::exchange(_http, nullptr)) {
        const Platform::HttpResponse& response = http->Response();
        _result.error = response.error;
        // Opens a copy of the body, as the cache needs the same bytes afterwards.
        if (response.error.empty()) _result.bundle = OpenWhole(response.body);
        if (_result.bundle && _hash) Store(CacheFile(_url, *_hash), response.body);
    }
    return std::move(_result);
}

void ClearBundleCache() { fs::remove_all(CacheFolder()); }

}  // namespace Orvane::AssetBundles
