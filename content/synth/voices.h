// The members' voices: which cue numbers exist, and the blips that each one plays.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/synth/score.h"

namespace Orvane::Content {

// A voice's cue number is its member's id followed by two digits each of group, set and line.
constexpr int VoiceNumber(int member, int group, int set, int line) {
    return ((member * 100 + group) * 100 + set) * 100 + line;
}
// The group of what a member calls out when he passes; its set is the partner's id.
constexpr int PassGroup = 6;
constexpr int MemberOfVoice(int number) { return number / VoiceNumber(1, 0, 0, 0); }
constexpr int GroupOfVoice(int number) { return number / VoiceNumber(0, 1, 0, 0) % 100; }

// The hundreds of a phrase's number.
enum class Mood { Talk = 1, Cheer, Shout, Sad, Title };

// By cue number. Throws on a mistake, naming `file` and the line.
std::map<int, Mood> ReadVoiceList(std::string_view text, const std::string& file);

// The number of one of the mood's phrases; neighbouring voices get different ones.
int ChoosePhrase(const std::map<int, Score>& phrases, int voiceNumber, Mood mood);
// The phrase at the speaker's pitch and pace.
Score Spoken(Score phrase, const Instrument& speaker);

}  // namespace Orvane::Content
