/*
 * Builds the paths of bundles and manifests from a category's word. A manifest has the name of the
 * folder that holds it, so its path is a bundle path with that name.
 */
#include "content/builder/tree.h"

#include "base/strings.h"

namespace Orvane::Content {
namespace {

std::string_view Word(Category category) { return CategoryWords.at(static_cast<size_t>(category)); }

std::string ManifestName(Category category) { return fmt::format("{}Android", Word(category)); }

}  // namespace

std::string ManifestPath(Category category) { return BundlePath(category, ManifestName(category)); }

std::string BundlePath(Category category, std::string_view bundle) {
    // Sd alone departs from the lower-case word: its files lie in "chara_sd/SdAndroid".
    const std::string folder = category == Category::Sd ? "chara_sd" : ToLower(Word(category));
    return fmt::format("{}assetbundles/550/{}/{}/{}", ResourcesFolder, folder, ManifestName(category), bundle);
}

}  // namespace Orvane::Content
