/*
 * Puts sprites that arrive later into images without letting a late one overwrite a newer picture.
 * The Show functions hand a loader the callback made by Into, which has already put a placeholder
 * sprite into the image. The callback delivers only while that placeholder is still there. Since
 * Into runs before the loader is called, the claim stands even when a cached picture comes back
 * within the call.
 */
#include "assets/pictures.h"

#include "assets/loaders/game_asset_manager.h"
#include "engine/widgets/image.h"

namespace Orvane::Core::Pictures {
namespace {

// The two textures look alike but are separate objects, which lets IsMissing tell an awaited or
// failed picture from an image blanked by Clear.
struct Blanks {
    Shared<Texture> cleared = Texture::FromPixels(1, 1, {0, 0, 0, 0});
    Shared<Texture> missing = Texture::FromPixels(1, 1, {0, 0, 0, 0});
};

Shared<Sprite> NewMissingSprite() { return Sprite::Of(Runtime::State<Blanks>().missing); }

}  // namespace

// With keepsOld the claim is a copy of the present sprite, with the same look but a new identity.
// An image without a sprite gets a blank one instead.
SpriteCallback Into(Ref<Image> image, Options options) {
    // A sprite of its own marks the image as waiting for this very request; whatever replaces it ends the claim.
    const Shared<Sprite> claim =
        options.keepsOld && image->GetSprite() ? MakeShared<Sprite>(*image->GetSprite()) : NewMissingSprite();
    image->SetSprite(claim);
    return {image, [image, claim, options](Shared<Sprite> sprite) {
                // If a cell asked for character 5 and was then reused for 8, it holds the claim or
                // the picture of 8 when 5 arrives, and 5 is dropped.
                if (image->GetSprite() != claim) return;
                // A fresh blank replaces the claim, which under keepsOld would go on showing the
                // old picture.
                if (!sprite) return image->SetSprite(NewMissingSprite());
                image->SetSprite(std::move(sprite));
                if (options.nativeSize) image->SetNativeSize();
            }};
}

void Clear(Ref<Image> image) { image->SetSprite(Sprite::Of(Runtime::State<Blanks>().cleared)); }

// False for an image that has no sprite at all, and for one that still shows an old picture under
// keepsOld.
bool IsMissing(const Image& image) {
    return image.GetSprite() && image.GetSprite()->texture == Runtime::State<Blanks>().missing;
}

RoutineHandle ShowCharaIcon(Ref<Image> image, int charaId, Options options) {
    return GameAssetManager::CreateInstance()->LoadCharaIconImage(charaId, Into(image, options));
}

RoutineHandle ShowCharaBustup(Ref<Image> image, int charaId, Options options) {
    return GameAssetManager::CreateInstance()->LoadCharaBustupImage(charaId, Into(image, options));
}

RoutineHandle ShowCharaSdHead(Ref<Image> image, int charaId, Options options) {
    return GameAssetManager::CreateInstance()->LoadCharaSdHeadImage(charaId, Into(image, options));
}

RoutineHandle ShowCharaCostume(Ref<Image> image, int charaId, int month, int no, ImageSize::Format size,
                               Options options) {
    return GameAssetManager::CreateInstance()->LoadCharaCostumeImage(charaId, month, no, size, Into(image, options));
}

RoutineHandle ShowItem(Ref<Image> image, ItemAssetManager::ItemCategory category, int id, ImageSize::Format size,
                       Options options) {
    const auto loader = ItemAssetManager::CreateInstance();
    return loader->StartRoutine(loader->LoadAsset(category, id, size, Into(image, options)));
}

RoutineHandle ShowBanner(Ref<Image> image, std::string name, Options options) {
    const auto loader = GameAssetManager::CreateInstance();
    return loader->StartRoutine(loader->LoadBannerCharaAssetBundle(std::move(name), Into(image, options)));
}

// The hour is read once, in this call; a background already shown does not follow the clock.
RoutineHandle ShowBackground(Ref<Image> image, BgBaseId place) {
    return ShowBackground(image, BgAssetManager::GetBgId(place));
}

RoutineHandle ShowBackground(Ref<Image> image, int bgId, BgCategory category) {
    const auto loader = BgAssetManager::CreateInstance();
    return loader->StartRoutine(loader->LoadAsset(bgId, category, Into(image, {.keepsOld = true})));
}

}  // namespace Orvane::Core::Pictures
