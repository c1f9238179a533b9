#include "engine/widgets/graphic.h"

namespace Orvane {
namespace {

// Meshes are built for a few scales only, so that a growing dialog does not rasterise its glyphs anew in every frame.
float ZoomFor(const Affine& toScreen) {
    const float area = std::abs(toScreen.Determinant());
    return area < 1.4f ? 1 : std::exp2(std::round(std::log2(area)) / 2);
}

}  // namespace

void Graphic::SetColor(Color color) {
    if (_coloring == Coloring::Built && color.WithAlpha(1) != _color.WithAlpha(1)) Invalidate();
    _color = color;
}

void Graphic::Draw(DrawList& list, const Affine& toScreen, Color tint) {
    tint = tint * (_coloring == Coloring::Tinted ? _color : Colors::White.WithAlpha(_color.a));
    if (tint.a <= 0) return;
    Refresh(toScreen);

    if (_outline) {
        const Color color = _outline->color.WithAlpha(_outline->color.a * tint.a);
        for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
            list.Add(_mesh, toScreen * Affine{.origin = side * _outline->offset}, color);
    }
    list.Add(_mesh, toScreen, tint, _blend);
}

void Graphic::Refresh(const Affine& toScreen) {
    const Rect& rect = GetNode().LocalRect();
    const float area = std::abs(toScreen.Determinant()), zoom = ZoomFor(toScreen);
    // While it shrinks, down to half the size that its mesh was built for, it is drawn from that mesh, and built anew
    // once it holds still: a text that shrinks in a few frames would otherwise rasterise its glyphs for each of them.
    // Its own size tells whether it moves, for it may shrink for frames between two of the sizes that meshes are
    // built for.
    constexpr float Half = 2.01f;
    const bool isShrinking = area != _lastArea && zoom < _mesh.Zoom() && zoom * Half >= _mesh.Zoom();
    _lastArea = area;
    if (_isDirty || _mesh.IsStale() || rect != _meshRect || (zoom != _mesh.Zoom() && !isShrinking)) Rebuild(zoom, rect);
}

void Graphic::Prepare(const Affine& toScreen) {
    if (!Atlas::Current().HasBegun()) return;
    const Atlas::Ahead ahead(Atlas::Current());
    const Rect& rect = GetNode().LocalRect();
    const float zoom = ZoomFor(toScreen);
    if (_isDirty || _mesh.IsStale() || rect != _meshRect || zoom != _mesh.Zoom()) Rebuild(zoom, rect);
    PrepareMore(zoom, rect);
}

void Graphic::PrepareExpected(const Affine& toScreen) {
    if (!Atlas::Current().HasBegun()) return;
    const Atlas::Ahead ahead(Atlas::Current());
    PrepareMore(ZoomFor(toScreen), GetNode().LocalRect());
}

void Graphic::Rehearse(const Affine& toScreen) {
    if (!Atlas::Current().HasBegun()) return;
    const Atlas::Ahead ahead(Atlas::Current());
    Refresh(toScreen);
}

void Graphic::Rebuild(float zoom, const Rect& rect) {
    _isDirty = false;
    _meshRect = rect;
    _mesh.Clear(zoom);
    BuildMesh(_mesh, rect);
}

}  // namespace Orvane
