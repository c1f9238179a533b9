// Reads the text in which instruments, tunes and effects are written; content/sound/README.md describes it.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "content/synth/score.h"

namespace Orvane::Content {

using Orchestra = std::map<std::string, Instrument>;

// Both throw on a mistake, naming `file` and the line.
Orchestra ReadInstruments(std::string_view text, const std::string& file);
// By cue number.
std::map<int, Score> ReadScores(std::string_view text, const std::string& file, const Orchestra& orchestra);

// Calls `read` with the words of each line that has any. "# " begins a comment. What `read` throws gains file and line.
void ForEachLine(std::string_view text, const std::string& file,
                 const std::function<void(std::span<const std::string> words)>& read);

}  // namespace Orvane::Content
