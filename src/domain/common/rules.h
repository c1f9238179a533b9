// Small rules that models of several topics share.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/strings.h"

namespace Orvane::Domain {

// The last second of a game day, as resets and time limits are shown to the player.
inline constexpr const char* LastSecondOfDay = "03:59:59";

// The experience still needed, at a level or rank that has no next.
inline constexpr int NoNextExp = -1;

// `nextText` with the experience in place of "{0}", or `maxText` for NoNextExp.
inline std::string NextExpText(int nextExp, std::string_view nextText, std::string_view maxText) {
    return nextExp == NoNextExp ? std::string(maxText) : ReplaceAll(nextText, "{0}", std::to_string(nextExp));
}

inline std::string NameWithDuplicates(const std::string& name, int duplicates) {
    return duplicates > 0 ? name + "+" + std::to_string(duplicates) : name;
}

// Grows evenly from `value` to `maxValue`, which `maxDuplicate` duplicates reach.
inline float ValueByDuplicates(int value, int maxValue, int duplicates, int64_t maxDuplicate) {
    const auto from = static_cast<float>(value);
    if (duplicates <= 0 || maxDuplicate <= 0) return from;
    const float share = std::min(static_cast<float>(duplicates) / static_cast<float>(maxDuplicate), 1.0f);
    return from + (static_cast<float>(maxValue) - from) * share;
}

// One of the shared entries, each as likely as its rate makes it; none when no entry has a rate.
template <class Entry, class RateOf>
Entry DrawByRate(const std::vector<Entry>& entries, RateOf rateOf, RandomSource& random) {
    int total = 0;
    for (const Entry& entry : entries) total += std::invoke(rateOf, *entry);
    int drawn = random.Range(0, total);
    for (const Entry& entry : entries) {
        drawn -= std::invoke(rateOf, *entry);
        if (drawn < 0) return entry;
    }
    return nullptr;
}

// "3,7,12".
template <class Entry, class IdOf>
std::string JoinIds(const std::vector<Entry>& entries, IdOf idOf) {
    std::string text;
    for (const Entry& entry : entries) text += (text.empty() ? "" : ",") + std::to_string(std::invoke(idOf, *entry));
    return text;
}

// On every map the root comes first, a trunk square follows the one before it, and a branch square hangs on the trunk
// square of its depth.
template <class IsOpened>
bool IsSelectableSquare(int depthIndex, int heightIndex, IsOpened isOpened) {
    if ((depthIndex == 0 && heightIndex == 0) || isOpened(depthIndex, heightIndex)) return true;
    return isOpened(heightIndex == 0 ? depthIndex - 1 : depthIndex, 0);
}

}  // namespace Orvane::Domain
