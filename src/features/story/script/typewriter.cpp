/*
 * Types a text by moving units from _text to _shown. TypeUnit gets each from GetPutText, which
 * also notes in _textTag what is open; Shown adds the missing closers to a copy, so that the next
 * unit still lands inside its tags.
 */
#include "features/story/script/typewriter.h"

#include "base/strings.h"

namespace Orvane::View::Adv {
namespace {

struct TextTag {
    std::string_view opener, closer;

    bool HasValue() const { return opener.ends_with('='); }
};
constexpr std::array<TextTag, 4> Tags{
    {{"<B>", "</B>"}, {"<I>", "</I>"}, {"<SIZE=", "</SIZE>"}, {"<COLOR=", "</COLOR>"}}};

// UTF-8 marks the later bytes of a character as 10xxxxxx; splitting them off would show broken
// text.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void Typewriter::TypeUnit() {
    const std::string unit = GetPutText();
    _shown += unit;
    ++_units;
    // The text's own break restarts the count towards 27.
    if (unit.find('\n') != std::string::npos) {
        _unitsInLine = 0;
    } else if (++_unitsInLine == UnitsPerLine) {
        _shown += '\n';
        _unitsInLine = 0;
    }
}

std::string Typewriter::GetPutText() {
    std::string unit;
    while (!IsDone()) {
        const auto tag = std::ranges::find_if(Tags, [&](const TextTag& t) { return IsAt(t.opener) || IsAt(t.closer); });
        const size_t tagEnd = _text.find('>', _index);
        // A tag that never ends is typed as the characters that it is.
        if (tag == Tags.end() || tagEnd == std::string::npos) {
            unit += Take(1);
            while (!IsDone() && ContinuesCharacter(_text[_index])) unit += Take(1);
            break;
        }
        // An assignment, not a comparison: an opener marks the kind as open, a closer as shut.
        const bool opens = _textTag.at(tag - Tags.begin()) = IsAt(tag->opener);
        unit += Take(tagEnd + 1 - _index);
        // Plain tags and closers do not end the unit; the loop goes on to the next character.
        if (opens && tag->HasValue()) break;
    }
    return unit;
}

std::string Typewriter::GetEndTag() const {
    std::string closers;
    for (size_t kind = 0; kind < Tags.size(); ++kind)
        if (_textTag.at(kind)) closers += Tags.at(kind).closer;
    return closers;
}

// Spellings in all capitals or all small letters count; "<Size=" is plain text.
bool Typewriter::IsAt(std::string_view spelling) const {
    const std::string_view rest = std::string_view(_text).substr(_index);
    return rest.starts_with(spelling) || rest.starts_with(ToLower(spelling));
}

std::string Typewriter::Take(size_t bytes) { return _text.substr(std::exchange(_index, _index + bytes), bytes); }

}  // namespace Orvane::View::Adv
