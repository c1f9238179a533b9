/*
 * Turns SVG text from a table built into the program into sprites, each drawn at the first request
 * for its path and kept in the runtime's state for later ones.
 */
#include "kit/pictures/built_in.h"

#include "engine/graphics/vector_picture.h"
#include "engine/runtime/runtime.h"

namespace Orvane::kit {
namespace {

using Picture = std::pair<std::string_view, std::string_view>;
constexpr Picture Pictures[]{
#include <built_in_pictures.inc>
};

struct DrawnPictures {
    std::map<std::string, Shared<Sprite>> sprites;
};

}  // namespace

Shared<Sprite> BuiltInSprite(const std::string& path) {
    const auto found = std::ranges::find(Pictures, path, &Picture::first);
    if (found == std::end(Pictures)) return {};
    Shared<Sprite>& sprite = Runtime::State<DrawnPictures>().sprites[path];
    if (!sprite) sprite = SpriteFromSvg(found->second, path.substr(path.rfind('/') + 1));
    return sprite;
}

std::vector<Shared<Sprite>> BuiltInSheet(const std::string& path) {
    std::vector<Shared<Sprite>> sheet;
    // The underscore must follow the whole path: sheet "a/body_1" takes "a/body_1_2" but not
    // "a/body_10_2". Sprites come in the table's order.
    for (const auto& [name, svg] : Pictures)
        if (name.size() > path.size() + 1 && name.starts_with(path) && name[path.size()] == '_')
            sheet.push_back(BuiltInSprite(std::string(name)));
    return sheet;
}

}  // namespace Orvane::kit
