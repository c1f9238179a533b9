// Reads and writes anything made of JSON_FIELDS structs, numbers, enums, texts, vectors, sets and maps.
// An absent or null member keeps its preset, an unknown one is ignored, and a value of the wrong type throws.
#pragma once

#include <map>
#include <set>

#include "api/records/json_model.h"
#include "base/json.h"
#include "base/strings.h"

namespace Orvane::WebAPI {

// Declared first because the visitors below call them before their definitions. A call on a plain
// int gets no argument-dependent lookup that could find them later.
template <class T>
Json ToJsonValue(const T& value);
template <class T>
void ReadJsonValue(const Json& json, T& value);

template <class T>
std::string ToJson(const T& value, bool prettyPrint = false) {
    return ToJsonValue(value).Dump(prettyPrint);
}

// Starts from a fresh T, so absent keys leave the presets of T in place, and a JSON null gives
// back a plain T{} without an error.
template <class T>
T FromJsonValue(const Json& json) {
    T value{};
    ReadJsonValue(json, value);
    return value;
}

template <class T>
T FromJson(std::string_view text) {
    return FromJsonValue<T>(Json::Parse(text));
}

namespace Detail {

// Tells whether T is made from the given template: IsA<std::vector<int>, std::vector> is true. T
// must come without const or a reference, or nothing matches.
template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
constexpr bool IsA<Template<Args...>, Template> = true;

// Removes the first name from the argument text of JSON_FIELDS and gives its key.
std::string_view TakeKey(std::string_view& names);
// Null stands for an absent record, which is left out.
void AddMember(Json& object, std::string_view key, Json value);

// The fold runs from left to right, which keeps the names in step with the fields: "charaId,
// costumeId" gives charaId to the first field and costumeId to the second. names is a copy, so
// cutting it leaves the caller's view whole.
struct FieldWriter {
    Json& object;
    template <class... Fields>
    void operator()([[maybe_unused]] std::string_view names, const Fields&... fields) const {
        (AddMember(object, TakeKey(names), ToJsonValue(fields)), ...);
    }
};

// Pairs names and fields as FieldWriter does. An absent key yields null, which ReadJsonValue
// skips, and that is how a preset survives.
struct FieldReader {
    const Json& object;
    template <class... Fields>
    void operator()([[maybe_unused]] std::string_view names, Fields&... fields) const {
        static_cast<void>(object.AsObject());  // Throws for any other value, even when there is no field to read.
        (ReadJsonValue(object[TakeKey(names)], fields), ...);
    }
};

// JSON object keys are texts, so an int key is turned back from "12" to 12. Other key types must
// convert from std::string, or this does not compile.
template <class Key>
Key ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<Key, int>)
        return ParseInt(text);
    else
        return text;
}

}  // namespace Detail

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (Detail::IsA<T, Nullable>) {
        // An empty Nullable becomes null. As a member it is then dropped by AddMember, but as an
        // element of a vector it is still appended.
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (Detail::IsA<T, std::vector> || Detail::IsA<T, std::set>) {
        Json array = Json::Array();
        for (const auto& element : value) array.Append(ToJsonValue(element));
        return array;
    } else if constexpr (Detail::IsA<T, std::map>) {
        Json object = Json::Object();
        for (const auto& [key, member] : value) object.Set(fmt::to_string(key), ToJsonValue(member));
        return object;
    } else {
        // Whatever matched no branch is taken for a JSON_FIELDS record; a type without VisitFields
        // fails to compile here.
        Json object = Json::Object();
        value.VisitFields(Detail::FieldWriter{object});
        return object;
    }
}

template <class T>
void ReadJsonValue(const Json& json, T& value) {
    // Has to come before the branches, since those clear containers: null keeps the old content,
    // while [] empties it.
    if (json.IsNull()) return;
    if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        // An enum takes the number as it comes, even if no enumerator has that value.
        value = static_cast<T>(json.AsInt());
    } else if constexpr (std::is_same_v<T, int64_t>) {
        value = json.AsLong();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (Detail::IsA<T, Nullable>) {
        // Builds a new record from presets instead of merging into the old one. A plain nested
        // record, by contrast, keeps the members that the JSON lacks.
        value = FromJsonValue<std::remove_cvref_t<decltype(*value)>>(json);
    } else if constexpr (Detail::IsA<T, std::vector>) {
        value.clear();
        // The element is added before it is read, so a null still takes a place: [1,null,3] reads
        // into ints as 1, 0, 3.
        for (const Json& element : json.AsArray()) ReadJsonValue(element, value.emplace_back());
    } else if constexpr (Detail::IsA<T, std::set>) {
        value.clear();
        // Elements of a set can't be changed in place, so each is built first and then inserted.
        // Duplicates merge: [2,2] gives one element.
        for (const Json& element : json.AsArray()) value.insert(FromJsonValue<typename T::value_type>(element));
    } else if constexpr (Detail::IsA<T, std::map>) {
        value.clear();
        // Indexing creates the entry before the member is read, so {"3":null} still yields key 3
        // with a preset value.
        for (const auto& [key, member] : json.AsObject())
            ReadJsonValue(member, value[Detail::ParseKey<typename T::key_type>(key)]);
    } else {
        value.VisitFields(Detail::FieldReader{json});
    }
}

}  // namespace Orvane::WebAPI
