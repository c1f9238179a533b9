/*
 * Builds asset names from ids and fetches the sprites behind them by three paths. Character
 * pictures go through Load, which starts LoadCharaAssetBundle on this object, and are kept in
 * _loadedAssets by name. Banners come from bundles of another category and are loaded anew on each
 * request. Raw files are downloaded, read from local storage and kept in the same cache as the
 * character pictures, so ClearLoadedAsset drops both.
 */
#include "assets/loaders/game_asset_manager.h"

#include "base/files.h"
#include "config/application/application_config.h"
#include "domain/chara/costume_id.h"
#include "domain/global_data.h"
#include "domain/team/outfits.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/net/asset_manager.h"

namespace Orvane::Core {
namespace {

using AssetBundles::BannerAssetBundleManager;

// Kind costume, character 12, month 4 and number 1 give chara_costume_00012_04_01. The widths are
// minimums, so a longer id is written in full.
std::string CostumeName(std::string_view kind, int charaId, int month, int no) {
    return fmt::format("chara_{}_{:05}_{:02}_{:02}", kind, charaId, month, no);
}

// Only the number is replaced by what InFirstTeamKit returns; the character and the month stay as
// asked.
std::string CostumeNameCheckGK(std::string_view kind, int charaId, int month, int no) {
    return CostumeName(kind, charaId, month, Domain::InFirstTeamKit({charaId, month, no}).No());
}

}  // namespace

RoutineHandle GameAssetManager::LoadCharaBustupImage(int charaId, SpriteCallback callback) {
    return Load(fmt::format("chara_bustup_{:05}", charaId), std::move(callback));
}

RoutineHandle GameAssetManager::LoadCharaIconImage(int charaId, SpriteCallback callback) {
    return Load(fmt::format("chara_icon_{:05}", charaId), std::move(callback));
}

RoutineHandle GameAssetManager::LoadCharaSdHeadImage(int charaId, SpriteCallback callback) {
    return Load(fmt::format("chara_sdhead_{:05}", charaId), std::move(callback));
}

RoutineHandle GameAssetManager::LoadCharaCostumeImage(int charaId, int month, int no, SpriteCallback callback) {
    return LoadCharaCostumeImage(charaId, month, no, ImageSize::Format::Normal, std::move(callback));
}

RoutineHandle GameAssetManager::LoadCharaCostumeImage(int charaId, int month, int no, ImageSize::Format size,
                                                      SpriteCallback callback) {
    // S selects a kind of its own; any other size takes the normal picture.
    return Load(CostumeName(size == ImageSize::Format::S ? "costume_s" : "costume", charaId, month, no),
                std::move(callback));
}

RoutineHandle GameAssetManager::LoadCharaCostumeImageCheckGK(int charaId, int month, int no, SpriteCallback callback) {
    return Load(CostumeNameCheckGK("costume", charaId, month, no), std::move(callback));
}

RoutineHandle GameAssetManager::LoadCharaMypageImage(int charaId, int month, int no, SpriteCallback callback) {
    return Load(CostumeNameCheckGK("mypage", charaId, month, no), std::move(callback));
}

RoutineHandle GameAssetManager::LoadCharaAlbumImage(int charaId, int month, int no, SpriteCallback callback) {
    return Load(CostumeNameCheckGK("album", charaId, month, no), std::move(callback));
}

RoutineHandle GameAssetManager::Load(std::string imagePath, SpriteCallback callback) {
    return StartRoutine(LoadCharaAssetBundle(std::move(imagePath), std::move(callback)));
}

Routine GameAssetManager::LoadCharaAssetBundle(std::string imagePath, SpriteCallback callback) {
    return _loadedAssets->Load(imagePath, std::move(callback));
}

Routine GameAssetManager::LoadBannerCharaAssetBundle(std::string imagePath, SpriteCallback callback) {
    // Made before imagePath is moved into the load, since both the load and the later release need
    // it.
    const std::string bundleName = imagePath + ".bundle";
    // The callback runs before the bundle is released. Nothing enters _loadedAssets here, so the
    // caller's copy is the one that keeps the sprite.
    const auto deliver = [bundleName, callback](Shared<Sprite> sprite) {
        callback(std::move(sprite));
        BannerAssetBundleManager->UnloadAssetBundle(bundleName);
    };
    return BannerAssetBundleManager->LoadWithRetry<Sprite>(bundleName, std::move(imagePath), {this, deliver});
}

Routine GameAssetManager::LoadSprite(std::string imagePath, SpriteCallback callback) {
    const auto downloader = Halvery::AssetManager::CreateInstance();
    co_await downloader->LoadAsset(imagePath, "dummyhash");
    // An earlier request may be the one that fetches it.
    co_await While([&] { return downloader->IsDownloading(imagePath); });
    // Checked after the waits, because another request for the same path may have filled the cache
    // meanwhile.
    if (_loadedAssets->Has(imagePath)) co_return callback(_loadedAssets->At(imagePath));
    if (!IsSafeRelativePath(imagePath)) co_return callback(nullptr);

    const auto keep = [this, imagePath, callback](Halvery::ThreadTask& task) {
        // Two requests can still read the same file at once. Keep then hands the second one the
        // sprite that was kept first, so both share one object.
        callback(_loadedAssets->Keep(imagePath, task.Result<Shared<Sprite>>()));
    };
    // The read is started but not awaited, so this routine can end before the callback comes.
    Halvery::LocalFileManager::CreateInstance()->readAsyncFileSprite(ApplicationConfig::DownloadFilePath + imagePath,
                                                                     this, {this, keep});
}

}  // namespace Orvane::Core
