/*
 * Builds SVG as plain text. The Shape functions and Polar supply path data and points, a Paint
 * carries a colour or a gradient with its definition, and Svg writes them out as elements in
 * painting order. Each drawing method ends in Raw, which appends to the one string the object
 * owns. The outline is the only other state: Path and Text read it, Stroke ignores it, and it does
 * not travel with a drawing that is added to another. Clips, masks and groups wrap the text of a
 * finished drawing, and Document puts the canvas around the result.
 */
#include "content/art/svg.h"

#include "base/strings.h"

namespace Orvane::Content {
namespace {

constexpr Rgb ShadowHue = 0x2a1c5a;

// Named after what it defines, so drawings can be combined without their ids clashing.
std::string IdOf(std::string_view definition) {
    // The letter in front is needed: a hash may begin with a digit, which an XML id may not.
    return fmt::format("d{:x}", std::hash<std::string_view>()(definition));
}

// Writes an opacity only for a translucent paint: as a fill, white at 0.45 gives #ffffff and a
// fill-opacity of 0.45. Gradients arrive with alpha 1, since their stops already hold the opacity.
std::string Attributes(std::string_view role, const Paint& paint) {
    std::string text = fmt::format(R"({}="{}")", role, paint.value);
    if (paint.alpha != 1) text += fmt::format(R"( {}-opacity="{:.2f}")", role, paint.alpha);
    return text;
}

Paint Gradient(std::string_view element, std::string_view attributes, Rgb from, float fromAlpha, Rgb to,
               float toAlpha) {
    const std::string stops = fmt::format(
        R"(<stop stop-color="#{:06x}" stop-opacity="{}"/><stop offset="1" stop-color="#{:06x}" stop-opacity="{}"/>)",
        from, fromAlpha, to, toAlpha);
    // The attributes are not hashed, so one kind of element must keep to one set of them, as
    // Vertical and Glow do.
    const std::string id = IdOf(stops + std::string(element));
    Paint paint(from);
    paint.value = fmt::format("url(#{})", id);
    // The value refers to this definition by id, so whoever writes the value must put the
    // definition into the drawing too, as Path, Stroke and Text do.
    paint.definition = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, stops);
    return paint;
}

// Rounds to a tenth of a unit. The plain space suits path data, transforms and the viewBox alike,
// so radii and sizes pass through here as well.
std::string At(Vec2 point) { return fmt::format("{:.1f} {:.1f}", point.x, point.y); }

}  // namespace

// Blends each of the three bytes by itself: black to white with a share of 0.2 gives 51 in each,
// or 0x333333. Keep the share from 0 to 1, or a byte could leave its range and spill into its
// neighbour.
Rgb Mix(Rgb from, Rgb to, float share) {
    Rgb mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= static_cast<Rgb>(RoundToInt(Lerp<float>(from >> shift & 255, to >> shift & 255, share))) << shift;
    return mixed;
}

// The target itself sinks to black as the share grows, so 1 gives pure black and small shares stay
// violet. White with 0.2 moves towards 0x221648 and becomes 0xd3d0da.
Rgb Darker(Rgb color, float share) { return Mix(color, Mix(ShadowHue, 0, share), share); }

Rgb Lighter(Rgb color, float share) { return Mix(color, Palette::White, share); }

// The padding to six digits matters twice: a colour with a small red byte stays valid, and
// Recolored only changes colours of exactly six digits.
Paint::Paint(Rgb color, float alpha) : value(fmt::format("#{:06x}", color)), alpha(alpha) {}

Paint Paint::Vertical(Rgb top, Rgb bottom, float topAlpha, float bottomAlpha) {
    return Gradient("linearGradient", R"(x2="0" y2="1")", top, topAlpha, bottom, bottomAlpha);
}

// Both stops share the colour and only the opacity falls, so the halo keeps its hue as it fades.
Paint Paint::Glow(Rgb color, float alpha) { return Gradient("radialGradient", "", color, alpha, color, 0); }

Vec2 Polar(float degrees, float distance) {
    // The minus makes 0 degrees point up, as y grows downwards: 0 gives (0, -1) and 90 gives (1,
    // 0), times the distance.
    return Vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))) * distance;
}

std::string Shape::Box(float x, float y, float width, float height, float radius) {
    if (radius == 0) return fmt::format("M{}h{:.1f}v{:.1f}h{:.1f}z", At({x, y}), width, height, -width);
    // What is left of each side between the corners: 100 by 40 with a radius of 10 leaves 80 and
    // 20. The radius may be at most half the shorter side.
    const Vec2 straight = Vec2(width, height) - 2 * radius;
    return fmt::format(
        "M{0}h{1:.1f}a{3} {3} 0 0 1 {3} {3}v{2:.1f}a{3} {3} 0 0 1 -{3} {3}h{4:.1f}a{3} {3} 0 0 1 -{3} -{3}v{5:.1f}a{3} "
        "{3} 0 0 1 {3} -{3}z",
        At({x + radius, y}), straight.x, straight.y, radius, -straight.x, -straight.y);
}

std::string Shape::Oval(Vec2 center, Vec2 radii) {
    // Two half arcs from the leftmost point and back, because a single arc that ends where it
    // starts draws nothing.
    return fmt::format("M{0}a{1} 0 0 1 {2:.1f} 0a{1} 0 0 1 -{2:.1f} 0z", At({center.x - radii.x, center.y}), At(radii),
                       2 * radii.x);
}

std::string Shape::Disc(Vec2 center, float radius) { return Oval(center, Vec2(radius)); }

std::string Shape::Tube(Vec2 from, Vec2 to, float fromRadius, float toRadius, float bulge) {
    // The ends must differ, as a vector of no length has no direction. For a tube that runs down,
    // the side points right, which makes the path clockwise.
    const Vec2 along = glm::normalize(to - from), side(along.y, -along.x);
    // A quadratic curve goes only half the way to its control point, hence twice the bulge: with
    // both radii 10 and a bulge of 4, the control lies 18 out and the middle of the side 14.
    const Vec2 belly = Lerp(from, to, 0.35f), swell = side * (Lerp(fromRadius, toRadius, 0.35f) + 2 * bulge);
    return fmt::format("M{}Q{} {}L{}Q{} {}z", At(from + side * fromRadius), At(belly + swell), At(to + side * toRadius),
                       At(to - side * toRadius), At(belly - swell), At(from - side * fromRadius));
}

std::string Shape::Capsule(Vec2 from, Vec2 to, float fromRadius, float toRadius, float bulge) {
    return Disc(from, fromRadius) + Tube(from, to, fromRadius, toRadius, bulge) + Disc(to, toRadius);
}

// Walks round in steps of 180 / points degrees, taking the tips at even steps and the notches at
// odd ones. With five points, tips lie at 0, 72, 144 and so on, and the first notch at 36.
std::string Shape::Star(Vec2 center, float radius, int points, float waist) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(center + Polar(180.0f * i / points, i % 2 ? radius * waist : radius));
    return Polygon(corners);
}

std::string Shape::Polygon(const std::vector<Vec2>& corners) {
    std::string data;
    for (const Vec2 corner : corners) data += (data.empty() ? "M" : "L") + At(corner);
    return data + "z";
}

Svg::Svg() = default;

// Holds for later calls of Path and Text on this object until it is set again.
Svg& Svg::Outline(Rgb color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    return *this;
}

Svg& Svg::Path(std::string_view data, const Paint& fill) {
    // Beneath the fill, so that only the outer edge of a union shows.
    if (_outlineWidth > 0) Stroke(data, _outlineColor, 2 * _outlineWidth);
    // The gradient goes in just before the shape that uses it, so the elements stay complete
    // wherever they are copied. A translucent fill lets the inner half of the outline show
    // through.
    return Raw(fmt::format(R"({}<path d="{}" {}/>)", fill.definition, data, Attributes("fill", fill)));
}

Svg& Svg::Box(float x, float y, float width, float height, const Paint& fill, float radius) {
    return Path(Shape::Box(x, y, width, height, radius), fill);
}

Svg& Svg::Disc(Vec2 center, float radius, const Paint& fill) { return Path(Shape::Disc(center, radius), fill); }

Svg& Svg::Oval(Vec2 center, Vec2 radii, const Paint& fill) { return Path(Shape::Oval(center, radii), fill); }

Svg& Svg::Polygon(const std::vector<Vec2>& corners, const Paint& fill) { return Path(Shape::Polygon(corners), fill); }

Svg& Svg::Shaded(std::string_view data, Rgb color, float depth, const Svg& pattern, std::optional<Rgb> shade) {
    // The shadow is what a copy of the shape, moved towards the light, leaves uncovered.
    const Svg lit = Svg().Add(Svg().Path(data, color), Vec2(-1, -0.45f) * depth).Add(pattern);
    // The shade fills the whole shape and carries the outline; the lit copy is clipped so that it
    // cannot spill over the upper left edge. With a depth of 8 the copy moves 8 left and 3.6 up.
    // The pattern does not move, and also covers the shaded strip.
    return Path(data, shade.value_or(Darker(color, 0.18f))).AddInside(data, lit);
}

Svg& Svg::Stroke(std::string_view data, const Paint& paint, float width) {
    return Raw(fmt::format(
        R"({}<path d="{}" fill="none" {} stroke-width="{:.1f}" stroke-linecap="round" stroke-linejoin="round"/>)",
        paint.definition, data, Attributes("stroke", paint), width));
}

Svg& Svg::Line(Vec2 from, Vec2 to, const Paint& paint, float width) {
    return Stroke(fmt::format("M{}L{}", At(from), At(to)), paint, width);
}

Svg& Svg::Text(std::string_view text, Vec2 center, float size, const Paint& fill) {
    // The ampersand goes first; otherwise the one in a fresh &lt; would be escaped again.
    const std::string escaped = ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
    // SVG places text by its baseline, so y is lowered by 0.37 of the size to centre it: size 104
    // around 380 has its baseline at 418.5.
    const auto write = [&](const std::string& paint) {
        Raw(fmt::format(
            R"(<text x="{:.1f}" y="{:.1f}" font-family="Noto Sans CJK JP" font-weight="bold" font-size="{:.1f}" text-anchor="middle" {}>{}</text>)",
            center.x, center.y + 0.37f * size, size, paint, escaped));
    };
    if (_outlineWidth > 0)
        write(fmt::format(R"({} stroke-width="{}" stroke-linejoin="round")", Attributes("stroke", _outlineColor),
                          2 * _outlineWidth));
    Raw(fill.definition);
    write(Attributes("fill", fill));
    return *this;
}

// Takes the text as it is, so the caller must escape it and close each tag that it opens.
Svg& Svg::Raw(std::string_view elements) {
    _elements += elements;
    return *this;
}

Svg& Svg::Add(const Svg& drawing, Vec2 at, float scale, float degrees) {
    return Add(drawing, at, Vec2(scale), degrees);
}

Svg& Svg::Add(const Svg& drawing, Vec2 at, Vec2 scale, float degrees) {
    // An unmoved drawing needs no group. Otherwise the transform works from right to left: the
    // drawing is scaled, then turned, then moved.
    if (at == Vec2(0) && scale == Vec2(1) && degrees == 0) return Raw(drawing._elements);
    Raw(fmt::format(R"svg(<g transform="translate({}) rotate({:.1f}) scale({:.4f} {:.4f})">)svg", At(at), degrees,
                    scale.x, scale.y));
    return Raw(drawing._elements).Raw("</g>");
}

// The mirrored copy comes second and lies on top where the halves overlap. Lettering would come
// out reversed.
Svg& Svg::AddPair(const Svg& drawing) { return Add(drawing).Add(drawing, {}, Vec2(-1, 1)); }

Svg& Svg::AddInside(std::string_view data, const Svg& drawing) {
    // The id comes from the path alone, so clipping twice with the same data repeats an identical
    // clip.
    Raw(fmt::format(R"svg(<clipPath id="{0}"><path d="{1}"/></clipPath><g clip-path="url(#{0})">)svg", IdOf(data),
                    data));
    return Raw(drawing._elements).Raw("</g>");
}

Svg& Svg::AddOutside(std::string_view data, const Svg& drawing) {
    // White shows and the path, black by default, hides. The m keeps the id apart from that of a
    // clip made from the same data. Nothing beyond 4000 units from the origin shows.
    Raw(fmt::format(
        R"svg(<mask id="m{0}" maskUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000">)svg"
        R"svg(<path d="M-4000-4000h8000v8000h-8000z" fill="#fff"/><path d="{1}"/></mask><g mask="url(#m{0})">)svg",
        IdOf(data), data));
    return Raw(drawing._elements).Raw("</g>");
}

Svg& Svg::AddFaded(const Svg& drawing, float opacity) {
    // Fades the group as a whole, so overlapping shapes do not show through one another as they
    // would with translucent paints.
    return Raw(fmt::format(R"(<g opacity="{:.2f}">)", opacity)).Raw(drawing._elements).Raw("</g>");
}

Svg Svg::Recolored(const std::function<Rgb(Rgb)>& change) const {
    constexpr std::string_view Opening = "=\"#";
    constexpr int Digits = 6;
    Svg changed = *this;
    std::string& text = changed._elements;
    // Finds fills, strokes and gradient stops, but not references by url. New digits replace old
    // ones in place, so the text keeps its length; the change must return a colour of at most six
    // digits.
    for (size_t at = text.find(Opening); at != std::string::npos; at = text.find(Opening, at + 1)) {
        char* digits = &text[at + Opening.size()];
        Rgb color = 0;
        // The white of masks has three digits, and so stays.
        if (std::from_chars(digits, text.data() + text.size(), color, 16).ptr == digits + Digits)
            fmt::format_to_n(digits, Digits, "{:06x}", change(color));
    }
    return changed;
}

std::string Svg::Document(Vec2 size) const { return Document(size, size / 2.0f, 1); }

std::string Svg::Document(Vec2 size, Vec2 center, float scale) const {
    // The viewBox spans size / scale units: 400 by 200 around (100, 100) at scale 2 shows 200 by
    // 100 units from (0, 50).
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {}">{}</svg>)",
                       size.x, size.y, At(center - size / scale / 2.0f), At(size / scale), _elements);
}

}  // namespace Orvane::Content
