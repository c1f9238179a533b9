// Writing the text of a generated master table.
#pragma once

#include <fmt/ranges.h>

#include <string>
#include <string_view>

#include "base/strings.h"

namespace Orvane::Content {

class TableText {
public:
    // The column names, parted by spaces.
    explicit TableText(std::string_view header) : _text(ReplaceAll(header, " ", "\t") + '\n') {}

    template <class... Values>
    void Add(const Values&... cells) {
        ((_text += fmt::format("{}\t", cells)), ...);
        _text.back() = '\n';
    }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// Each element as a cell of its own.
template <class Range>
std::string Cells(const Range& range) {
    return fmt::format("{}", fmt::join(range, "\t"));
}

}  // namespace Orvane::Content
