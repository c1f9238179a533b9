/*
 * Reads files beneath one content folder and turns faults in their text into errors that point at
 * a file and line. JSON, TSV rows and digests all build on Read. Each row carries its file and
 * line, so its accessors can still throw a precise SourceError long after the reading. Sources
 * keeps nothing but the folder's path.
 */
#include "content/builder/sources.h"

#include "base/files.h"
#include "base/strings.h"
#include "engine/archive/digest.h"

namespace Orvane::Content {
namespace {

namespace fs = std::filesystem;

int LineNamedIn(std::string_view message) {
    constexpr std::string_view Word = "line ";
    int line = 1;
    if (const size_t at = message.find(Word); at != std::string_view::npos)
        std::from_chars(message.data() + at + Word.size(), message.data() + message.size(), line);
    return line;
}

}  // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view message)
    : runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

SourceError::SourceError(std::string_view file, const std::exception& parserError)
    : SourceError(file, LineNamedIn(parserError.what()), Trim(parserError.what())) {}

const std::string& SourceRow::Text(size_t column) const {
    if (column >= cells.size()) Fail(fmt::format("column {} is missing", column));
    return cells[column];
}

int SourceRow::Int(size_t column) const {
    const auto value = TryParseInt(Text(column));
    if (!value) Fail(fmt::format("column {} is not an integer: \"{}\"", column, Text(column)));
    return *value;
}

void SourceRow::Fail(std::string_view message) const { throw SourceError(file, line, message); }

bool Sources::Has(const std::string& path) const { return fs::exists(_folder / path); }

// A folder that does not exist gives an empty list, not an error. Files whose names start with a
// dot are left out too.
std::vector<std::string> Sources::List(const std::string& folder, std::string_view extension) const {
    std::vector<std::string> paths;
    if (!Has(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(_folder / folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(extension) && name != "README.md" && !name.starts_with('.'))
            paths.push_back(entry.path().lexically_relative(_folder));
    }
    // The directory iterator promises no order, and the digest of a folder depends on it.
    std::ranges::sort(paths);
    return paths;
}

std::string Sources::Read(const std::string& path) const { return ReadFile(_folder / path); }

Json Sources::ReadJson(const std::string& path) const {
    const std::string text = Read(path);
    try {
        return Json::Parse(text);
    } catch (const std::exception& error) {
        throw SourceError(path, error);
    }
}

std::vector<SourceRow> Sources::Rows(const std::string& path) const {
    std::vector<SourceRow> rows;
    int line = 0;
    for (const std::string& text : Split(Read(path), '\n'))
        if (++line > 1 && !text.empty()) rows.push_back({path, line, Split(text, '\t')});
    return rows;
}

std::string Sources::Digest(const std::string& path) const {
    if (!fs::is_directory(_folder / path)) return ContentDigest(Read(path));
    std::string digests;
    // The path goes in beside the digest, so renaming a file changes the result as well. Files
    // that List leaves out do not count.
    for (const std::string& file : List(path)) digests += file + Digest(file);
    return ContentDigest(digests);
}

}  // namespace Orvane::Content
