/*
 * Maps the world onto the screen through cameras, and fits canvases into it. The main and overlay
 * cameras are made when first asked for and kept in shared runtime state, along with a list that
 * each camera joins in OnCreate. A canvas with a camera follows that camera's place and size;
 * LocalToScreen finds the camera that shows a node, by its canvas or else by its layer.
 */
#include "engine/widgets/camera.h"

#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"

namespace Orvane {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> all;
    Ref<Camera> main, overlay;
};

}  // namespace

Camera& Camera::Main() {
    Ref<Camera>& main = Runtime::State<Cameras>().main;
    if (!main) main = Scenes::ActiveRoot().AddChild("MainCamera").With<Camera>();
    return *main;
}

Camera& Camera::Overlay() {
    Ref<Camera>& overlay = Runtime::State<Cameras>().overlay;
    if (!overlay) {
        overlay = Scenes::PersistentRoot().AddChild("OverlayCamera").With<Camera>();
        overlay->SetDepth(OverlayDepth);
        // With no layer bit set, the search by layer in LocalToScreen passes it over; a canvas has
        // to name it.
        overlay->SetMask(0);
    }
    return *overlay;
}

std::vector<Camera*> Camera::All() {
    // Makes the main camera if there is none, before the list is walked. The stable sort leaves
    // cameras of equal depth in the order of the list.
    Main();
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : Runtime::State<Cameras>().all)
        if (camera && camera->IsActiveAndEnabled()) cameras.push_back(camera.Get());
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Camera::OnCreate() {
    auto& all = Runtime::State<Cameras>().all;
    std::erase_if(all, [](const Ref<Camera>& known) { return !known; });
    all.emplace_back(this);
}

Affine Camera::ToScreen() const {
    // At the default size of 5 a world unit is 57.6 screen units; at size 10 it is 28.8, so twice
    // as much fits in.
    const float scale = UnitsPerWorldUnit * DefaultSize / _size;
    return Affine::From(-GetNode().ToWorld().origin * scale, 0, Vec2(scale));
}

Built<Canvas> Canvas::Create(Node& parent, std::string name, int sortingOrder) {
    Node& node = parent.AddChild(std::move(name));
    return {AddTo(node, sortingOrder), node};
}

Built<Canvas> Canvas::CreateOverlay(Node& parent, std::string name, int sortingOrder) {
    Node& node = parent.AddChild(std::move(name));
    return {AddOverlayTo(node, sortingOrder), node};
}

Canvas& Canvas::AddTo(Node& root, int sortingOrder) {
    root.SetSizeDelta(CanvasSize);
    // Only an outermost canvas is scaled down: one inside another already inherits the scale.
    if (!root.FindInParents<Canvas>()) root.SetLocalScale(1 / UnitsPerWorldUnit);
    return root.Add<Canvas>(sortingOrder);
}

Canvas& Canvas::AddOverlayTo(Node& root, int sortingOrder) {
    Canvas& canvas = AddTo(root, sortingOrder);
    canvas.SetCamera(Camera::Overlay());
    return canvas;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    OnLayout();
}

void Canvas::OnLayout() {
    Node& node = GetNode();
    if (!_camera || (node.Parent() && node.Parent()->FindInParents<Canvas>())) return;
    // Undoes the camera's zoom: at size 10 the scale is 2 / 57.6, which ToScreen multiplies by
    // 28.8, so a canvas unit stays one screen unit. The node keeps its z, which sorts the canvas.
    node.SetLocalScale(_camera->Size() / Camera::DefaultSize / UnitsPerWorldUnit);
    node.SetWorldPosition({_camera->GetNode().ToWorld().origin, node.WorldPosition().z});
}

Affine LocalToScreen(const Node& node) {
    int layer = node.Layer();
    for (const Node* outer = &node; outer; outer = outer->Parent()) {
        const Canvas* canvas = outer->Find<Canvas>();
        if (canvas && canvas->GetCamera()) return canvas->GetCamera()->ToScreen() * node.ToWorld();
        // Overwritten at each canvas further out, so the outermost one's layer decides.
        if (canvas) layer = outer->Layer();
    }
    // The camera that draws last, and so on top, is asked first.
    for (const Camera* camera : Camera::All() | std::views::reverse)
        if (camera->Mask() >> layer & 1) return camera->ToScreen() * node.ToWorld();
    return Camera::Main().ToScreen() * node.ToWorld();
}

}  // namespace Orvane
