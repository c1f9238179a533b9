// Scenes: named templates, each built under a root of its own. Loading one replaces all but the persistent nodes.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "engine/core/node.h"

namespace Orvane {

enum class SceneMode { Single, Additive };

// A load under way. The scene is built and activated at the start of the next step, unless activation is held; a held
// load that nobody keeps is discarded.
class SceneLoad {
public:
    SceneLoad(std::string name, Template build, SceneMode mode)
        : _name(std::move(name)), _build(std::move(build)), _mode(mode) {}

    // 0.9 while only activation remains, which is from the start, since the template is at hand; then 1.
    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1; }
    void SetAllowActivation(bool isAllowed) { _isAllowed = isAllowed; }
    // The new scene's root, once done.
    Ref<Node> Root() const { return _root; }

private:
    friend struct World;

    std::string _name;
    Template _build;
    SceneMode _mode;
    float _progress = 0.9f;
    bool _isAllowed = true;
    Ref<Node> _root;
};

namespace Scenes {

void Register(std::string name, Template build);
// A scene whose root carries a T, built by its `Build(Node& root)`.
template <class T>
void Register(std::string name) {
    Register(std::move(name), [](Node& root) { root.Add<T>().Build(root); });
}
bool IsRegistered(const std::string& name);
std::vector<std::string> RegisteredNames();

// Throws for a name that is not registered.
Shared<SceneLoad> Load(const std::string& name, SceneMode mode = SceneMode::Single);
// For a scene that comes from elsewhere, such as a bundle.
Shared<SceneLoad> Load(std::string name, Template build, SceneMode mode);
// Removes the additive scenes of that name at the end of the frame.
void Unload(const std::string& name);

// The scene last loaded as Single. Before the first, an empty one without a name.
const std::string& ActiveName();
Node& ActiveRoot();
// The parent of the nodes that survive scene changes.
Node& PersistentRoot();
// The persistent root, then the loaded scenes in order.
std::vector<Node*> Roots();

// The first active node of that name, or the first T on an active node, in any scene; else null.
Node* FindNode(std::string_view name);
Node* FindNode(const std::function<bool(Node&)>& matches);
template <class T>
T* Find() {
    Node* found = FindNode([](Node& node) { return node.Find<T>() != nullptr; });
    return found ? found->Find<T>() : nullptr;
}

}  // namespace Scenes
}  // namespace Orvane
