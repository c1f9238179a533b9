/*
 * Fetches asset bundles from the resource server, keeps them by name with a count of their users,
 * and unloads them when the count runs out. Each category word has its own manager, reached
 * through BundleCategory. A request gives back an operation; a driver component keeps calling
 * Update, which moves finished downloads into _loadedAssetBundles or _downloadingErrors, where
 * waiting operations look. InitializeFrom has to come first: without a manifest other bundles are
 * refused, and variants and dependencies are unknown.
 */
#include "assets/bundles/asset_bundle_manager.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/archive/manifest.h"
#include "engine/runtime/runtime.h"

namespace Orvane::AssetBundles {
namespace {

constexpr std::string_view BundlesFolder = "assetbundles/550/";

struct Managers {
    // The keys do not own their text, so a category's word has to outlive this map.
    std::map<std::string_view, Shared<AssetBundleManager>> byWord;
};

std::string WithSlash(std::string address) { return address.ends_with('/') ? address : address + '/'; }

}  // namespace

AssetBundleManager* BundleCategory::operator->() const {
    auto& manager = Runtime::State<Managers>().byWord[word];
    if (!manager) manager = MakeShared<AssetBundleManager>(*this);
    return &*manager;
}

// Sits under the persistent root, so downloads go on while scenes change, and finds its manager
// through the category.
class AssetBundleManager::Driver final : public Component {
public:
    explicit Driver(BundleCategory category) : _category(category) {}

private:
    void OnUpdate() override { _category->Update(); }

    BundleCategory _category;
};

Component& AssetBundleManager::GetDriver() {
    if (!_driver) {
        const std::string name = fmt::format("{}AssetBundleManager", _category.word);
        _driver = Scenes::PersistentRoot().AddChild(name).With<Driver>(_category);
    }
    return *_driver;
}

template <class Operation, class... Args>
Shared<Operation> AssetBundleManager::Begin(Args&&... args) {
    // Without the driver nothing would call Update, and the operation would not finish.
    GetDriver();
    const auto operation = MakeShared<Operation>(_category, std::forward<Args>(args)...);
    _inProgressOperations.push_back(operation);
    if (_category.hasCounters) ++_loadRequestCount;
    return operation;
}

Shared<AssetBundleLoadManifestOperation> AssetBundleManager::InitializeFrom(const std::string& resourceServerUrl,
                                                                            std::string version) {
    // The address and version have to be set before Initialize, which forms the manifest's address
    // at once. resourceServerUrl must end in a slash, as none is added here.
    SetSourceAssetBundleURL(fmt::format("{}{}{}/", resourceServerUrl, BundlesFolder, _category.folder));
    SetVersion(std::move(version));
    return Initialize(fmt::format("{}{}", _category.word, Utility::GetPlatformName()));
}

void AssetBundleManager::SetSourceAssetBundleURL(std::string absolutePath) {
    _baseDownloadingURL =
        fmt::format("{}{}{}/", WithSlash(std::move(absolutePath)), _category.word, Utility::GetPlatformName());
}

Shared<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(const std::string& manifestAssetBundleName) {
    FetchManifest(manifestAssetBundleName);
    return Begin<AssetBundleLoadManifestOperation>(manifestAssetBundleName);
}

void AssetBundleManager::FetchManifest(const std::string& name) {
    // A manifest already loaded would only be counted once more. Forgetting it and its last error
    // makes the call below fetch it anew, unless it is on its way.
    _loadedAssetBundles.erase(name);
    _downloadingErrors.erase(name);
    LoadAssetBundleInternal(name, true);
}

Shared<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                         std::string assetName, AssetType type) {
    return Begin<AssetBundleLoadAssetOperation>(LoadAssetBundle(assetBundleName), std::move(assetName), type);
}

Shared<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                         std::string levelName, bool isAdditive) {
    return Begin<AssetBundleLoadLevelOperation>(LoadAssetBundle(assetBundleName), std::move(levelName), isAdditive);
}

// The parameters are copies because the coroutine can outlive the caller's arguments. On failure
// the alert is given a new run with the same arguments; on success the callback gets the level's
// root, and is not called when there is none.
Routine AssetBundleManager::LoadLevelWithRetry(std::string assetBundleName, std::string levelName, bool isAdditive,
                                               Callback<Node&> callback) {
    const auto operation = LoadLevelAsync(assetBundleName, levelName, isAdditive);
    co_await operation;
    if (operation->IsError())
        co_await Run(operation->ShowErrorAlert(LoadLevelWithRetry(assetBundleName, levelName, isAdditive, callback)));
    else if (const Ref<Node> root = operation->Root())
        callback(*root);
}

void AssetBundleManager::Update() {
    // An index survives the list growing when an Update begins another operation. It moves on only
    // past an operation that stays, since a removal shifts the next one into its place.
    for (size_t i = 0; i < _inProgressOperations.size();) {
        const auto operation = _inProgressOperations[i];
        // With its caller gone nobody can answer a failure, and the next request for the bundle would inherit it.
        constexpr long ListAndThisCopy = 2;
        if (operation->IsError() && operation.Pointer().use_count() == ListAndThisCopy) {
            CancelLoadAsset(operation, operation->AssetBundleName());
        } else if (operation->Update()) {
            ++i;
        } else {
            // The local copy keeps the operation alive for the processing below.
            std::erase(_inProgressOperations, operation);
            if (_category.hasCounters) ++_loadCompleteCount;
            if (const auto* download = dynamic_cast<AssetBundleDownloadFromWebOperation*>(&*operation))
                ProcessFinishedDownload(*download);
        }
    }
}

void AssetBundleManager::ProcessFinishedDownload(const AssetBundleDownloadFromWebOperation& download) {
    const std::string& name = download.AssetBundleName();
    // Done on failure as well, or later requests would take the bundle to be on its way still.
    _downloadingBundles.erase(name);
    if (download.AssetBundle()) {
        _loadedAssetBundles[name] = download.AssetBundle();
        if (logMode == LogMode::All) Log::Debug("Loaded bundle {}", download.GetSourceURL());
    } else {
        _downloadingErrors[name] =
            fmt::format("Failed downloading bundle {} from {}: {}", name, download.GetSourceURL(), download.Error());
        Log::Warning("{}", _downloadingErrors[name]);
    }
}

// Among the manifest's variants of the bundle, the most preferred one, else the first.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) const {
    if (!_manifest) return assetBundleName;
    // Only the part before the first dot is matched, so asking for icons.sd can give icons.hd:
    // with active variants hd and sd, hd has fit 0 and beats sd with 1.
    const std::string wanted = Split(assetBundleName, '.').front();
    std::string best = assetBundleName;
    auto bestFit = std::numeric_limits<ptrdiff_t>::max();
    for (const std::string& candidate : _manifest->GetAllAssetBundlesWithVariant()) {
        const auto parts = Split(candidate, '.');
        if (parts.size() < 2 || parts[0] != wanted) continue;
        // A variant that is not active gets the list's length, worse than any active one but
        // better than the starting value, so the first such candidate is the fallback.
        const ptrdiff_t fit = std::ranges::find(_activeVariants, parts[1]) - _activeVariants.begin();
        if (fit >= bestFit) continue;
        bestFit = fit;
        best = candidate;
    }
    return best;
}

std::string AssetBundleManager::AddressOf(const std::string& name) const {
    std::optional<std::string> overridden;
    for (const auto& hook : overrideBaseDownloadingURL)
        if (!overridden) overridden = hook(name);
    const std::string base = overridden.value_or(_baseDownloadingURL);
    if (ToLower(base).starts_with("odr://") || ToLower(base).starts_with("res://"))
        Throw("cannot load the bundle {} from {}", name, base);
    return fmt::format("{}{}?v={}", WithSlash(base), name, _version);
}

// Gives the name under which the bundle is kept.
std::string AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName) {
    std::string name = RemapVariantName(assetBundleName);
    // Only a new download brings its dependencies along.
    if (!LoadAssetBundleInternal(name, false)) LoadDependencies(name);
    return name;
}

// Whether it was there or on its way already. Requests made during one download share one count.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool isLoadingAssetBundleManifest) {
    if (const auto loaded = _loadedAssetBundles.find(name); loaded != _loadedAssetBundles.end()) {
        ++loaded->second->referencedCount;
        return true;
    }
    if (_downloadingBundles.contains(name)) return true;

    // AddressOf can throw, and does so here before anything is recorded. A refused transfer still
    // becomes an operation, so that its failure takes the same way as that of a download.
    const auto transfer = [&, url = AddressOf(name)] {
        if (!IsSafeRelativePath(name)) return BundleTransfer::Refuse(url, "The name leads out of the folder");
        // The manifest goes without a hash, since the hashes are read from it.
        if (isLoadingAssetBundleManifest) return BundleTransfer::Start(url, std::nullopt);
        if (!_manifest) return BundleTransfer::Refuse(url, "There is no manifest yet");
        return BundleTransfer::Start(
            url, _manifest->Has(name) ? std::optional(_manifest->GetAssetBundleHash(name)) : std::nullopt);
    };
    Begin<AssetBundleDownloadFromWebOperation>(name, transfer());
    _downloadingBundles.insert(name);
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
    // A record left by a failed attempt has counted its dependencies already.
    if (!_manifest || _dependencies.contains(name)) return;
    // The remapped names are recorded, so that unloading releases the very bundles requested here
    // even if the active variants have changed.
    for (const std::string& listed : _manifest->GetAllDependencies(name))
        LoadAssetBundleInternal(_dependencies[name].emplace_back(RemapVariantName(listed)), false);
}

std::vector<std::string> AssetBundleManager::WithDependencies(const std::string& name) const {
    std::vector<std::string> names{name};
    if (const auto record = _dependencies.find(name); record != _dependencies.end())
        names.insert(names.end(), record->second.begin(), record->second.end());
    return names;
}

// Takes the name as kept, after remapping. Null with an error means that the bundle or a
// dependency failed; null without one, that something is not there yet.
Shared<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                   std::optional<std::string>& error) const {
    error.reset();
    for (const std::string& name : WithDependencies(assetBundleName)) {
        if (_downloadingErrors.contains(name)) error = _downloadingErrors.at(name);
        if (error || !_loadedAssetBundles.contains(name)) return nullptr;
    }
    return _loadedAssetBundles.at(assetBundleName);
}

// GetLoadedAssetBundle for an operation that waits. It fetches what is neither there nor on its way: a dependency
// whose failure was cancelled, or a bundle whose shared count somebody else has dropped.
Shared<LoadedAssetBundle> AssetBundleManager::AwaitAssetBundle(const std::string& name,
                                                               std::optional<std::string>& error) {
    const auto bundle = GetLoadedAssetBundle(name, error);
    if (error) return nullptr;
    std::vector<Bundle> dependencies;
    for (const std::string& needed : WithDependencies(name)) {
        const auto loaded = _loadedAssetBundles.find(needed);
        if (loaded == _loadedAssetBundles.end()) {
            // With A loaded, B missing and C failed, the lookup above stops at B without an error.
            // B is then fetched here, and C is left for a later look to report.
            if (!_downloadingErrors.contains(needed)) LoadAssetBundle(needed);
        } else if (needed != name) {
            dependencies.push_back(loaded->second->Contents());
        }
    }
    // The bundle is given only when its dependencies are all loaded, so the list is complete here.
    if (bundle && !dependencies.empty()) bundle->SetDependencies(std::move(dependencies));
    return bundle;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    const std::string name = RemapVariantName(assetBundleName);
    // Until the bundle and its dependencies are all loaded, nothing is released.
    if (std::optional<std::string> error; !GetLoadedAssetBundle(name, error)) return;
    // Taken before the record goes, because afterwards the dependencies could not be found.
    const auto names = WithDependencies(name);
    _dependencies.erase(name);
    for (const std::string& released : names) UnloadAssetBundleInternal(released);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
    std::optional<std::string> error;
    const auto bundle = GetLoadedAssetBundle(name, error);
    // A count of 2 falls to 1 and the bundle stays; a count of 1 falls to 0 and the bundle is
    // unloaded.
    if (!bundle || --bundle->referencedCount > 0) return;
    // The local pointer keeps the bundle alive for the unload.
    _loadedAssetBundles.erase(name);
    bundle->unload();
}

void AssetBundleManager::CancelLoadAsset(const Shared<AssetBundleLoadOperation>& option,
                                         const std::string& assetBundleName) {
    std::erase(_inProgressOperations, option);
    // An error left here would be handed to the next operation that waits for the bundle.
    for (const std::string& name : WithDependencies(assetBundleName)) _downloadingErrors.erase(name);
}

void AssetBundleManager::CancelFailures() {
    // Goes through a copy, as each cancellation erases from the list itself.
    for (const auto& operation : std::vector(_inProgressOperations))
        if (operation->IsError()) CancelLoadAsset(operation, operation->AssetBundleName());
}

}  // namespace Orvane::AssetBundles
