/*
 * Plays a fixed round of animations on the figure's player: Initialize starts the first at once,
 * and each further change plays the next.
 */
#include "features/clubroom/members/club_member_sd_animation_view.h"

#include "config/sd_chara_animation_info.h"

namespace Orvane::View::Clubroom {
namespace {

namespace No = SdCharaAnimationInfo::No;

// Stands for that of whichever member is shown.
constexpr No::Id OwnMotion = No::Chr00001_Motion;
constexpr std::array SdCharaAnimations{No::Wait, No::DeepBreath, No::Talk, No::Walk, No::Run, No::Pickup, OwnMotion};

}  // namespace

void ClubMemberSdAnimationView::Initialize(Ref<SpritePlayer> root, int charaId) {
    _animationRoot = std::move(root);
    _charaId = charaId;
    _sdCharaAnimationNum = 0;
    ChangeSdCharaAnimation();
}

void ClubMemberSdAnimationView::ChangeSdCharaAnimation() {
    const int number = SdCharaAnimations.at(_sdCharaAnimationNum);
    // The placeholder gives way to the member's own motion: member 5 plays number 5 * 2 - 2 = 8.
    SetSdCharaAnimation(number == OwnMotion ? _charaId * 2 - 2 : number);
}

void ClubMemberSdAnimationView::SetSdCharaAnimation(int animationNum) {
    _animationRoot->Play(animationNum, SdCharaAnimationInfo::PlayTimes.at(animationNum));
    // Moves on after playing, and returns to the first entry after the last.
    _sdCharaAnimationNum = (_sdCharaAnimationNum + 1) % SdCharaAnimations.size();
}

}  // namespace Orvane::View::Clubroom
