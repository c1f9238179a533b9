/*
 * Joins relative paths to the root and reads or writes whole files there. The richer reads build
 * on the simpler ones: a sprite is cut from a texture, which is decoded from the bytes.
 * MakeTexture and MakeSprite need no root, so LocalFileManager can also apply them to data that a
 * worker has loaded. The root must be given by setup before a path is used.
 */
#include "foundation/files/local_file_io.h"

#include "base/errors.h"
#include "base/files.h"

namespace Orvane::Halvery::LocalIO {

std::string LocalFileIO::readFileByteArray(std::string_view path) const { return ReadFile(FullPath(path)); }

std::string LocalFileIO::readFileString(std::string_view path) const {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = readFileByteArray(path);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

Shared<Texture> LocalFileIO::readFileTexture2D(std::string_view path) const {
    return MakeTexture(subFileName(path), readFileByteArray(path));
}

Shared<Sprite> LocalFileIO::readFileSprite(std::string_view path, const Rect& rect, Vec2 pivot) const {
    return MakeSprite(readFileTexture2D(path), rect, pivot);
}

void LocalFileIO::writeFileData(std::string_view path, std::string_view name, std::string_view data,
                                bool isDirectoryCheck) const {
    const std::string folder = FullPath(path);
    if (!isDirectoryCheck && !std::filesystem::is_directory(folder)) Throw("there is no folder {}", folder);
    // Joined without a separator: "save/" and "a.txt" give "save/a.txt" beneath the root.
    WriteFile(folder + std::string(name), data);
}

Shared<Texture> LocalFileIO::MakeTexture(std::string name, std::string bytes) {
    const auto texture = Texture::Decode(std::move(bytes));
    texture->name = std::move(name);
    return texture;
}

Shared<Sprite> LocalFileIO::MakeSprite(const Shared<Texture>& texture, const Rect& rect, Vec2 pivot) {
    const auto sprite = Sprite::Of(texture, texture->name);
    sprite->pivot = pivot;
    // In a texture of 256 by 128, a rectangle from (64, 32) to (128, 64) gives a uv from (0.25,
    // 0.25) to (0.5, 0.5) and a size of 64 by 32.
    if (rect.Size() != Vec2(0)) {
        sprite->uv = {rect.min / texture->Size(), rect.max / texture->Size()};
        sprite->size = rect.Size();
    }
    return sprite;
}

}  // namespace Orvane::Halvery::LocalIO
