/*
 * Fits a text into the window by trying twice. Typeset first lets lines break only after
 * sentences, and if that takes more than three lines, after phrases too. In each try Pack fills
 * lines from the left with the pieces that SplitAfter cuts, measured by the game's own typewriter.
 */
#include "content/screenplay/typesetting.h"

#include "base/errors.h"
#include "base/strings.h"
#include "features/story/script/adv_script.h"
#include "features/story/script/typewriter.h"

namespace Orvane::Content {
namespace {

using View::Adv::Typewriter;
using Lines = std::vector<std::string>;

// The width in units shrinks as the font grows: 740 / 26 allows 28, and 740 / 30 allows 24.
constexpr int WindowWidth = 740, WindowLines = 3, LongestUserName = 10;
constexpr std::u32string_view SentenceEnds = U"。！？", PhraseEnds = U"。！？、…―」』）　";

// The player's name is unknown here, so its tag is measured as ten letters.
int UnitsIn(const std::string& text) {
    Typewriter typewriter(ReplaceAll(text, View::Adv::NameTag, std::string(LongestUserName, 'n')));
    while (!typewriter.IsDone()) typewriter.TypeUnit();
    return typewriter.TypedUnits();
}

// Each piece keeps the whole run of punctuation that ends it.
Lines SplitAfter(const std::string& text, std::u32string_view ends) {
    Lines pieces(1);
    bool hasEnded = false;
    for (const char32_t character : Utf8::Decode(text)) {
        // The cut waits for the first character that is no punctuation, so a closing bracket after
        // a full stop stays with its sentence.
        if (hasEnded && PhraseEnds.find(character) == PhraseEnds.npos) {
            pieces.emplace_back();
            hasEnded = false;
        }
        // An ellipsis that opens a piece belongs to what follows.
        const bool hasWords = Utf8::Decode(pieces.back()).find_first_not_of(PhraseEnds) != PhraseEnds.npos;
        hasEnded |= hasWords && ends.find(character) != ends.npos;
        pieces.back() += Utf8::Encode({&character, 1});
    }
    return pieces;
}

// Starts a new line for its first piece, then adds pieces while they fit. A sentence too wide for
// one line is packed again by phrases; a phrase that is too wide throws, which also ends the
// recursion.
void Pack(Lines& lines, const std::string& text, std::u32string_view ends, int width) {
    bool mustBreak = true;
    for (const std::string& piece : SplitAfter(text, ends)) {
        if (UnitsIn(piece) > width) {
            if (ends == PhraseEnds) Throw("\"{}\" is longer than a line of {}; break it with |", piece, width);
            Pack(lines, piece, PhraseEnds, width);
        } else if (mustBreak || UnitsIn(lines.back() + piece) > width) {
            lines.push_back(piece);
        } else {
            lines.back() += piece;
        }
        mustBreak = false;
    }
}

}  // namespace

// In a script line a blank ends the command's number and commas separate its parameters.
void RequireScriptSafe(const std::string& text) {
    if (text.find_first_of(" ,") != std::string::npos) Throw("a text takes only full-width blanks and commas");
}

std::string Typeset(const std::string& text, int fontSize) {
    RequireScriptSafe(text);
    // One short of where the typewriter would add a break of its own.
    const int width = std::min(Typewriter::UnitsPerLine - 1, WindowWidth / fontSize);
    for (const std::u32string_view ends : {SentenceEnds, PhraseEnds}) {
        Lines lines;
        for (const std::string& paragraph : Split(text, '|')) Pack(lines, paragraph, ends, width);
        if (std::ssize(lines) > WindowLines) continue;
        std::string result = lines.front();
        // Writes a backslash and an n, since a real line break would end the command.
        for (size_t i = 1; i < lines.size(); ++i) result += "\\n" + lines[i];
        return result;
    }
    Throw("the text takes more than {} lines of {}", WindowLines, width);
}

}  // namespace Orvane::Content
