// Whole-file reading and writing. Bytes travel as std::string throughout the project.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

std::optional<std::string> TryReadFile(const std::filesystem::path& path);
// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Creates the folders, writes aside and renames, so a kill leaves the old file or the new one. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes,
               std::filesystem::perms permissions = static_cast<std::filesystem::perms>(0644));

// Whether a name from outside stays beneath the folder it is joined to: not empty, not absolute, no "..".
bool IsSafeRelativePath(std::string_view path);

// The tree that orvane-content packs by default, which orvane-server serves and the client reads its built-in pictures
// from: build/<preset>/packed, beside the folder of the running program.
std::filesystem::path PackedContentFolder();

// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Orvane
