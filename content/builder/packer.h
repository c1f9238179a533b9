// Carries out a plan: brings the packed tree up to date, with its manifests and file lists.
#pragma once

#include "content/builder/plan.h"

namespace Orvane::Content {

struct PackReport {
    int files = 0, written = 0, removed = 0;
    uintmax_t bytes = 0;
};

// Only files that an earlier pack put into `output` are ever removed. Several packs may share `cache` at once.
PackReport Pack(const Plan& plan, const std::filesystem::path& output, const std::filesystem::path& cache);

}  // namespace Orvane::Content
