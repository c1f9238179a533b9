/*
 * Opens and closes the choice of a practice's kind by scaling and fading its window over a few
 * frames, and fills in the coach's rank block. Showing sets the full size before the shared
 * animation begins, since that size gives both the speed and the test for the direction. Hiding
 * runs the same steps downwards, and the node stays active until the last of them.
 */
#include "features/practice/run/practice_select_popup_view.h"

#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "features/practice/run/practice_special_controllers.h"
#include "foundation/audio/audio_manager.h"

namespace Orvane::View::Practice {
namespace {

using Domain::Store;

constexpr int AnimationFrames = 5, OpenSe = 7;
// In the lessons the guide speaks in her lower window while the choice is open: it stands smaller in the upper part
// of the screen, clear of her window and her portrait.
constexpr float LessonScale = 0.72f;
constexpr Vec2 LessonPlace{0, 102};

}  // namespace

void PracticeSelectPopupView::DisplayPopup(bool isTutorial, int charaNum) {
    if (isTutorial) _cancelButton->SetInteractable(false);
    _maxScale = Vec3(isTutorial ? LessonScale : 1.0f);
    _windowRect->SetAnchoredPosition(isTutorial ? LessonPlace : Vec2(0));
    _groupAlpha = 0;
    _group->SetAlpha(0);
    SetActive(true);
    const auto define = Store().GameDefine();
    // Any count but 3 or 2 takes the one-member gain, 0 included. A gain of 10 with a rank bonus
    // of 2 reads "+10（+2）" on all four kinds.
    const int gain = charaNum == 3   ? define->PracticeCharaStatusThree()
                     : charaNum == 2 ? define->PracticeCharaStatusTwo()
                                     : define->PracticeCharaStatusOne();
    for (const auto& text : _addValueTexts)
        text->SetText(fmt::format("+{}（+{}）", gain, define->PracticeCharaStatusUserRankBonus()));
    _skillSpecialController->Setup(false);
    _windowRect->SetLocalScale(_minScale);
    Animate(_maxScale);
}

void PracticeSelectPopupView::HidePopUp() { Animate(_minScale); }

void PracticeSelectPopupView::Animate(Vec3 target) {
    _isUpdate = true;
    _updateTime = AnimationFrames;
    // The five steps, each 0.77 of the one before, sum to about 1.015 of the full size. At full
    // size 1 they are 0.32, 0.246, 0.19, 0.146 and 0.113.
    _windowScaleSpeed = _maxScale / static_cast<float>(AnimationFrames) * 1.6f;
    _targetScale = target;
    // A close during the opening goes on from the present scale. Without the stop two routines
    // would step the same fields and use up the frames twice as fast.
    _animation.Stop();
    _animation = StartRoutine(UpdateAnimation());
}

Routine PracticeSelectPopupView::UpdateAnimation() {
    Halvery::AudioManager::Instance()->PlaySE(OpenSe);
    while (_isUpdate) {
        Step();
        if (_isUpdate) co_await NextFrame();
    }
}

// Five decaying steps overshoot the full size a little, and the sixth settles on it.
void PracticeSelectPopupView::Step() {
    const bool isOpening = _targetScale == _maxScale;
    if (_updateTime > 0) {
        --_updateTime;
        const Vec3 scale = _windowRect->LocalScale();
        _windowRect->SetLocalScale(isOpening ? scale + _windowScaleSpeed : scale - _windowScaleSpeed);
        _windowScaleSpeed *= 0.77f;
        _groupAlpha = std::clamp(_groupAlpha + (isOpening ? 0.2f : -0.2f), 0.0f, 1.0f);
        _group->SetAlpha(_groupAlpha);
        return;
    }
    // A close from full size 1 stands at about -0.015 after its five steps, so this also brings it
    // back to exactly zero.
    _windowRect->SetLocalScale(_targetScale);
    if (isOpening) {
        _groupAlpha = 1;
        _group->SetAlpha(1);
    } else {
        SetActive(false);
    }
    _isUpdate = false;
}

void PracticeDirectorRankView::Setup() {
    const auto user = Store().User();
    _userRankText->SetText(std::to_string(user->Rank()));
    _nextUserRankExpText->SetText(user->GetNextRankExpText("{0}", "MAX"));
    _userRankStatusText->SetText(fmt::format("+{}", Store().GameDefine()->PracticeCharaStatusUserRankBonus()));
}

}  // namespace Orvane::View::Practice
