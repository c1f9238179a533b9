/*
 * Parses one member's comma-joined numbers, and turns a list of such texts into members, passing
 * over those that fail to parse.
 */
#include "domain/match/result_character.h"

#include "base/log.h"
#include "base/strings.h"

namespace Orvane::Domain {

ResultCharacter::ResultCharacter(std::string_view data) {
    const auto parts = Split(data, ',');
    size_t next = 0;
    // The order of these pointers is the order of the numbers in the text, so both must change
    // together. Parts after the sixth are ignored.
    for (int* value :
         {&_charaId, &_charaBeforeLv, &_charaBeforeExp, &_costumeBeforeLv, &_costumeBeforeExp, &_costumeBeforeOrvane})
        *value = ParseInt(parts.at(next++));
}

std::vector<ResultCharacter> ResultCharacter::ReadAll(std::span<const std::string> elements) {
    std::vector<ResultCharacter> members;
    for (const std::string& element : elements) {
        // The try sits inside the loop, so a bad element costs one member and the rest are still
        // read.
        try {
            if (!element.empty()) members.emplace_back(element);
        } catch (const std::exception&) {
            Log::Warning("Skipping the unreadable member result \"{}\"", element);
        }
    }
    return members;
}

}  // namespace Orvane::Domain
