// The step for files that need no code: those beneath tables/, bundles/, raw/ and pages/. See docs/content.md.
#pragma once

#include "content/builder/plan.h"

namespace Orvane::Content {

void AddLooseFiles(const Sources& sources, Plan& plan);

}  // namespace Orvane::Content
