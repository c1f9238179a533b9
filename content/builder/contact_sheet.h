// Many pictures on one page, to judge them side by side.
#pragma once

#include "content/builder/plan.h"

namespace Orvane::Content {

// A PNG of the planned pictures whose "bundle/asset" has a match for the regular expression.
std::string ContactSheet(const Plan& plan, const std::string& pattern, int columns, const std::filesystem::path& cache);

}  // namespace Orvane::Content
