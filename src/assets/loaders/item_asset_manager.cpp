/*
 * Maps a category, a size and an id to a sprite name and loads it through one cache, from the
 * bundle named after it. The LoadAsset overloads lead to LoadAssetAsync, which also takes a ready
 * name.
 */
#include "assets/loaders/item_asset_manager.h"

namespace Orvane::Core {

// Recovery and key items ignore the size, and EMP ignores the id too, so its requests share one
// cache entry. Widths can differ by size: skill 12 is skill_s_0012 when small and skill_000000012
// otherwise.
std::string ItemAssetManager::GetAssetName(ItemCategory itemCategory, ImageSize::Format size, int id) {
    const bool isSmall = size == ImageSize::Format::S;
    switch (itemCategory) {
        case ItemCategory::Item: return isSmall ? fmt::format("item_s_{:04}", id) : fmt::format("item_{:04}", id);
        case ItemCategory::RecoveryItem: return fmt::format("recovery_{:04}", id);
        case ItemCategory::KeyItem: return fmt::format("key_{:04}", id);
        case ItemCategory::Skill: return isSmall ? fmt::format("skill_s_{:04}", id) : fmt::format("skill_{:09}", id);
        case ItemCategory::EMP: return "emp_0001";
        case ItemCategory::RoomItem: return isSmall ? fmt::format("room_s_{:09}", id) : fmt::format("room_{:09}", id);
    }
    return {};
}

Routine ItemAssetManager::LoadAsset(ItemCategory itemCategory, int id, SpriteCallback callback) {
    return LoadAsset(itemCategory, id, ImageSize::Format::Normal, std::move(callback));
}

Routine ItemAssetManager::LoadAsset(ItemCategory itemCategory, int id, ImageSize::Format size,
                                    SpriteCallback callback) {
    return LoadAssetAsync(GetAssetName(itemCategory, size, id), std::move(callback));
}

Routine ItemAssetManager::LoadAssetAsync(std::string assetName, SpriteCallback callback) {
    return _assetsDictionary->Load(assetName, std::move(callback));
}

}  // namespace Orvane::Core
