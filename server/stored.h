// STORED(type, name) declares a field of a struct that is kept in the database, and lists it for the serializer in the
// same line, so that no field can be forgotten. A third argument is its preset, which a row from before the field gets.
#pragma once

#include <map>
#include <utility>

#include "api/records/json_model.h"

#define STORED(Type, name, ...)                                                             \
    template <class Self, class Visitor>                                                    \
    static void VisitLine(Line<__LINE__ - FirstLine>, Self& self, const Visitor& visitor) { \
        visitor(#name, self.name);                                                          \
    }                                                                                       \
    Type name { __VA_ARGS__ }

// Opens a struct of STORED fields.
#define STORED_STRUCT()                              \
    static constexpr int FirstLine = __LINE__;       \
    template <class Visitor>                         \
    void VisitFields(const Visitor& visitor) {       \
        VisitLines(*this, visitor);                  \
    }                                                \
    template <class Visitor>                         \
    void VisitFields(const Visitor& visitor) const { \
        VisitLines(*this, visitor);                  \
    }

namespace Orvane::Server {

template <class T>
using ById = std::map<int, T>;

constexpr int MaxStoredLines = 250;

// A line of a stored struct, counted from its opening.
template <int number>
    requires(number < MaxStoredLines)
struct Line {};

template <class Self, class Visitor>
void VisitLines(Self& self, const Visitor& visitor) {
    const auto visit = [&](auto line) {
        if constexpr (requires { Self::VisitLine(line, self, visitor); }) Self::VisitLine(line, self, visitor);
    };
    [&]<int... numbers>(std::integer_sequence<int, numbers...>) {
        (visit(Line<numbers>{}), ...);
    }(std::make_integer_sequence<int, MaxStoredLines>{});
}

}  // namespace Orvane::Server
