// A small pen for writing SVG. Unlike the engine's, its y axis points down and its angles turn clockwise.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace Orvane::Content {

using Rgb = uint32_t;

namespace Palette {
inline constexpr Rgb Navy = 0x16294d, Sky = 0x2f8fe8, Sun = 0xffc83d, Coral = 0xf2564d, Grass = 0x35b46f,
                     Paper = 0xf7faff, White = 0xffffff, Ink = 0x2b2338;
}

Rgb Mix(Rgb from, Rgb to, float share);
// Shadows lean towards violet, which keeps them from looking muddy.
Rgb Darker(Rgb color, float share = 0.22f);
Rgb Lighter(Rgb color, float share = 0.35f);

// A colour or a gradient.
struct Paint {
    Paint(Rgb color, float alpha = 1);
    // Across the bounds of the shape.
    static Paint Vertical(Rgb top, Rgb bottom, float topAlpha = 1, float bottomAlpha = 1);
    // From the middle of the shape to nothing at its edge.
    static Paint Glow(Rgb color, float alpha = 1);

    std::string value, definition;
    float alpha = 1;
};

// Path data. All of these run clockwise, so that appending one to another gives their union.
namespace Shape {
std::string Box(float x, float y, float width, float height, float radius = 0);
std::string Oval(Vec2 center, Vec2 radii);
std::string Disc(Vec2 center, float radius);
// Tapers from one half-width to the other, with flat ends; `bulge` swells its sides.
std::string Tube(Vec2 from, Vec2 to, float fromRadius, float toRadius, float bulge = 0);
// The same with round ends.
std::string Capsule(Vec2 from, Vec2 to, float fromRadius, float toRadius, float bulge = 0);
std::string Star(Vec2 center, float radius, int points = 5, float waist = 0.5f);
// This one runs as its corners do.
std::string Polygon(const std::vector<Vec2>& corners);
}  // namespace Shape

// The point at this distance, `degrees` clockwise from straight up.
Vec2 Polar(float degrees, float distance);

// A drawing: later calls paint over earlier ones.
class Svg {
public:
    Svg();

    // Outlines the shapes that follow; a width of 0 stops that.
    Svg& Outline(Rgb color, float width);

    Svg& Path(std::string_view data, const Paint& fill);
    Svg& Box(float x, float y, float width, float height, const Paint& fill, float radius = 0);
    Svg& Disc(Vec2 center, float radius, const Paint& fill);
    Svg& Oval(Vec2 center, Vec2 radii, const Paint& fill);
    Svg& Polygon(const std::vector<Vec2>& corners, const Paint& fill);
    // With a shadow along its lower right edge, and `pattern` painted inside it.
    Svg& Shaded(std::string_view data, Rgb color, float depth, const Svg& pattern = {}, std::optional<Rgb> shade = {});
    Svg& Stroke(std::string_view data, const Paint& paint, float width);
    Svg& Line(Vec2 from, Vec2 to, const Paint& paint, float width);
    // Bold, and centred on `center`.
    Svg& Text(std::string_view text, Vec2 center, float size, const Paint& fill);
    Svg& Raw(std::string_view elements);

    Svg& Add(const Svg& drawing, Vec2 at = {}, float scale = 1, float degrees = 0);
    Svg& Add(const Svg& drawing, Vec2 at, Vec2 scale, float degrees = 0);
    // As it is, and mirrored about x = 0.
    Svg& AddPair(const Svg& drawing);
    Svg& AddInside(std::string_view data, const Svg& drawing);
    Svg& AddOutside(std::string_view data, const Svg& drawing);
    Svg& AddFaded(const Svg& drawing, float opacity);

    // With every colour changed: for the light of evening, or a print in one ink.
    Svg Recolored(const std::function<Rgb(Rgb)>& change) const;

    const std::string& Elements() const { return _elements; }
    // A whole file of this size in canvas units, showing the drawing from its origin on.
    std::string Document(Vec2 size) const;
    // The same, showing what lies around `center`, magnified by `scale`.
    std::string Document(Vec2 size, Vec2 center, float scale) const;

private:
    std::string _elements;
    Rgb _outlineColor = 0;
    float _outlineWidth = 0;
};

}  // namespace Orvane::Content
