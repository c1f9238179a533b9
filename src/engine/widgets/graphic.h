// The base of all that is drawn. Beneath a canvas it is a widget, measured in canvas units; elsewhere it is a sprite,
// measured in world units and sorted by its own order.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/widgets/visual.h"

namespace Orvane {

class Graphic : public Visual {
public:
    // Copies in this colour, drawn behind the graphic at the four diagonal offsets.
    struct Outline {
        Color color;
        Vec2 offset{1};
    };

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    void SetBlend(Blend blend) { _blend = blend; }
    const std::optional<Outline>& GetOutline() const { return _outline; }
    void SetOutline(std::optional<Outline> outline) { _outline = outline; }
    // Whether a tap within its rectangle stops here, however transparent it is. Images and shapes block; texts do not.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Graphic* AsGraphic() final { return this; }
    // Draws the cached mesh. Override it to draw something that changes every frame.
    virtual void Draw(DrawList& list, const Affine& toScreen, Color tint);
    // Builds the mesh as drawing it with this transform would, so that its glyphs and corners are ready before it is
    // first shown. It does nothing before the first frame is drawn: a run without a window never rasterises.
    void Prepare(const Affine& toScreen);
    // Only what PrepareMore makes ready for meshes drawn with this transform; the mesh that it draws stays as it is.
    void PrepareExpected(const Affine& toScreen);
    // Builds the mesh, or keeps it, just as drawing it with this transform would after the frames that it was drawn or
    // rehearsed in before. Like Prepare, nothing before the first frame is drawn.
    void Rehearse(const Affine& toScreen);

protected:
    // How the colour applies: multiplied into the finished mesh, or put into it by BuildMesh.
    enum class Coloring { Tinted, Built };

    explicit Graphic(bool blocksPointer, Coloring coloring = Coloring::Tinted)
        : _coloring(coloring), _blocksPointer(blocksPointer) {}

    virtual void BuildMesh(Mesh& /*mesh*/, const Rect& /*rect*/) {}
    // What else Prepare makes ready, for meshes of this zoom.
    virtual void PrepareMore(float /*zoom*/, const Rect& /*rect*/) {}
    // Sets a field that the mesh depends on.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Invalidate();
    }
    void Invalidate() { _isDirty = true; }
    Blend GetBlend() const { return _blend; }

private:
    // The mesh that drawing with this transform needs.
    void Refresh(const Affine& toScreen);
    void Rebuild(float zoom, const Rect& rect);

    Mesh _mesh;
    Rect _meshRect;
    // The area that a unit square took on the screen in the last frame that it was drawn or rehearsed in.
    float _lastArea = 0;
    Color _color;
    std::optional<Outline> _outline;
    Blend _blend = Blend::Normal;
    Coloring _coloring;
    int _sortingOrder = 0;
    bool _blocksPointer;
    bool _isDirty = true;
};

// Draws nothing, but can be hit.
class HitArea : public Graphic {
public:
    HitArea() : Graphic(true) {}
    void Draw(DrawList&, const Affine&, Color) override {}
};

}  // namespace Orvane
