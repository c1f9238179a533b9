/*
 * Keeps a string with its style and lays the two out on demand, for drawing or for measuring.
 * Layouts and preferred sizes are held in one cache, each beside its box. A changed string or
 * style empties that cache and invalidates the graphic, while a resized node is noticed by
 * comparing boxes. The fitter reads a preferred size and gives it, with padding, to its node.
 */
#include "engine/widgets/text.h"

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace Orvane {
namespace {

TextAlign AlignFor(float share) {
    return share < 0.25f ? TextAlign::Start : share > 0.75f ? TextAlign::End : TextAlign::Center;
}

}  // namespace

// Each result is kept with the box that it was made for.
struct Text::Cache {
    std::optional<std::pair<Vec2, TextLayout>> layout;
    std::array<std::optional<std::pair<Vec2, float>>, 2> preferred;
};

Text::Text(const TextStyle& style)
    : Graphic(false, Coloring::Built), _style(style), _cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Reset();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style) Reset();
}

void Text::SetFontSize(float size) {
    TextStyle style = _style;
    // The minimum size scales along: size 40 with minimum 20, set to 20, gets minimum 10. An old
    // size of 0 is skipped, as it would be the divisor.
    if (style.size > 0) style.minSize *= size / style.size;
    style.size = size;
    SetStyle(style);
}

void Text::SetAlignment(Vec2 anchor) {
    TextStyle style = _style;
    style.alignX = AlignFor(anchor.x);
    // The vertical share is flipped, so an anchor y of 1 gives Start and 0 gives End.
    style.alignY = AlignFor(1 - anchor.y);
    SetStyle(style);
}

void Text::Reset() {
    *_cache = {};
    Invalidate();
}

std::string Text::PlainText() const { return _style.richText ? StripTags(_text) : _text; }

const TextLayout& Text::Laid() const {
    const Vec2 box = GetNode().Size();
    auto& cached = _cache->layout;
    if (!cached || cached->first != box) cached.emplace(box, TextLayout(_text, _style, box));
    return cached->second;
}

float Text::Preferred(Axis axis) const {
    Vec2 box = GetNode().Size();
    // The measured side becomes Unbounded before the box serves as key, so resizing the node along
    // that axis, as TextFitter does, keeps the cached value.
    box[axis] = TextLayout::Unbounded;
    auto& cached = _cache->preferred[axis];
    if (!cached || cached->first != box) cached.emplace(box, std::ceil(TextLayout(_text, _style, box).Size()[axis]));
    return cached->second;
}

void Text::BuildMesh(Mesh& mesh, const Rect& rect) {
    if (!_text.empty()) Laid().AppendTo(mesh, rect, GetColor().WithAlpha(1));
}

void Text::PrepareMore(float zoom, const Rect& rect) {
    // The list is emptied as it is taken, so each expected text is laid out once; its mesh is then
    // dropped.
    for (const std::string& text : std::exchange(_expected, {})) {
        Mesh mesh;
        mesh.Clear(zoom);
        TextLayout(text, _style, GetNode().Size()).AppendTo(mesh, rect, GetColor().WithAlpha(1));
    }
}

void TextFitter::Arrange() {
    const Text& text = GetNode().Get<Text>();
    Vec2 size = GetNode().Size();
    const float wanted = (_axis == Horizontal ? text.PreferredWidth() : text.PreferredHeight()) + _padding;
    // The exchange puts the wanted length into size and yields the old one. A difference of up to
    // 0.001 leaves the node alone.
    if (std::abs(std::exchange(size[_axis], wanted) - wanted) > 1e-3f) GetNode().SetSize(size);
}

}  // namespace Orvane
