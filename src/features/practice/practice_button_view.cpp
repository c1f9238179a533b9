/*
 * Switches the practice screen's buttons on and off, writes the CP cost and fades the two
 * backgrounds. Delayed switches and fades run as routines, so the calls that start them return
 * before the change is complete.
 */
#include "features/practice/practice_button_view.h"

#include "engine/widgets/image.h"

namespace Orvane::View::Practice {

void PracticeButtonView::SetActivePracticeButton(bool active) {
    for (const Ref<Button>& button : {_clubroomButton, _practiceStartButton, _littlePresentButton, _paradeButton,
                                      _changeMemberButton, _memberOrvaneStatusButton, _soccerGameButton})
        button->SetActive(active);
    // The parent is the pill around the text, so frame and words go together.
    _practiceConsumeCpText->GetNode().Parent()->SetActive(active);
}

void PracticeButtonView::SetPracticeConsumeCpText(int charaNum) {
    // Each member costs one CP: two give \"消費CP 2\", while zero or four give the dash.
    _practiceConsumeCpText->SetText(charaNum >= 1 && charaNum <= 3 ? fmt::format("消費CP {}", charaNum)
                                                                   : std::string("消費CP -"));
}

void PracticeButtonView::SetActiveLater(Ref<Button> button, bool active, float delayTime) {
    if (delayTime > 0)
        StartRoutine(SetActiveAfter(std::move(button), active, delayTime));
    else
        button->SetActive(active);
}

// The button is taken by value, so the routine holds its own Ref while it waits.
Routine PracticeButtonView::SetActiveAfter(Ref<Button> button, bool active, float delayTime) {
    co_await Seconds(delayTime);
    button->SetActive(active);
}

void PracticeBgView::SetClubroomBgImage(Shared<Sprite> image) { _clubroomBg->SetSprite(std::move(image)); }
void PracticeBgView::SetGroundBgImage(Shared<Sprite> image) { _groundBg->SetSprite(std::move(image)); }

void PracticeBgView::Tint(float rate) {
    for (const Ref<Image>& image : {_clubroomBg, _groundBg}) image->SetColor({rate, rate, rate, 1});
}

// Ten frames down to half, and ten back.
Routine PracticeBgView::BlackoutBg() {
    for (float rate = 1; rate > 0.5f;) {
        // The clamp makes the last step land on exactly 0.5, whatever rounding the subtractions
        // leave, and so ends the loop.
        rate = std::max(rate - 0.05f, 0.5f);
        Tint(rate);
        co_await NextFrame();
    }
}

Routine PracticeBgView::BlackoutResetBg() {
    // Starts from half whatever the present tint is; on an undimmed background the first frame
    // would jump down to 0.55.
    for (float rate = 0.5f; rate < 1;) {
        rate = std::min(rate + 0.05f, 1.0f);
        Tint(rate);
        co_await NextFrame();
    }
}

}  // namespace Orvane::View::Practice
