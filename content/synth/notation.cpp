/*
 * Reads two plain text notations: instruments with their settings, and cues whose chords and parts
 * become notes timed in seconds. ForEachLine cuts either text into words and puts the file and
 * line before an error's message. ReadInstruments gives the orchestra that ReadScores needs, and
 * ReadScores keeps one ScoreReader per cue. Within a cue the order counts: the settings stand on
 * the cue's own line, then come the chords, then the parts, which take their length and their
 * chord tones from them.
 */
#include "content/synth/notation.h"

#include "base/errors.h"
#include "base/strings.h"

namespace Orvane::Content {
namespace {

using Words = std::span<const std::string>;

constexpr int Octave = 12;
constexpr double BeatsPerBar = 4;
// Steps such as 1/3 are not exact in binary, so beats are compared with this much slack.
constexpr double Rounding = 1e-4;
constexpr float SoftGain = 0.45f;

// Gives a reference into the map, so the map must outlive its use. `what` only serves the message.
template <class Map>
const typename Map::mapped_type& Named(const Map& map, const std::string& name, std::string_view what) {
    const auto found = map.find(name);
    if (found == map.end()) Throw("unknown {} \"{}\"", what, name);
    return found->second;
}

// Takes a plain number or a fraction: "1/3" gives 0.333.
float ParsePositive(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '/');
    const float value = parts.size() == 2 ? ParseFloat(parts[0]) / ParseFloat(parts[1]) : ParseFloat(text);
    // Written as a negation so that NaN fails too. Infinity, as from "1/0", has to be caught
    // apart.
    if (!(value > 0) || std::isinf(value)) Throw("\"{}\" must be above 0", text);
    return value;
}

// Takes "c", "F#" or "bb" off the front of the text, and gives its semitones above C.
int TakeNoteName(std::string_view& text) {
    // A letter's place in the string is its distance from C: "e" is at 4, "f" at 5 and "b" at 11.
    // Searching for an empty text gives 0, so that case needs its own test.
    const size_t semitones = std::string_view("c d ef g a b").find(ToLower(text.substr(0, 1)));
    if (text.empty() || semitones == std::string_view::npos) Throw("\"{}\" is not a note", text);
    text.remove_prefix(1);
    // The letter is gone by now, so in "bb" the second b is the flat, and the result is 10. "cb"
    // gives -1 and "b#" gives 12.
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(semitones) + accidental;
}

// Gives the pitch as a MIDI note number: "a4" is 9 + 12 * 5 = 69.
float ParsePitch(std::string_view text) {
    // Must come first, since it leaves only the octave's number in the text.
    const int semitones = TakeNoteName(text);
    return static_cast<float>(semitones + Octave * (ParseInt(text) + 1));
}

std::vector<Instrument::Partial> ParsePartials(std::string_view text) {
    std::vector<Instrument::Partial> partials;
    for (const std::string& item : Split(text, ',')) {
        const std::vector<std::string> parts = Split(item, ':');
        // Without a ratio of its own, a partial takes its place in the list: "1,0.5,3.5:0.2" gives
        // the ratios 1, 2 and 3.5.
        const float ratio = parts.size() > 1 ? ParsePositive(parts[0]) : static_cast<float>(partials.size() + 1);
        partials.push_back({ratio, ParseFloat(parts.back())});
    }
    return partials;
}

std::pair<std::string, std::string> ParseSetting(const std::string& word) {
    const std::vector<std::string> parts = Split(word, '=');
    if (parts.size() != 2) Throw("\"{}\" is not a setting", word);
    return {parts[0], parts[1]};
}

// Serves both the instruments' text and the settings within a part, so a name added here works in
// both.
void Set(Instrument& instrument, const std::string& name, const std::string& value) {
    using Figures = std::map<std::string, float Instrument::*>;
    // These must be above 0; the others below may be zero or negative.
    static const Figures positive{{"attack", &Instrument::attack},
                                  {"decay", &Instrument::decay},
                                  {"release", &Instrument::release},
                                  {"settle", &Instrument::settle},
                                  {"resonance", &Instrument::resonance}};
    static const Figures others{{"noise", &Instrument::noise},     {"sustain", &Instrument::sustain},
                                {"damping", &Instrument::damping}, {"drop", &Instrument::drop},
                                {"vibrato", &Instrument::vibrato}, {"flutter", &Instrument::flutter},
                                {"gain", &Instrument::gain},       {"pan", &Instrument::pan}};
    if (name == "partials") {
        instrument.partials = ParsePartials(value);
    } else if (name == "note") {
        instrument.note = ParsePitch(value);
    } else if (positive.contains(name)) {
        instrument.*positive.at(name) = ParsePositive(value);
    } else {
        instrument.*Named(others, name, "setting") = ParseFloat(value);
    }
}

struct Chord {
    double start = 0;
    int root = 0;
    // Semitones above the root: the root itself, third, fifth and perhaps seventh.
    std::vector<int> tones;

    // In "Am7" the note's name is taken off first, which gives the root 9, and the rest, "m7", is
    // the kind. Nothing left means a major chord. The case counts in the kind: "m7" and "M7"
    // differ.
    static Chord Parse(std::string_view text, double start) {
        static const std::map<std::string, std::vector<int>> kinds{
            {"", {0, 4, 7}},       {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"M7", {0, 4, 7, 11}},
            {"m7", {0, 3, 7, 10}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
        const int root = TakeNoteName(text);
        return {start, root, Named(kinds, std::string(text), "kind of chord")};
    }

    // The tone's pitch within the octave that begins at `lowest`.
    float Placed(int tone, float lowest) const {
        // The remainder of a negative number is negative in C++, so an octave is added and the
        // remainder taken again. For root 9, tone 4 and lowest 48: -35 gives -11, then 1, so the
        // pitch is 49.
        return lowest + static_cast<float>(((root + tone - static_cast<int>(lowest)) % Octave + Octave) % Octave);
    }
    // Only the root is placed in the octave above `lowest`, and the degree is counted up from
    // there, so it may lie beyond that octave. For an A chord and lowest 48, "1" is 57 and "3" is
    // 61.
    float Degree(const std::string& degree, float lowest) const {
        const std::map<std::string, int> degrees{{"1", 0},
                                                 {"3", tones[1]},
                                                 {"5", tones[2]},
                                                 {"7", tones.size() > 3 ? tones[3] : Octave},
                                                 {"8", Octave},
                                                 {"10", Octave + tones[1]},
                                                 {"12", Octave + tones[2]}};
        return Placed(0, lowest) + static_cast<float>(Named(degrees, degree, "degree"));
    }
};

// Builds one score from the lines of its cue. Times are in beats until a note is made.
class ScoreReader {
public:
    // Keeps a reference to the orchestra, which must outlive the reader.
    ScoreReader(const Orchestra& orchestra, Words settings) : _orchestra(orchestra) {
        for (const std::string& word : settings) ReadSetting(word);
    }

    // The words can't be empty, as ForEachLine skips such lines. "chords" is tested first, so an
    // instrument of that name can't be played.
    void Read(Words words) {
        if (words.front() == "chords") {
            ReadChords(words.subspan(1));
        } else {
            ReadPart(Named(_orchestra, words.front(), "instrument"), words.subspan(1));
        }
    }

    // To be called once, since it moves the score out. The loop is as long as the chords, so it is
    // 0 for a cue without any.
    Score Finish() {
        _score.loopSeconds = _beats * _secondsPerBeat;
        return std::move(_score);
    }

private:
    struct Part {
        double step = 1, from = 0, to = 0;
        // The share of its steps for which a note is held.
        double hold = 1;
        std::vector<std::string> steps;
    };

    void ReadSetting(const std::string& word) {
        const auto [name, value] = ParseSetting(word);
        if (name == "tempo") {
            // A tempo of 120 gives 0.5 seconds per beat. Without the setting a beat lasts one
            // second.
            _secondsPerBeat = 60.0 / ParsePositive(value);
        } else if (name == "reverb") {
            _score.reverb = ParseFloat(value);
        } else if (name == "level") {
            _score.level = ParsePositive(value);
        } else {
            Throw("unknown setting \"{}\"", name);
        }
    }

    void ReadChords(Words bars) {
        // A part takes the length of the chords when it is read, so chords added later would leave
        // it too short.
        if (!_score.tracks.empty()) Throw("the chords belong before the parts");
        // Each word is one bar, shared evenly by its chords: in "C,G" the second starts on beat 2
        // of the bar. A further line of chords goes on where the last one ended.
        for (const std::string& bar : bars) {
            const std::vector<std::string> names = Split(bar, ',');
            for (size_t i = 0; i < names.size(); ++i) {
                const double share = static_cast<double>(i) / static_cast<double>(names.size());
                _chords.push_back(Chord::Parse(names[i], _beats + BeatsPerBar * share));
            }
            _beats += BeatsPerBar;
        }
    }

    void ReadPart(const Instrument& instrument, Words words) {
        // The track has its own copy of the instrument, so a setting within the part leaves the
        // orchestra as it is.
        Track& track = _score.tracks.emplace_back(Track{instrument});
        Part part{.to = _beats};
        size_t barStart = 0;
        for (const std::string& word : words) {
            if (word == "|") {
                // Counts the steps since the last bar line, at the step length set so far: eight
                // steps of 1/2 make the 4 beats. Steps after the last bar line are not checked.
                const double beats = static_cast<double>(part.steps.size() - barStart) * part.step;
                if (std::abs(beats - BeatsPerBar) > Rounding) Throw("a bar has {:.4g} beats", beats);
                barStart = part.steps.size();
            } else if (word.find('=') != std::string::npos) {
                ReadPartSetting(word, part, track.instrument);
            } else {
                part.steps.push_back(word);
            }
        }
        // AddNotes takes a remainder by the number of steps, which must not be 0.
        if (part.steps.empty()) Throw("a part has no notes");
        // Only now are all settings known, so they hold for the whole part wherever they stand in
        // the line.
        AddNotes(part, track);
    }

    static void ReadPartSetting(const std::string& word, Part& part, Instrument& instrument) {
        const auto [name, value] = ParseSetting(word);
        if (name == "step") {
            part.step = ParsePositive(value);
        } else if (name == "hold") {
            part.hold = ParsePositive(value);
        } else if (name == "at") {
            part.from = ParsePositive(value);
        } else if (name == "bars") {
            const std::vector<std::string> range = Split(value, '-');
            // Bars count from 1 and the last one is included: "3-4" covers the beats 8 to 16, and
            // a single "3" covers 8 to 12.
            part.from = (ParsePositive(range.front()) - 1) * BeatsPerBar;
            part.to = ParsePositive(range.back()) * BeatsPerBar;
        } else {
            Set(instrument, name, value);
        }
    }

    // The steps repeat until `part.to`, or are played once when it is not set.
    void AddNotes(const Part& part, Track& track) const {
        // Rounded and not cut off, since 16 beats in steps of 1/3 come to just under 48.
        const size_t count = part.to > part.from ? static_cast<size_t>(std::lround((part.to - part.from) / part.step))
                                                 : part.steps.size();
        const auto stepAt = [&](size_t index) -> const std::string& { return part.steps[index % part.steps.size()]; };
        for (size_t i = 0; i < count; ++i) {
            // A rest makes no note. A "-" was already counted by the note before it, and is silent
            // when there is none.
            if (stepAt(i) == "." || stepAt(i) == "-") continue;
            // The hold may run over the end of the steps into their next round, but not past the
            // part's end.
            size_t held = 1;
            while (i + held < count && stepAt(i + held) == "-") ++held;
            const double beat = part.from + static_cast<double>(i) * part.step;
            // At a step of 0.5 and a tempo of 120, a note with one "-" after it lasts 2 * 0.5 *
            // 0.5 = 0.5 seconds, times `hold`.
            const Note timing{.start = beat * _secondsPerBeat,
                              .length = static_cast<double>(held) * part.step * part.hold * _secondsPerBeat};
            for (const std::string& word : Split(stepAt(i), '+')) AddNote(word, beat, timing, track);
        }
    }

    // The word and the note are copies, so the mark for a soft note acts on this word alone: in
    // "c4+e4'" only e4 is soft.
    void AddNote(std::string word, double beat, Note note, Track& track) const {
        if (word.ends_with('\'')) {
            word.pop_back();
            note.gain = SoftGain;
        }
        const auto add = [&](float pitch, float endPitch) {
            track.notes.push_back({note.start, note.length, pitch, endPitch, note.gain});
        };
        const float lowest = track.instrument.note;
        // Sounds all tones of the current chord, each moved into the octave above the instrument's
        // note.
        if (word == "*") {
            const Chord& chord = ChordAt(beat);
            for (const int tone : chord.tones) add(chord.Placed(tone, lowest), chord.Placed(tone, lowest));
            return;
        }
        const auto pitchOf = [&](const std::string& name) {
            // The order of the tests decides the meaning: "x" is the instrument's own note, a bare
            // number such as "5" is a degree of the chord, and the rest is a pitch such as "c5".
            return name == "x" ? lowest : TryParseInt(name) ? ChordAt(beat).Degree(name, lowest) : ParsePitch(name);
        };
        // "c4>g4" glides from the first to the last. Without a ">" both ends are the same word, so
        // the pitch stays level.
        const std::vector<std::string> glide = Split(word, '>');
        add(pitchOf(glide.front()), pitchOf(glide.back()));
    }

    const Chord& ChordAt(double beat) const {
        if (_chords.empty()) Throw("there are no chords to take this note from");
        // Finds the first chord that starts after the beat and steps back to the one that sounds.
        // This needs ascending starts, which ReadChords gives by appending. The slack lets a beat
        // of 3.99999 take the chord that starts on 4.
        return *std::prev(std::ranges::upper_bound(_chords, beat + Rounding, {}, &Chord::start));
    }

    const Orchestra& _orchestra;
    Score _score;
    std::vector<Chord> _chords;
    double _beats = 0;
    double _secondsPerBeat = 1;
};

}  // namespace

// The words are only valid during the call of `read`, so it must copy what it keeps.
void ForEachLine(std::string_view text, const std::string& file, const std::function<void(Words)>& read) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Counts blank lines and comments too, so that the number in an error is the line of the
        // file.
        ++number;
        std::vector<std::string> words = Split(Trim(line), ' ');
        // Only a "#" that stands as a word of its own starts a comment, so "F#" stays a note.
        words.erase(std::ranges::find(words, "#"), words.end());
        // Several spaces in a row leave empty words behind.
        std::erase(words, "");
        try {
            if (!words.empty()) read(words);
        } catch (const std::exception& error) {
            Throw("{}:{}: {}", file, number, error.what());
        }
    }
}

Orchestra ReadInstruments(std::string_view text, const std::string& file) {
    Orchestra orchestra;
    ForEachLine(text, file, [&](Words words) {
        // Starts with the default values, which the settings then replace. A name that is already
        // there is an error, not an override.
        const auto [entry, isNew] = orchestra.try_emplace(words.front());
        if (!isNew) Throw("there is another \"{}\"", words.front());
        for (const std::string& word : words.subspan(1)) {
            const auto [name, value] = ParseSetting(word);
            Set(entry->second, name, value);
        }
    });
    return orchestra;
}

std::map<int, Score> ReadScores(std::string_view text, const std::string& file, const Orchestra& orchestra) {
    std::map<int, ScoreReader> readers;
    // Stays valid while more cues are added, since a std::map does not move its elements.
    ScoreReader* current = nullptr;
    ForEachLine(text, file, [&](Words words) {
        if (words.front() == "cue" && words.size() > 1) {
            const auto [entry, isNew] = readers.try_emplace(ParseInt(words[1]), orchestra, words.subspan(2));
            // The entry is already in the map at this point, which does no harm, as the error ends
            // the whole reading.
            if (!isNew || entry->first <= 0) Throw("the number {} is taken or not positive", entry->first);
            current = &entry->second;
        } else if (current) {
            current->Read(words);
        } else {
            Throw("\"cue NUMBER\" must come first");
        }
    });
    std::map<int, Score> scores;
    for (auto& [number, reader] : readers) scores[number] = reader.Finish();
    return scores;
}

}  // namespace Orvane::Content
