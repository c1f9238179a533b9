// Keyed changes to a branch of nodes, with events at set times. In code:
//
//     auto clip = AnimationClip(0.5f)
//                     .Animate("Stamp", Keyed::Scale, {{0, 3}, {0.3f, 1, Ease::OutBack}})
//                     .Animate("Stamp", Keyed::Alpha, {{0, 0}, {0.1f, 1}})
//                     .Raise({0.3f, "PlaySE", 12});
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/widgets.h"

namespace Orvane {

enum class Ease { Linear, Step, In, Out, InOut, OutBack };

// Bends a rate from 0 to 1.
float Eased(Ease ease, float rate);

// Color and Alpha go to the node's opacity group or else its last graphic; Fill and Sprite to its image.
enum class Keyed { Position, X, Y, Scale, Size, Rotation, Color, Alpha, Fill, Active, Sprite };

struct KeyValue {
    glm::vec4 numbers{0};
    Shared<Sprite> sprite;

    KeyValue() = default;
    template <class Number>
        requires std::is_arithmetic_v<Number>
    KeyValue(Number number) : numbers(static_cast<float>(number)) {}
    KeyValue(float x, float y) : numbers(x, y, 0, 0) {}
    KeyValue(Vec2 vector) : numbers(vector, 0, 0) {}
    KeyValue(Color color) : numbers(color.r, color.g, color.b, color.a) {}
    KeyValue(Shared<Sprite> sprite) : sprite(std::move(sprite)) {}
};

struct Key {
    float time;
    KeyValue value;
    // How the value gets here from the key before.
    Ease ease = Ease::Linear;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    int number = 0;
    std::string text;
};

class AnimationClip {
public:
    // In seconds, as are all times here.
    explicit AnimationClip(float length = 0);

    // `path` leads from the animated node to a descendant; the empty path is that node itself.
    AnimationClip& Animate(std::string path, Keyed property, std::vector<Key> keys);
    AnimationClip& Raise(AnimationEvent event);
    AnimationClip& Label(std::string name, float time);
    AnimationClip& Looping(bool isLooping = true);

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    // Throws for an unknown label.
    float TimeOf(const std::string& label) const;

    // Tracks whose node is missing are passed over.
    void Pose(Node& root, float time) const;
    // The events later than `after`, up to and including `until`, in order.
    std::vector<AnimationEvent> EventsWithin(float after, float until) const;

private:
    struct Track {
        std::string path;
        Keyed property;
        std::vector<Key> keys;
    };

    float _length;
    bool _isLooping = false;
    std::vector<Track> _tracks;
    std::vector<AnimationEvent> _events;
    std::map<std::string, float> _labels;
};

}  // namespace Orvane
