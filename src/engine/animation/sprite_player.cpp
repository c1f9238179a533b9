/*
 * Plays numbered clips on the nodes beneath its own. Play restores the rest pose, sets up a fresh
 * playhead and poses at once; Advance moves the playhead, poses the joints and only then reports
 * events and the end. Listeners may call Play in the middle of a report, which the play serial and
 * the record of the current event allow for.
 */
#include "engine/animation/sprite_player.h"

#include "engine/widgets/image.h"

namespace Orvane {

bool SpritePlayer::Play(int number, int times, const std::string& startLabel, const std::string& endLabel) {
    if (number < 0 || number >= AnimationCount()) return false;
    const Shared<const AnimationClip>& clip = _animations.at(number);
    const float from = startLabel.empty() ? 0 : clip->TimeOf(startLabel);
    const float to = endLabel.empty() ? clip->Length() : clip->TimeOf(endLabel);
    // Must come before the playhead is made, since a missing playhead is the sign that the joints
    // are still at rest and can be recorded.
    ReturnToRest();
    _playhead.emplace(clip, from, to, times);
    if (_reporting && _reporting->clip == &*clip && std::abs(_reporting->time - from) < 1e-4f)
        _playhead->SkipStartEvents();
    ++_playSerial;
    _number = number;
    _playTimes = times;
    _isPlaying = true;
    _isPaused = false;
    _playhead->Pose(GetNode());
    return true;
}

// The rest pose is the one that the joints have before the first animation.
void SpritePlayer::ReturnToRest() {
    if (!_playhead) {
        for (Node& child : GetNode().Children())
            child.Visit([&](Node& joint) { _rest.push_back({joint, joint.GetPlacement(), joint.IsActiveSelf()}); });
    }
    for (const auto& [joint, placement, isActive] : _rest) {
        // The joint may have been destroyed since the rest pose was recorded.
        if (!joint) continue;
        joint->SetPlacement(placement);
        joint->SetActive(isActive);
    }
}

Shared<Sprite> SpritePlayer::TextureIn(int slot) const {
    return _textures.contains(slot) ? _textures.at(slot) : nullptr;
}

void SpritePlayer::SetTexture(int slot, Shared<Sprite> texture) {
    for (const Ref<TextureSlot>& part : GetNode().FindAllInChildren<TextureSlot>())
        if (part->Slot() == slot) part->GetNode().Get<Image>().SetSprite(texture);
    _textures[slot] = std::move(texture);
}

void SpritePlayer::SetForceHidden(bool isHidden) {
    _isForceHidden = isHidden;
    auto* group = GetNode().Find<OpacityGroup>();
    (group ? *group : GetNode().Add<OpacityGroup>()).SetAlpha(isHidden ? 0 : 1);
}

void SpritePlayer::OnLateUpdate() {
    if (!_isManual) Advance(Time::Delta);
}

void SpritePlayer::Advance(float seconds) {
    if (!_isPlaying || _isPaused || _isForceHidden) return;
    const std::vector<AnimationEvent> events = _playhead->Advance(seconds * _rate);
    const bool hasEnded = _playhead->HasEnded();
    // Set before any listener runs, so that a Play from a listener is not overwritten.
    _isPlaying = !hasEnded;
    // The copy holds its own clip and place, even if something that the pose sets off replaces the
    // playhead.
    Playhead(*_playhead).Pose(GetNode());

    // A listener that plays again replaces this play: what is left of its reports goes with it.
    const int serial = _playSerial;
    const AnimationClip* clip = &_playhead->Clip();
    for (const AnimationEvent& event : events) {
        const auto outer = std::exchange(_reporting, Reporting{clip, event.time});
        _onUserData(event);
        _reporting = outer;
        // Stop leaves the serial alone, so after it the remaining events and the end are still
        // reported.
        if (_playSerial != serial) return;
    }
    if (hasEnded) _onEnd();
}

}  // namespace Orvane
