// The pictures that come with the program rather than from the server: currencies, title medals, cell backdrops. To
// add one, put an SVG file beneath this folder (engine/graphics/vector_picture.h says what it may use).
#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace Orvane::kit {

// By its path without the extension: "Textures/icon_sstar". Empty when there is none.
Shared<Sprite> BuiltInSprite(const std::string& path);

}  // namespace Orvane::kit
