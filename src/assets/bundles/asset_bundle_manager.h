// Fetches, counts and releases the bundles of one category; reach it through a row of bundle_category.h. Its loads go
// on across scene changes.
#pragma once

#include <set>

#include "assets/bundles/bundle_operations.h"
#include "engine/core/component.h"

namespace Orvane::AssetBundles {

class AssetBundleManager : public std::enable_shared_from_this<AssetBundleManager> {
public:
    enum class LogMode { All, JustErrors };
    // May give another base address for a bundle.
    using OverrideBaseDownloadingURLDelegate = std::function<std::optional<std::string>(const std::string& bundleName)>;

    explicit AssetBundleManager(BundleCategory category) : _category(category) {}

    // Setting up.

    // All of start-up's steps for this category: address, version and Initialize.
    Shared<AssetBundleLoadManifestOperation> InitializeFrom(const std::string& resourceServerUrl, std::string version);
    void SetSourceAssetBundleURL(std::string absolutePath);
    void SetVersion(std::string version) { _version = std::move(version); }
    // Fetches the manifest, afresh at every call. The one before serves until the new one is there.
    Shared<AssetBundleLoadManifestOperation> Initialize(
        const std::string& manifestAssetBundleName = std::string(Utility::GetPlatformName()));

    const std::string& BaseDownloadingURL() const { return _baseDownloadingURL; }
    void SetBaseDownloadingURL(std::string url) { _baseDownloadingURL = std::move(url); }
    // Asked in order, ahead of the base address.
    std::vector<OverrideBaseDownloadingURLDelegate> overrideBaseDownloadingURL;
    // The preferred variants, best first.
    const std::vector<std::string>& ActiveVariants() const { return _activeVariants; }
    void SetActiveVariants(std::vector<std::string> variants) { _activeVariants = std::move(variants); }
    // Whether the debug log tells of every download, or only of failures.
    LogMode logMode = LogMode::All;

    // Loading. T is one of the types of LoadedAssetBundle::Load. There is always an operation: without a manifest it
    // fails as a download does.

    template <class T>
    Shared<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName, std::string assetName) {
        return LoadAssetAsync(assetBundleName, std::move(assetName), TypeOf<T>);
    }
    Shared<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName, std::string assetName,
                                                         AssetType type);
    Shared<AssetBundleLoadLevelOperation> LoadLevelAsync(const std::string& assetBundleName, std::string levelName,
                                                         bool isAdditive);

    // A load with its error dialog, as often as the player retries. After a return to the title it ends without
    // calling back. The bundle stays loaded.
    template <class T>
    Routine LoadWithRetry(std::string assetBundleName, std::string assetName, Callback<Shared<T>> callback) {
        const auto operation = LoadAssetAsync<T>(assetBundleName, assetName);
        co_await operation;
        if (!operation->IsError()) co_return callback(operation->template GetAsset<T>());
        co_await Run(operation->ShowErrorAlert(LoadWithRetry(assetBundleName, assetName, callback)));
    }
    // The same, begun at once beside the caller on this category's own component. Loads started together end in the
    // same frame, and each that fails asks in a dialog of its own.
    template <class T>
    RoutineHandle StartWithRetry(std::string assetBundleName, std::string assetName, Callback<Shared<T>> callback) {
        return Run(LoadWithRetry<T>(std::move(assetBundleName), std::move(assetName), std::move(callback)));
    }
    // The same for a scene; the callback gets its root.
    Routine LoadLevelWithRetry(std::string assetBundleName, std::string levelName, bool isAdditive,
                               Callback<Node&> callback = {});

    // Drops one use of the bundle and of its dependencies. Assets taken from it stay valid.
    void UnloadAssetBundle(const std::string& assetBundleName);
    // Takes the operation out of the list, and forgets the failures of the bundle and its dependencies.
    void CancelLoadAsset(const Shared<AssetBundleLoadOperation>& option, const std::string& assetBundleName);
    // The same for every operation that has failed.
    void CancelFailures();

    // Empty until the bundle and all its dependencies are there, and while one of them has failed. Always writes
    // `error`.
    Shared<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                   std::optional<std::string>& error) const;
    bool IsAssetBundleDownloaded(const std::string& assetBundleName) const {
        return _loadedAssetBundles.contains(assetBundleName);
    }

    // Operations started and finished so far; both stay 0 in a category without counters.
    int LoadRequestCount() const { return _loadRequestCount; }
    int LoadCompleteCount() const { return _loadCompleteCount; }

private:
    class Driver;
    friend class AssetBundleLoadAssetOperation;
    friend class AssetBundleLoadManifestOperation;
    friend class AssetBundleLoadLevelOperation;

    Component& GetDriver();
    RoutineHandle Run(Routine routine) { return GetDriver().StartRoutine(std::move(routine)); }
    template <class Operation, class... Args>
    Shared<Operation> Begin(Args&&... args);
    void Update();
    void ProcessFinishedDownload(const AssetBundleDownloadFromWebOperation& download);

    void FetchManifest(const std::string& name);
    void SetAssetBundleManifestObject(Shared<AssetBundleManifest> manifest) { _manifest = std::move(manifest); }
    std::string RemapVariantName(const std::string& assetBundleName) const;
    std::string AddressOf(const std::string& name) const;

    std::string LoadAssetBundle(const std::string& assetBundleName);
    bool LoadAssetBundleInternal(const std::string& name, bool isLoadingAssetBundleManifest);
    void LoadDependencies(const std::string& name);
    std::vector<std::string> WithDependencies(const std::string& name) const;
    Shared<LoadedAssetBundle> AwaitAssetBundle(const std::string& name, std::optional<std::string>& error);
    void UnloadAssetBundleInternal(const std::string& name);

    BundleCategory _category;
    Ref<Component> _driver;
    std::string _baseDownloadingURL;
    std::string _version = "0";
    std::vector<std::string> _activeVariants;
    Shared<AssetBundleManifest> _manifest;
    std::map<std::string, Shared<LoadedAssetBundle>> _loadedAssetBundles;
    std::map<std::string, std::string> _downloadingErrors;
    std::set<std::string> _downloadingBundles;
    std::map<std::string, std::vector<std::string>> _dependencies;
    std::vector<Shared<AssetBundleLoadOperation>> _inProgressOperations;
    int _loadRequestCount = 0;
    int _loadCompleteCount = 0;
};

}  // namespace Orvane::AssetBundles
