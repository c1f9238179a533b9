// A bundle in memory, and how its bytes become assets.
#pragma once

#include <any>
#include <map>

#include "engine/archive/bundle.h"
#include "engine/core/callback.h"
#include "engine/core/node.h"

namespace Orvane {
class AssetBundleManifest;
class Texture;
struct Sprite;
}  // namespace Orvane

namespace Orvane::AssetBundles {

struct TextAsset {
    std::string text;
};

// A node tree or a sprite animation: `parent.Instantiate(asset->name, asset->build)`.
struct TemplateAsset {
    std::string name;
    Template build;
};

// What was taken out stays valid when the bundle is released.
class LoadedAssetBundle : public std::enable_shared_from_this<LoadedAssetBundle> {
public:
    explicit LoadedAssetBundle(Bundle bundle) : _bundle(std::move(bundle)) {}

    // Empty when the bundle has no such asset of that type; a malformed one throws. The types are those below.
    template <class T>
    Shared<T> Load(const std::string& name) const = delete;
    std::optional<Template> LoadScene(const std::string& name) const;

    // Where node trees and animations look for the pictures that their own bundle lacks.
    void SetDependencies(std::vector<Bundle> dependencies) { _dependencies = std::move(dependencies); }
    const Bundle& Contents() const { return _bundle; }

    int referencedCount = 1;
    // After the manager has let go of the bundle.
    Event<> unload;

private:
    Template TemplateOf(const AssetInfo& tree) const;

    Bundle _bundle;
    std::vector<Bundle> _dependencies;
};

template <>
Shared<Sprite> LoadedAssetBundle::Load(const std::string& name) const;
template <>
Shared<Texture> LoadedAssetBundle::Load(const std::string& name) const;
template <>
Shared<TextAsset> LoadedAssetBundle::Load(const std::string& name) const;
template <>
Shared<TemplateAsset> LoadedAssetBundle::Load(const std::string& name) const;
template <>
Shared<AssetBundleManifest> LoadedAssetBundle::Load(const std::string& name) const;

// Takes an asset of one type out of a bundle, as a Shared of that type.
using AssetType = std::any (*)(const LoadedAssetBundle&, const std::string& name);

template <class T>
inline constexpr AssetType TypeOf =
    [](const LoadedAssetBundle& bundle, const std::string& name) -> std::any { return bundle.Load<T>(name); };

}  // namespace Orvane::AssetBundles
