// What comes from outside, each reader fed any bytes. Bad input may only throw, and the game turns that into its dialog
// or a log line; a crash, a sanitizer's report or a hang is a fault. orvane-fuzz runs one of them under libFuzzer, and
// the tests feed each its seeds.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Fuzz {

struct FuzzTarget {
    std::string_view name;
    void (*feed)(std::string_view bytes);
    // Good inputs to start from: those kept in tools/fuzz/seeds, and real content where there is some; the packed
    // content lies in `content`.
    std::vector<std::string> (*seeds)(const std::string& content);
};

std::span<const FuzzTarget> FuzzTargets();
// Throws when there is no such target.
const FuzzTarget& FindFuzzTarget(std::string_view name);

// Feeds it, and lets through only what is no error of the input's: a bad_alloc, say, or a logic error of ours.
void Feed(const FuzzTarget& target, std::string_view bytes);

}  // namespace Orvane::Fuzz
