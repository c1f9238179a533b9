// Takes a member's small figure through its round of animations, one for each tap.
#pragma once

#include "engine/animation/sprite_player.h"

namespace Orvane::View::Clubroom {

class ClubMemberSdAnimationView {
public:
    // Empty until Initialize.
    Ref<SpritePlayer> AnimationRoot() const { return _animationRoot; }

    void Initialize(Ref<SpritePlayer> root, int charaId);
    void ChangeSdCharaAnimation();
    void SetSdCharaAnimation(int animationNum);

private:
    Ref<SpritePlayer> _animationRoot;
    size_t _sdCharaAnimationNum = 0;
    int _charaId = 0;
};

}  // namespace Orvane::View::Clubroom
