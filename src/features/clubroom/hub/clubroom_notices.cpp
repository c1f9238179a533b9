/*
 * Decides what opens by itself in the room and in what order. NoteInformation turns the server's
 * reply into flags and a dialog that is built but not yet opened, PrepareNotices sets up the
 * emblems and a new member's arrival, and StartNotices then picks one of three routes: first
 * visit, regular visit or challenge lesson. Within a route the windows are awaited one after
 * another. The regular route alone sets _isReady, for which the arrival window, started earlier,
 * is waiting.
 */
#include "api/records/clubroom.h"
#include "base/strings.h"
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/stage.h"
#include "features/clubroom/hub/clubroom_scene.h"
#include "features/clubroom/hub/hub_pop_ups.h"
#include "features/clubroom/hub/user_name_change_view.h"
#include "features/story/menu/story_view.h"
#include "master/tables/user_tables.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/tutorial/tutorial_chara_view.h"
#include "ui/web/page_buttons.h"

namespace Orvane::Scene {
namespace {

using namespace View::Clubroom;
using Domain::Store;
using Domain::UserSave;
using View::PopUpWindow;
using WebAPI::ClubroomLoadAPIResponse;

// Under the older bond maps, the chapter after this member's arrival is the first that takes keys.
constexpr int ChapterKeyTipsCharaId = 3;
constexpr const char* ChapterKeyTips =
    "この先の章を開放するには、キーアイテムが必要です。\nオルヴァネマップを進めて集めましょう。";

bool IsSaved(int saveId) { return Store().UserSaveList()->isSave(saveId); }

}  // namespace

void ClubroomScene::NoteInformation(const ClubroomLoadAPIResponse& reply) {
    if (reply.codeResult != ClubroomLoadAPIResponse::NoCode) PrepareCodeResult(reply);
    if (!reply.masterNewses.empty()) {
        // Compared before the stored id is replaced, so news is announced once: with 14 stored and
        // 12, 15, 13 in the reply, the newest is 15 and the page opens; next time 15 equals 15 and
        // it stays shut. An empty list is skipped, as it has no maximum.
        const int newest = std::ranges::max(reply.masterNewses, {}, &WebAPI::MasterNewsResponse::newsId).newsId;
        _showNewsFlg = newest != Store().LastNewsId();
        Store().UpdateLastNewsID(newest);
    }
    _showStoreReviewFlg = reply.showStoreReview == 1 && !IsSaved(UserSave::STORE_REVIEW);
}

void ClubroomScene::PrepareCodeResult(const ClubroomLoadAPIResponse& reply) {
    // Removes the two characters backslash and n where the text spells a line break out; real line
    // breaks stay.
    const std::string message = ReplaceAll(reply.codeMessage, "\\n", "");
    if (reply.codeResult == ClubroomLoadAPIResponse::CodeAccepted) {
        _resultGetObjectPopUpWindow->ClearnUp();
        _resultGetObjectPopUpWindow->Adds(reply.codeRewardObjects);
        _resultGetObjectPopUpWindow->SetPostData(*this, message, false);
        // Either dialog ends up in the same reference, so CroutineInformation can open it and wait
        // for it without knowing which it is.
        _codeResultPopupWindow = _resultGetObjectPopUpWindow;
        return;
    }
    _codeResultPopupWindow = PopUpWindow::Create(*_canvas);
    _codeResultPopupWindow->SetButtonOne(true);
    _codeResultPopupWindow->SetCloseOnClickCallback({this, [this] { _codeResultPopupWindow->UpdatePopUp(false); }});
    _codeResultPopupWindow->SetWindowText(message);
}

void ClubroomScene::PrepareNotices() {
    _memberJoinPopUpWindow->Initialize();
    _emblemNotice.SetNoticeEmblem(Master::EmblemConditionId::LOGIN_NUM);
    _emblemNotice.SetNoticeEmblemClubroom();
    _emblemNotice.Prep(_canvas);

    const int charaId = Store().StoryUser()->AddCharacterId();
    // Without a new member this is true at once; with one it stays false until
    // ShowJoinMemberWindow has finished.
    _isMemberJoin = charaId < 1;
    if (_isMemberJoin) return;
    StartRoutine(ShowJoinMemberWindow(charaId));
    // The routine has its own copy of the id, so it can be cleared here, and the arrival is not
    // told again at the next start.
    Store().StoryUser()->SetAddCharacterId(Domain::StoryUser::None);
}

void ClubroomScene::StartNotices() {
    // The name comes first, whatever the tutorial's progress. The last branch takes any unfinished
    // tutorial, but ChallengeLesson returns at once unless its own step is due.
    if (!IsSaved(UserSave::NAME_CHANGE)) {
        StartRoutine(TutorialStep());
    } else if (Store().UserTutorial()->Progress() == TutorialProgress::End) {
        StartRoutine(CroutineInformation());
    } else {
        StartRoutine(ChallengeLesson());
    }
}

Routine ClubroomScene::CroutineInformation() {
    if (_showNewsFlg) {
        _newsView->OpenWebViewWindow();
        co_await While([this] { return _newsView->IsActive(); });
    }
    if (_showStoreReviewFlg) {
        // Recorded first, so that quitting at the question does not bring it back.
        co_await RequestUserSave(UserSave::STORE_REVIEW);
        co_await ShowStoreReviewDialog();
    }
    if (_codeResultPopupWindow) {
        _codeResultPopupWindow->UpdatePopUp(true);
        co_await While([this] { return _codeResultPopupWindow->IsShown(); });
    }
    // Releases ShowJoinMemberWindow, which has been waiting since PrepareNotices. The emblems and
    // the voice hold back until the story view no longer reports its info bar.
    _isReady = true;
    co_await While([this] { return _storyView->IsBandInfoBar(); });
    co_await ShowEmblemNotice();
    PlayClubroomCharaVoice();
}

Routine ClubroomScene::ShowStoreReviewDialog() {
    const auto review = MakeShared<StoreReviewPopupWindow>(this, _canvas);
    review->Show();
    co_await While([&] { return review->IsActive(); });
}

Routine ClubroomScene::ShowJoinMemberWindow(int charaId) {
    co_await Until([this] { return _isReady; });
    co_await _memberJoinPopUpWindow->SetJoinMember(charaId);
    co_await _memberJoinPopUpWindow->Tell("");
    if (!Domain::GlobalData::IsNewOrvaneMap() && charaId == ChapterKeyTipsCharaId)
        co_await PopUpWindow::Create(*_canvas)->Tell(ChapterKeyTips);
    _isMemberJoin = true;
}

Routine ClubroomScene::ShowEmblemNotice() {
    _emblemNotice.Show();
    co_await While([this] { return _emblemNotice.IsNotice(); });
}

Routine ClubroomScene::TutorialStep() {
    const auto nameView = ShowUserNameChangeView();
    co_await While([&] { return nameView->IsShow(); });
    if (!IsSaved(UserSave::MAINSTORY_INDUCTION)) {
        // Recorded before it is shown, as with the store review, so quitting midway does not bring
        // it back.
        co_await RequestUserSave(UserSave::MAINSTORY_INDUCTION);
        co_await ShowMainStoryInductionView();
    }
    co_await ShowEmblemNotice();
    co_await ChallengeLesson();
}

// The challenge button's lesson: the guide speaks, then steps aside with her arrow on the button, the one way on.
Routine ClubroomScene::ChallengeLesson() {
    if (Store().UserTutorial()->Progress() != TutorialProgress::ChallengeButton) co_return;
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, [this] { _isTouch = _tutorialCharaView->IsEnable(); }});
    const auto messages = Domain::Tables().MasterTutorialMessage();
    for (int index = 1; index <= ChallengeLessonMessages; ++index) {
        _tutorialCharaView->UpdateMessageLowerPos(messages->FindMessage(TutorialProgress::ChallengeButton, index),
                                                  true);
        // Cleared after the message is set, so a touch made during the previous one does not skip
        // this one.
        _isTouch = false;
        co_await Until([this] { return _isTouch; });
        co_await NextFrame();
    }
    _tutorialCharaView->Disable();
    _tutorialCharaView->SetSupportIconRotate(0, 0, -45);
    // The story's lists cover the button while they are open, and the arrow waits until it is in reach again.
    const Ref<Node> button = _mainMenu->FindDescendant("ButtonChallenge");
    while (!_isChallengePressed) {
        const Vec2 centre = button->WorldBounds().Center();
        // The node found at the button's centre may be its icon or label, so the comparison is
        // with the node that would take the press.
        Node* hit = Stage::HitTest(Camera::Main().WorldToScreen(centre));
        if (hit && PointerRouter::PressTarget(hit) == button.Get()) {
            // The arrow stands off from the centre: for a centre at (2, 1) it is placed at (0.7,
            // 1.65).
            const Vec3 at = Vec3(centre, 0) + Vec3(-1.3f, 0.65f, 0);
            _tutorialCharaView->ShowSupportIcon(at.x, at.y, at.z, 1, false);
        } else {
            _tutorialCharaView->HideSupportIcon();
        }
        co_await NextFrame();
    }
}

Ref<UserNameChangeView> ClubroomScene::ShowUserNameChangeView() {
    const auto view = _canvas->Create<UserNameChangeView>("UserNameChange");
    view->Show();
    return view;
}

Routine ClubroomScene::ShowMainStoryInductionView() {
    const Ref<MainStoryInductionView> guide = _canvas->Create<MainStoryInductionView>("MainStoryInduction");
    // The regular route, which ends with the member's voice, is not taken on this visit, so
    // closing the guide starts it.
    guide->SetCloseCallback({this, &ClubroomScene::PlayClubroomCharaVoice});
    guide->Show();
    co_await While([&] { return guide->GetNode().IsActiveSelf(); });
}

}  // namespace Orvane::Scene
