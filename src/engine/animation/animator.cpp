/*
 * Runs a small state machine over clips. Each OnAnimate takes at most one transition, the earliest
 * added that is due, then advances the playhead, poses the node and lastly announces the events
 * passed. Play swaps the playhead for a new one, and disabling the component goes through it to
 * return to the first state.
 */
#include "engine/animation/animator.h"

#include "base/errors.h"
#include "engine/widgets/stage.h"

namespace Orvane {

Animator& Animator::AddState(std::string name, AnimationClip clip) {
    _states[name] = MakeShared<AnimationClip>(std::move(clip));
    // The map has already copied the name, so it can be moved here. Playing at once means that a
    // playhead exists as soon as there is a state.
    if (_states.size() == 1) Play(_firstState = std::move(name));
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
    return *this;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const auto found = _states.find(state);
    if (found == _states.end()) Throw("{} has no animation state \"{}\"", GetNode().Path(), state);
    const Shared<const AnimationClip>& clip = found->second;
    _state = state;
    _playhead.emplace(clip, 0, clip->Length(), clip->IsLooping() ? 0 : 1);
    _playhead->Seek(normalizedTime);
    // While inactive only the state and playhead change; OnEnable poses the node later.
    if (IsActiveAndEnabled()) Playhead(*_playhead).Pose(GetNode());
}

void Animator::SetBool(const std::string& name, bool value) {
    if (value) {
        _bools.insert(name);
    } else {
        _bools.erase(name);
    }
}

void Animator::OnEnable() {
    if (_playhead) Playhead(*_playhead).Pose(GetNode());
}

void Animator::OnDisable() {
    _bools.clear();
    _triggers.clear();
    if (_playhead) Play(_firstState);
}

void Animator::RehearseEveryFrame() {
    if (!_playhead || GetNode().IsActiveInHierarchy()) return;
    const AnimationClip& clip = _playhead->Clip();
    // Runs one step past the length so that the clamped last pose is included: with a step of 1/30
    // s, a clip of 0.05 s is posed at 0, 0.033 and 0.05.
    for (int frame = 0; frame * Time::Delta < clip.Length() + Time::Delta; ++frame) {
        clip.Pose(GetNode(), std::min(frame * Time::Delta, clip.Length()));
        Stage::Rehearse(GetNode());
    }
    _playhead->Pose(GetNode());
}

bool Animator::IsDue(const Transition& t) const {
    // Without `from`, a transition into the current state needs a trigger; otherwise it would
    // restart that state on every frame in which its conditions held.
    const bool leadsOut = t.from.empty() ? t.to != _state || !t.trigger.empty() : t.from == _state;
    return leadsOut && (t.trigger.empty() || _triggers.contains(t.trigger)) &&
           (t.whenTrue.empty() || GetBool(t.whenTrue)) && (t.whenFalse.empty() || !GetBool(t.whenFalse)) &&
           (!t.atEnd || NormalizedTime() >= 1);
}

void Animator::OnAnimate() {
    if (!_playhead) return;
    const auto due =
        std::ranges::find_if(_transitions, [this](const Transition& transition) { return IsDue(transition); });
    if (due != _transitions.end()) {
        // Only the trigger of the transition taken is used up; others stay set for later frames.
        ResetTrigger(due->trigger);
        Play(due->to);
    }

    // A finished clip leaves the nodes to whoever moves them next. Posing may deactivate the node, which replaces the
    // playhead; hence the copies.
    const bool hadEnded = _playhead->HasEnded();
    // The new state already advances in the frame that entered it. `hadEnded` is read before this
    // step, so the frame in which a clip reaches its end still poses its final values.
    const std::vector<AnimationEvent> events = _playhead->Advance(Time::Delta * _speed);
    if (!hadEnded) Playhead(*_playhead).Pose(GetNode());
    for (const AnimationEvent& event : events) Announce(event);
}

void Animator::Announce(const AnimationEvent& event) {
    // Goes by index and reads the size anew each time, so a listener that adds a component does
    // not leave a dangling iterator.
    for (size_t i = 0; i < GetNode().Components().size(); ++i) {
        if (auto* listener = dynamic_cast<AnimationListener*>(GetNode().Components()[i].get()))
            Faults::Guard("the animation event " + event.name, [&] { listener->OnAnimationEvent(event); });
    }
    _onEvent(event);
}

}  // namespace Orvane
