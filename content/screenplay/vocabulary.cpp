/*
 * Turns the words of a story into the numbers of the game. A Vocabulary holds one kind of word,
 * and calling it gives the number or throws an error that lists the known words. The lists in
 * Words are constants: some number their words by position, others spell out each number.
 */
#include "content/screenplay/vocabulary.h"

#include "base/errors.h"
#include "base/strings.h"
#include "config/adv_sheets.h"

namespace Orvane::Content {

// Numbers the words in order, counting up from the first. A word that appears twice keeps its
// later number.
Vocabulary::Vocabulary(std::string kind, std::string_view words, int first) : _kind(std::move(kind)) {
    for (const std::string& word : Split(words, ' ')) _numbers[word] = first++;
}

Vocabulary::Vocabulary(std::string kind, std::span<const std::string_view> words, int first) : _kind(std::move(kind)) {
    for (const std::string_view word : words) _numbers[std::string(word)] = first++;
}

// For callers to whom an unknown word is no error; the call operator builds on it and throws.
std::optional<int> Vocabulary::Find(const std::string& word) const {
    const auto found = _numbers.find(word);
    return found == _numbers.end() ? std::nullopt : std::optional(found->second);
}

int Vocabulary::operator()(const std::string& word) const {
    if (const auto number = Find(word)) return *number;
    std::string known;
    for (const auto& [name, number] : _numbers) known += " " + name;
    Throw("\"{}\" is no {}; there are:{}", word, _kind, known);
}

namespace Words {

using Numbers = std::map<std::string, int>;

// Position is meaning here, so a new word belongs at the end, or those after it would shift. The
// blank that closes each piece of the string keeps its last word apart from the next piece's
// first.
const Vocabulary Place("place",
                       "clubroom ground gate corridor classroom shop rooftop dump gym river park street sports-shop "
                       "fast-food arcade karaoke sea stadium rival-ground lockers",
                       1);
const Vocabulary Light("light", "noon evening night");
const Vocabulary Expression("face", "normal happy angry sad surprised determined shy troubled smug");
const Vocabulary Mark("mark", AdvEmotionNames, 1);
const Vocabulary Effect("effect", AdvEffectNames, 1);
const Vocabulary Voice("voice", "talk cheer shout sad");
// Starts at 1, because PlayMusic takes 0 for silence.
const Vocabulary Music("music",
                       "title clubroom sorrow comedy tension resolve friendship lively match rival results stars "
                       "practice rooms",
                       1);
// clang-format off
const Vocabulary Costume("costume", Numbers{
    {"kit", 0}, {"keeper", 6}, {"school", 401}, {"away", 601}, {"festival", 801}, {"winter", 1201}});
// Horizontal distances from the centre, used for people and effects alike. The "@" is part of the
// word, in directions as well as before a colon.
const Vocabulary Spot("spot", Numbers{
    {"@far-left", -330}, {"@left", -220}, {"@center", 0}, {"@right", 220}, {"@far-right", 330}});
// The numbers have gaps, so each is written out. "sorrow" is also a piece of music, which does no
// harm, as each kind is looked up separately.
const Vocabulary Sound("sound", Numbers{
    {"dribble", 10}, {"shot", 11}, {"gift", 13}, {"chime", 16}, {"door", 21}, {"knock", 22}, {"net", 23},
    {"punch", 24}, {"slide", 25}, {"catch", 26}, {"trap", 27}, {"kick", 29}, {"crowd", 30}, {"final-whistle", 31},
    {"roar", 33}, {"glint", 35}, {"heartbeat", 36}, {"sorrow", 37}, {"surprise", 38}, {"idea", 39}, {"fanfare", 44},
    {"page", 47}, {"whistle", 65}, {"run", 67}});
// clang-format on

}  // namespace Words
}  // namespace Orvane::Content
