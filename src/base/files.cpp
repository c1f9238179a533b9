/*
 * Reads and writes whole files, checks relative paths and manages temporary folders. TryReadFile
 * reports failure as an empty optional, and ReadFile builds on it to throw instead. WriteFile
 * fills a temporary file and renames it over the target as its last step.
 */
#include "base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "base/errors.h"
#include "base/strings.h"

namespace Orvane {

namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken fails here; an empty file succeeds and gives an
    // empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::string ReadFile(const fs::path& path) {
    auto bytes = TryReadFile(path);
    if (!bytes) Throw("cannot read {}", path.string());
    return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes, fs::perms permissions) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Beside the target, because rename cannot cross file systems.
    std::string aside = path.string() + ".XXXXXX";
    const int file = mkstemp(aside.data());
    // mkstemp opens the file to its owner alone, so the permissions are set explicitly; fchmod is
    // not subject to the umask.
    bool isGood = file >= 0 && fchmod(file, static_cast<mode_t>(permissions)) == 0;
    while (isGood && !bytes.empty()) {
        // A call may take only part of the bytes, and the loop then writes the rest. An
        // interrupted call is repeated with nothing removed.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) bytes.remove_prefix(written);
        isGood = written >= 0 || errno == EINTR;
    }
    if (file >= 0 && close(file) != 0) isGood = false;
    if (isGood && rename(aside.c_str(), path.c_str()) == 0) return;

    // Taken before unlink, which may change errno.
    const std::string reason = std::generic_category().message(errno);
    if (file >= 0) unlink(aside.c_str());
    Throw("cannot write {}: {}", path.string(), reason);
}

// Only whole parts count, with backslashes read as slashes: a..b passes, while a/../b does not. A
// NUL is refused because C path functions would stop at it.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    return std::ranges::count(Split(ReplaceAll(path, "\\", "/"), '/'), "..") == 0;
}

// The link, not the file: a program that a rebuild replaced while it runs still finds its folder.
fs::path PackedContentFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "packed"; }

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "orvane-XXXXXX";
    if (!mkdtemp(name.data())) Throw("cannot create {}", name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Receives the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Orvane
