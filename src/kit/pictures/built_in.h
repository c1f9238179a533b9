// The pictures that come with the program rather than from the server: currencies, title medals, cell backdrops. To
// add one, put an SVG file beneath this folder (engine/graphics/vector_picture.h says what it may use).
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace Orvane::kit {

// By its path without the extension: "Textures/icon_sstar". Empty when there is none.
Shared<Sprite> BuiltInSprite(const std::string& path);
// A sheet is the pictures named after it with a suffix: "Textures/UI/SoccerGame/chara_body_00001" holds
// "chara_body_00001_1" and on. Each sprite goes by its own name; none when there is no such sheet.
std::vector<Shared<Sprite>> BuiltInSheet(const std::string& path);

}  // namespace Orvane::kit
