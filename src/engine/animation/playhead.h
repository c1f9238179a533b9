// Runs through a stretch of a clip, once or round and round, and says which events it has passed.
#pragma once

#include "engine/animation/animation_clip.h"

namespace Orvane {

class Playhead {
public:
    // A count of 0 loops for good.
    Playhead(Shared<const AnimationClip> clip, float from, float to, int count);

    // The events passed; the first call includes those at the very start.
    std::vector<AnimationEvent> Advance(float seconds);
    // Goes there without passing any event.
    void Seek(float rounds);
    // The next Advance leaves out the events at the very start.
    void SkipStartEvents() { _isFresh = false; }
    void Pose(Node& root) const { _clip->Pose(root, _from + Position()); }

    const AnimationClip& Clip() const { return *_clip; }
    // Rounds played. It counts on past the end.
    float Rounds() const;
    bool HasEnded() const { return _count > 0 && Rounds() >= static_cast<float>(_count); }
    // Within the current round, from 0 to 1.
    float Progress() const { return Position() / _length; }

private:
    float Position() const;

    Shared<const AnimationClip> _clip;
    float _from, _length;
    int _count;
    double _elapsed = 0;
    bool _isFresh = true;
};

}  // namespace Orvane
