// The tree that everything on screen hangs in. A parent owns its children, a node its components.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/core/ref.h"

namespace Orvane {

class Component;
class Node;
template <class T>
class Built;

// Fills a fresh node. Hooks wait until it has returned, so it cannot start routines.
using Template = std::function<void(Node&)>;

// Where a node lies in its parent. The anchors are shares of the parent's rectangle, the pivot a share of its own.
struct Placement {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    // The pivot's offset from the anchors.
    Vec2 anchoredPosition{0};
    // The size, less the distance between the anchors.
    Vec2 sizeDelta{0};
    float z = 0;
    // A negative x or y mirrors; z has no effect.
    Vec3 scale{1};
    float rotation = 0;

    bool operator==(const Placement&) const = default;
};

class Node final : public Object {
public:
    ~Node();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the scene down to this node, joined by "/".
    std::string Path() const;
    // 0 to 31. Cameras and collider queries choose nodes by it. A new node takes its parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // Growing the tree.

    Built<Node> AddChild(std::string name);
    // A child filled by the template, which it remembers for Clone.
    Built<Node> Instantiate(std::string name, Template build);
    // A child with a T whose `Build(Node& root, args...)` is its template.
    template <class T, class... Args>
    Built<T> Create(std::string name, Args... args);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Moving about in it.

    // Null for the root of a scene.
    Node* Parent() const { return _parent; }
    // Becomes the last child. It keeps its placement, or else its position in the world.
    void SetParent(Node& parent, bool keepWorldPosition = false);
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    // Do not add or reorder children while going through them.
    auto Children() const {
        return _children | std::views::transform([](const auto& child) -> Node& { return *child; });
    }
    // Later siblings draw in front. The index is clamped.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    // A child by name, or a descendant by "Child/Grandchild".
    Node* FindChild(std::string_view path) const;
    // The first descendant of that name, at any depth.
    Node* FindDescendant(std::string_view name) const;

    // Components. Find gives null where Get throws. Searches include this node and inactive ones.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindInChildren<T>();
        return found;
    }
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() {
        std::vector<Ref<T>> all;
        Visit([&](Node& node) {
            if (T* found = node.Find<T>()) all.emplace_back(found);
        });
        return all;
    }
    // This node and its descendants, parents first.
    void Visit(const std::function<void(Node&)>& visitor);

    // Placement.

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot) { Change(_placement.pivot, pivot); }
    Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_placement.anchoredPosition, position); }
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(_placement.sizeDelta, size); }
    Vec3 LocalScale() const { return _placement.scale; }
    void SetLocalScale(Vec3 scale) { Change(_placement.scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees) { Change(_placement.rotation, degrees); }

    // The real size, whatever the anchors.
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    // The node's rectangle around its own pivot.
    const Rect& LocalRect() const { return Resolved().rect; }
    // The pivot, seen from the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);

    // In world units; see Canvas for how they relate to canvas units.
    const Affine& ToWorld() const { return Resolved().toWorld; }
    Vec3 WorldPosition() const { return {ToWorld().origin, Resolved().worldZ}; }
    void SetWorldPosition(Vec3 position);
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse() * point; }
    Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend struct World;
    friend Node& Clone(const Node& original, Node& parent);

    struct Geometry {
        Rect rect;
        Affine toWorld;
        float worldZ = 0;
    };

    Node(std::string name, Node* parent);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    const Geometry& Resolved() const {
        if (_isStale) Resolve();
        return _geometry;
    }
    void Resolve() const;
    void Invalidate();
    Vec2 AnchorPoint() const;

    Node& AddUnfinishedChild(std::string name);
    void Fill(const Template& build);
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    std::unique_ptr<Node> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    Node* _parent;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Template> _template;
    Placement _placement;
    mutable Geometry _geometry;
    int _layer = 0;
    mutable bool _isStale = true;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    // Being built or torn down, and so inactive whatever its flag says.
    bool _isHeld = false;
};

// Runs the original's template again under `parent`, and copies name, placement and active flag. Throws for a node
// that no template built.
Node& Clone(const Node& original, Node& parent);

// Destroys the node with all beneath it at the end of the frame.
void Destroy(Node& node);
void DestroyChildren(Node& node);

}  // namespace Orvane

#include "engine/core/built.h"
