// An asset bundle: an archive of named assets. It hands out bytes and their description; making textures or nodes
// of them is the caller's business.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/archive/archive.h"

namespace Orvane {

// A picture is a PNG or JPEG file, a text is UTF-8, and the others are JSON.
enum class AssetKind { Picture, Text, NodeTree, Scene, SpriteAnimation, Manifest };

struct AssetInfo {
    // With its extension: "base.png".
    std::string name;
    AssetKind kind = AssetKind::Text;
    // Of a picture: pixels per canvas unit, and the nine-slice border in canvas units.
    float density = 1;
    Insets border;

    bool operator==(const AssetInfo&) const = default;
};

// Corrupt input throws. Copies share the bytes, and any thread may read.
class Bundle {
public:
    static Bundle FromBytes(std::string bytes);
    static Bundle FromFile(const std::filesystem::path& path);

    const std::vector<AssetInfo>& Assets() const { return _assets; }
    // The name's case does not matter, and its extension may be left out.
    std::optional<AssetInfo> Find(std::string_view name, std::optional<AssetKind> kind = {}) const;
    std::string Read(const AssetInfo& asset) const { return _archive.Read(asset.name); }
    // Throws when there is no such asset.
    std::string Read(std::string_view name) const;

private:
    explicit Bundle(Archive archive);

    Archive _archive;
    std::vector<AssetInfo> _assets;
};

class BundleWriter {
public:
    // Throws when the name is taken.
    BundleWriter& Add(AssetInfo asset, std::string bytes);
    std::string Finish() const;

private:
    ArchiveWriter _archive;
    std::map<std::string, AssetInfo> _assets;
};

}  // namespace Orvane
