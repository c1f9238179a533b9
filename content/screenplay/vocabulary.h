// The words by which stories and stills name things.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Orvane::Content {

class Vocabulary {
public:
    // The words count from `first`.
    Vocabulary(std::string kind, std::string_view words, int first = 0);
    Vocabulary(std::string kind, std::span<const std::string_view> words, int first);
    Vocabulary(std::string kind, std::map<std::string, int> numbers)
        : _kind(std::move(kind)), _numbers(std::move(numbers)) {}

    std::optional<int> Find(const std::string& word) const;
    // Throws, listing the words that there are.
    int operator()(const std::string& word) const;

private:
    std::string _kind;
    std::map<std::string, int> _numbers;
};

// The numbers are those of Place, Light and Expression; of a costume, month * 100 + number; of a spot, its x.
namespace Words {
extern const Vocabulary Place, Light, Expression, Costume, Spot, Mark, Effect, Music, Sound, Voice;
}

}  // namespace Orvane::Content
