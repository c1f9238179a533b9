// One square of a map, and the tree that it heads: the trunk runs to the right, and the branches of each trunk square
// stand a step further on, above it and below it by turns.
#pragma once

#include "features/bondmap/map/orvane_map_sprite_manager.h"
#include "foundation/view_component.h"

namespace Orvane::View::BondMap {

class OrvaneMapBaseView;

class OrvaneMapNodeBaseView : public ViewComponent {
public:
    static constexpr int ChipSize = 55, ImageSize = 165, LineThickness = 40;
    // A square is placed by its lower left corner; this leads to its middle.
    static constexpr Vec2 CenterOffset{48};
    static constexpr Color SelectableLineColor = Color::Hex(0xffdd00), UnselectableLineColor = Color::Hex(0x484a73),
                           SelectableNodeColor = Color::Hex(0xffffff), UnselectableNodeColor = Color::Hex(0x404040);

    void Build(Node& root);
    void Initialize(int id, int depth, int height);
    static Vec2 CalcPos(int depth, int height);

    int Id() const { return _id; }
    Vec2 GetPos() const { return _pos; }
    void SetSiblingNode(Ref<OrvaneMapNodeBaseView> node) { _siblingNode = std::move(node); }
    void AddChildNode(Ref<OrvaneMapNodeBaseView> node) { _childNodes.push_back(std::move(node)); }

    // These go through the tree from this square on: a trunk square, its branches, the next trunk square.
    void ForEach(const std::function<void(OrvaneMapNodeBaseView&)>& visit);
    void Draw(Ref<OrvaneMapBaseView> mapView);
    void DrawNodeLine(Node& lineGroup);
    Ref<OrvaneMapNodeBaseView> FindNode(int depth, int height);
    static void RefreshAll(OrvaneMapNodeBaseView& node);
    static bool HasMaxDepthNodeChild(const OrvaneMapNodeBaseView& node);
    static int GetMaxHeightOfEvenDepth(OrvaneMapNodeBaseView& node, int maxHeight);
    static int GetMaxHeightOfOddDepth(OrvaneMapNodeBaseView& node, int maxHeight);

    // Brings this square's look up to date with the user's state.
    void Refresh();
    OrvaneMapSpaceKind GetSpaceKind() const { return Square().space_kind; }
    const std::string& GetSpaceEffect() const { return Square().space_effect; }
    virtual Shared<Sprite> GetNodeSprite() const = 0;
    // Opened; and opened or next in line.
    virtual bool IsUnlockNode() const = 0;
    virtual bool IsSelectableNode() const = 0;

    static Color GetNodeColor(bool isSelectableNode);
    static bool IsDisplayNewIcon(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect);
    void SetNodeButtonInteractable(bool isInteractable);
    // Of its middle, in the world.
    Vec3 GetButtonPosition() const;

protected:
    virtual const MapSquareRecord& Square() const = 0;

private:
    int MaxHeight(int parity, int maxHeight);

    int _id = 0, _depth = 0, _height = 0;
    Vec2 _pos{0};
    Ref<Image> _nodeImage, _iconImage;
    Ref<Node> _newImage, _halo;
    Ref<Button> _nodeButton;
    Ref<OrvaneMapNodeBaseView> _siblingNode;
    std::vector<Ref<OrvaneMapNodeBaseView>> _childNodes;
};

// The base of a kind of square, with the kind's row.
template <class Row>
class OrvaneMapNodeViewOf : public OrvaneMapNodeBaseView {
public:
    void Initialize(int id, Shared<const Row> record) {
        OrvaneMapNodeBaseView::Initialize(id, record->depth_index, record->height_index);
        _record = std::move(record);
    }

protected:
    const MapSquareRecord& Square() const final { return *_record; }

    Shared<const Row> _record;
};

}  // namespace Orvane::View::BondMap
