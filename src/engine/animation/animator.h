// Plays clips on its node as named states. It starts over, with its parameters cleared, whenever it is enabled again.
#pragma once

#include <set>

#include "engine/animation/playhead.h"

namespace Orvane {

// For a component that hears the events of the animator on its own node.
class AnimationListener {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationListener() = default;
};

// Taken when all that it names holds. With no `from` it leads out of every other state.
struct Transition {
    std::string from, to;
    std::string trigger;
    std::string whenTrue, whenFalse;
    bool atEnd = false;
};

class Animator : public Component {
public:
    // The first state added is the one it starts in.
    Animator& AddState(std::string name, AnimationClip clip);
    Animator& AddTransition(Transition transition);

    // Throws for an unknown state.
    void Play(const std::string& state, float normalizedTime = 0);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const { return _bools.contains(name); }
    // Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    const std::string& StateName() const { return _state; }
    // Whether its state's clip goes round and round until it is told otherwise, as a sway or a blink does, rather than
    // to an end.
    bool IsLooping() const { return _playhead && _playhead->Clip().IsLooping(); }
    // The time in the current state over its clip's length; it counts on past 1.
    float NormalizedTime() const { return _playhead ? _playhead->Rounds() : 0; }
    Event<const AnimationEvent&>& OnEvent() { return _onEvent; }

    // Rehearses the graphics beneath its node (Stage::Rehearse) in the pose that the current state's clip gives them
    // in each of its frames at speed 1, which holds those of any whole-number speed, and then poses the node where
    // the clip stands: a text that pops up large and settles has its glyphs made for each size that it will be drawn
    // at before it plays. Only while the node is hidden, since a pose may show and hide nodes, which would run their
    // components' hooks; a shown node is left as it is.
    void RehearseEveryFrame();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    bool IsDue(const Transition& transition) const;
    void Announce(const AnimationEvent& event);

    std::map<std::string, Shared<const AnimationClip>> _states;
    std::vector<Transition> _transitions;
    std::set<std::string> _bools, _triggers;
    std::string _firstState, _state;
    std::optional<Playhead> _playhead;
    float _speed = 1;
    Event<const AnimationEvent&> _onEvent;
};

}  // namespace Orvane
