// What records are made of. A record is an aggregate of public fields that lists them once in JSON_FIELDS; the code
// that reads and writes JSON is in serializer.h, so a file that only holds records does not compile it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/shared.h"

// Names a struct's JSON members, in the order in which they are written. The key is the field's name, without the
// trailing underscore that a C++ keyword needs.
#define JSON_FIELDS(...)                                  \
    template <class Visitor>                              \
    void VisitFields(const Visitor& visitor) {            \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                     \
    template <class Visitor>                              \
    void VisitFields(const Visitor& visitor) const {      \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace Orvane::WebAPI {

// The base of replies and of the records inside them.
struct JsonModel {
    JSON_FIELDS()
};

// The base of requests.
struct RequestParameter {
    JSON_FIELDS()
};

// A string literal as a template argument.
template <size_t Size>
struct PathLiteral {
    consteval PathLiteral(const char (&literal)[Size]) {
        for (size_t i = 0; i < Size; ++i) text[i] = literal[i];
    }
    char text[Size];
};

// A request names its endpoint's path and reply by deriving from this. Client and server both learn them from here.
template <PathLiteral path, class ReplyRecord>
struct RequestTo : RequestParameter {
    static constexpr std::string_view Path{path.text, sizeof path.text - 1};
    using Reply = ReplyRecord;
};

// A nested record, which a reply may leave out. It is held by value, and using an absent one throws.
template <class T>
class Nullable {
public:
    Nullable() = default;
    Nullable(std::nullptr_t) {}
    Nullable(T value) : _value(std::move(value)), _isPresent(true) {}

    explicit operator bool() const { return _isPresent; }
    const T& operator*() const { return Check(), _value; }
    T& operator*() { return Check(), _value; }
    const T* operator->() const { return &**this; }
    T* operator->() { return &**this; }
    // The record, or a newly constructed one when it is absent.
    const T& OrEmpty() const { return _value; }

private:
    void Check() const {
        if (!_isPresent) ThrowAbsent(typeid(T));
    }

    T _value{};
    bool _isPresent = false;
};

}  // namespace Orvane::WebAPI
