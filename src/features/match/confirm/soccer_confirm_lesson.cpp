// The confirm screen's lesson: the guide explains a match, and leaves only the way to kick-off open.
#include "config/define.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "features/match/confirm/soccer_confirm_scene.h"
#include "features/match/confirm/soccer_confirm_strategy_pop_up_view.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/soccer_start.h"
#include "ui/tutorial/lesson_step.h"
#include "ui/tutorial/tutorial_chara_view.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

// Each message is followed by a wait for one touch, so the lesson asks for seven touches besides
// the presses on the buttons.
constexpr int OpeningMessages = 4, StrategyMessages = 3;

}  // namespace

bool SoccerConfirmScene::IsLateUpdateTutorial() {
    const auto tutorial = Store().UserTutorial();
    return tutorial && tutorial->Progress() == TutorialProgress::Soccer;
}

// Does nothing outside the lesson. Inside it, the progress is kept in a field, so the messages and
// the closing step work from the same value even if the stored one moves on.
void SoccerConfirmScene::InitializetTutorial() {
    if (!IsLateUpdateTutorial()) return;
    _progress = Store().UserTutorial()->Progress();
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialInitialized = true;
    _tutorialCharaView->SetTouchCallback({this, &SoccerConfirmScene::EndWaitTouch});
    _tutorialCharaView->ChangeCanvasSetting(Camera::Main());
    SetButtonState(false);

    Store().StoryUser()->UpdateNowStoryId(Define::OPENING_STORY_ID);
    _soccerStart = MakeShared<View::SoccerStart>(true);
    // Set before the request goes out, so that no reply can be missed. The flag is what
    // IsReadyToReveal waits for in the lesson.
    _soccerStart->SetCallback({this, [this] { _isSoccerStartAPIEnd = true; }});
    _soccerStart->RequestSoccerStartAPI();
    // Runs beside Start, which goes on with the event bonus and its own wait while the guide is
    // still talking.
    StartRoutine(UpdateSoccerTutorialCoroutine());
}

void SoccerConfirmScene::SetButtonState(bool isInteractable) {
    // _startButton is deliberately absent from this list: the routine below can only go on once
    // kick-off has opened the strategy pop-up.
    for (const Ref<Button>& button : {_editButton, _frame->BackButton(), _teamInfoButton, _skillInfoButton,
                                      _enemyInfoButton, _rewardButton, _frame->Menu()->MenuButton()})
        button->SetInteractable(isInteractable);
    for (const auto& tab : _teamTabs) tab->GetButton().SetInteractable(isInteractable);
}

Routine SoccerConfirmScene::UpdateSoccerTutorialCoroutine() {
    for (int i = 0; i < OpeningMessages; ++i) {
        _tutorialCharaView->UpdateMessageCenterPos(GetNextMessage(_progress), true);
        co_await WaitTouchCoroutine();
    }
    // The guide steps aside while the player has to press kick-off, and comes back when the pop-up
    // is up.
    _tutorialCharaView->Disable();
    ShowSupportIconSoccerStart();

    co_await Until([this] { return _popUpSoccerConfirmStrategy->IsShown(); });
    _tutorialCharaView->Enable();
    for (int i = 0; i < StrategyMessages; ++i) {
        _tutorialCharaView->UpdateMessageLowerPos(GetNextMessage(_progress), false);
        co_await WaitTouchCoroutine();
    }
    _tutorialCharaView->Disable();
    // The pop-up opens without its cancel button in the lesson, so it is a chosen strategy that
    // closes it and ends this wait.
    co_await While([this] { return _popUpSoccerConfirmStrategy->IsShown(); });
    HideSupportIcon();
}

// From up and to the left, onto the corner of kick-off: an offset from the button's middle would leave this arrow,
// shorter than the button is wide, pointing at the field beside it.
void SoccerConfirmScene::ShowSupportIconSoccerStart() {
    if (IsTutorial()) _tutorialCharaView->PointAtEdge(_startButton->GetNode(), -50);
}

// A fixed place, given in local coordinates; the arrow for the edit button instead starts from
// that button's world position and passes false for isLocal.
void SoccerConfirmScene::ShowSupportIconStrategyButton() { ShowSupportIcon({-150, 180, 0}, 50, true); }

void SoccerConfirmScene::ShowSupportIconGoEdit() {
    ShowSupportIcon(_editButton->GetNode().WorldPosition() + Vec3(1, -0.65f, 0), -225, false);
}

void SoccerConfirmScene::ShowSupportIcon(Vec3 position, float degrees, bool isLocal) {
    if (!IsTutorial()) return;
    _tutorialCharaView->SetSupportIconRotate(0, 0, degrees);
    _tutorialCharaView->ShowSupportIcon(position.x, position.y, position.z, 1, isLocal);
}

// In the lesson both ways out, OnGoEdit and ChangeScene, end here instead of loading their usual
// scene.
void SoccerConfirmScene::StartTutorialNext() { FinishLessonStep(this, _progress, "tutorial_soccer_start"); }

}  // namespace Orvane::Scene
