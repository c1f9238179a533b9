// Gives out a text a unit at a time, so that it is well-formed rich text at every step. A unit is a character with the
// plain tags before it, or a tag that has a value.
#pragma once

#include <array>
#include <string>

namespace Orvane::View::Adv {

class Typewriter {
public:
    // A line breaks by itself after this many units.
    static constexpr int UnitsPerLine = 27;

    explicit Typewriter(std::string text) : _text(std::move(text)) {}

    bool IsDone() const { return _index >= _text.size(); }
    void TypeUnit();
    int TypedUnits() const { return _units; }
    std::string Shown() const { return _shown + GetEndTag(); }

private:
    std::string GetPutText();
    std::string GetEndTag() const;
    bool IsAt(std::string_view spelling) const;
    std::string Take(size_t bytes);

    std::string _text, _shown;
    size_t _index = 0;
    int _units = 0, _unitsInLine = 0;
    // Which kinds of tag are open.
    std::array<bool, 4> _textTag{};
};

}  // namespace Orvane::View::Adv
