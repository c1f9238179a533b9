// Searching, clearing and cloning in the node tree.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace Orvane::Halvery {

namespace ObjectUtility {

// Looks at a node's own children before it goes beneath any of them. Null when nothing matches.
Node* GetFindObj(const Node& targetObj, std::string_view objName);
// Empty parts of the path are passed over.
Node* GetFindObjFormPath(Node& targetObj, std::string_view objPath);
void SetActiveOneChild(Node& targetObj, bool enable);
// The children go at the end of the frame.
inline void DeleteChildAll(Node& gameObj) { DestroyChildren(gameObj); }

template <class T>
T& AddORGetComponent(Node& targetObj) {
    T* existing = targetObj.Find<T>();
    return existing ? *existing : targetObj.Add<T>();
}

}  // namespace ObjectUtility

namespace UIUtil {

// Clones the template under the parent, and gives the clone's T, if it has one.
template <class T>
Ref<T> Instantiate(const Node& original, Node& parent, bool worldPositionStays = false) {
    Node& clone = Clone(original, parent);
    if (worldPositionStays) clone.SetWorldPosition(original.WorldPosition());
    return clone.Find<T>();
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Node& parent, bool worldPositionStays = false) {
    return Instantiate<T>(original.GetNode(), parent, worldPositionStays);
}

}  // namespace UIUtil
}  // namespace Orvane::Halvery
