/*
 * Keeps scene templates by name in the current World, queues loads and searches the loaded trees.
 * Load builds nothing itself: it only appends a SceneLoad to the World's list. The first entry of
 * the World's scenes counts as the active one, and the persistent root is held apart from them,
 * yet searched before them.
 */
#include "engine/core/scenes.h"

#include "base/errors.h"
#include "engine/core/world.h"

namespace Orvane::Scenes {
namespace {

Node* FindActive(Node& node, const std::function<bool(Node&)>& matches) {
    // Skips the whole subtree, since nothing beneath an inactive node is active in the hierarchy.
    if (!node.IsActiveInHierarchy()) return nullptr;
    if (matches(node)) return &node;
    for (Node& child : node.Children())
        if (Node* found = FindActive(child, matches)) return found;
    return nullptr;
}

}  // namespace

// Registering a name again replaces its template; loads already queued keep their own copy.
void Register(std::string name, Template build) { World::Current().sceneTable[std::move(name)] = std::move(build); }

bool IsRegistered(const std::string& name) { return World::Current().sceneTable.contains(name); }

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& entry : World::Current().sceneTable) names.push_back(entry.first);
    return names;
}

Shared<SceneLoad> Load(const std::string& name, SceneMode mode) {
    if (!IsRegistered(name)) Throw("there is no scene \"{}\"", name);
    return Load(name, World::Current().sceneTable.at(name), mode);
}

Shared<SceneLoad> Load(std::string name, Template build, SceneMode mode) {
    return World::Current().loads.emplace_back(MakeShared<SceneLoad>(std::move(name), std::move(build), mode));
}

// Leaves the active scene alone even if the name matches. Destroy takes effect at the end of the
// frame, so the list stays intact during the loop.
void Unload(const std::string& name) {
    for (const auto& root : World::Current().scenes)
        if (root->Name() == name && root.get() != &ActiveRoot()) Destroy(*root);
}

const std::string& ActiveName() { return ActiveRoot().Name(); }

Node& ActiveRoot() { return *World::Current().scenes.at(0); }

Node& PersistentRoot() { return *World::Current().persistent; }

std::vector<Node*> Roots() {
    std::vector<Node*> roots{&PersistentRoot()};
    for (const auto& root : World::Current().scenes) roots.push_back(root.get());
    return roots;
}

Node* FindNode(std::string_view name) {
    // A scene's root bears the scene's name, which must not hide a node of the same name within it.
    return FindNode([name](Node& node) { return node.Parent() && node.Name() == name; });
}

Node* FindNode(const std::function<bool(Node&)>& matches) {
    for (Node* root : Roots())
        if (Node* found = FindActive(*root, matches)) return found;
    return nullptr;
}

}  // namespace Orvane::Scenes
