// The backgrounds of screens and of costume pictures. To fill an Image, use assets/pictures.h.
#pragma once

#include "assets/loaders/asset_cache.h"
#include "config/places.h"
#include "foundation/singleton.h"

namespace Orvane::Core {

using Orvane::BgBaseId;
using Orvane::BgTimeZoneId;
enum class BgCategory { BackGround, Costume };

class BgAssetManager : public Halvery::SingletonComponent<BgAssetManager> {
public:
    void Startup() {}
    void ClearLoadedAsset() { _assetsDictionary->Clear(); }

    // By the game clock.
    static BgTimeZoneId GetBgTimeZoneId();
    static int GetBgId(BgBaseId bgBaseId, BgTimeZoneId bgTimeZoneId = GetBgTimeZoneId());

    // The caller runs these; the callback comes before they end.
    Routine LoadAsset(int bgId, SpriteCallback callback);
    Routine LoadAsset(int bgId, BgCategory category, SpriteCallback callback);
    Routine LoadAssetAsync(std::string assetName, SpriteCallback callback);

private:
    Shared<AssetCache<Sprite>> _assetsDictionary = MakeShared<AssetCache<Sprite>>(AssetBundles::BgAssetBundleManager);
};

}  // namespace Orvane::Core
