// The components that take part in drawing, and those that change how a whole branch is drawn.
#pragma once

#include "engine/core/component.h"

namespace Orvane {

class Canvas;
class Graphic;
class Stencil;

// What a node hands down to its own graphics and to its children.
struct Inherited {
    Color tint;
    // In world units.
    std::optional<Rect> clip;
    const Stencil* stencil = nullptr;
    bool blocksPointer = true;
    // Laid over the pictures, by its alpha.
    Color overlay = Colors::Clear;
};

class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }
    virtual Canvas* AsCanvas() { return nullptr; }
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual void HandDown(Inherited& /*state*/) const {}
};

// Fades a branch as a whole, and can make it deaf to the pointer.
class OpacityGroup : public Visual {
public:
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha) { _tint.a = Clamp01(alpha); }
    Color GetColor() const { return _tint; }
    void SetColor(Color tint) { _tint = tint; }
    // Off: controls within do not react, yet still cover what lies beneath.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    // Off: taps pass through the branch.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    void HandDown(Inherited& state) const override {
        state.tint = state.tint * _tint;
        state.blocksPointer &= _blocksPointer;
    }

private:
    Color _tint;
    bool _isInteractable = true;
    bool _blocksPointer = true;
};

// Mixes a whole branch towards one colour, by that colour's alpha, and fades it: how a figure made of several pictures
// is lit up or tinted as one. An overlay further in replaces this one.
class ColorOverlay : public Visual {
public:
    Color OverlayColor() const { return _overlay; }
    void SetOverlayColor(Color overlay) { _overlay = overlay; }
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = Clamp01(opacity); }

    void HandDown(Inherited& state) const override {
        if (_overlay.a > 0) state.overlay = _overlay;
        state.tint.a *= _opacity;
    }

private:
    Color _overlay = Colors::Clear;
    float _opacity = 1;
};

// Hides, from the eye and from the pointer, whatever lies outside the node's upright bounds.
class Clip : public Visual {
public:
    void HandDown(Inherited& state) const override {
        const Rect bounds = GetNode().WorldBounds();
        state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
};

// Hides from the eye whatever lies outside a convex polygon, which moves and turns with the node. Its points are shares
// of the node's rectangle, from its lower left. Of several, the innermost holds.
class Stencil : public Visual {
public:
    explicit Stencil(std::vector<Vec2> points) : _points(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return _points; }
    void HandDown(Inherited& state) const override { state.stencil = this; }

private:
    std::vector<Vec2> _points;
};

}  // namespace Orvane
