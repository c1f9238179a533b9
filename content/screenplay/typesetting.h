// Breaks a story's text into the lines of the text window.
#pragma once

#include <string>

namespace Orvane::Content {

// Between sentences where that fits, else between phrases; "|" forces a break. The result is in the script's notation.
// Throws for a text that does not fit.
std::string Typeset(const std::string& text, int fontSize);

// Throws for a text that the script's format cannot carry.
void RequireScriptSafe(const std::string& text);

}  // namespace Orvane::Content
