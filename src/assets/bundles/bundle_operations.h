// The pieces of work that a bundle manager advances once per frame. A routine can co_await any of them.
#pragma once

#include "assets/bundles/bundle_category.h"
#include "assets/bundles/bundle_transfer.h"
#include "assets/bundles/loaded_asset_bundle.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"

namespace Orvane::AssetBundles {

class AssetBundleLoadOperation : public std::enable_shared_from_this<AssetBundleLoadOperation> {
public:
    AssetBundleLoadOperation(BundleCategory category, std::string assetBundleName)
        : _category(category), _assetBundleName(std::move(assetBundleName)) {}
    virtual ~AssetBundleLoadOperation() = default;

    const std::string& AssetBundleName() const { return _assetBundleName; }

    // Whether it has to stay in the manager's list.
    virtual bool Update() = 0;
    // Also after a failure.
    virtual bool IsDone() const = 0;
    bool IsError() const { return _downloadingError.has_value(); }
    // The category's dialog. Either button cancels this operation; a retry then runs `retryCallBack` to its end.
    virtual Routine ShowErrorAlert(Routine retryCallBack);

protected:
    void Cancel();

    BundleCategory _category;
    std::string _assetBundleName;
    std::optional<std::string> _downloadingError;
};

// Never in error itself: its failure is recorded under the bundle's name, for whoever waits for that.
class AssetBundleDownloadFromWebOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleDownloadFromWebOperation(BundleCategory category, std::string assetBundleName, BundleTransfer transfer)
        : AssetBundleLoadOperation(category, std::move(assetBundleName)), _transfer(std::move(transfer)) {}

    bool Update() override;
    bool IsDone() const override { return _isDone; }

    const std::string& GetSourceURL() const { return _transfer.Url(); }
    // Once done, it has one of these two.
    const Shared<LoadedAssetBundle>& AssetBundle() const { return _assetBundle; }
    const std::string& Error() const { return _error; }

private:
    void FinishDownload();

    BundleTransfer _transfer;
    Shared<LoadedAssetBundle> _assetBundle;
    std::string _error;
    bool _isDone = false;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperation(BundleCategory category, std::string assetBundleName, std::string assetName,
                                  AssetType type)
        : AssetBundleLoadOperation(category, std::move(assetBundleName)),
          _assetName(std::move(assetName)),
          _type(type) {}

    bool Update() override;
    bool IsDone() const override { return _isLoaded || IsError(); }

    // Empty before the end, when the bundle has no such asset, and for another type than the one asked for.
    template <class T>
    Shared<T> GetAsset() const {
        const auto* asset = std::any_cast<Shared<T>>(&_asset);
        return asset ? *asset : nullptr;
    }

protected:
    std::string _assetName;
    AssetType _type;
    std::any _asset;
    bool _isLoaded = false;
};

// Done only when the manager has its manifest. It shows its own dialog, and fetches again after either button.
class AssetBundleLoadManifestOperation final : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadManifestOperation(BundleCategory category, std::string assetBundleName);

    bool Update() override;
    bool IsDone() const override { return _isLoaded; }

private:
    Routine Recover();

    RoutineHandle _recovery;
};

class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(BundleCategory category, std::string assetBundleName, std::string levelName,
                                  bool isAdditive)
        : AssetBundleLoadOperation(category, std::move(assetBundleName)),
          _levelName(std::move(levelName)),
          _isAdditive(isAdditive) {}

    bool Update() override;
    bool IsDone() const override { return _request ? _request->IsDone() : IsError(); }
    Routine ShowErrorAlert(Routine retryCallBack) override;

    // The new scene's root, once it is there.
    Ref<Node> Root() const { return _request ? _request->Root() : nullptr; }

private:
    Routine ShowQueuedErrorAlert(Routine retryCallBack);

    std::string _levelName;
    bool _isAdditive;
    Shared<SceneLoad> _request;
};

}  // namespace Orvane::AssetBundles
