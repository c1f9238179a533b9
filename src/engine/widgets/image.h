// Pictures, and shapes that need none.
#pragma once

#include "engine/widgets/graphic.h"

namespace Orvane {

// A sprite in its node's rectangle, sliced if the sprite has a border. Without a sprite it draws flat colour.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        // Whole and undistorted, placed by the node's pivot.
        Contain,
        // Undistorted, cut to the rectangle.
        Cover,
    };

    Image() : Graphic(true) {}

    const Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Shared<Sprite> sprite) { Change(_sprite, std::move(sprite)); }
    void SetFit(Fit fit) { Change(_fit, fit); }
    // For a picture that arrives later: nothing is drawn until it has.
    void SetBlankWithoutSprite(bool isBlank) { Change(_isBlankWithoutSprite, isBlank); }
    // Shows only this part of the sprite, in shares of it from its lower left.
    const Rect& UvCut() const { return _cut; }
    void SetUvCut(const Rect& cut) { Change(_cut, cut); }
    void SetCornerRadii(const CornerRadii& radii) { Change(_radii, radii); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    void SetFillFrom(FillFrom from) { Change(_fillFrom, from); }
    // Gives the node the sprite's own size.
    void SetNativeSize();
    // Of a sprite with a border: draws its rim alone, a frame over whatever lies within it.
    bool IsHollow() const { return _isHollow; }
    void SetHollow(bool isHollow) { Change(_isHollow, isHollow); }
    // What a hollow frame leaves clear of the node's rectangle: all within its rim. Empty for any other image.
    Rect Opening() const;

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

    Shared<Sprite> _sprite;
    Rect _cut = WholeUv;
    CornerRadii _radii;
    Fit _fit = Fit::Stretch;
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1;
    bool _isBlankWithoutSprite = false;
    bool _isHollow = false;
};

struct ShapeStyle {
    // Multiplied by the graphic's colour.
    Gradient fill;
    CornerRadii radii;
    float borderWidth = 0;
    Color borderColor;
    // A copy of the shape this far beneath it; without blur, a lip.
    float shadowDrop = 0, shadowBlur = 0;
    Color shadowColor = Colors::Clear;

    bool operator==(const ShapeStyle&) const = default;
};

// A rounded rectangle, crisp at any resolution.
class Shape : public Graphic {
public:
    explicit Shape(const ShapeStyle& style = {}) : Graphic(true, Coloring::Built), _style(style) {}

    const ShapeStyle& Style() const { return _style; }
    void SetStyle(const ShapeStyle& style) { Change(_style, style); }

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

    ShapeStyle _style;
};

// A convex polygon whose points are shares of the node's rectangle, from its lower left.
class Polygon : public Graphic {
public:
    explicit Polygon(std::vector<Vec2> points, const Gradient& fill = {})
        : Graphic(false), _points(std::move(points)), _fill(fill) {}

    void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

    std::vector<Vec2> _points;
    Gradient _fill;
};

// Joins points, given in the node's own units, with round-capped strokes.
class Line : public Graphic {
public:
    explicit Line(std::vector<Vec2> points = {}, float thickness = 2)
        : Graphic(false), _points(std::move(points)), _thickness(thickness) {}

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }
    void SetThickness(float thickness) { Change(_thickness, thickness); }

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

    std::vector<Vec2> _points;
    float _thickness;
};

}  // namespace Orvane
