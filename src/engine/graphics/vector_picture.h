// A sprite from SVG text, for the few pictures that are part of the program.
#pragma once

#include <string_view>

#include "engine/graphics/texture.h"

namespace Orvane {

// The root element's width and height are canvas units. Shapes, strokes and transforms work; text, clips, masks and
// filters do not. Throws when the text is not SVG.
Shared<Sprite> SpriteFromSvg(std::string_view svg, std::string name);

}  // namespace Orvane
