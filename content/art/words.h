// Choosing a drawing by a word in a name, which lets the art follow the tables' rows.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

namespace Orvane::Content {

// The value of the first word that the name holds.
template <class T, size_t N>
T FirstNamedIn(std::string_view name, const std::pair<std::string_view, T> (&words)[N],
               std::type_identity_t<T> otherwise) {
    for (const auto& [word, value] : words)
        if (name.find(word) != std::string_view::npos) return value;
    return otherwise;
}

}  // namespace Orvane::Content
