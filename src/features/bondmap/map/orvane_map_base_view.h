// The canvas of any map: a tree of squares that scrolls and zooms, the mark on the selected square, and its panel. A
// kind of map says which squares there are and fills the panel.
#pragma once

#include "features/bondmap/map/orvane_map_detail_base_view.h"
#include "features/bondmap/map/orvane_map_node_base_view.h"

namespace Orvane::View::BondMap {

class OrvaneMapBaseView : public ViewComponent {
public:
    static constexpr float ZoomMin = 0.2f, ZoomMax = 1;

    // A second tap on the selected square ends the selection.
    void OnClickNode(int depth, int height);
    bool CheckSelectNode(int depth, int height) const { return _selection == std::pair(depth, height); }
    void CloseDetailView();
    void OnClickButtonOrvaneMapDetailClose();
    bool IsDetailViewActive() const { return _detailView->GetNode().IsActiveSelf(); }

    // After a square was opened.
    void RefreshNode();
    void RefreshNodeLine();
    // Empty before the first map, and for a map without a root row.
    Ref<OrvaneMapNodeBaseView> RootNode() const { return _rootNode; }

    // For the scene to call in each frame in which the map is shown: two fingers zoom it, and one scrolls it.
    void UpdatePinch();
    void SetScrollEnable(bool isEnabled);
    Vec3 GetScrollViewContentLocalPosition() const;
    void SetScrollViewContentLocalPosition(Vec3 position);
    void SetScrollViewContentLocalScale(Vec3 scale);
    // The place on the map, across a visit to the story player, as a scene argument. Restoring takes it, if it is
    // there.
    void StoreContentPosition(const char* sceneArg) const;
    void RestoreContentPosition(const char* sceneArg);

protected:
    // A derived Build starts with this; it gives the panel, which is made with `Build(root, args...)`.
    template <class Panel, class... Args>
    Ref<Panel> BuildCanvas(Node& root, Args... args) {
        BuildScrollView(root);
        const auto panel = root.Create<Panel>("Detail", args...).Hidden();
        panel->SetOnClose({this, &OrvaneMapBaseView::OnClickButtonOrvaneMapDetailClose});
        _detailView = panel;
        return panel;
    }

    // Replaces the tree, and scrolls to its root.
    void CreateNodes();
    // `return AddNode<KindOfNodeView>(table->Find(..., depth, height));`
    virtual Ref<OrvaneMapNodeBaseView> CreateNode(int depth, int height) = 0;
    // Fills the panel, which is shown by then.
    virtual void UpdateDetail(int depth, int height) = 0;

    // No square for no row.
    template <class NodeView, class Row>
    Ref<OrvaneMapNodeBaseView> AddNode(Shared<const Row> row) {
        if (!row) return nullptr;
        const auto node = _orvaneMapNodes->Create<NodeView>("Node");
        node->Initialize(++_nodeCount, std::move(row));
        return node;
    }

private:
    void BuildScrollView(Node& root);
    static void BuildArrowTarget(Node& root);
    // Gives the last depth.
    int GrowTrunk();
    void FitContent(int maxDepth);
    void Zoom(float zoom);

    Ref<ScrollView> _scrollRect;
    Ref<OrvaneMapDetailBaseView> _detailView;
    Ref<Node> _orvaneMapNodes, _lineGroup, _orvaneMapNodeArrowTarget;
    Ref<OrvaneMapNodeBaseView> _rootNode;
    // Depth and height.
    std::optional<std::pair<int, int>> _selection;
    int _nodeCount = 0;
    float _backDist = 0, _zoomDist = ZoomMax;
};

}  // namespace Orvane::View::BondMap
