/*
 * Holds the two helpers of the field visitors that need no template: one cuts the next key from
 * the JSON_FIELDS text, the other stores a value unless it is null.
 */
#include "api/records/serializer.h"

namespace Orvane::WebAPI::Detail {

std::string_view TakeKey(std::string_view& names) {
    const size_t comma = std::min(names.find(','), names.size());
    std::string_view key = Trim(names.substr(0, comma));
    // The last name has no comma, so the cut is capped at the length and leaves an empty text.
    names.remove_prefix(std::min(comma + 1, names.size()));
    if (key.ends_with('_')) key.remove_suffix(1);
    return key;
}

void AddMember(Json& object, std::string_view key, Json value) {
    if (!value.IsNull()) object.Set(std::string(key), std::move(value));
}

}  // namespace Orvane::WebAPI::Detail
