// Reading the content folder, with errors that name file and line.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace Orvane::Content {

// Reads "file:line: message", as a compiler's error does.
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, int line, std::string_view message);
    // Takes the line from a parser's message.
    SourceError(std::string_view file, const std::exception& parserError);
};

// One row of a TSV file, whose columns count from 0.
struct SourceRow {
    std::string file;
    int line = 0;
    std::vector<std::string> cells;

    const std::string& Text(size_t column) const;
    int Int(size_t column) const;
    [[noreturn]] void Fail(std::string_view message) const;
};

// Paths are relative to the content folder: "tables/m_chara.tsv".
class Sources {
public:
    explicit Sources(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Has(const std::string& path) const;
    // The files beneath a folder, at any depth, sorted; README.md files are left out.
    std::vector<std::string> List(const std::string& folder, std::string_view extension = {}) const;
    std::string Read(const std::string& path) const;
    Json ReadJson(const std::string& path) const;
    // Without the header and blank lines.
    std::vector<SourceRow> Rows(const std::string& path) const;
    // Changes whenever the file does, or any file beneath the folder. In the key of a recipe that runs code, the
    // digest of that code keeps the cache honest.
    std::string Digest(const std::string& path) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Orvane::Content
