/*
 * Turns rectangles, sprites, rounded shapes, polygons, lines and masks into textured quads. Most
 * shapes first become a Paint, which gives a point its texture position and colour, or a Profile,
 * which draws corner masks into the shared atlas. All of them end in AddQuad, which alone appends
 * vertices, groups them into runs and widens the bounds. Sizes that must fall on whole pixels go
 * through PixelScale, so Clear has to set the zoom before shapes are added.
 */
#include "engine/graphics/mesh.h"

namespace Orvane {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The clamp comes first, since a value outside 0 to 255 does not fit a byte. The added half makes
// the cut to whole numbers round to the nearest: 0.5 becomes 127.5, then 128.
glm::u8vec4 Pack(Color color) {
    return glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

Color ColorAt(const Gradient& gradient, const Rect& rect, float y) {
    return Lerp(gradient.bottom, gradient.top, InverseLerp(rect.min.y, rect.max.y, y));
}

// Sprites count from the lower left, textures from the upper left.
Rect TextureUv(const Sprite& sprite, const Rect& cut) {
    // The result is upside down on purpose: its min belongs to the lower left corner and so has
    // the larger y. A sprite that fills its texture gives (0, 1) to (1, 0).
    const Vec2 min = sprite.uv.At(cut.min), max = sprite.uv.At(cut.max);
    return {{min.x, 1 - min.y}, {max.x, 1 - max.y}};
}

float ShorterSide(const Rect& rect) { return std::min(rect.Width(), rect.Height()); }

void AppendArc(std::vector<Vec2>& points, Vec2 center, float radius, float from, float sweep, float pixelScale) {
    // The step count grows with the root of the radius in pixels: 16 pixels over a quarter turn
    // give 4 * 1.57, so 7 steps and 8 points. Radius 0 gives no steps and a single point, for
    // which the angle must not be divided by steps.
    const int steps = static_cast<int>(std::ceil(std::sqrt(radius * pixelScale) * sweep));
    for (int step = 0; step <= steps; ++step) {
        const float angle = steps == 0 ? from : from + sweep * step / steps;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

// The centre, then the rim from the top round to `amount` of a turn.
std::vector<Vec2> Sector(const Rect& rect, float amount, float direction) {
    std::vector<Vec2> points{rect.Center()};
    const auto addRimPoint = [&](float turns) {
        // Dividing the ray by its longer component puts it on the edge of a square, which half the
        // size then stretches to the rectangle. An eighth of a turn gives (0.71, 0.71), then (1,
        // 1), the upper right corner; a direction of -1 mirrors it to the left.
        const Vec2 ray(std::sin(turns * 2 * Pi) * direction, std::cos(turns * 2 * Pi));
        points.push_back(rect.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() / 2.0f);
    };
    addRimPoint(0);
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Strictly less, as the point at `amount` itself is added after the loop and would
        // otherwise appear twice at a corner.
        if (corner < amount) addRimPoint(corner);
    }
    addRimPoint(amount);
    return points;
}

}  // namespace

// A picture or a colour spread over a rectangle, from which shapes are cut.
struct Mesh::Paint {
    Run kind;
    // The rectangle must not be empty, because the density and At divide by its size; the callers
    // check that first.
    Rect rect, uv;
    Gradient color;

    Paint(const Rect& rect, const Gradient& color, const Sprite* sprite = nullptr, const Rect& cut = WholeUv)
        : rect(rect), color(color) {
        if (sprite && sprite->texture) {
            uv = TextureUv(*sprite, cut);
            // The texture's y runs against the canvas, so the size has a negative height until
            // abs. The axis with fewer pixels to a unit decides: 2 across and 1 up give 1.
            const Vec2 density = glm::abs(uv.Size() * sprite->texture->Size() / rect.Size());
            kind = {.texture = sprite->texture, .density = std::min(density.x, density.y)};
        } else {
            const Atlas::Entry& white = Atlas::Current().White();
            // Both corners fall on the middle of the white patch, so each point of the shape
            // samples the same spot and only its vertex colour shows.
            uv.min = uv.max = white.Uv(white.size / 2.0f);
            kind = {.texture = white.page};
        }
    }

    Vertex At(Vec2 point, float opacity = 1) const {
        const Color mixed = ColorAt(color, rect, point.y);
        // Soft edges ask for points half a pixel outside the rectangle. The clamp keeps them from
        // sampling what lies beside the cut in the texture.
        const Vec2 share = glm::clamp((point - rect.min) / rect.Size(), 0.0f, 1.0f);
        return {point, uv.At(share), Pack(mixed.WithAlpha(mixed.a * opacity))};
    }
};

// How coverage runs across a rounded outline, in whole pixels.
struct Mesh::Profile {
    // 0 fills the shape.
    int thickness = 0;
    // Half the width of the fade. Above 0 it decides the coverage alone, and thickness is ignored.
    int blur = 0;

    // The pixels that a mask reaches beyond the outline.
    int Margin() const { return blur + 1; }

    // Depth is counted in pixels from the outline, positive inside. A border is the filled shape
    // minus the same shape moved inwards: with thickness 2, depths 0, 1, 2 and 3 give 0.5, 1, 0.5
    // and 0.
    float Coverage(float depth) const {
        if (blur > 0) return glm::smoothstep<float>(-blur, blur, depth);
        return Clamp01(depth + 0.5f) - (thickness > 0 ? Clamp01(depth - thickness + 0.5f) : 0);
    }

    // An upper left corner that reaches `reach` pixels into the shape. One more row and column hold the straight sides.
    const Atlas::Entry& Corner(int radius, int reach) const {
        // The key holds each value that the pixels depend on, the margin following from blur.
        // Anything new that changes the coverage has to join it, or different shapes would share
        // one mask.
        return Atlas::Current().Find({Atlas::Kind::Corner, {radius, reach, thickness, blur}}, [&] {
            const int side = Margin() + reach + 1;
            Mask mask{.size = glm::ivec2(side)};
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    // Measured from the arc's centre towards the corner, at the pixel's middle.
                    // Where both parts are negative, the larger one serves as a negative distance,
                    // so that depth keeps growing inside. With radius 0 and margin 1, pixel (1, 1)
                    // has depth 0.5 and is full, while (0, 1) has -0.5 and is empty.
                    const Vec2 beyond = static_cast<float>(Margin() + radius) - (Vec2(x, y) + 0.5f);
                    const float distance =
                        glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
                    mask.coverage.push_back(RoundToInt(Coverage(radius - distance) * 255));
                }
            }
            return mask;
        });
    }
};

// Remembers the atlas and its generation, which IsStale compares later. A zoom that is not above 0
// becomes 1, since pixel sizes are divided by the scale.
void Mesh::Clear(float zoom) {
    _vertices.clear();
    _runs.clear();
    _bounds = {};
    _atlas = &Atlas::Current();
    _generation = _atlas->Generation();
    _zoom = zoom > 0 ? zoom : 1;
}

void Mesh::AddRect(const Rect& rect, const Gradient& color) {
    if (rect.IsEmpty()) return;
    Paint paint(rect, color);
    // A thinner rectangle could have both edges snapped to the same pixel corner and vanish.
    paint.kind.snaps = ShorterSide(rect) * PixelScale() >= 1;
    AddBox(paint, rect);
}

// A sprite without a texture is drawn as a flat rectangle of the colour, through Paint.
void Mesh::AddSprite(const Rect& rect, const Sprite& sprite, Color color, const Rect& cut) {
    if (!rect.IsEmpty()) AddBox(Paint(rect, color, &sprite, cut), rect);
}

namespace {

// The sliced sprite's stops across the rectangle and the matching cuts of the sprite, from the lower left: its edge,
// its border's inner edge, the other border's inner edge and the other edge. A border wider than the rectangle is
// squeezed to fit it.
struct Slices {
    std::array<Vec2, 4> stops, cuts;
};

Slices SlicesOf(const Rect& rect, const Sprite& sprite) {
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Each axis is squeezed on its own, and by 1 where the borders fit. Borders of 20 and 20 in a
    // width of 30 give 0.75, so 15 each, and the two inner stops meet.
    const Vec2 squeeze = rect.Size() / glm::max(low + high, rect.Size());
    return {{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max},
            {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)}};
}

bool IsSliceable(const Rect& rect, const Sprite& sprite) {
    return !rect.IsEmpty() && sprite.texture && sprite.size.x > 0 && sprite.size.y > 0;
}

}  // namespace

void Mesh::AddSliced(const Rect& rect, const Sprite& sprite, Color color, bool hasMiddle) {
    if (!IsSliceable(rect, sprite)) return AddSprite(rect, sprite, color);
    const auto& [stops, cuts] = SlicesOf(rect, sprite);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!hasMiddle && row == 1 && column == 1) continue;
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            AddBox({.texture = sprite.texture}, cell(stops), TextureUv(sprite, cell(cuts)), color);
        }
    }
}

Rect Mesh::SlicedMiddle(const Rect& rect, const Sprite& sprite) {
    if (!IsSliceable(rect, sprite) || sprite.border == Insets()) return {};
    // Binding a member of the returned value keeps the whole value alive until the function ends.
    const auto& stops = SlicesOf(rect, sprite).stops;
    return {stops[1], stops[2]};
}

void Mesh::AddFilled(const Rect& rect, const Sprite* sprite, FillFrom from, float amount, Color color) {
    // Written as a negation so that an amount that is not a number is turned away too.
    if (rect.IsEmpty() || !(amount > 0)) return;
    amount = Clamp01(amount);
    const Paint paint(rect, color, sprite);
    // The paint spans the whole rectangle, so a partial box uncovers its share of the picture
    // instead of squeezing all of it in.
    switch (from) {
        case FillFrom::Left: return AddBox(paint, {rect.min, rect.At({amount, 1})});
        case FillFrom::Right: return AddBox(paint, {rect.At({1 - amount, 0}), rect.max});
        case FillFrom::Bottom: return AddBox(paint, {rect.min, rect.At({1, amount})});
        case FillFrom::Top: return AddBox(paint, {rect.At({0, 1 - amount}), rect.max});
        case FillFrom::Clockwise: return AddFan(paint, Sector(rect, amount, 1));
        case FillFrom::Anticlockwise: return AddFan(paint, Sector(rect, amount, -1));
    }
}

void Mesh::AddRoundedRect(const Rect& rect, const CornerRadii& radii, const Gradient& color) {
    AddRounded(rect, radii, {}, color);
}

void Mesh::AddRoundedBorder(const Rect& rect, const CornerRadii& radii, float thickness, const Gradient& color) {
    // A thin border is kept at one pixel, because a thickness of 0 would make the profile fill the
    // shape.
    if (thickness > 0) AddRounded(rect, radii, {.thickness = std::max(RoundToInt(thickness * PixelScale()), 1)}, color);
}

void Mesh::AddShadow(const Rect& rect, const CornerRadii& radii, float blur, Color color) {
    AddRounded(rect, radii, {.blur = std::max(RoundToInt(blur * PixelScale()), 0)}, color);
}

void Mesh::AddRoundedSprite(const Rect& rect, const CornerRadii& radii, const Sprite& sprite, Color color,
                            const Rect& cut) {
    if (rect.IsEmpty()) return;
    // Anticlockwise from the upper right, to match the angle, which starts at 0 and grows by a
    // quarter turn for each corner.
    const std::array<std::pair<Vec2, float>, 4> corners{
        {{{1, 1}, radii.topRight}, {{0, 1}, radii.topLeft}, {{0, 0}, radii.bottomLeft}, {{1, 0}, radii.bottomRight}}};
    std::vector<Vec2> points;
    float angle = 0;
    for (const auto& [share, wanted] : corners) {
        const float radius = std::clamp(wanted, 0.0f, ShorterSide(rect) / 2);
        // The corner of the inset rectangle is the arc's centre. With radius 0 the arc is just the
        // rectangle's corner.
        AppendArc(points, rect.Inset(radius).At(share), radius, angle, Pi / 2, PixelScale());
        angle += Pi / 2;
    }
    AddSoftFan(Paint(rect, color, &sprite, cut), points);
}

void Mesh::AddPolygon(std::span<const Vec2> points, const Gradient& color) {
    if (points.empty()) return;
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Union({point, point});
    if (!bounds.IsEmpty()) AddSoftFan(Paint(bounds, color), points);
}

void Mesh::AddLine(Vec2 from, Vec2 to, float thickness, Color color) {
    if (thickness <= 0) return;
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vec2> points;
    // Both half circles turn anticlockwise and together close the outline. From (0, 0) to (10, 0)
    // with thickness 2, the first runs from (10, -1) to (10, 1) and the second from (0, 1) to (0,
    // -1). Equal ends give a circle.
    AppendArc(points, to, thickness / 2, heading - Pi / 2, Pi, PixelScale());
    AppendArc(points, from, thickness / 2, heading + Pi / 2, Pi, PixelScale());
    AddPolygon(points, color);
}

void Mesh::AddMask(const Atlas::Entry& mask, Vec2 at, Color color) {
    if (!mask.page) return;
    // A rim of one empty pixel keeps the edges soft when the mesh is scaled or turned.
    const float scale = PixelScale();
    // Rounding in pixels makes each mask pixel cover exactly one screen pixel. This is the upper
    // left corner, so the mask's height is taken off below it.
    const Vec2 corner = glm::round(at * scale) + mask.offset;
    const Rect pixels = Rect{{corner.x, corner.y - mask.size.y}, {corner.x + mask.size.x, corner.y}}.Inset(-1);
    AddBox({.texture = mask.page, .snaps = true}, {pixels.min / scale, pixels.max / scale},
           {mask.Uv({-1, mask.size.y + 1}), mask.Uv({mask.size.x + 1, -1})}, color);
}

void Mesh::AddQuad(const Run& kind, const std::array<Vertex, 4>& corners) {
    // Only the last run is compared, which keeps the drawing order: going back to an earlier
    // texture opens a new run. The kind must come with a vertex count of 0, as it is copied in
    // before the corners are counted.
    if (_runs.empty() || _runs.back().texture != kind.texture || _runs.back().density != kind.density ||
        _runs.back().snaps != kind.snaps) {
        _runs.push_back(kind);
    }
    _runs.back().vertexCount += corners.size();
    // Has to come before the insertion, which ends the emptiness that it tests.
    if (_vertices.empty()) _bounds = {corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) _bounds = _bounds.Union({corner.position, corner.position});
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void Mesh::AddBox(const Run& kind, const Rect& rect, const Rect& uv, const Gradient& color) {
    // Slices rely on this: a border of width 0 leaves empty cells, which are dropped here.
    if (rect.IsEmpty()) return;
    const glm::u8vec4 top = Pack(color.top), bottom = Pack(color.bottom);
    AddQuad(kind, {{{rect.min, uv.min, bottom},
                    {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom},
                    {rect.max, uv.max, top},
                    {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top}}});
}

void Mesh::AddBox(const Paint& paint, const Rect& rect) {
    // The gradient's ends land on this box's own edges. Callers pass either the paint's whole
    // rectangle or a single colour, so no partial box shows a wrong shade.
    AddBox(paint.kind, rect, {paint.At(rect.min).uv, paint.At(rect.max).uv}, paint.color);
}

void Mesh::AddFan(const Paint& paint, std::span<const Vec2> points) {
    // Each quad holds two triangles of the fan, hence steps of two. With a centre and four rim
    // points, the second quad is 0, 3, 4, 4, whose repeated point leaves a single triangle.
    for (size_t i = 1; i + 1 < points.size(); i += 2) {
        AddQuad(paint.kind, {paint.At(points[0]), paint.At(points[i]), paint.At(points[i + 1]),
                             paint.At(points[std::min(i + 2, points.size() - 1)])});
    }
}

// The edge fades out over one pixel, half of it on either side of the outline.
void Mesh::AddSoftFan(const Paint& paint, std::span<const Vec2> points) {
    constexpr float SamePoint = 1e-3f, SharpestMitre = 0.25f;
    std::vector<Vec2> outline;
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 point = points[i], next = points[(i + 1) % points.size()];
        // A point too close to its successor has no usable edge direction, and normalizing it
        // could divide by zero.
        if (glm::distance(point, next) > SamePoint) outline.push_back(point);
        area += point.x * next.y - point.y * next.x;
    }
    const size_t count = outline.size();
    if (count < 3) return;

    const auto normal = [&](size_t edge) {
        const Vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge]);
        // The right-hand side of an edge is outside when the points run anticlockwise, which a
        // positive area shows; otherwise the sign turns it round.
        return Vec2(along.y, -along.x) * (area > 0 ? 1.0f : -1.0f);
    };
    const float halfPixel = 0.5f / PixelScale();
    std::vector<Vec2> inner, outer;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 mean = (normal((i + count - 1) % count) + normal(i)) / 2.0f;
        // Dividing by the squared length moves both edges by exactly half a pixel: at a square
        // corner (0.5, 0.5) becomes (1, 1). The lower limit of 0.25 stops sharp corners from
        // shooting out further than one pixel.
        const Vec2 mitre = mean / std::max(glm::dot(mean, mean), SharpestMitre) * halfPixel;
        inner.push_back(outline[i] - mitre);
        outer.push_back(outline[i] + mitre);
    }
    AddFan(paint, inner);
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        AddQuad(paint.kind,
                {paint.At(inner[i]), paint.At(outer[i], 0), paint.At(outer[next], 0), paint.At(inner[next])});
    }
}

// Nine slices: each corner shows its mask, mirrored as needed, and the rest stretches a mask's last row or column.
void Mesh::AddRounded(const Rect& rect, const CornerRadii& radii, const Profile& profile, const Gradient& color) {
    if (rect.IsEmpty()) return;
    constexpr float MaxReach = 900, Rounding = 0.01f;
    const float scale = PixelScale();
    // Opposite corners may meet but not overlap. The small addition keeps a half side of 11.999
    // from being cut to 11.
    const int limit = static_cast<int>(std::min(ShorterSide(rect) * scale / 2 + Rounding, MaxReach));
    const auto pixels = [&](float radius) { return RoundToInt(std::clamp<float>(radius * scale, 0, limit)); };
    const int radius[2][2]{{pixels(radii.bottomLeft), pixels(radii.bottomRight)},
                           {pixels(radii.topLeft), pixels(radii.topRight)}};
    const int largest = std::max({radius[0][0], radius[0][1], radius[1][0], radius[1][1]});
    // The masks must hold the largest arc with its blur, or the border's thickness. All four share
    // one reach, so that their slices line up.
    const int reach = std::min(std::max({largest + profile.blur, profile.thickness, 1}), limit);

    const Rect outer = rect.Inset(-profile.Margin() / scale), inner = rect.Inset(reach / scale);
    const std::array<Vec2, 4> stops{outer.min, inner.min, inner.max, outer.max};
    const float side = profile.Margin() + reach;
    // Mask positions from the outer edge inwards, then back out for the mirrored side. With margin
    // 1 and reach 12 the mask has 14 pixels, and the middle samples the last one at its centre,
    // 13.5.
    const std::array<Vec2, 3> spans{Vec2(0, side), Vec2(side + 0.5f), Vec2(side, 0)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border thicker than the reach has closed up, so its middle is drawn.
            const bool isHollow = row == 1 && column == 1 && profile.thickness > 0 && profile.thickness <= reach;
            if (isHollow) continue;
            // Middle cells borrow the lower or left corner's mask. They only sample its straight
            // part, which lies beyond the arc whatever the radius.
            const Atlas::Entry& mask = profile.Corner(radius[row / 2][column / 2], reach);
            if (!mask.page) return;
            const Rect cell{{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}};
            // Each cell takes the gradient's colours at its own edges, so the blend runs on
            // unbroken through the three rows.
            AddBox({.texture = mask.page, .snaps = true}, cell,
                   {mask.Uv({spans[column][0], spans[row][0]}), mask.Uv({spans[column][1], spans[row][1]})},
                   {ColorAt(color, rect, cell.max.y), ColorAt(color, rect, cell.min.y)});
        }
    }
}

}  // namespace Orvane
