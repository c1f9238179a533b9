/*
 * Turns the entries of a bundle into engine objects: each load finds an entry by name and kind,
 * reads its bytes and decodes them. Trees and scenes may also draw pictures from the dependencies;
 * the other loads look in this bundle alone. A missing entry gives an empty result, while
 * exceptions from decoding pass to the caller.
 */
#include "assets/bundles/loaded_asset_bundle.h"

#include "engine/animation/node_tree.h"
#include "engine/archive/manifest.h"
#include "engine/graphics/texture.h"

namespace Orvane::AssetBundles {
namespace {

// Drops folder and extension: "a/cg_1.png" becomes "cg_1".
std::string NameOf(const AssetInfo& asset) { return std::filesystem::path(asset.name).stem(); }

Shared<Sprite> SpriteIn(const Bundle& bundle, const std::string& name) {
    const auto info = bundle.Find(name, AssetKind::Picture);
    if (!info) return nullptr;
    const auto texture = Texture::Decode(bundle.Read(*info));
    texture->name = NameOf(*info);
    const auto sprite = Sprite::Of(texture, texture->name, info->density);
    sprite->border = info->border;
    return sprite;
}

// Finds a picture in the first bundle that has it, and keeps it for further copies of the tree.
SpriteSource SpritesIn(std::vector<Bundle> bundles) {
    // Shared, so that copies of the returned function fill one map.
    const auto known = MakeShared<std::map<std::string, Shared<Sprite>>>();
    return [bundles = std::move(bundles), known](const std::string& name) {
        // A name found nowhere leaves an empty entry, so the next request for it searches the
        // bundles again.
        Shared<Sprite>& sprite = (*known)[name];
        for (const Bundle& bundle : bundles)
            if (!sprite) sprite = SpriteIn(bundle, name);
        return sprite;
    };
}

}  // namespace

Template LoadedAssetBundle::TemplateOf(const AssetInfo& tree) const {
    // This bundle comes first, so its picture wins over one of the same name in a dependency. The
    // sprite source keeps these copies for later lookups.
    std::vector<Bundle> bundles{_bundle};
    bundles.insert(bundles.end(), _dependencies.begin(), _dependencies.end());
    return NodeTree::Load(Json::Parse(_bundle.Read(tree)), SpritesIn(std::move(bundles)));
}

std::optional<Template> LoadedAssetBundle::LoadScene(const std::string& name) const {
    const auto info = _bundle.Find(name, AssetKind::Scene);
    return info ? std::optional(TemplateOf(*info)) : std::nullopt;
}

template <>
Shared<TemplateAsset> LoadedAssetBundle::Load(const std::string& name) const {
    auto info = _bundle.Find(name, AssetKind::NodeTree);
    // Tried second: a node tree wins over a sprite animation of the same name.
    if (!info) info = _bundle.Find(name, AssetKind::SpriteAnimation);
    return info ? MakeShared<TemplateAsset>(NameOf(*info), TemplateOf(*info)) : nullptr;
}

template <>
Shared<Sprite> LoadedAssetBundle::Load(const std::string& name) const {
    return SpriteIn(_bundle, name);
}

template <>
Shared<Texture> LoadedAssetBundle::Load(const std::string& name) const {
    // Goes through the sprite, so the texture carries the same name; each call decodes the picture
    // anew.
    const auto sprite = Load<Sprite>(name);
    return sprite ? sprite->texture : nullptr;
}

template <>
Shared<TextAsset> LoadedAssetBundle::Load(const std::string& name) const {
    const auto info = _bundle.Find(name, AssetKind::Text);
    return info ? MakeShared<TextAsset>(_bundle.Read(*info)) : nullptr;
}

template <>
Shared<AssetBundleManifest> LoadedAssetBundle::Load(const std::string& name) const {
    const auto info = _bundle.Find(name, AssetKind::Manifest);
    return info ? MakeShared<AssetBundleManifest>(AssetBundleManifest::Parse(_bundle.Read(*info))) : nullptr;
}

}  // namespace Orvane::AssetBundles
