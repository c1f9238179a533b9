// A text broken into lines and placed in a box. It is the same at every resolution, and rasterises nothing until it
// is appended to a mesh.
#pragma once

#include "engine/graphics/mesh.h"
#include "engine/text/font.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_style.h"

namespace Orvane {

class TextLayout {
public:
    // A side of a box that any text fits. Nothing is aligned along it.
    static constexpr float Unbounded = 1e9f;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = Vec2(Unbounded));

    // The room that the text takes, after any shrinking.
    Vec2 Size() const { return _size; }
    float FontSize() const { return _style.size * _shrink; }
    bool Overflows() const;
    // For an icon: whether its name is unknown.
    bool HasMissingGlyph() const;
    int LineCount() const { return static_cast<int>(_lines.size()); }
    // Without tags, line ends and the spaces that a break swallowed.
    std::string LineText(int line) const;

    // `box` is where the box lies now. Colour tags replace `color`, but its alpha holds for all, and for the outline.
    void AppendTo(Mesh& mesh, const Rect& box, Color color = {}) const;
    // A rectangle without thickness, across the line, before this character of the text without its tags.
    Rect Caret(int index, const Rect& box) const;
    // The em square of each character that shows, in order: where its glyph is drawn, whatever its ink.
    std::vector<Rect> CharacterBoxes(const Rect& box) const;
    // The caret position nearest to a point.
    int CaretAt(Vec2 point, const Rect& box) const;

    // How many texts this client has laid out; it must not rise while none changes.
    static int64_t Count();

private:
    // Lengths are before shrinking. `along` runs with the writing, `across` from line to line.
    struct Character {
        float size = 0, advance = 0;
        std::optional<Color> color;
        Typeface typeface = Typeface::Regular;
        bool italic = false;
    };
    struct Line {
        // Characters from `end` to the next line's `begin` take no room.
        size_t begin = 0, end = 0;
        float length = 0;
        // That of its largest character.
        float size = 0;
        float across = 0;
    };

    void Shape(std::string_view text);
    void Break(const std::vector<LineBreak>& opportunities);
    // Of the word that starts here, up to where a line may end between words.
    float WordLength(size_t begin, const std::vector<LineBreak>& opportunities) const;
    void AddLine(size_t begin, size_t end, bool isWrapped);
    float LineThickness(const Line& line) const;
    // From the box's upper left to a point of a line, y up.
    Vec2 Locate(const Line& line, float along, float across) const;
    void AppendGlyphs(Mesh& mesh, const Rect& box, Color color, float outline) const;

    TextStyle _style;
    Vec2 _box{0}, _size{0};
    float _shrink = 1;
    // The longest word that a line had to break inside, before shrinking; 0 for none.
    float _brokenWord = 0;
    std::u32string _text;
    std::vector<Character> _characters;
    std::vector<ShapedGlyph> _glyphs;
    std::vector<Line> _lines;
};

}  // namespace Orvane
