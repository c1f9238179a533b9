// The result screen's lesson: the guide goes through the panels, and through the strategy points if there are any.
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "features/match/result/soccer_result_scene.h"
#include "features/match/result/soccer_result_user_view.h"
#include "master/tables/user_tables.h"
#include "ui/tutorial/lesson_step.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

// GetNextMessage counts up from 1, so the opening is messages 1 to 3, the strategy talk 4 to 8 and
// the closing 9. A changed count shifts every number after it, and the message table has to
// follow.
constexpr int OpeningMessages = 3, StrategyMessages = 5, ClosingMessages = 1;

}  // namespace

void SoccerResultScene::InitializetTutorial() {
    const auto tutorial = Store().UserTutorial();
    // Leaving here keeps _tutorialCharaView null, and that is what IsTutorial() tests. Everything
    // else on the screen takes its ordinary path from this one choice.
    if (!tutorial || tutorial->Progress() != TutorialProgress::Soccer) return;
    _progress = tutorial->Progress();
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &SoccerResultScene::EndWaitTouch});
    _tutorialCharaView->ChangeCanvasSetting(Camera::Main());
    StartRoutine(UpdateSoccerEndTutorialCoroutine());
}

// Runs beside the scene's own routines and meets them through _tutorialState and _isTouch. The
// strategy talk comes in only when the user view still has points to offer.
Routine SoccerResultScene::UpdateSoccerEndTutorialCoroutine() {
    co_await ShowMessages(OpeningMessages);
    if (_userResultView->IsUserLvUp()) {
        co_await WaiteUpdateState(ResultTutorialState::PARAM);
        co_await ShowMessages(StrategyMessages);
        _tutorialCharaView->Disable();
        // The user view opens the pop-up in the same call that sets PARAM, so it is normally
        // showing by now. The arrow to the next button has to wait until it closes.
        co_await While([this] { return _userResultView->IsStrategyParamPopUpActive(); });
    } else {
        // Without a rank-up the index stands at 4 after the opening. Adding 5 makes the closing
        // read message 9, as it does after a full strategy talk.
        _tutorialProgressMessageIndex += StrategyMessages;
    }
    ShowSupportIconUserResulButton();
    co_await WaiteUpdateState(ResultTutorialState::END);
    co_await ShowMessages(ClosingMessages);
    ShowSupportIconCharaResulButton();
    _tutorialCharaView->Disable();
}

Routine SoccerResultScene::ShowMessages(int count) {
    for (int i = 0; i < count; ++i) {
        _tutorialCharaView->UpdateMessage(GetNextMessage(_progress), true);
        co_await WaitTouchCoroutine();
    }
}

std::string SoccerResultScene::GetNextMessage(int progress) {
    return Domain::Tables().MasterTutorialMessage()->FindMessage(progress, _tutorialProgressMessageIndex++);
}

void SoccerResultScene::EndWaitTouch() {
    // A touch counts only while the guide is enabled, so taps made during WaiteUpdateState do not
    // answer a message.
    if (_tutorialCharaView->IsEnable()) _isTouch = true;
}

// A tap that came while the guide was fading out does not count for the next message.
Routine SoccerResultScene::WaitTouchCoroutine() {
    _isTouch = false;
    co_await Until([this] { return _isTouch; });
}

// Clears the guide away so the player can work the panel, then brings it back. The test is for
// equality, so the state must be set by the scene or the user view while this waits, and must
// still hold at the check.
Routine SoccerResultScene::WaiteUpdateState(ResultTutorialState state) {
    _tutorialCharaView->Disable();
    co_await Until([&] { return _tutorialState == state; });
    _tutorialCharaView->Enable();
}

// Each panel's button for going on is in this same place.
void SoccerResultScene::ShowSupportIconCommentButton() {
    // Kept in the member because the arrows of the next two panels reuse it. They would point at
    // the origin if this had not run first.
    _supportIconPos = _tutorialTargetCommentButton->WorldPosition() + Vec3(-2.55f, 1.25f, 0);
    ShowSupportIcon(_supportIconPos);
}

void SoccerResultScene::ShowSupportIconPassValueUpButton() {
    ShowSupportIcon(_tutorialTargetPassPointButton->WorldPosition() + Vec3(-0.55f, 1.25f, 0));
}

void SoccerResultScene::ShowSupportIconStrategyParamUpdateButton() {
    ShowSupportIcon(_tutorialTargetParamUpdateButton->WorldPosition() + Vec3(7.55f, 1.35f, 0));
}

void SoccerResultScene::ShowSupportIcon(Vec3 position) {
    constexpr float DownAndRight = -50;
    if (!IsTutorial()) return;
    _tutorialCharaView->SetSupportIconRotate(0, 0, DownAndRight);
    _tutorialCharaView->ShowSupportIcon(position.x, position.y, position.z, 1, false);
}

void SoccerResultScene::HideSupportIcon() {
    if (IsTutorial()) _tutorialCharaView->HideSupportIcon();
}

// True tells EscapeResult that the lesson has taken over the way out. The resume markers, which
// ObtainResult leaves alone during the lesson, are handed over here for deletion.
bool SoccerResultScene::EndTutorialSoccer() {
    if (!IsTutorial()) return false;
    FinishLessonStep(this, _progress, "tutorial_soccer_end", {Owner::None(), DeleteResumeMarkers});
    return true;
}

}  // namespace Orvane::Scene
