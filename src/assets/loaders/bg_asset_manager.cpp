/*
 * Turns a place and the hour of the game clock into a background number, and that number into the
 * asset name under which the sprite cache loads and keeps the picture. Both LoadAsset overloads
 * end in LoadAssetAsync.
 */
#include "assets/loaders/bg_asset_manager.h"

#include "foundation/time_util.h"

namespace Orvane::Core {

// Night wraps around midnight: hours 3 and 18 are both Night, while 4 is Noon and 16 is Evening.
BgTimeZoneId BgAssetManager::GetBgTimeZoneId() {
    constexpr int Dawn = 4, Dusk = 16, Dark = 18;
    const int hour = Halvery::TimeUtil::GetNowDateTime().Hour();
    if (hour < Dawn || hour >= Dark) return BgTimeZoneId::Night;
    return hour < Dusk ? BgTimeZoneId::Noon : BgTimeZoneId::Evening;
}

// Base 7 with zone 2 gives 702, which LoadAsset writes as background_00702.
int BgAssetManager::GetBgId(BgBaseId bgBaseId, BgTimeZoneId bgTimeZoneId) {
    return static_cast<int>(bgBaseId) * 100 + static_cast<int>(bgTimeZoneId);
}

Routine BgAssetManager::LoadAsset(int bgId, SpriteCallback callback) {
    return LoadAsset(bgId, BgCategory::BackGround, std::move(callback));
}

Routine BgAssetManager::LoadAsset(int bgId, BgCategory category, SpriteCallback callback) {
    return LoadAssetAsync(fmt::format("{}_{:05}", category == BgCategory::Costume ? "bg_costume" : "background", bgId),
                          std::move(callback));
}

Routine BgAssetManager::LoadAssetAsync(std::string assetName, SpriteCallback callback) {
    return _assetsDictionary->Load(assetName, std::move(callback));
}

}  // namespace Orvane::Core
