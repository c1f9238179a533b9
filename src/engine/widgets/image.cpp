/*
 * Turns the settings of pictures and shapes into mesh geometry in the node's own units. Graphic
 * runs a builder when a field was invalidated, or when the rectangle or the zoom no longer fits
 * the mesh. The builders add geometry only and leave clearing to Graphic.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/camera.h"

namespace Orvane {

void Image::SetNativeSize() {
    if (!_sprite) return;
    const float unit = GetNode().FindInParents<Canvas>() ? 1 : UnitsPerWorldUnit;
    GetNode().SetSize(_sprite->size * _cut.Size() / unit);
}

Rect Image::Opening() const {
    const bool isFrame = _isHollow && _sprite && _fillAmount >= 1;
    return isFrame ? Mesh::SlicedMiddle(GetNode().LocalRect(), *_sprite) : Rect{};
}

// The order decides which setting wins: a partial fill ignores border, fit and radii, and a
// bordered sprite is sliced without regard to fit or radii.
void Image::BuildMesh(Mesh& mesh, const Rect& rect) {
    if (rect.IsEmpty() || (!_sprite && _isBlankWithoutSprite)) return;
    if (_fillAmount < 1) return mesh.AddFilled(rect, _sprite.Pointer().get(), _fillFrom, _fillAmount);
    if (!_sprite) return _radii == CornerRadii() ? mesh.AddRect(rect) : mesh.AddRoundedRect(rect, _radii);
    if (_sprite->border != Insets()) return mesh.AddSliced(rect, *_sprite, {}, !_isHollow);

    Rect place = rect, cut = _cut;
    // For a 100 by 50 sprite in a 200 by 200 rectangle the stretch is (2, 4). Contain draws it 200
    // by 100; Cover keeps the middle half of its width at full height. The floor avoids a division
    // by zero.
    const Vec2 stretch = rect.Size() / glm::max(_sprite->size * _cut.Size(), 1e-3f);
    if (_fit == Fit::Contain) {
        const Vec2 size = rect.Size() / stretch * std::min(stretch.x, stretch.y);
        place = {-size * GetNode().Pivot(), size * (1.0f - GetNode().Pivot())};
    } else if (_fit == Fit::Cover) {
        cut = Rect::Around(_cut.Center(), _cut.Size() * stretch / std::max(stretch.x, stretch.y));
    }
    if (_radii == CornerRadii()) {
        mesh.AddSprite(place, *_sprite, {}, cut);
    } else {
        mesh.AddRoundedSprite(place, _radii, *_sprite, {}, cut);
    }
}

void Shape::BuildMesh(Mesh& mesh, const Rect& rect) {
    if (rect.IsEmpty()) return;
    const Rect shadow = rect.Moved({0, -_style.shadowDrop});
    if (_style.shadowColor.a > 0 && _style.shadowBlur > 0) {
        mesh.AddShadow(shadow, _style.radii, _style.shadowBlur, _style.shadowColor);
    } else if (_style.shadowColor.a > 0) {
        mesh.AddRoundedRect(shadow, _style.radii, _style.shadowColor);
    }

    // The alpha is left out because Draw applies it as a tint, and would otherwise count twice.
    const Color color = GetColor().WithAlpha(1);
    const Gradient fill{_style.fill.top * color, _style.fill.bottom * color};
    if (_style.radii == CornerRadii()) {
        mesh.AddRect(rect, fill);
    } else if (fill.top.a > 0 || fill.bottom.a > 0) {
        // Under a solid border the fill stays back, or it would show through the border's soft outer edge.
        const float back = _style.borderColor.a >= 1 ? _style.borderWidth / 2 : 0;
        // The radii shrink with the inset: a border of 4 turns a radius of 10 into 8.
        const auto [a, b, c, d] = _style.radii;
        mesh.AddRoundedRect(rect.Inset(back), {a - back, b - back, c - back, d - back}, fill);
    }
    if (_style.borderWidth > 0) mesh.AddRoundedBorder(rect, _style.radii, _style.borderWidth, _style.borderColor);
}

void Polygon::BuildMesh(Mesh& mesh, const Rect& rect) {
    std::vector<Vec2> points;
    for (const Vec2 share : _points) points.push_back(rect.At(share));
    // Fewer than three points enclose no area.
    if (points.size() >= 3) mesh.AddPolygon(points, _fill);
}

void Line::BuildMesh(Mesh& mesh, const Rect&) {
    for (size_t i = 1; i < _points.size(); ++i) mesh.AddLine(_points[i - 1], _points[i], _thickness);
}

}  // namespace Orvane
