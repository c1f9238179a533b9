// The nine categories of asset bundles. Each row leads to its manager:
//
//     co_await CgAssetBundleManager->LoadWithRetry<Sprite>("cg_1.bundle", "cg_1", {this, &AlbumView::Show});
#pragma once

#include <array>
#include <string_view>

namespace Orvane::AssetBundles {

class AssetBundleManager;

struct BundleCategory {
    std::string_view word;
    // Beneath the resource server's folder of bundles.
    std::string_view folder;
    // Shown in the dialog of a failed load.
    int errorCode;
    // Whether its loads count towards the progress bar.
    bool hasCounters = true;
    // Whether a failed scene load joins the queue of ordinary alerts in place of showing the data-error dialog.
    bool hasOwnSceneAlert = false;

    // This client's manager of the category.
    AssetBundleManager* operator->() const;
};

inline constexpr BundleCategory AdvAssetBundleManager{"Adv", "adv", 10000003};
inline constexpr BundleCategory BannerAssetBundleManager{"Banner", "banner", 10000005};
inline constexpr BundleCategory BgAssetBundleManager{"Bg", "bg", 10000007};
inline constexpr BundleCategory CgAssetBundleManager{"Cg", "cg", 10000009};
inline constexpr BundleCategory CharaAssetBundleManager{"Chara", "chara", 10000011};
inline constexpr BundleCategory ItemAssetBundleManager{"Item", "item", 10000013};
inline constexpr BundleCategory MangaAssetBundleManager{
    .word = "Manga", .folder = "manga", .errorCode = 10000015, .hasOwnSceneAlert = true};
inline constexpr BundleCategory RoomAssetBundleManager{
    .word = "Room", .folder = "room", .errorCode = 10000041, .hasCounters = false};
inline constexpr BundleCategory SdAssetBundleManager{"Sd", "chara_sd", 10000017};

// In the order in which start-up initialises them.
inline constexpr std::array AllCategories{MangaAssetBundleManager,  SdAssetBundleManager,  CharaAssetBundleManager,
                                          BannerAssetBundleManager, BgAssetBundleManager,  ItemAssetBundleManager,
                                          CgAssetBundleManager,     AdvAssetBundleManager, RoomAssetBundleManager};

namespace Utility {

inline constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";

enum class RuntimePlatform { Android, IPhone, WindowsPlayer, MacPlayer, WebGL, Other };

// Empty for a platform that has no bundles.
constexpr std::string_view GetPlatformForAssetBundles(RuntimePlatform platform) {
    constexpr std::array<std::string_view, 6> Words{"Android", "iOS", "Windows", "OSX", "WebGL", ""};
    return Words.at(static_cast<size_t>(platform));
}

// The servers know this client as an Android one.
constexpr std::string_view GetPlatformName() { return GetPlatformForAssetBundles(RuntimePlatform::Android); }

}  // namespace Utility
}  // namespace Orvane::AssetBundles
