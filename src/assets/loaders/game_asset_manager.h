// The members' pictures, and the banners. The loads run on this object, so they outlast the screen that asked.
// To fill an Image, use assets/pictures.h.
#pragma once

#include "assets/loaders/asset_cache.h"
#include "config/image_size.h"
#include "foundation/singleton.h"

namespace Orvane::Core {

// A callback comes within the call when the picture is cached, else in a later frame. It gets an empty sprite when the
// bundle has none. The handles can be awaited.
class GameAssetManager : public Halvery::SingletonComponent<GameAssetManager> {
public:
    void Startup() {}
    void ClearLoadedAsset() { _loadedAssets->Clear(); }

    RoutineHandle LoadCharaBustupImage(int charaId, SpriteCallback callback);
    RoutineHandle LoadCharaIconImage(int charaId, SpriteCallback callback);
    RoutineHandle LoadCharaSdHeadImage(int charaId, SpriteCallback callback);

    // Month 0 with number 0 is the default costume.
    RoutineHandle LoadCharaCostumeImage(int charaId, int month, int no, SpriteCallback callback);
    RoutineHandle LoadCharaCostumeImage(int charaId, int month, int no, ImageSize::Format size,
                                        SpriteCallback callback);
    // In these three the first team's goalkeeper wears the keeper's kit in place of the default costume.
    RoutineHandle LoadCharaCostumeImageCheckGK(int charaId, int month, int no, SpriteCallback callback);
    RoutineHandle LoadCharaMypageImage(int charaId, int month, int no, SpriteCallback callback);
    RoutineHandle LoadCharaAlbumImage(int charaId, int month, int no, SpriteCallback callback);

    // By the sprite's name.
    Routine LoadCharaAssetBundle(std::string imagePath, SpriteCallback callback);
    // Never cached.
    Routine LoadBannerCharaAssetBundle(std::string imagePath, SpriteCallback callback);
    // A raw file, by its path on the resource server.
    Routine LoadSprite(std::string imagePath, SpriteCallback callback);

private:
    RoutineHandle Load(std::string imagePath, SpriteCallback callback);

    Shared<AssetCache<Sprite>> _loadedAssets = MakeShared<AssetCache<Sprite>>(AssetBundles::CharaAssetBundleManager);
};

}  // namespace Orvane::Core
