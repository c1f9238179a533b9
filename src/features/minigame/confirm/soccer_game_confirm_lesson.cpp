// The confirm screen's step of the lesson: the guide explains the practice match, points at kick-off and at the cost,
// and leaves every other control shut. The rival is the lesson's own, who waits without a limit.
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "features/minigame/confirm/soccer_game_confirm_cost_pop_up_view.h"
#include "features/minigame/confirm/soccer_game_confirm_scene.h"
#include "ui/frame/global_menu_view.h"
#include "ui/frame/screen_frame.h"
#include "ui/tutorial/lesson_step.h"
#include "ui/tutorial/tutorial_chara_view.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

// The controls of the screen and of the cost window that the lesson shuts, by name.
constexpr std::array ShutControls{"ButtonEnemyInfo", "ButtonTeamInfo", "ButtonSkillInfo", "ButtonReward",
                                  "ButtonTips",      "ButtonClose",    "ButtonCost3",     "ButtonCost5"};

}  // namespace

void SoccerGameConfirmScene::InitializetTutorial() {
    const auto tutorial = Store().UserTutorial();
    if (!tutorial || tutorial->Progress() != TutorialProgress::SoccerGameConfirm) return;
    _progress = TutorialProgress::SoccerGameConfirm;
    if (_tutorialInitialized) return;
    // The lesson's rival: the first school, with no limit.
    Store().EncounterList()->UpdateEncounter(
        {.manId = 0, .encounterEnemyId = 1, .encounterTime = 0, .soccerGameLimitTime = Domain::Encounter::NoLimit});
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &SoccerGameConfirmScene::EndWaitTouch});
    _tutorialCharaView->ChangeCanvasSetting(Camera::Main());
    SetButtonState();
    _tutorialInitialized = true;
    StartRoutine(UpdateSoccerTutorialCoroutine());
}

void SoccerGameConfirmScene::SetButtonState() {
    for (const Ref<Button>& button : {_goEditButton, _frame->BackButton(), _frame->Menu()->MenuButton()})
        if (button) button->SetInteractable(false);
    for (const auto& tab : _teamTabs) tab->GetButton().SetInteractable(false);
    for (const Ref<Button>& button : GetNode().FindAllInChildren<Button>())
        if (std::ranges::find(ShutControls, button->GetNode().Name()) != ShutControls.end())
            button->SetInteractable(false);
}

Routine SoccerGameConfirmScene::UpdateSoccerTutorialCoroutine() {
    if (_progress != TutorialProgress::SoccerGameConfirm) co_return;
    for (int i = 0; i < 2; ++i) {
        _tutorialCharaView->UpdateMessage(GetNextMessage(_progress), true);
        co_await WaitTouchCoroutine();
    }
    _tutorialCharaView->Disable();
    ShowSupportIconSoccerStart();

    co_await Until([this] { return _popUpSoccerConfirmCost->IsShown(); });
    HideSupportIcon();
    _tutorialCharaView->Enable();
    for (int i = 0; i < 2; ++i) {
        _tutorialCharaView->UpdateMessageLowerPos(GetNextMessage(_progress), true);
        co_await WaitTouchCoroutine();
    }
    _tutorialCharaView->Disable();
    ShowSupportIconCostButton();
    co_await While([this] { return _popUpSoccerConfirmCost->IsShown(); });
    HideSupportIcon();
}

// From up and to the left, onto the corner of kick-off. An offset from the button's middle would leave this arrow,
// shorter than the button is wide, pointing at the field beside it.
void SoccerGameConfirmScene::ShowSupportIconSoccerStart() {
    if (!IsTutorial()) return;
    _tutorialCharaView->PointAtEdge(_soccerGameStartButton->GetNode(), -50);
}

// From below and to the left, onto the 1 CP card wherever the window has laid it out.
void SoccerGameConfirmScene::ShowSupportIconCostButton() {
    if (!IsTutorial()) return;
    if (const Node* card = _popUpSoccerConfirmCost->GetNode().FindDescendant("ButtonCost1"))
        _tutorialCharaView->PointAtEdge(*card, 50);
}

// Instead of the match itself: the step is reported, and the lesson goes where its next step is played.
void SoccerGameConfirmScene::StartTutorialNext() { FinishLessonStep(this, _progress, "tutorial_soccer_game_start"); }

}  // namespace Orvane::Scene
