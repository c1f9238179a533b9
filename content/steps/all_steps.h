// The steps of the sample content. The build lists them from the names of the files in this folder.
#pragma once

#include "content/builder/plan.h"

namespace Orvane::Content {

std::vector<Step> AllSteps();

}  // namespace Orvane::Content
