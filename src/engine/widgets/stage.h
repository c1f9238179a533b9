// The graphics of all scenes in drawing order: the one view of them that drawing, hit-testing and the driver share.
#pragma once

#include <vector>

#include "engine/widgets/visual.h"

namespace Orvane {

class DrawList;

// Valid until the tree next changes.
struct StagedGraphic {
    Graphic* graphic;
    Affine toScreen;
    // The clip is in screen units here.
    Inherited inherited;

    // The part of the graphic's rectangle that is on screen and not clipped away.
    Rect VisibleBounds() const;
};

namespace Stage {

// Back to front.
std::vector<StagedGraphic> Collect();
// The node of the frontmost graphic that blocks the pointer at this screen position, or null.
Node* HitTest(Vec2 position);
Node* HitTest(const std::vector<StagedGraphic>& staged, Vec2 position);
// Whether a widget, a graphic beneath a canvas, takes the pointer at this screen position: the question that a screen
// which reads the finger itself asks before it lets a touch reach its world.
bool IsWidgetAt(Vec2 position);
void Draw(DrawList& list);
// Prepares every graphic beneath the node, shown or hidden, as the camera that shows it would draw it now, and larger
// by `scale` for one that is first shown larger.
void Prepare(const Node& root, float scale = 1);
// Makes ready only what the graphics beneath the node expect to show (`Text::ExpectTexts`), at that scale, and leaves
// the meshes that they draw now as they are: for a size that they take later, while they are drawn at another.
void PrepareExpected(const Node& root, float scale);
// Builds the meshes of the graphics beneath the node that would show if it did, just as drawing them with the camera
// that shows it would now (Graphic::Rehearse). A hidden branch rehearsed in each pose that it takes frame by frame,
// before it is shown, then draws from what was made for it.
void Rehearse(const Node& root);

}  // namespace Stage
}  // namespace Orvane
