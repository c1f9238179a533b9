// Reads, writes and decodes the files beneath one root folder, on the calling thread. Errors throw.
// Paths are relative to the root; where a folder and a name are given apart, the folder is empty or ends in "/".
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "foundation/singleton.h"

namespace Orvane::Halvery::LocalIO {

inline constexpr Vec2 DEFAULT_PIVOT{0.5f, 0.5f};

class LocalFileIO : public Singleton<LocalFileIO> {
public:
    void setup(std::string path) { _path = std::move(path); }
    std::string FullPath(std::string_view path) const { return fmt::format("{}/{}", _path, path); }
    // What follows the last "/".
    static std::string subFileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

    std::string readFileByteArray(std::string_view path) const;
    // Without a leading byte-order mark.
    std::string readFileString(std::string_view path) const;
    Shared<Texture> readFileTexture2D(std::string_view path) const;
    Shared<Sprite> readFileSprite(std::string_view path, const Rect& rect = {}, Vec2 pivot = DEFAULT_PIVOT) const;
    // Replaces the file as a whole. A missing folder is created with `isDirectoryCheck`, and an error without.
    void writeFileData(std::string_view path, std::string_view name, std::string_view data,
                       bool isDirectoryCheck) const;

    static Shared<Texture> MakeTexture(std::string name, std::string bytes);
    // The rectangle is in pixels from the lower left; one without a size stands for the whole texture.
    static Shared<Sprite> MakeSprite(const Shared<Texture>& texture, const Rect& rect, Vec2 pivot);

private:
    std::string _path;
};

}  // namespace Orvane::Halvery::LocalIO
