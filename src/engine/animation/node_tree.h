// Templates and scenes that come as data. docs/node-trees.md describes the JSON.
#pragma once

#include "base/json.h"
#include "engine/animation/animation_clip.h"

namespace Orvane {

// Finds a picture that a tree names; it may throw or give none.
using SpriteSource = std::function<Shared<Sprite>(const std::string& name)>;

// What the reader of one component gets.
class ComponentSource {
public:
    ComponentSource(Node& root, Node& node, const Json& json, const SpriteSource& sprites)
        : _root(root), _node(node), _json(json), _sprites(sprites) {}

    Node& GetNode() const { return _node; }
    const Json& operator[](std::string_view key) const { return _json[key]; }
    // The value, or `preset` when the key is absent. T is bool, int, float, std::string, Vec2 or Color.
    template <class T>
    T Get(std::string_view key, T preset = {}) const {
        return _json.Has(key) ? Read<T>(_json[key]) : preset;
    }
    template <class T>
    static T Read(const Json& json);
    Shared<Sprite> SpriteNamed(const std::string& name) const {
        return _sprites && !name.empty() ? _sprites(name) : nullptr;
    }
    // By its path from this node, or else by its name anywhere in the tree; throws when there is none. Every node
    // exists by now, but only those beneath this one, and those that come earlier in the file, have their components.
    Node& NodeAt(const std::string& path) const;
    AnimationClip ReadClip(const Json& json) const;

private:
    Node& _root;
    Node& _node;
    const Json& _json;
    const SpriteSource& _sprites;
};

namespace NodeTree {

using Reader = std::function<void(const ComponentSource&)>;

// Lets trees use a component of the game. The engine's own are known from the start.
void Register(std::string type, Reader reader);
// A template that makes its node the tree's root. It throws on a malformed tree.
Template Load(Json tree, SpriteSource sprites);

}  // namespace NodeTree
}  // namespace Orvane
