#include "features/story/player/adv_data_load.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "base/strings.h"
#include "core/audio/audio_asset_manager.h"
#include "features/story/script/adv_manifest.h"
#include "foundation/alerts/error_alert_view_controller.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::Adv {
namespace {

using namespace AssetBundles;
using Kind = AdvManifestEntry::Kind;

constexpr int EmptyScriptErrorCode = 10000004;
constexpr std::pair<const char*, int> BuiltInPictures[]{{"window", 4}, {"kuchibasi", 6}};

BundleCategory CategoryOf(Kind picture) {
    if (picture == Kind::Bg) return BgAssetBundleManager;
    return picture == Kind::Cg ? CgAssetBundleManager : AdvAssetBundleManager;
}

}  // namespace

Routine AdvDataLoad::StartDataLoad(int scriptNo) {
    const std::string name = fmt::format("{:08}", scriptNo), bundle = "adv-script/" + name + ".bundle";
    // What every story uses comes beside the manifest.
    const RoutineHandle common = _belong->StartRoutine(LoadSpriteFromScriptDataCommon());
    const auto manifest = MakeShared<std::optional<std::string>>();
    co_await AdvAssetBundleManager->LoadWithRetry<TextAsset>(
        bundle, name + "_data.txt", {this, [manifest](Shared<TextAsset> asset) { *manifest = asset->text; }});
    // The player has chosen to return to the title.
    if (!*manifest) co_await Forever();

    const RoutineHandle pictures = _belong->StartRoutine(LoadSpriteFromScriptData(**manifest, common));
    co_await LoadScript(bundle, name + ".txt");
    // Resumed in the frame in which the loads end. The first page may need a window frame.
    co_await pictures;
    co_await _builtIn;
    co_await Until([&] { return _isLoadEnd && !_advScript.empty() && !_builtIn.IsRunning(); });
}

Routine AdvDataLoad::LoadScript(std::string bundle, std::string asset) {
    const auto onLoaded = [this, bundle, asset](Shared<TextAsset> script) {
        if (!Trim(script->text).empty()) {
            _advScript = script->text;
        } else if (_belong) {
            _belong->StartRoutine(
                ErrorAlertViewController::ShowCoroutine(LoadScript(bundle, asset), EmptyScriptErrorCode));
        }
    };
    co_await AdvAssetBundleManager->LoadWithRetry<TextAsset>(bundle, asset, {this, onLoaded});
}

Routine AdvDataLoad::LoadSpriteFromScriptData(std::string dataStr, RoutineHandle common) {
    co_await common;
    const auto entries = ParseAdvManifest(dataStr);
    // One line a frame, while the loads they start go on side by side.
    std::vector<RoutineHandle> sounds;
    for (bool isFirst = true; const AdvManifestEntry& entry : entries) {
        if (!std::exchange(isFirst, false)) {
            if (_heldScene) _heldScene->CountHeldFrame(Core::DesignedHold::StoryManifestLine);
            co_await NextFrame();
        }
        const RoutineHandle load = _belong->StartRoutine(LoadEntry(entry));
        if (!entry.IsPicture()) sounds.push_back(load);
    }
    const auto imageDataNum = std::ranges::count_if(entries, &AdvManifestEntry::IsPicture);
    co_await Until([&] { return std::ssize(charaSpriteDic) + std::ssize(bgSpriteDic) >= imageDataNum; });
    // The manifest's own sheets end in the frame in which they load; then every sheet asked for elsewhere too.
    for (const RoutineHandle& sound : sounds) co_await sound;
    co_await Until([] { return Core::AudioAssetManager::Instance()->IsLoaded(); });
    _isLoadEnd = true;
}

Routine AdvDataLoad::LoadSpriteFromScriptDataCommon() {
    _builtIn = _belong->StartRoutine(LoadBuiltInPictures());
    // Both sheets side by side.
    const std::array sheets{
        AdvAssetBundleManager->StartWithRetry<Sprite>("emotion/emotion.bundle", "emotion.png",
                                                      {this, [this](Shared<Sprite> sheet) { emotionTexture = sheet; }}),
        AdvAssetBundleManager->StartWithRetry<Sprite>("effect/effect.bundle", "effect.png",
                                                      {this, [this](Shared<Sprite> sheet) { effectTexture = sheet; }})};
    for (const RoutineHandle& sheet : sheets) co_await sheet;
    if (!emotionTexture || !effectTexture) co_await Forever();
}

// The window frames and their tails are drawn the first time, one a frame, while the rest loads.
Routine AdvDataLoad::LoadBuiltInPictures() {
    for (bool isFirst = true; const auto& [stem, count] : BuiltInPictures) {
        for (int number = 1; number <= count; ++number) {
            if (!std::exchange(isFirst, false)) co_await NextFrame();
            const std::string name = fmt::format("{}{:02}", stem, number);
            uiSpriteDic[name] = kit::BuiltInSprite("Textures/UI/Adv/" + name);
        }
    }
}

Routine AdvDataLoad::LoadEntry(const AdvManifestEntry& entry) {
    if (entry.kind == Kind::Voice) return Core::AudioAssetManager::Instance()->LoadVOICE(entry.cue, false);
    if (entry.kind == Kind::Bgm) return Core::AudioAssetManager::Instance()->LoadBGM(entry.cue, false);
    const auto keep = [this, entry](Shared<Sprite> picture) {
        (entry.kind == Kind::Chara ? charaSpriteDic : bgSpriteDic)[entry.key] = std::move(picture);
    };
    return CategoryOf(entry.kind)->LoadWithRetry<Sprite>(entry.bundle, entry.asset, {this, keep});
}

}  // namespace Orvane::View::Adv
