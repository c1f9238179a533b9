/*
 * Draws a random practice comment from the records of the wanted types and puts the member's name
 * into it.
 */
#include "master/tables/practice_tables.h"

#include "base/strings.h"

namespace Orvane::Master {

std::string MasterPracticeMessage::GetMessage(std::string_view charaName, MessageType type,
                                              RandomSource& random) const {
    return Draw(charaName, {MessageType::Commmon, type}, random);
}

// The common messages stay out of this pool, unlike in `GetMessage`.
std::string MasterPracticeMessage::GetSuccessMessage(std::string_view charaName, RandomSource& random) const {
    return Draw(charaName, {MessageType::Success}, random);
}

std::string MasterPracticeMessage::Draw(std::string_view charaName, std::initializer_list<MessageType> types,
                                        RandomSource& random) const {
    // Holds views into the records' texts, so nothing is copied before the draw.
    std::vector<std::string_view> pool;
    for (const MessageType type : types)
        for (const auto& record : _records)
            if (record->MessageType == static_cast<int>(type)) pool.push_back(record->Message);
    // Has to come before the draw, since an empty pool has no index to give.
    if (pool.empty()) return "";
    return ReplaceAll(pool.at(random.Range(0, static_cast<int>(pool.size()))), "#NAME#", charaName);
}

}  // namespace Orvane::Master
