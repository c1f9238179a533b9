/*
 * Holds the node tree: who owns whom, which nodes are active, and where each one lies. A change of
 * activity first spreads down as flags and only then runs component hooks. Templates fill a node
 * while it is held inactive, and are kept so that Clone can run them again. Geometry is worked out
 * on demand from the parent's, and Invalidate marks a whole subtree for it. Destroy only queues a
 * node, which stays in the tree until the World takes it out.
 */
#include "engine/core/node.h"

#include "base/errors.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace Orvane {

// The parent's layer is copied once; a later SetLayer on the parent does not reach its children.
Node::Node(std::string name, Node* parent)
    : _name(std::move(name)), _parent(parent), _layer(parent ? parent->_layer : 0) {}

Node::~Node() = default;

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) Throw("{} cannot be on layer {}", Path(), layer);
    _layer = layer;
}

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActive();
}

// Every flag changes before any hook runs, and every component is created before any is enabled.
void Node::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    // Routines stop before OnDisable runs, and that hook cannot start new ones, because
    // StartRoutine refuses on an inactive node.
    if (!_isActiveInHierarchy)
        for (Component* component : changed) component->StopAllRoutines();
    for (Component* component : changed) component->Create();
    for (Component* component : changed) component->Synchronize();
}

void Node::SpreadActive(std::vector<Component*>& changed) {
    const bool isActive = _isActiveSelf && !_isHeld && (!_parent || _parent->_isActiveInHierarchy);
    // An unchanged node ends the descent, since its children depend on nothing else above them. A
    // child that is itself switched off stays off when its parent is shown, and its subtree is not
    // visited.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(changed);
}

Node& Node::AddUnfinishedChild(std::string name) {
    return *_children.emplace_back(std::unique_ptr<Node>(new Node(std::move(name), this)));
}

Built<Node> Node::AddChild(std::string name) {
    Node& child = AddUnfinishedChild(std::move(name));
    // Copied directly, as the new node has no components or children whose hooks would have to
    // run.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return Place(child);
}

Built<Node> Node::Instantiate(std::string name, Template build) {
    Node& child = AddUnfinishedChild(std::move(name));
    child._template = std::make_shared<const Template>(std::move(build));
    child.Fill(*child._template);
    child.RefreshActive();
    return Place(child);
}

// Half a template is of no use to anyone, so a failed one stays held until it is destroyed.
void Node::Fill(const Template& build) {
    // While held, the node counts as inactive in SpreadActive, so the hooks wait for the
    // RefreshActive that the caller runs after the build.
    _isHeld = true;
    try {
        build(*this);
    } catch (...) {
        if (_parent) Destroy(*this);
        throw;
    }
    _isHeld = false;
}

Node& Clone(const Node& original, Node& parent) {
    if (!original._template) Throw("{} cannot be cloned: no template built it", original.Path());
    Node& clone = parent.AddUnfinishedChild(original._name);
    // The clone is built afresh by the template, so what was changed or added on the original
    // since then is not carried over. Only the name, the placement and the node's own active flag
    // are copied.
    clone._template = original._template;
    clone.Fill(*clone._template);
    // Both are set before RefreshActive, so the hooks see the final placement and the clone of a
    // hidden node is not enabled even briefly.
    clone.SetPlacement(original._placement);
    clone._isActiveSelf = original._isActiveSelf;
    clone.RefreshActive();
    return clone;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Create reads the node, so this comes first. On an inactive node the two calls below do
    // nothing, and a later RefreshActive makes up for them.
    attached._node = this;
    attached.Create();
    attached.Synchronize();
    return attached;
}

void Destroy(Node& node) { World::Current().doomedNodes.emplace_back(node); }

void DestroyChildren(Node& node) {
    // Destroy leaves the list of children as it is, so looping over it here is sound.
    for (Node& child : node.Children()) Destroy(child);
}

// Needs a parent. The caller receives ownership and must see to the stale geometry and the active
// state, as SetParent does.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // A root has no parent to hand over its ownership, and a move under itself or a descendant
    // would close a loop.
    if (!_parent || parent.IsWithin(*this)) Throw("{} cannot move under {}", Path(), parent.Path());
    // Read while the old parent still applies. Without keepWorldPosition the placement stays as it
    // is and is measured against the new parent.
    const Vec3 worldPosition = WorldPosition();
    // The node becomes the last child, even when the parent is the same as before.
    parent._children.push_back(Detach());
    _parent = &parent;
    Invalidate();
    if (keepWorldPosition) SetWorldPosition(worldPosition);
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto first = _parent->_children.begin();
    const auto from = first + SiblingIndex(), to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
    // The siblings in between move over by one: in A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Only the first child of that name is followed; if the rest of the path is missing
        // beneath it, the result is null.
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        // Depth comes first, so a match beneath an earlier child wins over a later direct child.
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    // Indexed, since the visitor may add children, which are then visited too; iterators would not
    // survive the growth.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(visitor);
}

void Node::ThrowMissing(const std::type_info& type) const { Throw("{} has no {}", Path(), TypeName(type)); }

void Node::SetPlacement(const Placement& placement) { Change(_placement, placement); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(_placement.anchorMin, min);
    Change(_placement.anchorMax, max);
}

void Node::SetSize(Vec2 size) {
    const Vec2 anchorSpan = _placement.anchorMax - _placement.anchorMin;
    // The inverse of the size in Resolve: in a parent 400 wide with anchors from 0 to 1, a width
    // of 300 is stored as -100. With both anchors at one point the size is stored as given.
    SetSizeDelta(_parent && anchorSpan != Vec2(0) ? size - _parent->Size() * anchorSpan : size);
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // The pivot's share of the anchor rectangle, in the parent's coordinates. In a parent 400 wide
    // with its pivot in the middle, anchors from 0 to 1 and a pivot of 0.25 give x = -100.
    return _parent->LocalRect().At(Rect{_placement.anchorMin, _placement.anchorMax}.At(_placement.pivot));
}

Vec3 Node::LocalPosition() const { return {AnchorPoint() + _placement.anchoredPosition, _placement.z}; }

void Node::SetLocalPosition(Vec3 position) {
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
    Change(_placement.z, position.z);
}

void Node::SetWorldPosition(Vec3 position) {
    // Depth only adds up along the tree, without rotation or scale, so a difference is enough for
    // z.
    if (_parent) position = {_parent->WorldToLocal(position), position.z - _parent->WorldPosition().z};
    SetLocalPosition(position);
}

void Node::Resolve() const {
    const Geometry outer = _parent ? _parent->Resolved() : Geometry();
    const Vec2 size = outer.rect.Size() * (_placement.anchorMax - _placement.anchorMin) + _placement.sizeDelta;
    const Vec3 position = LocalPosition();
    // The pivot is the origin, so rotation and scale act around it: a width of 100 with pivot 0.5
    // runs from -50 to 50.
    _geometry.rect = {-size * _placement.pivot, size * (1.0f - _placement.pivot)};
    _geometry.toWorld = outer.toWorld * Affine::From(position, _placement.rotation, _placement.scale);
    _geometry.worldZ = outer.worldZ + position.z;
    _isStale = false;
}

// A node resolves only after its parent, so beneath a stale node all are stale already.
void Node::Invalidate() {
    if (std::exchange(_isStale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

namespace Detail {

void Dock(Node& node, Vec2 anchor, Vec2 size, Vec2 margin) {
    node.SetAnchors(anchor, anchor);
    node.SetPivot(anchor);
    node.SetSizeDelta(size);
    // At a right or upper edge inwards means negative: a margin of 10, 20 at TopRight gives the
    // position -10, -20.
    node.SetAnchoredPosition({anchor.x == 1 ? -margin.x : margin.x, anchor.y == 1 ? -margin.y : margin.y});
}

void PlaceBox(Node& node, Vec2 topLeft, Vec2 size) {
    Dock(node, Anchor::TopLeft, size, topLeft);
    // The box 96, 8, 240, 32 is docked at 96, -8, and moving the pivot to its middle makes that
    // 216, -24.
    MovePivot(node, Anchor::Center);
}

void Stretch(Node& node, const Rect& anchors, const Insets& margins) {
    const Rect offsets = Rect().Inset(margins);
    node.SetAnchors(anchors.min, anchors.max);
    // Margins shrink the anchor rectangle: 10 on the left and 30 on the right give a size delta of
    // -40 and, with the pivot in the middle, a position of -10.
    node.SetSizeDelta(offsets.Size());
    node.SetAnchoredPosition(offsets.At(node.Pivot()));
}

void MovePivot(Node& node, Vec2 pivot) {
    // Only the size delta counts, because AnchorPoint itself moves with the pivot across the
    // anchors' share of the size. The position comes first, as it needs the old pivot.
    node.SetAnchoredPosition(node.AnchoredPosition() + node.SizeDelta() * (pivot - node.Pivot()));
    node.SetPivot(pivot);
}

}  // namespace Detail
}  // namespace Orvane
