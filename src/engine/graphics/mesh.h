// Geometry in its owner's space, built once and drawn every frame:
//
//     if (_changed || _mesh.IsStale()) {
//         _mesh.Clear();
//         _mesh.AddRoundedRect(rect, 12, {top, bottom});
//     }
//     list.Add(_mesh, toCanvas, tint);
#pragma once

#include <span>

#include "engine/graphics/atlas.h"

namespace Orvane {

struct Vertex {
    Vec2 position;
    // (0, 0) is the texture's upper left.
    Vec2 uv;
    glm::u8vec4 color;
};

struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    constexpr CornerRadii() = default;
    constexpr CornerRadii(float all) : CornerRadii(all, all) {}
    constexpr CornerRadii(float top, float bottom) : CornerRadii(top, top, bottom, bottom) {}
    constexpr CornerRadii(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}
    bool operator==(const CornerRadii&) const = default;
};

// One colour, or two that blend from top to bottom.
struct Gradient {
    Color top, bottom;

    constexpr Gradient() = default;
    constexpr Gradient(Color flat) : top(flat), bottom(flat) {}
    constexpr Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}
    bool operator==(const Gradient&) const = default;
};

// Where a partly filled picture starts. The radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

inline constexpr Rect WholeUv{{0, 0}, {1, 1}};

class Mesh {
public:
    // Quads of one texture, four vertices each. A triangle is a quad with a repeated vertex.
    struct Run {
        Shared<Texture> texture;
        uint32_t vertexCount = 0;
        // How many of a sprite's pixels fall on a unit; 0 for the atlas.
        float density = 0;
        // Whether the vertices go to the nearest pixel corner when the mesh is drawn upright and at its own zoom.
        bool snaps = false;
    };

    // `zoom` is the scale that the mesh is going to be drawn at: glyphs and corners are sharpest there.
    void Clear(float zoom = 1);
    // True before the first Clear, and once the resolution has changed or the atlas was emptied.
    bool IsStale() const { return !_atlas || _atlas->Generation() != _generation; }
    bool IsEmpty() const { return _vertices.empty(); }

    void AddRect(const Rect& rect, const Gradient& color = {});
    // `cut` is a part of the sprite, in shares of it, with (0, 0) at its lower left.
    void AddSprite(const Rect& rect, const Sprite& sprite, Color color = {}, const Rect& cut = WholeUv);
    // Keeps the sprite's border at its size. Without its middle, only the rim is drawn, and what lies within shows.
    void AddSliced(const Rect& rect, const Sprite& sprite, Color color = {}, bool hasMiddle = true);
    // The part of the rectangle that a sliced sprite stretches its middle over, inside the border; empty when the
    // sprite is not sliced.
    static Rect SlicedMiddle(const Rect& rect, const Sprite& sprite);
    // Shows `amount`, from 0 to 1, of a sprite, or of flat colour when there is none.
    void AddFilled(const Rect& rect, const Sprite* sprite, FillFrom from, float amount, Color color = {});

    // Radii are limited to half the shorter side, so a large one gives a pill or a circle.
    void AddRoundedRect(const Rect& rect, const CornerRadii& radii, const Gradient& color = {});
    // Lies inside the rectangle.
    void AddRoundedBorder(const Rect& rect, const CornerRadii& radii, float thickness, const Gradient& color = {});
    // Fades from `blur` inside the outline to `blur` outside it.
    void AddShadow(const Rect& rect, const CornerRadii& radii, float blur, Color color);
    void AddRoundedSprite(const Rect& rect, const CornerRadii& radii, const Sprite& sprite, Color color = {},
                          const Rect& cut = WholeUv);
    // Convex, in either winding.
    void AddPolygon(std::span<const Vec2> points, const Gradient& color = {});
    // With round caps.
    void AddLine(Vec2 from, Vec2 to, float thickness, Color color = {});
    // A glyph or other mask, pixel for pixel.
    void AddMask(const Atlas::Entry& mask, Vec2 at, Color color);

    // Pixels to a unit of this mesh.
    float PixelScale() const { return Atlas::Current().PixelScale() * _zoom; }
    float Zoom() const { return _zoom; }
    const Rect& Bounds() const { return _bounds; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Run> Runs() const { return _runs; }

private:
    struct Paint;
    struct Profile;

    void AddQuad(const Run& kind, const std::array<Vertex, 4>& corners);
    void AddBox(const Run& kind, const Rect& rect, const Rect& uv, const Gradient& color);
    void AddBox(const Paint& paint, const Rect& rect);
    void AddFan(const Paint& paint, std::span<const Vec2> points);
    void AddSoftFan(const Paint& paint, std::span<const Vec2> points);
    void AddRounded(const Rect& rect, const CornerRadii& radii, const Profile& profile, const Gradient& color);

    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    Rect _bounds;
    const Atlas* _atlas = nullptr;
    int _generation = 0;
    float _zoom = 1;
};

}  // namespace Orvane
