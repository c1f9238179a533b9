// A text in its node's rectangle. It is laid out only when someone looks, and again only after a change.
#pragma once

#include "engine/text/text_style.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace Orvane {

class TextLayout;

class Text : public Graphic {
public:
    explicit Text(const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Without its tags.
    std::string PlainText() const;
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    // One of the nine Anchor points.
    void SetAlignment(Vec2 anchor);

    // The room that the text would like along one axis, the other side of its box staying as it is.
    float PreferredWidth() const { return Preferred(Horizontal); }
    float PreferredHeight() const { return Preferred(Vertical); }
    const TextLayout& Laid() const;
    // Texts that it is going to show, whose glyphs the next Prepare makes ready as well, in the box and at the size
    // that it has then.
    void ExpectTexts(std::vector<std::string> texts) { _expected = std::move(texts); }

private:
    struct Cache;

    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void PrepareMore(float zoom, const Rect& rect) override;
    float Preferred(Axis axis) const;
    void Reset();

    std::string _text;
    TextStyle _style;
    std::unique_ptr<Cache> _cache;
    std::vector<std::string> _expected;
};

// Keeps its node as wide, or as high, as the node's text needs.
class TextFitter : public Layout {
public:
    explicit TextFitter(Axis axis, float padding = 0) : _axis(axis), _padding(padding) {}

    void Arrange() override;

private:
    Axis _axis;
    float _padding;
};

}  // namespace Orvane
