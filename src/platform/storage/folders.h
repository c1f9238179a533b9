// Where a client keeps its files: `data` for what must last, `cache` for what it can fetch again.
#pragma once

#include <filesystem>

namespace Orvane::Platform {

// Both functions create the folders and give absolute paths, or throw one line that says why they cannot.
struct Folders {
    std::filesystem::path data, cache;

    // The user's XDG folders.
    static Folders Default();
    // Everything beneath this one folder.
    static Folders Under(const std::filesystem::path& folder);
};

}  // namespace Orvane::Platform
