// Cameras and canvases: how the world gets onto the screen.
#pragma once

#include "engine/widgets/input.h"
#include "engine/widgets/visual.h"

namespace Orvane {

// Canvas units to one world unit.
inline constexpr float UnitsPerWorldUnit = 57.6f;

// An orthographic view, centred on its node. Cameras draw in the order of their depth.
class Camera : public Component {
public:
    static constexpr float DefaultSize = 5;
    static constexpr int OverlayDepth = 100;

    // The active scene's own camera, of depth 0, which sees every layer.
    static Camera& Main();
    // Survives scene changes and draws only the canvases given to it, over those of any scene.
    static Camera& Overlay();
    // The cameras that are switched on, the first to draw first.
    static std::vector<Camera*> All();

    // Half the height that it shows, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    // One bit per node layer.
    uint32_t Mask() const { return _mask; }
    void SetMask(uint32_t mask) { _mask = mask; }
    // Tones all that has been drawn up to and including this camera.
    bool IsSepia() const { return _isSepia; }
    void SetSepia(bool isSepia) { _isSepia = isSepia; }

    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse() * point; }

private:
    void OnCreate() override;

    float _size = DefaultSize;
    int _depth = 0;
    uint32_t _mask = ~0u;
    bool _isSepia = false;
};

// Widgets beneath a canvas draw in tree order, and the canvas sorts as a whole against other canvases and against
// sprites (graphics outside any canvas): by sorting order, then by z, the smaller in front. A canvas within another
// takes its part of the tree out of that order, and out of any clip.
class Canvas : public Visual {
public:
    explicit Canvas(int sortingOrder = 0) : _sortingOrder(sortingOrder) {}

    // A screen-sized canvas in the world, whose children are measured in canvas units.
    static Built<Canvas> Create(Node& parent, std::string name = "Canvas", int sortingOrder = 0);
    // The same, fixed to the overlay camera.
    static Built<Canvas> CreateOverlay(Node& parent, std::string name, int sortingOrder);
    // Makes a template's root such a canvas.
    static Canvas& AddTo(Node& root, int sortingOrder = 0);
    static Canvas& AddOverlayTo(Node& root, int sortingOrder);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // With a camera, only that one draws the canvas, and an outermost canvas fills its view wherever it moves.
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);

    Canvas* AsCanvas() override { return this; }

private:
    void OnLayout() override;

    int _sortingOrder;
    Ref<Camera> _camera;
};

// Between the screen and a node's own units, through the camera that shows the node.
Affine LocalToScreen(const Node& node);
inline Vec2 ScreenToLocal(const Node& node, Vec2 point) { return LocalToScreen(node).Inverse() * point; }

}  // namespace Orvane
