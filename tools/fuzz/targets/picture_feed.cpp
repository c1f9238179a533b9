// A picture from a bundle: its header, then its pixels, at full size and halved from them, and halved straight from
// the file, as a window unpacks them. Damage past the header gives a clear picture, never a crash.
#include "engine/graphics/texture.h"
#include "tools/fuzz/targets/feeds.h"

namespace Orvane::Fuzz {

void FeedPicture(std::string_view input) {
    // A header may claim 8192 pixels a side, which the game would unpack as well; here it would only spend the run.
    constexpr float MostPixels = 2048 * 1024;
    const auto full = Texture::Decode(std::string(input));
    const Vec2 size = full->Size();
    if (size.x * size.y > MostPixels) return;
    const Bitmap& whole = full->Pixels(0);
    if (whole.rgba.size() != static_cast<size_t>(size.x * size.y) * 4) Finding("a picture unpacked to another size");
    const Bitmap half = full->Pixels(1);
    const auto straight = Texture::Decode(std::string(input));
    if (straight->Pixels(1).rgba != half.rgba) Finding("a picture halved straight from its file differs");
}

}  // namespace Orvane::Fuzz
