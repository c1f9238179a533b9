/*
 * Builds a map's tree of squares and handles selection, scrolling and zoom on it. CreateNodes asks
 * the derived class for one square after another, sizes the content to the finished tree, draws it
 * and scrolls to the root. A tap goes through OnClickNode, which moves the mark and has the
 * derived class fill the panel. The content's position and scale are changed through two setters,
 * and _zoomDist must always match the scale.
 */
#include "features/bondmap/map/orvane_map_base_view.h"

#include "base/log.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/touch/touches.h"

namespace Orvane::View::BondMap {
namespace {

using NodeView = OrvaneMapNodeBaseView;

constexpr int MaxDepth = 99, MaxHeight = 9;
// The content's room for each column and row of squares, and before the root.
constexpr int CellSize = NodeView::ImageSize + NodeView::ChipSize, RootMargin = 247;
constexpr float PinchDistancePerZoom = 1000;

// It goes out of sight at once, though the node itself lasts to the end of the frame.
void Discard(const Ref<Node>& node) {
    if (!node) return;
    node->SetActive(false);
    Destroy(*node);
}

}  // namespace

void OrvaneMapBaseView::CreateNodes() {
    CloseDetailView();
    Discard(_orvaneMapNodes);
    // The content must be at zero here, because the last line below measures the root's place
    // relative to the view. A leftover scroll would be counted into it.
    SetScrollViewContentLocalPosition(Vec3(0));
    _orvaneMapNodes = _scrollRect->Content().AddChild("OrvaneMapNodes");
    _nodeCount = 0;
    _rootNode = CreateNode(0, 0);
    if (!_rootNode) {
        Log::Warning("{} has no root square for the chosen map", GetNode().Name());
        _scrollRect->Content().SetSize(Vec2(0));
        return;
    }

    // The trunk has to be complete first, as FitContent measures the tree by walking it from the
    // root.
    FitContent(GrowTrunk());
    _rootNode->Draw(this);
    RefreshNodeLine();
    _orvaneMapNodeArrowTarget = _orvaneMapNodes->Instantiate("ArrowTarget", &BuildArrowTarget).Hidden();
    // Moves the content by the opposite of the root's offset: a root at (-600, 0) in the view puts
    // the content at (600, 0), and the root at the view's origin.
    SetScrollViewContentLocalPosition({-_scrollRect->GetNode().WorldToLocal(_rootNode->GetButtonPosition()), 0});
}

// Rows must be without gaps: the first missing height ends a branch, and the first missing trunk
// square ends the map. With (1,0), (1,1), (2,0) and no (3,0) it gives 2; with no (1,0) it gives 0.
// Heights above 0 are not asked for at depth 0.
int OrvaneMapBaseView::GrowTrunk() {
    Ref<NodeView> last = _rootNode;
    for (int depth = 1; depth <= MaxDepth; ++depth) {
        const auto trunk = CreateNode(depth, 0);
        if (!trunk) return depth - 1;
        // The exchange hands back the previous trunk square, which gets the new one as its
        // sibling, and makes the new one the last.
        std::exchange(last, trunk)->SetSiblingNode(trunk);
        for (int height = 1; height <= MaxHeight; ++height) {
            const auto branch = CreateNode(depth, height);
            if (!branch) break;
            trunk->AddChildNode(branch);
        }
    }
    return MaxDepth;
}

void OrvaneMapBaseView::FitContent(int maxDepth) {
    const int columns = maxDepth + (NodeView::HasMaxDepthNodeChild(*_rootNode) ? 1 : 0);
    // Doubled, so that the tallest branch has room on either side of the trunk: a height of 3
    // makes 6 rows.
    const int rows = 2 * NodeView::GetMaxHeightOfOddDepth(*_rootNode, NodeView::GetMaxHeightOfEvenDepth(*_rootNode, 0));
    const int width = columns * CellSize + NodeView::ImageSize;
    _scrollRect->Content().SetSize(Vec2(width, rows * CellSize + NodeView::ImageSize));
    // Measured from the content's middle, -width / 2 is its left edge, and the root goes
    // RootMargin in from there. A width of 1000 gives 247 - 500 = -253.
    _orvaneMapNodes->SetLocalPosition(Vec3(RootMargin - width / 2, 0, 0));
}

void OrvaneMapBaseView::RefreshNode() {
    if (!_rootNode) return;
    NodeView::RefreshAll(*_rootNode);
    RefreshNodeLine();
}

// Lines are rebuilt from nothing each time. There must be a root square, which RefreshNode checks
// before it calls this.
void OrvaneMapBaseView::RefreshNodeLine() {
    Discard(_lineGroup);
    _lineGroup = _orvaneMapNodes->AddChild("LineGroup");
    // The group is added after the squares; index 0 moves it ahead of them, so that the lines lie
    // beneath.
    _lineGroup->SetSiblingIndex(0);
    _rootNode->DrawNodeLine(*_lineGroup);
}

void OrvaneMapBaseView::OnClickNode(int depth, int height) {
    PlaySE(DefineSE::CONFIRM);
    // Tapping another square skips this and moves the selection directly, without closing the
    // panel in between.
    if (CheckSelectNode(depth, height)) return CloseDetailView();
    _orvaneMapNodeArrowTarget->SetLocalPosition({_rootNode->FindNode(depth, height)->GetPos(), 0});
    _orvaneMapNodeArrowTarget->SetActive(true);
    _detailView->SetActive(true);
    UpdateDetail(depth, height);
    _selection = {depth, height};
}

void OrvaneMapBaseView::CloseDetailView() {
    // There is no mark before the first map is built, and CreateNodes already calls this then.
    if (_orvaneMapNodeArrowTarget) _orvaneMapNodeArrowTarget->SetActive(false);
    _detailView->SetActive(false);
    _selection.reset();
}

void OrvaneMapBaseView::OnClickButtonOrvaneMapDetailClose() {
    PlaySE(DefineSE::CANCEL);
    CloseDetailView();
}

void OrvaneMapBaseView::UpdatePinch() {
    using enum Halvery::TouchPhase;
    const auto touches = Halvery::CurrentTouches();
    // With two fingers down the scroll view must not drag the content too, since Zoom sets its
    // position itself.
    SetScrollEnable(touches.size() < 2);
    if (touches.size() < 2) return;
    const float distance = glm::distance(touches[0].Pos, touches[1].Pos);
    if (touches[1].Phase == Began) {
        // The second finger's landing fixes the distance that later movement is compared with.
        _backDist = distance;
    } else if (touches[0].Phase == Moved && touches[1].Phase == Moved) {
        Zoom(std::clamp(_zoomDist + (distance - _backDist) / PinchDistancePerZoom, ZoomMin, ZoomMax));
    }
}

// The position scales with the zoom: going from 0.5 to 1 turns (100, 0) into (200, 0). It must be
// set before the scale, because setting the scale overwrites _zoomDist, the old zoom used in the
// division.
void OrvaneMapBaseView::Zoom(float zoom) {
    // What is in the middle of the view stays there.
    SetScrollViewContentLocalPosition(GetScrollViewContentLocalPosition() * zoom / _zoomDist);
    SetScrollViewContentLocalScale(Vec3(zoom));
}

void OrvaneMapBaseView::SetScrollEnable(bool isEnabled) {
    for (const Axis axis : {Horizontal, Vertical}) _scrollRect->SetScrolls(axis, isEnabled);
}

Vec3 OrvaneMapBaseView::GetScrollViewContentLocalPosition() const { return _scrollRect->Content().LocalPosition(); }

void OrvaneMapBaseView::SetScrollViewContentLocalPosition(Vec3 position) {
    // Otherwise the momentum of an earlier drag could carry the content away from the new
    // position.
    _scrollRect->StopMovement();
    _scrollRect->Content().SetLocalPosition(position);
}

// The one place that updates _zoomDist. It takes x alone, so the scale should be the same on x and
// y.
void OrvaneMapBaseView::SetScrollViewContentLocalScale(Vec3 scale) {
    _zoomDist = scale.x;
    _scrollRect->Content().SetLocalScale(scale);
}

void OrvaneMapBaseView::StoreContentPosition(const char* sceneArg) const {
    // The map comes back at full size.
    Core::OrvaneSceneManager::Instance()->AddSceneArg(sceneArg, GetScrollViewContentLocalPosition() / _zoomDist);
}

// Without the argument the current position serves as the default, and the map stays where it is.
// Call it after CreateNodes, which scrolls to the root.
void OrvaneMapBaseView::RestoreContentPosition(const char* sceneArg) {
    SetScrollViewContentLocalPosition(
        Core::OrvaneSceneManager::Instance()->GetSceneArgAndDelete(sceneArg, GetScrollViewContentLocalPosition()));
}

}  // namespace Orvane::View::BondMap
