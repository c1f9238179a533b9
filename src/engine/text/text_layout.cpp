/*
 * Shapes a text once, breaks it into lines, shrinks it if the style allows, and later places its
 * glyphs, carets and character boxes. Shape fills the characters and glyphs in unshrunk lengths;
 * Break and AddLine turn them into lines and a size, and run again for each smaller size that is
 * tried. Locate is where the shrink factor, the alignment and the writing direction meet, so
 * drawing, carets and boxes agree with one another.
 */
#include "engine/text/text_layout.h"

#include "base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/text/rich_text.h"

namespace Orvane {
namespace {

// Yellow becomes amber and other pale hues darken; a pale grey gives way to the text's own colour.
std::optional<Color> Deepened(std::optional<Color> color) {
    constexpr float Palest = 0.55f;
    if (!color) return color;
    const auto [r, g, b, a] = *color;
    const float lightness = 0.3f * r + 0.59f * g + 0.11f * b;
    if (lightness <= Palest) return color;
    // Little spread between the channels means a grey: white has lightness 1 and spread 0, and
    // gives way. Cyan has lightness 0.7, so its channels are scaled by 0.55 / 0.7 to about 0.79.
    if (std::max({r, g, b}) - std::min({r, g, b}) < 0.15f) return std::nullopt;
    if (r > 0.8f && g > 0.7f && b < 0.6f) return Color::Hex(0xd9730d, a);
    return (*color * (Palest / lightness)).WithAlpha(a);
}

// In ems.
constexpr float LineHeight = 1.2f, LinePitch = 1.45f;
constexpr float BaselineBelowMiddle = 0.38f, IconBaselineBelowMiddle = 0.5f;

// A box made to a text's measured size must hold it, whatever rounding did in between.
constexpr float Tolerance = 0.05f;

struct LayoutCount {
    int64_t value = 0;
};

bool IsControl(char32_t character) { return character < U' '; }

// The result is negative when the text is longer than its room: centred, 120 in 100 starts at -10
// and sticks out equally on both sides.
float Aligned(TextAlign align, float room, float length) {
    if (room >= TextLayout::Unbounded || align == TextAlign::Start) return 0;
    return align == TextAlign::Center ? (room - length) / 2 : room - length;
}

Vec2 UpperLeft(const Rect& box) { return {box.min.x, box.max.y}; }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : _style(style), _box(box) {
    ++Runtime::State<LayoutCount>().value;
    Shape(text);
    const std::vector<LineBreak> opportunities = FindLineBreaks(_text);
    Break(opportunities);
    // A text that may shrink does so rather than break a word that would then fit on a line.
    const float room = (style.vertical ? box.y : box.x) + Tolerance;
    // Asks whether the broken word would fit at the smallest size. With size 20, minSize 10 and
    // room 100, a word of 150 would (75), so shrinking goes on; one of 300 would not (150), so its
    // break alone is no reason to shrink.
    const auto breaksAShortWord = [&] { return _brokenWord > 0 && _brokenWord * style.minSize / style.size <= room; };
    for (float size = style.size; style.minSize > 0 && size > style.minSize && (Overflows() || breaksAShortWord());) {
        // Goes down by one and ends exactly on the minimum: from 20 with minSize 17.5 it tries 19,
        // 18 and 17.5. The last try stands even if it still overflows.
        size = std::max(size - 1, style.minSize);
        // A ratio rather than a size, so that characters with a size tag shrink in proportion.
        _shrink = size / style.size;
        Break(opportunities);
    }
}

int64_t TextLayout::Count() { return Runtime::State<LayoutCount>().value; }

bool TextLayout::Overflows() const {
    // An empty text still has one line with a height, but must not count as overflowing.
    return !_text.empty() && (_size.x > _box.x + Tolerance || _size.y > _box.y + Tolerance);
}

bool TextLayout::HasMissingGlyph() const {
    // The icon font turns a whole known name into one glyph; an unknown name comes out as several.
    if (_style.icon && _glyphs.size() > 1) return true;
    return std::ranges::find(_glyphs, ShapedGlyph::Missing, &ShapedGlyph::id) != _glyphs.end();
}

std::string TextLayout::LineText(int line) const {
    const Line& found = _lines.at(line);
    return Utf8::Encode(_text.substr(found.begin, found.end - found.begin));
}

void TextLayout::Shape(std::string_view text) {
    RichText rich = _style.richText ? RichText::Parse(text) : RichText::Plain(text);
    _text = std::move(rich.characters);
    // Has to come before shaping, since a tab is a control character and would be dropped below.
    std::ranges::replace(_text, U'\t', U' ');
    for (const auto& [begin, end, format] : rich.spans) {
        const Typeface weight = _style.bold || format.bold ? Typeface::Bold : Typeface::Regular;
        const Character look{.size = format.size.value_or(_style.size),
                             .color = _style.onLight ? Deepened(format.color) : format.color,
                             .typeface = _style.icon ? Typeface::Icons : weight,
                             .italic = format.italic};
        // Spans follow each other without gaps, so growing to `end` gives this look to exactly the
        // characters of this span.
        _characters.resize(end, look);
        const std::u32string_view part = std::u32string_view(_text).substr(begin, end - begin);
        for (ShapedGlyph glyph : Font::Of(look.typeface).Shape(part, _style.vertical)) {
            // The shaper counts from the start of the part; from here on the index is into the
            // whole text.
            glyph.character += begin;
            if (IsControl(_text[glyph.character])) continue;
            // Adds up, since several glyphs may stand for one character. Where one glyph stands
            // for several, the first character holds the whole advance and the others keep 0.
            _characters[glyph.character].advance += glyph.advance * look.size;
            _glyphs.push_back(glyph);
        }
    }
}

void TextLayout::Break(const std::vector<LineBreak>& opportunities) {
    // The room is enlarged instead of shrinking every advance: at half size, 100 holds 200 units.
    const float room = _style.wrap ? ((_style.vertical ? _box.y : _box.x) + Tolerance) / _shrink : Unbounded;
    _lines.clear();
    _size = Vec2(0);
    _brokenWord = 0;
    size_t begin = 0, lastBetweenWords = 0, lastWithinWord = 0;
    float length = 0;
    for (size_t i = 0; i < _text.size();) {
        const float advance = _characters[i].advance;
        length += advance;
        if (_text[i] == U'\n') {
            // The line feed belongs to neither line. One at the very end leaves an empty last
            // line, added after the loop.
            AddLine(begin, i, false);
            begin = ++i;
            length = 0;
        } else if (length > room && i > begin && advance > 0 && _text[i] != U' ') {
            // The test above demands i > begin, so a line takes at least one character and the
            // loop moves on. Spaces and characters without advance may pass the edge. An
            // opportunity at or before `begin` belongs to an earlier line.
            if (lastBetweenWords > begin) {
                // Steps back, so what follows the break is measured again on the next line. With
                // room for 5 equal letters, "abc def" overflows at "e", returns to "d" and leaves
                // "abc".
                i = lastBetweenWords;
            } else {
                // A word longer than the line breaks where the character rules allow, or wherever it must.
                _brokenWord = std::max(_brokenWord, WordLength(begin, opportunities));
                if (lastWithinWord > begin) i = lastWithinWord;
            }
            AddLine(begin, i, true);
            begin = i;
            length = 0;
        } else {
            // After the increment, i is where the next line would begin if it broke here.
            const LineBreak opportunity = opportunities[i++];
            if (opportunity == LineBreak::BetweenWords) lastBetweenWords = i;
            if (opportunity != LineBreak::None) lastWithinWord = i;
        }
    }
    AddLine(begin, _text.size(), false);
}

float TextLayout::WordLength(size_t begin, const std::vector<LineBreak>& opportunities) const {
    float length = 0;
    for (size_t i = begin; i < _text.size() && _text[i] != U'\n'; ++i) {
        length += _characters[i].advance;
        if (opportunities[i] == LineBreak::BetweenWords) break;
    }
    return length;
}

// Trimming moves only this line's end, not the next one's start. Spaces before a line feed or the
// end of the text are kept and measured.
void TextLayout::AddLine(size_t begin, size_t end, bool isWrapped) {
    while (end > begin && (IsControl(_text[end - 1]) || (isWrapped && _text[end - 1] == U' '))) --end;
    Line line{begin, end};
    for (size_t i = begin; i < end; ++i) {
        line.length += _characters[i].advance;
        line.size = std::max(line.size, _characters[i].size);
    }
    // An empty line has no largest character, so it takes the size of the one at its start, often
    // its line feed, or the style's at the end of the text.
    if (begin == end) line.size = begin < _characters.size() ? _characters[begin].size : _style.size;
    // `across` is the middle of the line. At size 20 the first lies at 12 and the second at 12 +
    // 29 = 41, which makes the text 53 high.
    line.across = _lines.empty()
                      ? LineThickness(line) / 2
                      : _lines.back().across + (_lines.back().size + line.size) / 2 * LinePitch * _style.lineSpacing;
    _lines.push_back(line);

    const Vec2 extent = Vec2(line.length, line.across + LineThickness(line) / 2) * _shrink;
    _size = glm::max(_size, _style.vertical ? Vec2(extent.y, extent.x) : extent);
}

float TextLayout::LineThickness(const Line& line) const { return line.size * (_style.icon ? 1 : LineHeight); }

// Each line is aligned by its own length along the writing, but the block as a whole across it.
// Vertical columns count from the right: in a block 53 wide, middles at 12 and 41 land at x 41 and
// 12.
Vec2 TextLayout::Locate(const Line& line, float along, float across) const {
    along *= _shrink;
    across = (line.across + across) * _shrink;
    const float length = line.length * _shrink;
    if (_style.vertical) {
        return {Aligned(_style.alignX, _box.x, _size.x) + _size.x - across,
                -Aligned(_style.alignY, _box.y, length) - along};
    }
    return {Aligned(_style.alignX, _box.x, length) + along, -Aligned(_style.alignY, _box.y, _size.y) - across};
}

void TextLayout::AppendTo(Mesh& mesh, const Rect& box, Color color) const {
    // All outlines go first, so that none covers the ink of a neighbouring glyph.
    if (_style.outlineWidth > 0) AppendGlyphs(mesh, box, color, _style.outlineWidth);
    AppendGlyphs(mesh, box, color, 0);
}

void TextLayout::AppendGlyphs(Mesh& mesh, const Rect& box, Color color, float outline) const {
    // Narrow letters look unevenly spaced on whole pixels; full-width ones do not, and are too many to keep thrice.
    constexpr float NarrowAdvance = 0.9f, NarrowSteps = 3;
    const float scale = mesh.PixelScale();
    auto glyph = _glyphs.begin();
    for (const Line& line : _lines) {
        const float baseline =
            _style.vertical ? 0 : line.size * (_style.icon ? IconBaselineBelowMiddle : BaselineBelowMiddle);
        // The glyph iterator runs on from line to line, so glyphs and lines must be in the same
        // order. Glyphs of trimmed characters are skipped when the next line starts.
        for (float along = 0; glyph != _glyphs.end() && glyph->character < line.end; ++glyph) {
            if (glyph->character < line.begin) continue;
            const Character& character = _characters[glyph->character];
            const float size = character.size * _shrink;
            const Vec2 pen = UpperLeft(box) + Locate(line, along, baseline) + glyph->offset * size;
            along += glyph->advance * character.size;

            const float steps = glyph->advance < NarrowAdvance ? NarrowSteps : 1;
            // A narrow glyph at pixel 10.4 rounds to 10 1/3: it is drawn at 10 with a shift of a
            // third. A wide one is drawn at 10 with no shift.
            const float x = std::round(pen.x * scale * steps) / steps;
            const GlyphLook look{size * scale, outline * scale, x - std::floor(x), character.italic};
            // The alpha of `color` is left out here because it is multiplied in at the end, for
            // tagged colours and outlines too.
            Color ink = character.color.value_or(color.WithAlpha(1));
            if (outline > 0) ink = _style.outlineColor.WithAlpha(_style.outlineColor.a * ink.a);
            mesh.AddMask(Font::Of(character.typeface).Glyph(glyph->id, look), {std::floor(x) / scale, pen.y},
                         ink.WithAlpha(ink.a * color.a));
        }
    }
}

Rect TextLayout::Caret(int index, const Rect& box) const {
    if (_lines.empty()) return {UpperLeft(box), UpperLeft(box)};
    const size_t position = std::max(index, 0);
    // Picks the last line that begins at or before the position, so a caret at a wrap stands at
    // the start of the new line.
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, position, {}, &Line::begin));
    float along = 0;
    // Stopping at line.end keeps a caret among swallowed spaces, or past the text, at the end of
    // its line.
    for (size_t i = line.begin; i < std::min(position, line.end); ++i) along += _characters[i].advance;
    const float half = LineThickness(line) / 2;
    return Rect{Locate(line, along, half), Locate(line, along, -half)}.Moved(UpperLeft(box));
}

std::vector<Rect> TextLayout::CharacterBoxes(const Rect& box) const {
    std::vector<Rect> boxes;
    for (const Line& line : _lines) {
        float along = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const float advance = _characters[i].advance, half = _characters[i].size / 2;
            // Without advance are the control characters and the later characters of a joined
            // glyph.
            if (advance > 0 && _text[i] != U' ' && _text[i] != U'\u3000') {
                const Vec2 from = Locate(line, along, half), to = Locate(line, along + advance, -half);
                boxes.push_back(Rect{glm::min(from, to), glm::max(from, to)}.Moved(UpperLeft(box)));
            }
            along += advance;
        }
    }
    return boxes;
}

int TextLayout::CaretAt(Vec2 point, const Rect& box) const {
    const int acrossAxis = _style.vertical ? 0 : 1;
    // The nearest line counts first, then the place in it.
    const auto distance = [&](int index) {
        const Vec2 away = glm::abs(Caret(index, box).Center() - point);
        return std::pair(away[acrossAxis], away[1 - acrossAxis]);
    };
    int nearest = 0;
    // Runs up to the size itself, for the caret after the last character. On a tie the lower index
    // stays.
    for (int index = 1; index <= std::ssize(_text); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

}  // namespace Orvane
