// Components that go on a node beside its Animator.
#pragma once

#include "engine/animation/animator.h"

namespace Orvane::View {

// Plays the sounds that the animation's events "PlaySE", "PlayVoice" and "LoadVoice" name by their number. It is silent
// during start-up and behind the loading overlay.
class PlayAnimationSound : public Component, public AnimationListener {
public:
    void PlaySE(int se);
    void PlayVoice(int voice);
    // Only fetches it, for a later PlayVoice.
    void LoadVoice(int voice);
    // While on, it is never silent.
    void SetPlaySoundOn() { _isPlaySound = true; }
    void SetPlaySoundOff() { _isPlaySound = false; }

    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    bool IsAudible() const;

    bool _isPlaySound = false;
};

// After each activation, sets one of the animator's bools as soon as the loading overlay is gone.
class AnimatorTrigger : public Component {
public:
    explicit AnimatorTrigger(std::string boolName) : _animatinStartTriggerName(std::move(boolName)) {}

private:
    void OnEnable() override;
    void OnDisable() override { _waiting.Stop(); }
    Routine SetWhenUncovered();

    std::string _animatinStartTriggerName;
    RoutineHandle _waiting;
};

// The testers' memory display on the start-up object: while enabled, the process's resident memory in a corner of
// the screen, above everything, read again every second.
class AllocMem : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Refresh();

    Ref<Node> _display;
    Ref<Text> _text;
    double _refreshedAt = -1;
};

}  // namespace Orvane::View
