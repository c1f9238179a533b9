/*
 * Collects what a pack should contain, as recipes that can make bytes later. Each recipe has a key
 * known beforehand, which lets the packer tell what is outdated and lets slow results be reused
 * from the cache folder. The Add methods turn names into output paths and bundle names and store
 * the entries. MakePlan runs the steps in parallel, each on a plan of its own, and merges these
 * afterwards.
 */
#include "content/builder/plan.h"

#include "base/files.h"
#include "content/builder/parallel.h"
#include "content/builder/render.h"
#include "content/builder/tree.h"
#include "engine/archive/digest.h"

namespace Orvane::Content {
namespace {

// Raise it when render.cpp makes other files of the same SVG.
constexpr int RendererVersion = 3;
constexpr const char* BundleExtension = ".bundle";

// Leaves moved-from elements behind in the source, which Merge discards.
template <class T>
void Append(std::vector<T>& to, std::vector<T>& from) {
    std::ranges::move(from, std::back_inserter(to));
}

}  // namespace

// The digest must be taken before the bytes are moved into the function. Members are initialised
// in the order of their declaration, so _key has to be declared ahead of _make.
Recipe::Recipe(std::string bytes) : _key(ContentDigest(bytes)), _make([bytes = std::move(bytes)] { return bytes; }) {}

// The inputs must name everything that affects the result, or Make would return an outdated file
// from the cache. The prefix keeps this key apart from that of a recipe whose plain bytes equal
// the inputs.
Recipe::Recipe(std::string_view inputs, std::function<std::string()> make)
    : _key(ContentDigest("made of " + ContentDigest(inputs))), _make(std::move(make)), _isSlow(true) {}

std::string Recipe::Make(const std::filesystem::path& cache) const {
    // Ready bytes gain nothing from a copy on disk.
    if (!_isSlow) return _make();
    // The first two characters of the key name a subfolder, which spreads the files out.
    const auto path = cache / _key.substr(0, 2) / _key;
    if (auto cached = TryReadFile(path)) return std::move(*cached);
    std::string bytes = _make();
    WriteFile(path, bytes);
    return bytes;
}

Recipe Rendered(std::string svg, const PictureOptions& options) {
    // Formatted before the SVG is moved into the function below. The border is left out because it
    // does not change the drawing, though it is part of the bundle's key; the source path serves
    // error messages alone.
    const std::string inputs = fmt::format("svg {} {} {} {}", RendererVersion, options.density, options.opaque, svg);
    return {inputs, [svg = std::move(svg), options] {
                try {
                    const Pixels pixels = RenderSvg(svg, options.density);
                    return options.opaque ? EncodeJpeg(pixels) : EncodeSmallPng(pixels);
                } catch (const std::exception& error) {
                    // Without a source the error goes on as it is, and the packer puts the
                    // output's path in front.
                    if (options.source.empty()) throw;
                    throw SourceError(options.source, error);
                }
            }};
}

Asset PictureAsset(std::string name, std::string svg, const PictureOptions& options) {
    return {{std::move(name), AssetKind::Picture, options.density, options.border}, Rendered(std::move(svg), options)};
}

Asset TextAsset(std::string name, std::string text) { return {{std::move(name), AssetKind::Text}, std::move(text)}; }

Asset JsonAsset(std::string name, AssetKind kind, const Json& json) { return {{std::move(name), kind}, json.Dump()}; }

void Plan::AddFile(const std::string& path, Recipe recipe, FileList list) {
    _files.push_back({ResourcesFolder + path, list, std::move(recipe)});
}

void Plan::AddDerivedFile(const std::string& path, Deriver derive, FileList list) {
    _files.push_back({ResourcesFolder + path, list, std::move(derive)});
}

void Plan::AddTable(const std::string& name, std::string text) {
    AddFile("master/" + name, std::move(text), FileList::InitialDownload);
}

void Plan::AddPage(const std::string& path, Recipe recipe) {
    _files.push_back({PagesFolder + path, FileList::None, std::move(recipe)});
}

// Drawn at two pixels per unit, and on no download list.
void Plan::AddBuiltInPicture(const std::string& name, std::string svg, bool isOpaque) {
    _files.push_back(
        {BuiltInFolder + name + ".png", FileList::None, Rendered(std::move(svg), {.density = 2, .opaque = isOpaque})});
}

void Plan::AddAsset(Category category, const std::string& bundle, Asset asset) {
    AddAsset(category, BareName{bundle + BundleExtension}, std::move(asset));
}

// Takes the bundle name as it stands, while the string overload adds the extension. The first use
// of a name creates its bundle, and later calls add to it.
void Plan::AddAsset(Category category, const BareName& bundle, Asset asset) {
    _bundles[{category, bundle.name}].assets.push_back(std::move(asset));
}

// The name "icons/gold" gives an asset "gold.png" in the bundle "icons/gold.bundle". Without a
// slash, the whole name is used for both.
void Plan::AddPicture(Category category, const std::string& name, std::string svg, const PictureOptions& options) {
    AddAsset(category, name, PictureAsset(name.substr(name.rfind('/') + 1) + ".png", std::move(svg), options));
}

void Plan::AddDependency(Category category, const std::string& bundle, const std::string& dependency) {
    AddDependency(category, BareName{bundle + BundleExtension}, dependency);
}

// The dependency gets the extension even when the bundle's own name is bare. If no step adds an
// asset to the bundle, it is still created, empty.
void Plan::AddDependency(Category category, const BareName& bundle, const std::string& dependency) {
    _bundles[{category, bundle.name}].dependencies.push_back(dependency + BundleExtension);
}

// Bundles that both plans fill are joined, with this plan's assets first. Files declared twice are
// kept here and refused by the packer.
void Plan::Merge(Plan other) {
    Append(_files, other._files);
    for (auto& [id, bundle] : other._bundles) {
        Append(_bundles[id].assets, bundle.assets);
        Append(_bundles[id].dependencies, bundle.dependencies);
    }
}

Plan MakePlan(const Sources& sources, const std::vector<Step>& steps) {
    std::vector<Plan> parts(steps.size());
    // Each step fills its own part, so steps need no locks for the plan, but they share the
    // sources.
    ForEachInParallel(steps.size(), [&](size_t index) { steps[index](sources, parts[index]); });
    Plan plan;
    // Merging in the order of the steps, not of their finishing, keeps the order of assets in a
    // bundle steady, and with it the bundle's key.
    for (Plan& part : parts) plan.Merge(std::move(part));
    return plan;
}

}  // namespace Orvane::Content
