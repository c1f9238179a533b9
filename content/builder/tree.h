// Where things lie in the packed tree.
#pragma once

#include "content/builder/plan.h"

namespace Orvane::Content {

inline constexpr const char* ResourcesFolder = "resources/";
inline constexpr const char* PagesFolder = "pages/";
inline constexpr const char* BuiltInFolder = "built_in/";

// "resources/assetbundles/550/bg/BgAndroid/BgAndroid"
std::string ManifestPath(Category category);
// "resources/assetbundles/550/bg/BgAndroid/" + bundle
std::string BundlePath(Category category, std::string_view bundle);

}  // namespace Orvane::Content
