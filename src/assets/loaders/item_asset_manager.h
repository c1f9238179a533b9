// The pictures of items, skills, the event point and furniture. To fill an Image, use assets/pictures.h.
#pragma once

#include "assets/loaders/asset_cache.h"
#include "config/image_size.h"
#include "foundation/singleton.h"

namespace Orvane::Core {

class ItemAssetManager : public Halvery::SingletonComponent<ItemAssetManager> {
public:
    enum class ItemCategory { Item, RecoveryItem, KeyItem, Skill, EMP, RoomItem };

    void Startup() {}
    void ClearLoadedAsset() { _assetsDictionary->Clear(); }

    static std::string GetAssetName(ItemCategory itemCategory, ImageSize::Format size, int id);

    // The caller runs these; the callback comes before they end.
    Routine LoadAsset(ItemCategory itemCategory, int id, SpriteCallback callback);
    Routine LoadAsset(ItemCategory itemCategory, int id, ImageSize::Format size, SpriteCallback callback);
    Routine LoadAssetAsync(std::string assetName, SpriteCallback callback);

private:
    Shared<AssetCache<Sprite>> _assetsDictionary = MakeShared<AssetCache<Sprite>>(AssetBundles::ItemAssetBundleManager);
};

}  // namespace Orvane::Core
