#include "engine/animation/sprite_player.h"

#include "engine/widgets/image.h"

namespace Orvane {

bool SpritePlayer::Play(int number, int times, const std::string& startLabel, const std::string& endLabel) {
    if (number < 0 || number >= AnimationCount()) return false;
    const Shared<const AnimationClip>& clip = _animations.at(number);
    const float from = startLabel.empty() ? 0 : clip->TimeOf(startLabel);
    const float to = endLabel.empty() ? clip->Length() : clip->TimeOf(endLabel);
    ReturnToRest();
    _playhead.emplace(clip, from, to, times);
    _number = number;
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
    auto* group = GetNode().Find<OpacityGroup>();
    (group ? *group : GetNode().Add<OpacityGroup>()).SetAlpha(isHidden ? 0 : 1);
}

void SpritePlayer::OnLateUpdate() {
    if (!_isPlaying || _isPaused) return;
    const std::vector<AnimationEvent> events = _playhead->Advance(Time::Delta * _rate);
    const bool hasEnded = _playhead->HasEnded();
    _isPlaying = !hasEnded;
    Playhead(*_playhead).Pose(GetNode());
    for (const AnimationEvent& event : events) _onUserData(event);
    if (hasEnded) _onEnd();
}

}  // namespace Orvane
