/*
 * Picks the data and cache folders, creates them and checks that files can be made there before
 * giving out their absolute paths.
 */
#include "platform/storage/folders.h"

#include <unistd.h>

#include <cstdlib>

#include "base/errors.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;

fs::path Prepared(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Throw("cannot create the folder {}: {}", folder.string(), error.message());
    // create_directories reports no error for a folder that already exists, so one that is
    // read-only shows up only here.
    if (access(folder.c_str(), W_OK | X_OK) != 0) Throw("cannot write to the folder {}", folder.string());
    return fs::absolute(folder);
}

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// By the XDG rules, a relative path counts as unset.
fs::path XdgFolder(const char* variable, const char* beneathHome) {
    fs::path base = FromEnvironment(variable);
    // With HOME as /home/player and XDG_DATA_HOME unset, the data folder becomes
    // /home/player/.local/share/orvane. An unset HOME leaves a relative path, which the next line
    // refuses.
    if (!base.is_absolute()) base = FromEnvironment("HOME") / beneathHome;
    if (!base.is_absolute()) Throw("neither {} nor HOME names a folder", variable);
    return Prepared(base / "orvane");
}

}  // namespace

Folders Folders::Default() {
    return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache")};
}

Folders Folders::Under(const fs::path& folder) { return {Prepared(folder), Prepared(folder / "cache")}; }

}  // namespace Orvane::Platform
