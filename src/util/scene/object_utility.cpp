/*
 * Finds nodes by name or path and switches a node's direct children on or off.
 */
#include "util/scene/object_utility.h"

#include "base/strings.h"

namespace Orvane::Halvery::ObjectUtility {

Node* GetFindObj(const Node& targetObj, std::string_view objName) {
    for (Node& child : targetObj.Children())
        if (child.Name() == objName) return &child;
    // Each child is searched to the bottom in turn, so a deep match under the first precedes a
    // shallower one under the second.
    for (const Node& child : targetObj.Children())
        if (Node* found = GetFindObj(child, objName)) return found;
    return nullptr;
}

Node* GetFindObjFormPath(Node& targetObj, std::string_view objPath) {
    Node* node = &targetObj;
    // After a missing part the node stays null to the end.
    for (const std::string& name : Split(objPath, '/'))
        if (node && !name.empty()) node = node->FindChild(name);
    return node;
}

void SetActiveOneChild(Node& targetObj, bool enable) {
    // By index, since a child's hooks may add siblings.
    for (int index = 0; index < targetObj.ChildCount(); ++index) targetObj.Child(index).SetActive(enable);
}

}  // namespace Orvane::Halvery::ObjectUtility
