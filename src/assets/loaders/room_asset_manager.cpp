/*
 * Names furniture assets and loads pictures and view templates through two separate caches over
 * the room bundles. The LoadAsset templates build a name with GetAssetName and end in the
 * LoadAssetAsync overload for their type.
 */
#include "assets/loaders/room_asset_manager.h"

#include "base/strings.h"

namespace Orvane::Core {

void RoomAssetManager::ClearLoadedAsset() {
    _assetsSpriteDictionary->Clear();
    _assetsTemplateDictionary->Clear();
}

// Location 1 with number 203 gives 010000203, or ObjectView_010000203 for the view.
std::string RoomAssetManager::GetAssetName(AssetType assetType, LocationCategory locationCategory, int id) {
    const std::string digits = fmt::format("{:02}{:07}", static_cast<int>(locationCategory), id);
    switch (assetType) {
        case AssetType::Image: return digits;
        case AssetType::Object: return "ObjectView_" + digits;
    }
    return {};
}

Routine RoomAssetManager::LoadAssetAsync(const std::string& assetFileName, bool isReverse, Receiver<Sprite> callback) {
    // Both forms lie in one bundle but differ in asset name, so the cache keeps them apart.
    return _assetsSpriteDictionary->Load("texture_" + assetFileName + ".bundle",
                                         isReverse ? assetFileName + "_r" : assetFileName, std::move(callback));
}

Routine RoomAssetManager::LoadAssetAsync(const std::string& assetFileName, bool, Receiver<TemplateAsset> callback) {
    return _assetsTemplateDictionary->Load(ToLower(assetFileName) + ".bundle", assetFileName, std::move(callback));
}

// 12 with 3 gives 1203; a level 4 appended after that gives 120304.
int RoomAssetManager::Append(int id, int twoDigits) { return ParseInt(fmt::format("{}{:02}", id, twoDigits)); }

}  // namespace Orvane::Core
