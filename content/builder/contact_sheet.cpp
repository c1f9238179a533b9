/*
 * Draws the planned pictures that match a pattern as one grid and returns it as PNG bytes. Matches
 * are gathered in the order of the plan's bundles, their files are made in parallel through the
 * recipe cache, and each goes into a nested SVG cell as a data URI. The joined cells are then
 * rendered as one outer SVG.
 */
#include "content/builder/contact_sheet.h"

#include <regex>

#include "base/errors.h"
#include "content/builder/parallel.h"
#include "content/builder/render.h"

namespace Orvane::Content {
namespace {

constexpr int SheetWidth = 1920, SheetHeight = 1200, Gap = 4, CaptionHeight = 14;

}  // namespace

std::string ContactSheet(const Plan& plan, const std::string& pattern, int columns,
                         const std::filesystem::path& cache) {
    const std::regex wanted(pattern);
    std::vector<std::pair<std::string, const Asset*>> pictures;
    // A bundle with a single asset is captioned with its bundle name, any other with the asset's
    // name.
    for (const auto& [id, bundle] : plan.Bundles())
        for (const Asset& asset : bundle.assets)
            if (asset.info.kind == AssetKind::Picture && std::regex_search(id.second + "/" + asset.info.name, wanted))
                pictures.emplace_back(bundle.assets.size() == 1 ? id.second : asset.info.name, &asset);
    if (pictures.empty()) Throw("No picture matches \"{}\"", pattern);

    const int count = static_cast<int>(pictures.size());
    // Below 1 the grid becomes about square: 10 pictures give 4 columns and 3 rows, so cells 480
    // wide and 400 high.
    if (columns < 1) columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const int width = SheetWidth / columns, height = std::clamp(SheetHeight / rows, width / 2, 2 * width);
    std::vector<std::string> cells(pictures.size());
    // Each job fills its own element of a vector that already has its full size, so no lock is
    // needed.
    ForEachInParallel(cells.size(), [&](size_t index) {
        const auto& [caption, asset] = pictures[index];
        cells[index] = fmt::format(
            R"svg(<svg x="{}" y="{}" width="{}" height="{}"><image href="{}" y="{}" width="100%" height="{}"/><text y="11">{}</text></svg>)svg",
            index % columns * width, index / columns * height, width - Gap, height, DataUri(asset->recipe.Make(cache)),
            CaptionHeight, height - CaptionHeight - Gap, caption);
    });
    return EncodePng(RenderSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="11">)"
            R"(<rect width="100%" height="100%" fill="#c9d6e6"/>{}</svg>)",
            SheetWidth, rows * height, fmt::join(cells, "")),
        1));
}

}  // namespace Orvane::Content
