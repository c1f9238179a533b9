// What the loaders have in common: an asset is taken out of its bundle once, the bundle is released, and the asset is
// kept by name until the cache is cleared. A missing asset is kept too, as an empty one.
#pragma once

#include "assets/bundles/asset_bundle_manager.h"

namespace Orvane::Core {

using SpriteCallback = Callback<Shared<Sprite>>;

template <class T>
class AssetCache : public std::enable_shared_from_this<AssetCache<T>> {
public:
    explicit AssetCache(AssetBundles::BundleCategory category) : _category(category) {}

    // Calls back in its first step when the asset is at hand, and not at all after a return to the title.
    Routine Load(std::string bundleName, std::string assetName, Callback<Shared<T>> callback) {
        if (Has(assetName)) co_return callback(At(assetName));
        const auto keep = [this, bundleName, assetName, callback](Shared<T> asset) {
            callback(Keep(assetName, std::move(asset)));
            _category->UnloadAssetBundle(bundleName);
        };
        co_await _category->template LoadWithRetry<T>(bundleName, assetName, {this, keep});
    }
    // For an asset that is alone in a bundle of its own name.
    Routine Load(const std::string& assetName, Callback<Shared<T>> callback) {
        return Load(assetName + ".bundle", assetName, std::move(callback));
    }

    bool Has(const std::string& name) const { return _assets.contains(name); }
    Shared<T> At(const std::string& name) const { return _assets.at(name); }
    // Gives what is kept under the name, which is the earlier asset if there was one.
    Shared<T> Keep(const std::string& name, Shared<T> asset) {
        return _assets.try_emplace(name, std::move(asset)).first->second;
    }
    void Clear() { _assets.clear(); }

private:
    AssetBundles::BundleCategory _category;
    std::map<std::string, Shared<T>> _assets;
};

}  // namespace Orvane::Core
