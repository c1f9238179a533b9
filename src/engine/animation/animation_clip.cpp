/*
 * Samples keyed tracks at a given time, writes the values to nodes, and picks out the events that
 * a span of time passes. Animate and Raise keep keys and events sorted by time, which the binary
 * searches in ValueAt and EventsWithin rely on. Pose keeps no state between calls, so a clip can
 * be sampled at times in any order.
 */
#include "engine/animation/animation_clip.h"

#include "base/errors.h"
#include "engine/widgets/image.h"

namespace Orvane {
namespace {

// Frame times are sums of thirtieths, so a key or event on a frame may lie a hair after it.
constexpr float Tolerance = 1e-4f;

KeyValue ValueAt(const std::vector<Key>& keys, float time, bool isStepped) {
    // Finds the first key still ahead. A time before the first key takes that key's value, and one
    // past the last key holds the last. `keys` must not be empty; Animate drops empty lists.
    const auto next = std::ranges::upper_bound(keys, time + Tolerance, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    KeyValue value = previous.value;
    // The ease belongs to the key being approached. Going from 3 at 0 s to 1 at 0.3 s with
    // OutBack, 0.15 s is a rate of 0.5, eased to 1.0875, which gives 3 - 2 * 1.0875 = 0.825.
    // Sprites are not blended; the previous key's stays.
    if (next != keys.end() && !isStepped)
        value.numbers +=
            (next->value.numbers - value.numbers) * Eased(next->ease, InverseLerp(previous.time, next->time, time));
    return value;
}

template <class Change>
void Recolor(Node& node, Change change) {
    if (auto* group = node.Find<OpacityGroup>()) return group->SetColor(change(group->GetColor()));
    for (const auto& component : node.Components() | std::views::reverse)
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            return graphic->SetColor(change(graphic->GetColor()));
}

void Apply(Node& node, Keyed property, const KeyValue& value) {
    const glm::vec4 v = value.numbers;
    switch (property) {
        case Keyed::Position: return node.SetAnchoredPosition(v);
        // X and Y both take their number from v.x and keep the other axis, so separate tracks can
        // move one node along each.
        case Keyed::X: return node.SetAnchoredPosition({v.x, node.AnchoredPosition().y});
        case Keyed::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, v.x});
        case Keyed::Scale: return node.SetLocalScale({v.x, v.y, 1});
        case Keyed::Size: return node.SetSizeDelta(v);
        case Keyed::Rotation: return node.SetRotation(v.x);
        case Keyed::Color: return Recolor(node, [&](Color) { return Color{v.r, v.g, v.b, v.a}; });
        case Keyed::Alpha: return Recolor(node, [&](Color color) { return color.WithAlpha(Clamp01(v.x)); });
        case Keyed::Fill: return node.Get<Image>().SetFillAmount(v.x);
        case Keyed::Active: return node.SetActive(v.x != 0);
        case Keyed::Sprite: return node.Get<Image>().SetSprite(value.sprite);
    }
}

}  // namespace

float Eased(Ease ease, float rate) {
    const float left = 1 - rate;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Step: return rate < 1 ? 0 : 1;
        case Ease::In: return rate * rate;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return rate * rate * (3 - 2 * rate);
        // Overshoots to about 1.1 near a rate of 0.58 before settling at 1.
        case Ease::OutBack: return 1 - left * left * (2.7f * left - 1.7f);
    }
    return rate;
}

// No clip is shorter than a frame, so that its time can be normalised and a loop of it cannot spin.
AnimationClip::AnimationClip(float length) : _length(std::max(length, Time::Delta)) {}

AnimationClip& AnimationClip::Animate(std::string path, Keyed property, std::vector<Key> keys) {
    // The sort is stable, so of two keys at the same time the one given last holds from then on,
    // which makes a jump.
    std::ranges::stable_sort(keys, {}, &Key::time);
    if (!keys.empty()) _tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Raise(AnimationEvent event) {
    // Inserting after equal times keeps events of the same moment in the order they were raised.
    const auto place = std::ranges::upper_bound(_events, event.time, {}, &AnimationEvent::time);
    _events.insert(place, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::Label(std::string name, float time) {
    _labels[std::move(name)] = time;
    return *this;
}

AnimationClip& AnimationClip::Looping(bool isLooping) {
    _isLooping = isLooping;
    return *this;
}

float AnimationClip::TimeOf(const std::string& label) const {
    if (!_labels.contains(label)) Throw("the animation has no label \"{}\"", label);
    return _labels.at(label);
}

void AnimationClip::Pose(Node& root, float time) const {
    for (const auto& [path, property, keys] : _tracks) {
        if (Node* node = path.empty() ? &root : root.FindChild(path))
            Apply(*node, property, ValueAt(keys, time, property == Keyed::Active || property == Keyed::Sprite));
    }
}

std::vector<AnimationEvent> AnimationClip::EventsWithin(float after, float until) const {
    // Both bounds shift by the same tolerance, so back-to-back spans report an event once. The max
    // makes a backward span empty instead of an invalid range.
    return {std::ranges::upper_bound(_events, after + Tolerance, {}, &AnimationEvent::time),
            std::ranges::upper_bound(_events, std::max(after, until) + Tolerance, {}, &AnimationEvent::time)};
}

}  // namespace Orvane
