// A JSON value. It keeps the JSON library, which is slow to compile, out of every other file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvane {

// Objects keep their keys in order. Asking a value for the wrong type throws.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws on malformed or absurdly nested text.
    static Json Parse(std::string_view text);
    std::string Dump(bool pretty = false) const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // Null reads as empty.
    const Array& AsArray() const;
    const Object& AsObject() const;

    // The member, or null when there is none.
    const Json& operator[](std::string_view key) const;
    // The member; throws when it is absent or null.
    const Json& At(std::string_view key) const;
    bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }

    // A null value becomes an object or an array with the first of these.
    Json& Set(std::string key, Json value);
    Json& Append(Json value);

    bool operator==(const Json&) const;

private:
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

}  // namespace Orvane
