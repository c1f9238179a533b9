/*
 * Expands a list of voice patterns into cue numbers with moods, picks a phrase for a number from
 * its mood's hundred, and fits that phrase to a speaker. Mistakes found while a line is read are
 * thrown inside ForEachLine, which adds the file and line to them.
 */
#include "content/synth/voices.h"

#include "base/errors.h"
#include "base/strings.h"
#include "content/synth/notation.h"

namespace Orvane::Content {
namespace {

constexpr float MiddleC = 60;
constexpr int PhrasesPerMood = 100;

Mood ParseMood(const std::string& word) {
    constexpr std::pair<std::string_view, Mood> Moods[]{{"talk", Mood::Talk},
                                                        {"cheer", Mood::Cheer},
                                                        {"shout", Mood::Shout},
                                                        {"sad", Mood::Sad},
                                                        {"title", Mood::Title}};
    for (const auto& [name, mood] : Moods) {
        if (name == word) return mood;
    }
    Throw("unknown mood \"{}\"", word);
}

// Builds every combination of the four fields, two digits at a time: "3_1-2_0_5" gives 3010005 and
// 3020005. A positive number without underscores stands for itself.
std::vector<int> ExpandPattern(const std::string& pattern) {
    const std::vector<std::string> fields = Split(pattern, '_');
    if (fields.size() == 1 && ParseInt(pattern) > 0) return {ParseInt(pattern)};
    if (fields.size() != 4) Throw("\"{}\" is neither a cue number nor MEMBER_GROUP_SET_LINE", pattern);

    std::vector<int> numbers{0};
    for (const std::string& field : fields) {
        const std::vector<std::string> range = Split(field, '-');
        const int first = ParseInt(range.front()), last = ParseInt(range.back());
        if (first > last || last > 99) Throw("\"{}\" is not a range within 0 to 99", field);
        // The exchange hands over the prefixes built so far and leaves the list empty for the
        // longer numbers that replace them.
        for (const int leading : std::exchange(numbers, {})) {
            for (int digits = first; digits <= last; ++digits) numbers.push_back(leading * 100 + digits);
        }
    }
    return numbers;
}

}  // namespace

std::map<int, Mood> ReadVoiceList(std::string_view text, const std::string& file) {
    std::map<int, Mood> voices;
    ForEachLine(text, file, [&](std::span<const std::string> words) {
        if (words.size() != 2) Throw("expected voices and a mood");
        const Mood mood = ParseMood(words[1]);
        // A number listed again takes the mood of the later line.
        for (const int number : ExpandPattern(words[0])) voices[number] = mood;
    });
    return voices;
}

int ChoosePhrase(const std::map<int, Score>& phrases, int voiceNumber, Mood mood) {
    const int lowest = static_cast<int>(mood) * PhrasesPerMood;
    const auto first = phrases.lower_bound(lowest);
    const auto count = std::distance(first, phrases.lower_bound(lowest + PhrasesPerMood));
    if (count == 0) Throw("no phrase has a number from {} to {}", lowest, lowest + PhrasesPerMood - 1);
    const int line = voiceNumber % 100, rest = voiceNumber / 100;
    // The choice is fixed for a given set of phrases, and the next line moves on by one. Voice
    // 3010005 splits into 30100 and 5; with four phrases, 30105 % 4 picks the second.
    return std::next(first, (rest + line) % count)->first;
}

// Works on its own copy of the phrase. The speaker's decay doubles as the pace, so 0.5 halves all
// times, and a speaker's note of 55 lowers pitches by 5 semitones, glides included.
Score Spoken(Score phrase, const Instrument& speaker) {
    for (Track& track : phrase.tracks) {
        track.instrument = speaker;
        for (Note& note : track.notes) {
            note.start *= speaker.decay;
            note.length *= speaker.decay;
            note.pitch += speaker.note - MiddleC;
            note.endPitch += speaker.note - MiddleC;
        }
    }
    return phrase;
}

}  // namespace Orvane::Content
