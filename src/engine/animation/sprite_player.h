// Moves a jointed figure: the nodes beneath it are the joints, and their images are cuts of a few swappable textures.
// Beneath a canvas it is a widget; in the world, give its node a Canvas so that the figure sorts as a whole.
#pragma once

#include "engine/animation/playhead.h"

namespace Orvane {

// Marks an image that shows its cut of the texture in this slot of the player above it.
class TextureSlot : public Component {
public:
    explicit TextureSlot(int slot) : _slot(slot) {}
    int Slot() const { return _slot; }

private:
    int _slot;
};

class SpritePlayer : public Component {
public:
    // Animations are numbered in the order in which they are added.
    void AddAnimation(AnimationClip clip) { _animations.push_back(MakeShared<AnimationClip>(std::move(clip))); }
    int AnimationCount() const { return static_cast<int>(_animations.size()); }

    // Plays it `times` times, 0 for good, between two labels; an empty label is the start or the end. Joints that the
    // animation leaves alone return to rest. False for an unknown number. Called from one of this player's own
    // listeners, it ends the old play at once: no end is reported for it, and the events that lie at the new play's
    // very start, which the listener is answering, are not raised again.
    bool Play(int number, int times = 0, const std::string& startLabel = {}, const std::string& endLabel = {});
    // The count given to the latest Play.
    int PlayTimes() const { return _playTimes; }
    void Stop() { _isPlaying = false; }
    void SetPaused(bool isPaused) { _isPaused = isPaused; }
    void SetRate(float rate) { _rate = rate; }
    bool IsPlaying() const { return _isPlaying; }
    // -1 before the first.
    int AnimationNumber() const { return _number; }
    // Within the current round, from 0 to 1.
    float Progress() const { return _playhead ? _playhead->Progress() : 0; }

    Shared<Sprite> TextureIn(int slot) const;
    void SetTexture(int slot, Shared<Sprite> texture);
    // Hides the figure while it goes on playing.
    void SetForceHidden(bool isHidden);
    bool IsForceHidden() const { return _isForceHidden; }

    // A manual player moves only when its owner calls Advance, so that the owner decides the order and can leave a
    // hidden figure still; an automatic one moves late in every frame.
    void SetManual(bool isManual) { _isManual = isManual; }
    bool IsManual() const { return _isManual; }
    // Moves on by that much game time, poses the joints and reports what was passed. A force-hidden figure stays.
    void Advance(float seconds);
    Node* FindPart(std::string_view name) const { return GetNode().FindDescendant(name); }

    // A key frame's user data: the event's name and number.
    Event<const AnimationEvent&>& OnUserData() { return _onUserData; }
    Event<>& OnEnd() { return _onEnd; }

private:
    struct Rest {
        Ref<Node> joint;
        Placement placement;
        bool isActive;
    };

    void OnLateUpdate() override;
    void ReturnToRest();

    std::vector<Shared<const AnimationClip>> _animations;
    std::map<int, Shared<Sprite>> _textures;
    std::vector<Rest> _rest;
    std::optional<Playhead> _playhead;
    int _number = -1, _playTimes = 0;
    float _rate = 1;
    bool _isPlaying = false, _isPaused = false, _isForceHidden = false, _isManual = false;
    // Counts plays, so that a report can tell that its listener started another one.
    int _playSerial = 0;
    // The event being reported, in clip time.
    struct Reporting {
        const AnimationClip* clip;
        float time;
    };
    std::optional<Reporting> _reporting;
    Event<const AnimationEvent&> _onUserData;
    Event<> _onEnd;
};

}  // namespace Orvane
