// A node of a node tree in the making, together with the keys that move it. See docs/node-trees.md.
#pragma once

#include <list>

#include "base/json.h"
#include "content/art/svg.h"

namespace Orvane::Content {

Json JsonOf(Vec2 pair);
Json JsonOf(const std::vector<Vec2>& points);
Json ColorOf(Rgb color, float alpha = 1);

// Positions are from the parent's middle, with y up; times are seconds of the scene's one clip.
class Prop {
public:
    struct Key {
        float time;
        Json value;
        const char* ease = "linear";
    };

    explicit Prop(std::string name, Vec2 at = {}, Vec2 size = {}) : _name(std::move(name)), _at(at), _size(size) {}

    const std::string& Name() const { return _name; }
    Vec2 Position() const { return _at; }
    // Gives the child.
    Prop& Add(std::string name, Vec2 at = {}, Vec2 size = {});
    Prop& Set(std::string key, Json value);
    Prop& With(std::string type, Json::Object settings = {});
    // The same for the component that was added first.
    Prop& Styled(std::string key, Json value);
    Prop& Tinted(Rgb color, float alpha = 1) { return Styled("color", ColorOf(color, alpha)); }
    // Anticlockwise.
    Prop& Turned(float degrees) { return Set("rotation", degrees); }

    // Of several tracks for one property, the last holds.
    Prop& Animate(std::string property, const std::vector<Key>& keys);
    Prop& ShowAt(float time);
    Prop& ShowBetween(float from, float to);
    // Arrives from this far away, slowing down; and then creeps on for a while.
    Prop& SlideIn(Vec2 from, float time, float seconds, Vec2 creep = {});
    // Appears, growing or shrinking to its size.
    Prop& Pop(float time, float fromScale);
    Prop& Shake(float time, float strength);
    // Jumps between two angles every other frame, as lines redrawn by hand do.
    Prop& Flicker(float from, float to);

    Json Tree() const;
    // Plays the keys of everything beneath this node.
    Prop& WithAnimator(float length, Json events);

private:
    void CollectTracks(const std::string& path, Json& tracks) const;

    std::string _name;
    Vec2 _at, _size;
    Json::Object _settings;
    Json::Array _components, _tracks;
    std::list<Prop> _children;
};

Json AnimationEvent(float time, std::string name, Json::Object arguments = {});

}  // namespace Orvane::Content
