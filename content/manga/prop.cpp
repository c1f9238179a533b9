/*
 * Gathers nodes with their settings, components and animation tracks, and turns them into Json.
 * The movements all end in Animate, which keeps each track on its own node. WithAnimator then
 * collects the tracks of the whole subtree into one clip, so it must be called after the last key
 * is set and before Tree.
 */
#include "content/manga/prop.h"

namespace Orvane::Content {
namespace {

constexpr float Frame = 1.0f / 30;

}  // namespace

Json JsonOf(Vec2 pair) { return Json::Array{pair.x, pair.y}; }

Json JsonOf(const std::vector<Vec2>& points) {
    Json list;
    for (const Vec2 point : points) list.Append(JsonOf(point));
    return list;
}

// Alpha becomes the last two digits: 0x8f86c4 at 0.6 gives #8f86c499. Above 1 it would need a
// third digit.
Json ColorOf(Rgb color, float alpha) { return fmt::format("#{:06x}{:02x}", color, RoundToInt(alpha * 255)); }

Json AnimationEvent(float time, std::string name, Json::Object arguments) {
    return Json(std::move(arguments)).Set("time", time).Set("name", std::move(name));
}

// The children are in a std::list, so a reference given out here stays valid when more are added.
Prop& Prop::Add(std::string name, Vec2 at, Vec2 size) { return _children.emplace_back(std::move(name), at, size); }

Prop& Prop::Set(std::string key, Json value) {
    _settings.emplace_back(std::move(key), std::move(value));
    return *this;
}

Prop& Prop::With(std::string type, Json::Object settings) {
    settings.emplace_back("type", std::move(type));
    _components.emplace_back(std::move(settings));
    return *this;
}

// Throws if With has not added a component yet.
Prop& Prop::Styled(std::string key, Json value) {
    _components.at(0).Set(std::move(key), std::move(value));
    return *this;
}

Prop& Prop::Animate(std::string property, const std::vector<Key>& keys) {
    Json list;
    for (const Key& key : keys) list.Append(Json::Array{key.time, key.value, key.ease});
    _tracks.emplace_back(Json::Object{{"property", std::move(property)}, {"keys", std::move(list)}});
    return *this;
}

Prop& Prop::ShowAt(float time) { return Animate("active", {{0, false}, {time, true}}); }

Prop& Prop::ShowBetween(float from, float to) { return Animate("active", {{0, false}, {from, true}, {to, false}}); }

// The creep ends 3 seconds after the slide begins, not after it arrives, so `seconds` must be
// below 3 to keep the keys in order.
Prop& Prop::SlideIn(Vec2 from, float time, float seconds, Vec2 creep) {
    constexpr float CreepSeconds = 3;
    return Animate(
        "position",
        {{time, JsonOf(_at + from)}, {time + seconds, JsonOf(_at), "out"}, {time + CreepSeconds, JsonOf(_at + creep)}});
}

Prop& Prop::Pop(float time, float fromScale) {
    return ShowAt(time).Animate("scale", {{time, fromScale}, {time + 0.2f, 1, "outBack"}});
}

// Each jolt turns by 157 degrees and is weaker than the last; the eleventh has no strength, so the
// node ends at its own place after a third of a second. The key one frame earlier holds it still
// until then.
Prop& Prop::Shake(float time, float strength) {
    constexpr int Jolts = 10;
    std::vector<Key> keys{{time - Frame, JsonOf(_at)}};
    for (int i = 0; i <= Jolts; ++i)
        keys.push_back({time + i * Frame, JsonOf(_at + Polar(i * 157.0f, strength * (Jolts - i) / Jolts))});
    return Animate("position", keys);
}

// The angle goes round 0, 1.3 and 2.6 degrees, changing every fifteenth of a second.
Prop& Prop::Flicker(float from, float to) {
    std::vector<Key> keys;
    for (int i = 0; from + i * 2 * Frame < to; ++i) keys.push_back({from + i * 2 * Frame, i % 3 * 1.3f, "step"});
    return Animate("rotation", keys);
}

Json Prop::Tree() const {
    Json tree = _settings;
    tree.Set("name", _name).Set("position", JsonOf(_at)).Set("size", JsonOf(_size)).Set("components", _components);
    Json::Array children;
    for (const Prop& child : _children) children.push_back(child.Tree());
    return tree.Set("children", std::move(children));
}

// Paths are relative to the animator's node, whose own path is empty. Siblings need different
// names, or their tracks would share a path. Each track is copied, so the node's own stays without
// a path.
void Prop::CollectTracks(const std::string& path, Json& tracks) const {
    for (Json track : _tracks) tracks.Append(track.Set("path", path));
    for (const Prop& child : _children)
        child.CollectTracks(path.empty() ? child._name : path + "/" + child._name, tracks);
}

Prop& Prop::WithAnimator(float length, Json events) {
    Json tracks;
    CollectTracks("", tracks);
    const Json clip = Json::Object{{"length", length}, {"tracks", std::move(tracks)}, {"events", std::move(events)}};
    return With("Animator", {{"states", Json::Object{{"Play", clip}}}});
}

}  // namespace Orvane::Content
