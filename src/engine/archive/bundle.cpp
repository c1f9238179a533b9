/*
 * Translates between an archive's JSON index and a list of described assets. Opening a bundle
 * parses every description and checks that its entry is present, while the contents are read only
 * on request. The writer collects bytes and descriptions side by side and puts the descriptions
 * into the index when it finishes.
 */
#include "engine/archive/bundle.h"

#include <array>

#include "base/errors.h"
#include "base/strings.h"

namespace Orvane {
namespace {

// In the order of AssetKind.
constexpr std::array<std::string_view, 6> KindNames{"picture",         "text",    "nodeTree", "scene",
                                                    "spriteAnimation", "manifest"};

// The position in KindNames is the value of the enum, so a new kind must take the same place in
// both.
AssetKind ParseKind(const std::string& name) {
    const auto found = std::ranges::find(KindNames, name);
    if (found == KindNames.end()) Throw("Unknown kind of asset \"{}\"", name);
    return static_cast<AssetKind>(found - KindNames.begin());
}

AssetInfo ParseAsset(const Json& json) {
    AssetInfo asset{json.At("name").AsString(), ParseKind(json.At("kind").AsString())};
    if (asset.kind != AssetKind::Picture) return asset;
    asset.density = json.At("density").AsFloat();
    // Zero, infinity and NaN are not normal numbers, so only a positive, finite density passes.
    if (!std::isnormal(asset.density) || asset.density < 0) Throw("The picture \"{}\" has no density", asset.name);
    const Json::Array& border = json.At("border").AsArray();
    // A border with fewer than four numbers throws here.
    asset.border = {border.at(0).AsFloat(), border.at(1).AsFloat(), border.at(2).AsFloat(), border.at(3).AsFloat()};
    return asset;
}

Json ToJson(const AssetInfo& asset) {
    Json json =
        Json::Object{{"name", asset.name}, {"kind", std::string(KindNames.at(static_cast<size_t>(asset.kind)))}};
    if (asset.kind != AssetKind::Picture) return json;
    const Insets& border = asset.border;
    json.Set("density", asset.density);
    json.Set("border", Json::Array{border.left, border.top, border.right, border.bottom});
    return json;
}

}  // namespace

Bundle::Bundle(Archive archive) : _archive(std::move(archive)) {
    for (const Json& json : _archive.Index().At("assets").AsArray()) {
        const AssetInfo& asset = _assets.emplace_back(ParseAsset(json));
        // Found on opening, a missing entry cannot surprise a later Read.
        if (!_archive.Has(asset.name)) Throw("The bundle lists \"{}\" but does not hold it", asset.name);
    }
}

Bundle Bundle::FromBytes(std::string bytes) { return Bundle(Archive::FromBytes(std::move(bytes))); }

Bundle Bundle::FromFile(const std::filesystem::path& path) { return Bundle(Archive::FromFile(path)); }

std::optional<AssetInfo> Bundle::Find(std::string_view name, std::optional<AssetKind> kind) const {
    const std::string wanted = ToLower(name);
    std::optional<AssetInfo> withoutExtension;
    for (const AssetInfo& asset : _assets) {
        if (kind && asset.kind != *kind) continue;
        const std::string candidate = ToLower(asset.name);
        if (candidate == wanted) return asset;
        // An exact name wins wherever it stands in the list; otherwise the first match without its
        // extension does. With "base.png" listed before "base.txt", "base" gives the picture,
        // unless the kind asks for the text. Only the part after the last dot is cut.
        if (!withoutExtension && candidate.substr(0, candidate.rfind('.')) == wanted) withoutExtension = asset;
    }
    return withoutExtension;
}

std::string Bundle::Read(std::string_view name) const {
    const auto asset = Find(name);
    if (!asset) Throw("The bundle has no asset \"{}\"", name);
    return Read(*asset);
}

BundleWriter& BundleWriter::Add(AssetInfo asset, std::string bytes) {
    using enum ArchiveWriter::Packing;
    // The archive refuses a taken name by throwing, so it goes first and the description already
    // held under that name stays as it was.
    _archive.Add(asset.name, std::move(bytes), asset.kind == AssetKind::Picture ? Store : Deflate);
    _assets[asset.name] = asset;
    return *this;
}

std::string BundleWriter::Finish() const {
    Json::Array assets;
    // The map is sorted by name, so the order of the Add calls does not show in the index.
    for (const auto& [name, asset] : _assets) assets.push_back(ToJson(asset));
    return _archive.Finish(Json::Object{{"assets", std::move(assets)}});
}

}  // namespace Orvane
