/*
 * Turns JSON text into Json values and back, with the library's document as a short-lived middle
 * form inside Parse and Dump. Parse copies the parsed document into the variant and Dump rebuilds
 * one from it, both by recursion. The typed readers end in As, which throws on a mismatch. Null
 * stands in for an empty container when read, and Set and Append turn it into a real one.
 */
#include "base/json.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"

namespace Orvane {
namespace {

using Document = nlohmann::ordered_json;

// The root has depth 0, so a value inside 200 arrays is accepted and one inside 201 throws. This
// bounds the recursion of FromDocument.
constexpr int MaxDepth = 200;

Json FromDocument(const Document& document, int depth) {
    if (depth > MaxDepth) Throw("JSON is nested too deeply");
    if (document.is_boolean()) return document.get<bool>();
    // The library counts unsigned numbers as integers too, so this test must come first.
    // 9223372036854775808 does not fit int64_t and becomes a double; smaller ones fall through to
    // the next line.
    if (document.is_number_unsigned() && !std::in_range<int64_t>(document.get<uint64_t>()))
        return document.get<double>();
    if (document.is_number_integer()) return document.get<int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array array;
        array.reserve(document.size());
        for (const auto& element : document) array.push_back(FromDocument(element, depth + 1));
        return array;
    }
    if (!document.is_object()) return {};
    Json::Object object;
    for (const auto& [key, value] : document.items()) object.emplace_back(key, FromDocument(value, depth + 1));
    return object;
}

// The double with the float's shortest decimal form, so that 0.1f is written as 0.1.
double Widen(float value) {
    const std::string text = fmt::to_string(value);
    // This remains the result if the text cannot be read back. On its own it would be written as
    // 0.10000000149011612 for 0.1f.
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a literal would convert to bool, which C++ prefers to building a
// std::string.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    // The library's own messages quote the text, which may hold secrets.
    try {
        return FromDocument(Document::parse(text), 0);
    } catch (const Document::parse_error& error) {
        Throw("malformed JSON on line {}", 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n'));
    } catch (const Document::exception&) {
        // Catches the library's other errors, such as a number out of range like 1e999.
        Throw("malformed JSON");
    }
}

std::string Json::Dump(bool pretty) const {
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
    const auto toDocument = [](const auto& self, const Json& json) -> Document {
        return std::visit(
            [&]<class T>(const T& value) -> Document {
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<T, Array>) {
                    // Starting from an explicit array keeps an empty one as []; a default Document
                    // would be written as null. The object below needs the same.
                    Document array = Document::array();
                    for (const Json& element : value) array.push_back(self(self, element));
                    return array;
                } else if constexpr (std::is_same_v<T, Object>) {
                    Document object = Document::object();
                    for (const auto& [key, member] : value) object[key] = self(self, member);
                    return object;
                } else {
                    return value;
                }
            },
            json._value);
    };
    // Text that is not valid UTF-8 is written with U+FFFD instead of throwing, and other non-ASCII
    // characters stay unescaped.
    return toDocument(toDocument, *this).dump(pretty ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

// Demands the exact alternative and converts nothing, so 1.0 is not an integer here. The reference
// points into this value.
template <class T>
const T& Json::As(std::string_view expected) const {
    const T* value = std::get_if<T>(&_value);
    if (!value) Throw("JSON value is not {}", expected);
    return *value;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsNumber() const {
    return std::holds_alternative<int64_t>(_value) || std::holds_alternative<double>(_value);
}
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(_value); }

bool Json::AsBool() const { return As<bool>("true or false"); }
int64_t Json::AsLong() const { return As<int64_t>("an integer"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }

int Json::AsInt() const {
    if (!std::in_range<int>(AsLong())) Throw("JSON value is not a 32-bit integer");
    return static_cast<int>(AsLong());
}

// Integers are accepted too, but beyond 2^53 they may round: 9007199254740993 reads as
// 9007199254740992.
double Json::AsDouble() const {
    return std::holds_alternative<int64_t>(_value) ? static_cast<double>(AsLong()) : As<double>("a number");
}

float Json::AsFloat() const {
    // Converting a finite double beyond float's range is undefined, so it is refused first. NaN
    // passes, since its comparison is false.
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) Throw("JSON number is too large");
    return static_cast<float>(AsDouble());
}

const Json::Array& Json::AsArray() const {
    static const Array empty;
    return IsNull() ? empty : As<Array>("an array");
}

const Json::Object& Json::AsObject() const {
    static const Object empty;
    return IsNull() ? empty : As<Object>("an object");
}

const Json& Json::operator[](std::string_view key) const {
    // Static, because the result is a reference. A missing member therefore allows chained
    // lookups, each giving null again.
    static const Json null;
    for (const auto& [name, value] : AsObject())
        if (name == key) return value;
    return null;
}

const Json& Json::At(std::string_view key) const {
    if (!Has(key)) Throw("JSON member \"{}\" is missing", key);
    return (*this)[key];
}

// Replacing a member keeps its place, while a new key goes to the end. On a value that is neither
// null nor an object, std::get throws.
Json& Json::Set(std::string key, Json value) {
    if (IsNull()) _value = Object();
    auto& members = std::get<Object>(_value);
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    if (found != members.end())
        found->second = std::move(value);
    else
        members.emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::Append(Json value) {
    if (IsNull()) _value = Array();
    std::get<Array>(_value).push_back(std::move(value));
    return *this;
}

// The stored alternative counts, so 1 and 1.0 differ, and so does the order of an object's
// members.
bool Json::operator==(const Json&) const = default;

}  // namespace Orvane
