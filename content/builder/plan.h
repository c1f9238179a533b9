// What a step works with: it reads sources and declares outputs. Declaring is cheap; the packer does the slow work,
// on all cores, and only for what changed. See docs/content.md.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/builder/sources.h"
#include "engine/archive/bundle.h"

namespace Orvane::Content {

enum class Category { Adv, Banner, Bg, Cg, Chara, Item, Manga, Room, Sd };
// In the order of Category.
inline constexpr std::array<std::string_view, 9> CategoryWords{"Adv",  "Banner", "Bg",   "Cg", "Chara",
                                                               "Item", "Manga",  "Room", "Sd"};

// The list that makes the client download a file ahead of need.
enum class FileList { None, PreDownload, InitialDownload, Movie };

// How to get some bytes.
class Recipe {
public:
    // Bytes that are at hand.
    Recipe(std::string bytes);
    // Slow work, whose result is cached: `inputs` must hold everything that the result depends on. `make` runs later,
    // on any thread, so it captures by value.
    Recipe(std::string_view inputs, std::function<std::string()> make);

    const std::string& Key() const { return _key; }
    // Through the cache in this folder.
    std::string Make(const std::filesystem::path& cache) const;

private:
    std::string _key;
    std::function<std::string()> _make;
    bool _isSlow = false;
};

struct PictureOptions {
    // Pixels per canvas unit.
    float density = 1.5f;
    // Stored as JPEG, whatever the asset is called.
    bool opaque = false;
    Insets border;
    // The source file to blame for malformed SVG.
    std::string source;
};

// The SVG text as a PNG or JPEG file.
Recipe Rendered(std::string svg, const PictureOptions& options = {});

struct Asset {
    AssetInfo info;
    Recipe recipe;
};

Asset PictureAsset(std::string name, std::string svg, const PictureOptions& options = {});
Asset TextAsset(std::string name, std::string text);
Asset JsonAsset(std::string name, AssetKind kind, const Json& json);

class Plan {
public:
    // The content hash of a file or bundle, by its path on the resource server.
    using HashOf = std::function<std::string(const std::string& path)>;
    using Deriver = std::function<std::string(const HashOf&)>;

    struct PlannedFile {
        // From the root of the packed tree.
        std::string path;
        FileList list = FileList::None;
        std::variant<Recipe, Deriver> contents;
    };
    struct PlannedBundle {
        std::vector<Asset> assets;
        std::vector<std::string> dependencies;
    };
    // The name of a bundle that the game asks for without an extension.
    struct BareName {
        std::string name;
    };
    using BundleId = std::pair<Category, std::string>;

    // A file of the resource server: "audio/BGM/x.acb".
    void AddFile(const std::string& path, Recipe recipe, FileList list = FileList::None);
    // The same, for a file that quotes the hashes of others; it is made after those that AddFile declares.
    void AddDerivedFile(const std::string& path, Deriver derive, FileList list = FileList::None);
    // A master table: "m_chara.tsv".
    void AddTable(const std::string& name, std::string text);
    // A file of the HTML server: "news/news_top.html".
    void AddPage(const std::string& path, Recipe recipe);
    // A picture that the client reads straight from the disk, with BuiltIn::Picture(name).
    void AddBuiltInPicture(const std::string& name, std::string svg, bool isOpaque = false);
    // To the bundle `bundle` + ".bundle". Several steps may fill one bundle.
    void AddAsset(Category category, const std::string& bundle, Asset asset);
    void AddAsset(Category category, const BareName& bundle, Asset asset);
    // The usual case: `name` + ".png", alone in `name` + ".bundle".
    void AddPicture(Category category, const std::string& name, std::string svg, const PictureOptions& options = {});
    void AddDependency(Category category, const std::string& bundle, const std::string& dependency);
    void AddDependency(Category category, const BareName& bundle, const std::string& dependency);

    void Merge(Plan other);
    const std::vector<PlannedFile>& Files() const { return _files; }
    const std::map<BundleId, PlannedBundle>& Bundles() const { return _bundles; }

private:
    std::vector<PlannedFile> _files;
    std::map<BundleId, PlannedBundle> _bundles;
};

using Step = void (*)(const Sources&, Plan&);
// Runs the steps side by side.
Plan MakePlan(const Sources& sources, const std::vector<Step>& steps);

}  // namespace Orvane::Content
