/*
 * Turns source files into plan entries by their folder and extension. AddLooseFiles goes through
 * the top folders in turn; AssetFrom builds the assets of bundles, while PlainFile builds a name
 * and a recipe for raw files and pages. Both turn an SVG into a rendered picture whose options
 * come from data- attributes on its root element. A file that breaks the rules stops the step with
 * a SourceError that names its path.
 */
#include "content/builder/loose_files.h"

#include "base/strings.h"

namespace Orvane::Content {
namespace {

constexpr std::string_view SvgExtension = ".svg";
// The first that matches counts.
constexpr std::pair<std::string_view, AssetKind> JsonKinds[]{
    {".scene.json", AssetKind::Scene}, {".anim.json", AssetKind::SpriteAnimation}, {".json", AssetKind::NodeTree}};

// The name must already be known to end with the suffix: nothing here compares them, and a shorter
// name would make the subtraction wrap.
std::string Without(std::string_view suffix, const std::string& name) {
    return name.substr(0, name.size() - suffix.size());
}

// Gives "a/b.txt" for "raw/a/b.txt". Without a slash, npos + 1 is 0 and the whole path comes back.
std::string BelowTopFolder(const std::string& path) { return path.substr(path.find('/') + 1); }

// The numbers in an attribute of the root element; none without the attribute.
std::vector<float> RootNumbers(const std::string& path, std::string_view svg, const std::string& attribute,
                               size_t count) {
    // Stops where the root's opening tag closes, so an attribute of the same name on an inner
    // element is not picked up. The text before the tag stays in, which lets the error below count
    // lines from the top of the file.
    const std::string_view head = svg.substr(0, svg.find('>', svg.find("<svg")));
    const std::string opening = attribute + "=\"";
    const size_t at = head.find(opening);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = head.substr(at + opening.size());
    const auto words = Split(rest.substr(0, rest.find('"')), ' ');
    std::vector<float> numbers;
    for (const std::string& word : words)
        if (const auto number = TryParseFloat(word)) numbers.push_back(*number);
    // Both counts matter: "1 x 2 3 4" holds four numbers but five words, and is refused where four
    // are wanted.
    if (words.size() != count || numbers.size() != count) {
        const int line = 1 + static_cast<int>(std::ranges::count(head.substr(0, at), '\n'));
        throw SourceError(path, line, fmt::format("{} takes {} number(s)", attribute, count));
    }
    return numbers;
}

PictureOptions OptionsIn(const std::string& path, std::string_view svg, PictureOptions options) {
    options.source = path;
    if (const auto n = RootNumbers(path, svg, "data-density", 1); !n.empty()) options.density = n[0];
    if (const auto n = RootNumbers(path, svg, "data-opaque", 1); !n.empty()) options.opaque = n[0] != 0;
    if (const auto n = RootNumbers(path, svg, "data-border", 4); !n.empty()) options.border = {n[0], n[1], n[2], n[3]};
    return options;
}

Asset AssetFrom(const Sources& sources, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename();
    if (name.ends_with(SvgExtension)) {
        const std::string svg = sources.Read(path);
        return PictureAsset(Without(SvgExtension, name) + ".png", svg, OptionsIn(path, svg, {}));
    }
    if (name.ends_with(".txt")) return TextAsset(name, sources.Read(path));
    // "menu.scene.json" becomes a Scene named "menu.json". Were ".json" tried first, it would be a
    // NodeTree named "menu.scene.json".
    for (const auto& [suffix, kind] : JsonKinds)
        if (name.ends_with(suffix)) return JsonAsset(Without(suffix, name) + ".json", kind, sources.ReadJson(path));
    throw SourceError(path, 1, "an asset is a .svg, .txt or .json file");
}

void AddBundledFile(const Sources& sources, const std::string& path, Plan& plan) {
    const std::string inBundles = BelowTopFolder(path);
    // The position of the word is cast to a Category below, so CategoryWords must keep the order
    // of the enum.
    const auto word = std::ranges::find(CategoryWords, inBundles.substr(0, inBundles.find('/')));
    if (word == CategoryWords.end())
        throw SourceError(path, 1, fmt::format("the category is none of {}", fmt::join(CategoryWords, ", ")));
    const std::string inCategory = BelowTopFolder(inBundles);
    // A file without a folder is a bundle of its own.
    const size_t end = inCategory.find('/') == std::string::npos ? inCategory.find('.') : inCategory.rfind('/');
    // Below its category, "shop/icons/a.svg" goes into the bundle "shop/icons", and
    // "menu.scene.json" into "menu", cut at the first dot.
    plan.AddAsset(static_cast<Category>(word - CategoryWords.begin()), inCategory.substr(0, end),
                  AssetFrom(sources, path));
}

// A plain file has nowhere to state a density, so a picture gets one pixel per unit unless it asks for more.
std::pair<std::string, Recipe> PlainFile(const Sources& sources, const std::string& path) {
    const std::string name = BelowTopFolder(path), bytes = sources.Read(path);
    if (!name.ends_with(SvgExtension)) return {name, bytes};
    return {Without(SvgExtension, name) + ".png", Rendered(bytes, OptionsIn(path, bytes, {.density = 1}))};
}

}  // namespace

void AddLooseFiles(const Sources& sources, Plan& plan) {
    for (const std::string& path : sources.List("tables", ".tsv"))
        plan.AddTable(BelowTopFolder(path), sources.Read(path));
    for (const std::string& path : sources.List("bundles")) AddBundledFile(sources, path, plan);
    for (const std::string& path : sources.List("raw")) {
        auto [name, recipe] = PlainFile(sources, path);
        plan.AddFile(name, std::move(recipe), FileList::InitialDownload);
    }
    for (const std::string& path : sources.List("built_in", ".svg"))
        plan.AddBuiltInPicture(Without(SvgExtension, BelowTopFolder(path)), sources.Read(path));
    // Pages go through the same conversion as raw files, but AddPage puts them on no download
    // list.
    for (const std::string& path : sources.List("pages")) {
        auto [name, recipe] = PlainFile(sources, path);
        plan.AddPage(name, std::move(recipe));
    }
}

}  // namespace Orvane::Content
