// Putting a picture that may arrive later into an Image, safely for recycled cells and refilled panels:
//
//     Pictures::ShowCharaIcon(_icon, charaId);
//
// The image is blank meanwhile, and gets the picture only if it has been given no other since, here or by SetSprite.
// The loads run on the loaders, so the image may be inactive or be destroyed. Awaiting a handle is optional.
#pragma once

#include "assets/loaders/bg_asset_manager.h"
#include "assets/loaders/item_asset_manager.h"

namespace Orvane {
class Image;
}

namespace Orvane::Core::Pictures {

struct Options {
    // Goes on showing the old picture until the new one is there.
    bool keepsOld = false;
    // Gives the image's node the picture's own size.
    bool nativeSize = false;
};

// The callback for any other loader, or for a sprite fetched by hand. It claims the image at once. An empty sprite
// leaves the image blank.
SpriteCallback Into(Ref<Image> image, Options options = {});
// Blanks the image, and disowns a picture that is on its way.
void Clear(Ref<Image> image);
// Whether the image is blank because its picture has not come, or could not be found.
bool IsMissing(const Image& image);

RoutineHandle ShowCharaIcon(Ref<Image> image, int charaId, Options options = {});
RoutineHandle ShowCharaBustup(Ref<Image> image, int charaId, Options options = {});
RoutineHandle ShowCharaSdHead(Ref<Image> image, int charaId, Options options = {});
RoutineHandle ShowCharaCostume(Ref<Image> image, int charaId, int month, int no,
                               ImageSize::Format size = ImageSize::Format::Normal, Options options = {});
RoutineHandle ShowItem(Ref<Image> image, ItemAssetManager::ItemCategory category, int id,
                       ImageSize::Format size = ImageSize::Format::Normal, Options options = {});
RoutineHandle ShowBanner(Ref<Image> image, std::string name, Options options = {});

// Backgrounds keep the old picture meanwhile. A place is shown in the light of the present hour.
RoutineHandle ShowBackground(Ref<Image> image, BgBaseId place);
RoutineHandle ShowBackground(Ref<Image> image, int bgId, BgCategory category = BgCategory::BackGround);

}  // namespace Orvane::Core::Pictures
