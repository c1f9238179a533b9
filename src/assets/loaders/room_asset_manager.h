// The two assets of a piece of furniture: its picture, also mirrored, and the template of its view.
#pragma once

#include "assets/loaders/asset_cache.h"
#include "foundation/singleton.h"

namespace Orvane::Core {

// T is Sprite or TemplateAsset. The caller runs the routines; the callback comes before they end.
class RoomAssetManager : public Halvery::SingletonComponent<RoomAssetManager> {
public:
    using TemplateAsset = AssetBundles::TemplateAsset;
    template <class T>
    using Receiver = Callback<Shared<T>>;

    enum class AssetType { Image, Object };
    // Any two-digit location number may travel in this.
    enum class LocationCategory { Floor, Wall };

    void Startup() {}
    void ClearLoadedAsset();

    static std::string GetAssetName(AssetType assetType, LocationCategory locationCategory, int id);

    // By a room item's id: two digits of location, then seven of number. Only pictures have a mirrored form.
    template <class T>
    Routine LoadAsset(int id, Receiver<T> callback, bool isReverse) {
        return LoadAsset<T>(TypeOf<T>, LocationCategory(id / NumbersPerLocation), id % NumbersPerLocation,
                            std::move(callback), isReverse);
    }
    template <class T>
    Routine LoadAsset(AssetType assetType, LocationCategory location, int id, Receiver<T> callback, bool isReverse) {
        return LoadAssetAsync(GetAssetName(assetType, location, id), isReverse, std::move(callback));
    }
    Routine LoadAssetAsync(const std::string& assetFileName, bool isReverse, Receiver<Sprite> callback);
    Routine LoadAssetAsync(const std::string& assetFileName, bool isReverse, Receiver<TemplateAsset> callback);

    // For ids given in parts: a colour and a level each add two digits.
    template <class T>
    Routine LoadAsset(LocationCategory location, int id, Receiver<T> callback) {
        return LoadAsset<T>(TypeOf<T>, location, id, std::move(callback), false);
    }
    template <class T>
    Routine LoadAsset(LocationCategory location, int id, int lv, Receiver<T> callback) {
        return LoadAsset<T>(location, Append(id, lv), std::move(callback));
    }
    template <class T>
    Routine LoadAsset(LocationCategory location, int id, int colorNo, int lv, Receiver<T> callback) {
        return LoadAsset<T>(location, Append(id, colorNo), lv, std::move(callback));
    }
    template <class T>
    Routine LoadAsset(int id, int lv, Receiver<T> callback) {
        return LoadAsset<T>(Append(id, lv), std::move(callback), false);
    }
    template <class T>
    Routine LoadAsset(int id, int colorNo, int lv, Receiver<T> callback) {
        return LoadAsset<T>(Append(id, colorNo), lv, std::move(callback));
    }

private:
    static constexpr int NumbersPerLocation = 10'000'000;
    template <class T>
    static constexpr AssetType TypeOf = std::same_as<T, Sprite> ? AssetType::Image : AssetType::Object;

    static int Append(int id, int twoDigits);

    Shared<AssetCache<Sprite>> _assetsSpriteDictionary =
        MakeShared<AssetCache<Sprite>>(AssetBundles::RoomAssetBundleManager);
    Shared<AssetCache<TemplateAsset>> _assetsTemplateDictionary =
        MakeShared<AssetCache<TemplateAsset>>(AssetBundles::RoomAssetBundleManager);
};

}  // namespace Orvane::Core
