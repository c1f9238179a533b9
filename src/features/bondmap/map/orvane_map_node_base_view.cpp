/*
 * Places, links and paints the squares of a map. Initialize turns a depth and a height into a
 * position; Draw then moves the squares there, ties their buttons to the map view and refreshes
 * them, while DrawNodeLine adds the strokes between them. Most of this rests on ForEach, which
 * visits a square, then its child squares, then does the same from its sibling. Child squares are
 * visited but not descended into, so anything hung below a child would be missed.
 */
#include "features/bondmap/map/orvane_map_node_base_view.h"

#include "base/strings.h"
#include "domain/common/sources.h"
#include "domain/story/scenario.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "features/bondmap/map/orvane_map_base_view.h"

namespace Orvane::View::BondMap {
namespace {

using Self = OrvaneMapNodeBaseView;

// About 194.45, so that a square one step across and one step up lies 275 units away on the
// diagonal.
constexpr float Step = 0.70710677f * 275;

// The strokes have round caps, which fill the corner of an elbow.
void DrawNodeLineOne(Vec2 startPos, Vec2 endPos, Node& lineGroup, bool isSelectableNode) {
    const std::vector points{startPos + Self::CenterOffset, endPos + Self::CenterOffset};
    lineGroup.AddChild("Line")
        .With<Line>(points, static_cast<float>(Self::LineThickness))
        .Colored(isSelectableNode ? Self::SelectableLineColor : Self::UnselectableLineColor);
}

}  // namespace

void OrvaneMapNodeBaseView::Initialize(int id, int depth, int height) {
    _id = id;
    _depth = depth;
    _height = height;
    _pos = CalcPos(depth, height);
    GetNode().SetName(fmt::format("Node_{}_{}", depth, height));
}

Vec2 OrvaneMapNodeBaseView::CalcPos(int depth, int height) {
    // A branch square takes the column after its depth, and the parity of that column picks its
    // side. Depth 1, height 1 gives column 2 and y +1 step, above the trunk; depth 2, height 1
    // gives column 3 and y -1 step, below it. Height 0 stays on the trunk at y 0.
    const int column = height > 0 ? depth + 1 : depth;
    return Vec2(column, column % 2 == 1 ? -height : height) * Step;
}

void OrvaneMapNodeBaseView::ForEach(const std::function<void(OrvaneMapNodeBaseView&)>& visit) {
    visit(*this);
    for (const auto& branch : _childNodes) visit(*branch);
    if (_siblingNode) _siblingNode->ForEach(visit);
}

void OrvaneMapNodeBaseView::Draw(Ref<OrvaneMapBaseView> mapView) {
    ForEach([&](Self& node) {
        node.GetNode().SetLocalPosition({node._pos, 0});
        // The click captures depth and height by value, so Initialize must have run on the square
        // before Draw.
        node._nodeButton->OnClick().Set(
            {mapView, [mapView, depth = node._depth, height = node._height] { mapView->OnClickNode(depth, height); }});
        node.Refresh();
    });
}

void OrvaneMapNodeBaseView::DrawNodeLine(Node& lineGroup) {
    for (const auto& branch : _childNodes) {
        // The line leaves this square vertically, then runs level to the branch. From (194, 0) to
        // a branch at (389, 194) the elbow is (194, 194), and the level stroke starts 20 units
        // earlier, at x 174.
        const Vec2 elbow(_pos.x, branch->_pos.y);
        const bool isSelectable = branch->IsSelectableNode();
        DrawNodeLineOne(_pos, elbow, lineGroup, isSelectable);
        // From half a stroke before the elbow, so that its corner is filled whatever the stroke's ends.
        DrawNodeLineOne(elbow - Vec2(LineThickness / 2.0f, 0), branch->_pos, lineGroup, isSelectable);
    }
    if (!_siblingNode) return;
    // A trunk stroke takes its colour from the square it leads to, not from the one it leaves.
    DrawNodeLineOne(_pos, _siblingNode->_pos, lineGroup, _siblingNode->IsSelectableNode());
    _siblingNode->DrawNodeLine(lineGroup);
}

Ref<OrvaneMapNodeBaseView> OrvaneMapNodeBaseView::FindNode(int depth, int height) {
    Ref<Self> found;
    ForEach([&](Self& node) {
        // The walk doesn't stop at a match, so the last match would win; without one the result
        // stays as it was default-made.
        if (node._depth == depth && node._height == height) found = node;
    });
    return found;
}

void OrvaneMapNodeBaseView::RefreshAll(OrvaneMapNodeBaseView& node) { node.ForEach(&Self::Refresh); }

bool OrvaneMapNodeBaseView::HasMaxDepthNodeChild(const OrvaneMapNodeBaseView& node) {
    // Follows the siblings to the last trunk square and looks at that one's children alone.
    return node._siblingNode ? HasMaxDepthNodeChild(*node._siblingNode) : !node._childNodes.empty();
}

int OrvaneMapNodeBaseView::GetMaxHeightOfEvenDepth(OrvaneMapNodeBaseView& node, int maxHeight) {
    return node.MaxHeight(0, maxHeight);
}

int OrvaneMapNodeBaseView::GetMaxHeightOfOddDepth(OrvaneMapNodeBaseView& node, int maxHeight) {
    return node.MaxHeight(1, maxHeight);
}

// The maxHeight passed in is a floor: the result is never below it, even if no square has that
// parity. Parity is that of the depth, not of the column, so positive heights at even depths are
// those drawn below the trunk.
int OrvaneMapNodeBaseView::MaxHeight(int parity, int maxHeight) {
    ForEach([&](const Self& node) {
        if (node._depth % 2 == parity) maxHeight = std::max(maxHeight, node._height);
    });
    return maxHeight;
}

void OrvaneMapNodeBaseView::Refresh() {
    const bool isUnlock = IsUnlockNode(), isSelectable = IsSelectableNode();
    _nodeImage->SetSprite(GetNodeSprite());
    // Has to follow SetSprite, as the size is taken from the sprite just set.
    _nodeImage->SetNativeSize();
    _nodeImage->SetColor(GetNodeColor(isSelectable));
    OrvaneMapSpriteManager::Instance()->ShowIcon(_iconImage, Square(), isUnlock);
    _iconImage->SetColor(GetNodeColor(isSelectable));
    _newImage->SetActive(isUnlock && IsDisplayNewIcon(GetSpaceKind(), GetSpaceEffect()));
    // The halo marks squares that can be opened next: selectable, but not opened yet.
    _halo->SetActive(isSelectable && !isUnlock);
}

Color OrvaneMapNodeBaseView::GetNodeColor(bool isSelectableNode) {
    return isSelectableNode ? SelectableNodeColor : UnselectableNodeColor;
}

bool OrvaneMapNodeBaseView::IsDisplayNewIcon(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect) {
    // The kind is tested first, so the effect is read as a scenario number just for scenario
    // squares.
    return spaceKind == OrvaneMapSpaceKind::Scenario && !Domain::Store().ScenarioList()->IsRead(ParseInt(spaceEffect));
}

void OrvaneMapNodeBaseView::SetNodeButtonInteractable(bool isInteractable) {
    _nodeButton->SetInteractable(isInteractable);
}

Vec3 OrvaneMapNodeBaseView::GetButtonPosition() const { return {GetNode().ToWorld() * CenterOffset, 0}; }

}  // namespace Orvane::View::BondMap
