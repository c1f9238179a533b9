// Pictures: a texture is the pixels, a sprite is a named region of one with a size on the canvas.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/shared.h"

namespace Orvane {

class Texture {
public:
    // PNG or JPEG. Throws when the bytes are neither.
    static Shared<Texture> Decode(std::string bytes);
    // Rows from the top, four bytes a pixel.
    static Shared<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    Vec2 Size() const;
};

struct Sprite {
    std::string name;
    Shared<Texture> texture;
    // The part of the texture, in shares of it, with (0, 0) at its lower left.
    Rect uv{{0, 0}, {1, 1}};
    // The native size in canvas units.
    Vec2 size{0};
    // The rim, in canvas units, that a sliced image does not stretch.
    Insets border;

    // The whole texture, with `density` pixels to a canvas unit.
    static Shared<Sprite> Of(Shared<Texture> texture, std::string name = {}, float density = 1);
};

}  // namespace Orvane
