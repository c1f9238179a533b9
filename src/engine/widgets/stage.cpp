/*
 * Flattens the node trees of all scenes into sheets, sorts these back to front, and shows them to
 * each camera in turn. Collect and Draw both go through Gatherer, so what is hit matches the order
 * in which it is drawn. Every call gathers afresh and keeps nothing between frames. Prepare,
 * PrepareExpected and Rehearse bypass the sheets and walk one branch directly, because it may be
 * hidden.
 */
#include "engine/widgets/stage.h"

#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/graphic.h"

namespace Orvane {
namespace {

// A run of graphics that sorts as a whole: a canvas's widgets, or one sprite.
struct Sheet {
    int order = 0;
    float z = 0;
    int layer = 0;
    // Null for a sheet that any camera may show if its mask has the sheet's layer.
    const Camera* camera = nullptr;
    std::vector<std::pair<Graphic*, Inherited>> graphics;

    // The shift binds before the `&`: a mask of 10 (binary 1010) shows layers 1 and 3, but not 2.
    bool IsSeenBy(const Camera& viewer) const { return camera ? camera == &viewer : viewer.Mask() >> layer & 1; }
};

class Gatherer {
public:
    Gatherer() {
        for (Node* root : Scenes::Roots()) Visit(*root, nullptr, {});
        for (const Sheet& sheet : _sheets) _sorted.push_back(&sheet);
        // Lower orders come first, then greater z, so those lie behind. The stable sort leaves
        // ties in tree order.
        std::ranges::stable_sort(_sorted, {}, [](const Sheet* sheet) { return std::pair(sheet->order, -sheet->z); });
    }

    template <class Visitor>
    void ForEachSeenBy(const Camera& camera, Visitor visit) const {
        const Affine view = camera.ToScreen();
        for (const Sheet* sheet : _sorted) {
            if (!sheet->IsSeenBy(camera)) continue;
            // Copies each entry on purpose: the clip is turned into this camera's screen units,
            // while the sheet keeps it in world units for the next camera.
            for (auto [graphic, inherited] : sheet->graphics) {
                if (inherited.clip) inherited.clip = Rect{view * inherited.clip->min, view * inherited.clip->max};
                visit(StagedGraphic{graphic, view * graphic->GetNode().ToWorld(), inherited});
            }
        }
    }

private:
    template <class Visitor>
    static void ForEachVisual(const Node& node, Visitor visit) {
        for (const auto& component : node.Components())
            if (Visual* visual = component->AsVisual(); visual && visual->IsEnabled()) visit(*visual);
    }

    // `sheet` and `inherited` are passed by value, so what a node changes reaches its own branch
    // but not its siblings. An inactive node ends the walk for all beneath it.
    void Visit(const Node& node, Sheet* sheet, Inherited inherited) {
        if (!node.IsActiveInHierarchy()) return;
        // Three passes make the order of a node's components irrelevant: the canvas picks the
        // sheet, then every visual alters what is inherited, and only then are the graphics
        // recorded with the result.
        ForEachVisual(node, [&](Visual& visual) {
            if (const Canvas* canvas = visual.AsCanvas()) {
                const Camera* camera = canvas->GetCamera().Get();
                // A nested canvas without a camera stays with the camera of the canvas around it,
                // but sorts on its own and escapes the outer clip and stencil.
                sheet = &Open(node, canvas->SortingOrder(), camera || !sheet ? camera : sheet->camera);
                inherited.clip.reset();
                inherited.stencil = nullptr;
            }
        });
        ForEachVisual(node, [&](Visual& visual) { visual.HandDown(inherited); });
        ForEachVisual(node, [&](Visual& visual) {
            if (Graphic* graphic = visual.AsGraphic())
                (sheet ? *sheet : Open(node, graphic->SortingOrder(), nullptr))
                    .graphics.emplace_back(graphic, inherited);
        });
        for (const Node& child : node.Children()) Visit(child, sheet, inherited);
    }

    Sheet& Open(const Node& node, int order, const Camera* camera) {
        return _sheets.emplace_back(Sheet{order, node.WorldPosition().z, node.Layer(), camera});
    }

    // A deque, because Visit holds pointers to sheets while more are added; a vector would move
    // them when it grows.
    std::deque<Sheet> _sheets;
    std::vector<const Sheet*> _sorted;
};

std::vector<Vec2> CornersOnScreen(const Stencil& stencil, const Camera& camera) {
    const Node& node = stencil.GetNode();
    const Affine toScreen = camera.ToScreen() * node.ToWorld();
    std::vector<Vec2> corners;
    // The stencil's points are shares of its node's rectangle, so they follow its size and
    // transform.
    for (const Vec2 share : stencil.Points()) corners.push_back(toScreen * node.LocalRect().At(share));
    return corners;
}

}  // namespace

Rect StagedGraphic::VisibleBounds() const {
    const Rect bounds = toScreen.Bounds(graphic->GetNode().LocalRect()).Intersection(CanvasRect);
    return inherited.clip ? bounds.Intersection(*inherited.clip) : bounds;
}

namespace Stage {

std::vector<StagedGraphic> Collect() {
    const std::vector<Camera*> cameras = Camera::All();
    // One gathering serves all cameras. A graphic that two cameras see is listed twice, and the
    // later camera's lies in front.
    const Gatherer gatherer;
    std::vector<StagedGraphic> staged;
    for (const Camera* camera : cameras)
        gatherer.ForEachSeenBy(*camera, [&](const StagedGraphic& item) { staged.push_back(item); });
    return staged;
}

Node* HitTest(Vec2 position) { return HitTest(Collect(), position); }

Node* HitTest(const std::vector<StagedGraphic>& staged, Vec2 position) {
    for (const auto& [graphic, toScreen, inherited] : staged | std::views::reverse) {
        // A transform without area has no inverse. Tint and stencil are not consulted, so a fully
        // transparent graphic can still be hit.
        if (!graphic->BlocksPointer() || !inherited.blocksPointer || toScreen.Determinant() == 0) continue;
        if (inherited.clip && !inherited.clip->Contains(position)) continue;
        // Tested in the graphic's own space, so a rotated one is hit by its true shape, not by its
        // bounds on screen.
        if (graphic->GetNode().LocalRect().Contains(toScreen.Inverse() * position)) return &graphic->GetNode();
    }
    return nullptr;
}

bool IsWidgetAt(Vec2 position) {
    const std::vector<StagedGraphic> staged = Collect();
    for (size_t end = staged.size(); Node* hit = HitTest({staged.begin(), staged.begin() + end}, position);) {
        // With a floor, a button and a sprite staged in that order, a hit on the sprite cuts the
        // list to the first two, and the button then answers.
        if (hit->FindInParents<Canvas>()) return true;
        // A sprite in front: look behind it.
        end = std::ranges::find(staged, hit, [](const StagedGraphic& item) { return &item.graphic->GetNode(); }) -
              staged.begin();
    }
    return false;
}

namespace {

// Each graphic beneath the node, with the transform that the camera which shows it would draw it with now, scaled;
// or only those that would show if the node did.
template <class Each>
void ForEachGraphicScaled(const Node& root, float scale, const Each& each, bool isShownOnly = false) {
    // Only the area that a transform gives a unit square chooses the mesh.
    const Affine view = LocalToScreen(root) * root.ToWorld().Inverse(), larger{.x = {scale, 0}, .y = {0, scale}};
    // Takes itself as an argument to recurse. `view` is the step from world to screen, the same
    // for the whole branch; `larger` comes last in the product, so it scales within each node's
    // own space.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        // Asks for the node's own flag, as nothing beneath a hidden root is active in the
        // hierarchy. The root itself is let through.
        if (isShownOnly && &node != &root && !node.IsActiveSelf()) return;
        for (const auto& component : node.Components())
            if (Visual* visual = component->AsVisual(); visual && visual->AsGraphic())
                each(*visual->AsGraphic(), view * node.ToWorld() * larger);
        for (const Node& child : node.Children()) self(self, child);
    };
    visit(visit, root);
}

}  // namespace

void Prepare(const Node& root, float scale) {
    ForEachGraphicScaled(root, scale, [](Graphic& graphic, const Affine& toScreen) { graphic.Prepare(toScreen); });
}

void PrepareExpected(const Node& root, float scale) {
    ForEachGraphicScaled(root, scale,
                         [](Graphic& graphic, const Affine& toScreen) { graphic.PrepareExpected(toScreen); });
}

void Rehearse(const Node& root) {
    // Scale 1, since the meshes must match the pose exactly.
    ForEachGraphicScaled(root, 1, [](Graphic& graphic, const Affine& toScreen) { graphic.Rehearse(toScreen); }, true);
}

void Draw(DrawList& list) {
    const std::vector<Camera*> cameras = Camera::All();
    const Gatherer gatherer;
    for (const Camera* camera : cameras) {
        gatherer.ForEachSeenBy(*camera, [&](const StagedGraphic& item) {
            // Nothing would be visible, so neither the graphic nor its clip and stencil enter the
            // list.
            if (item.inherited.tint.a <= 0 || item.toScreen.Determinant() == 0) return;
            if (item.inherited.clip) list.PushClip(*item.inherited.clip);
            if (item.inherited.stencil) list.SetStencil(CornersOnScreen(*item.inherited.stencil, *camera));
            if (item.inherited.overlay.a > 0) list.SetOverlay(item.inherited.overlay);
            Faults::Guard("drawing", [&] { item.graphic->Draw(list, item.toScreen, item.inherited.tint); });
            // Overlay, stencil and clip are undone after each graphic, so the next one starts
            // without them.
            if (item.inherited.overlay.a > 0) list.SetOverlay(Colors::Clear);
            if (item.inherited.stencil) list.SetStencil({});
            if (item.inherited.clip) list.PopClip();
        });
        // Added after this camera's graphics and before those of the next.
        if (camera->IsSepia()) list.AddSepia();
    }
}

}  // namespace Stage
}  // namespace Orvane
