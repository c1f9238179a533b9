// The team edit screen's lesson: the guide explains teams, and leads into the formations and out again.
#include "api/account.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "features/teamedit/list/team_list_view.h"
#include "features/teamedit/team_edit_scene.h"
#include "master/tables/user_tables.h"
#include "ui/frame/screen_frame.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

// Used for three things: to recognise the user's progress, to look up the messages, and as the
// progress sent at the end.
constexpr int LessonProgress = -1;
constexpr int OpeningMessages = 6, FormationMessages = 3;

}  // namespace

// Does nothing for a user without a tutorial record or with another progress. Otherwise it locks
// the automatic button, the back button and the list's arrows, then starts the lesson.
void TeamEditScene::InitializeTutorial() {
    const auto tutorial = Store().UserTutorial();
    if (!tutorial || tutorial->Progress() != LessonProgress) return;
    _tutorialCharaView = View::TutorialCharaView::Show("");
    // Touches count while the guide is enabled; the |= keeps a noted touch from being wiped by a
    // later one that does not count.
    _tutorialCharaView->SetTouchCallback({this, [this] { _isTouch |= _tutorialCharaView->IsEnable(); }});
    _audoEditButton->SetInteractable(false);
    _frame->BackButton()->SetInteractable(false);
    _teamListView->LockArrows();
    StartRoutine(UpdateTutorialCoroutine());
}

Routine TeamEditScene::UpdateTutorialCoroutine() {
    co_await ShowMessages(OpeningMessages);
    PointAt(_transformButtonPosition + Vec3(-0.55f, 0.55f, 0), -45);

    // _nowType is set by TransitionTeamEditType, so the lesson goes on when the player has opened
    // the formations himself.
    co_await Until([this] { return _nowType == TeamEditStateType::FormationEdit; });
    _tutorialCharaView->HideSupportIcon();
    // Needed again, as ShowMessages disables the guide after its last message.
    _tutorialCharaView->Enable();
    co_await ShowMessages(FormationMessages);

    _formationActive = false;
    // Kept locked until here, so the player cannot leave by it before the messages are read.
    _frame->BackButton()->SetInteractable(true);
    // From below, since the button is at the screen's upper edge; from its middle, where the arrow's head stays clear
    // of the window's left edge.
    PointAt(Vec3(_frame->BackButton()->GetNode().WorldBounds().Center(), 0) + Vec3(0.2f, -1, 0), 90);
}

Routine TeamEditScene::ShowMessages(int count) {
    const auto messages = Domain::Tables().MasterTutorialMessage();
    for (int i = 0; i < count; ++i) {
        // The index runs on between calls: the opening uses six messages, and the formations
        // continue with the next three.
        _tutorialCharaView->UpdateMessage(messages->FindMessage(LessonProgress, _tutorialProgressMessageIndex++), true);
        // Cleared after the message is shown, so an earlier touch does not skip it.
        _isTouch = false;
        co_await Until([this] { return _isTouch; });
    }
    _tutorialCharaView->Disable();
}

void TeamEditScene::PointAt(Vec3 position, float degrees) {
    _tutorialCharaView->SetSupportIconRotate(0, 0, degrees);
    _tutorialCharaView->ShowSupportIcon(position.x, position.y, position.z, 1, false);
}

Routine TeamEditScene::EndTutorial() {
    const auto sent = WebAPI::Send<WebAPI::TutorialUpdateAPI>(
        {.progress = LessonProgress}, [](const auto& reply) { Store().UpdateUserTutorial(reply.tutorial); });
    // SaveAndLeave has already destroyed the local edit instance, so a failure has to restore it
    // before the player can go on.
    if (co_await sent.Outcome() == WebAPI::RequestState::Failed) ResumeEditing();
    if (!sent.IsCompleted()) co_return;
    AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_team_edit", 1);
    // Looks up the progress that the reply has just stored, not LessonProgress, to find the scene
    // that comes next.
    const auto step = Domain::Tables().MasterTutorialProgress()->Find(Store().UserTutorial()->Progress());
    Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
}

}  // namespace Orvane::Scene
