/*
 * Reads a packed PNG file and makes a sprite of it, or logs a warning and gives null when the file
 * cannot be read, so callers have to check the result.
 */
#include "assets/built_in/built_in.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/graphics/texture.h"

namespace Orvane::BuiltIn {
namespace {

// Pixels per canvas unit, as Plan::AddBuiltInPicture draws them.
constexpr float Density = 2;

std::filesystem::path Folder() { return PackedContentFolder() / "built_in"; }

}  // namespace

Shared<Sprite> Picture(const std::string& path) {
    // "title/logo" becomes title/logo.png in the packed folder, while the sprite is named without
    // the extension.
    const auto file = Folder() / (path + ".png");
    auto bytes = TryReadFile(file);
    if (!bytes) {
        Log::Warning("the built-in picture {} is missing", file.string());
        return nullptr;
    }
    return Sprite::Of(Texture::Decode(std::move(*bytes)), path, Density);
}

}  // namespace Orvane::BuiltIn
