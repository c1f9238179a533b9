// The gacha's lesson: the guide introduces the first gacha, points at its draw button, lets the player draw candidates
// again as often as wished, and once one is kept, shows the tips on costumes and reports the step as done.
#include "api/account.h"
#include "config/tutorial_progress.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "features/gacha/gacha_list_view.h"
#include "features/gacha/gacha_result_views.h"
#include "features/gacha/gacha_scene.h"
#include "features/gacha/gacha_view.h"
#include "master/tables/user_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

// The id that the lesson looks up in the gacha list, and the number of messages it passes over
// when that gacha is not in the list.
constexpr int LessonGachaId = 999, SkippedMessages = 6;
// The draw button from up and to the left, its tip just inside the button's corner. The confirmation's button from
// above, onto its right end, below the dialog's words.
constexpr float SelectSlant = -50, ExecuteSlant = -90;
constexpr Vec3 ExecutePointer{90, -50, 0};

}  // namespace

// Starts the lesson at most once. The flag is set before the routine starts, so later calls return
// at once and no second guide is shown. While the account is at another step the flag stays clear,
// and a later call can still begin.
void GachaScene::UpdateTutorial() {
    if (_tutorialInitialized || !IsLessonStep()) return;
    _tutorialInitialized = true;
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &GachaScene::EndWaitTouch});
    StartRoutine(UpdateTutorialCoroutine());
}

// An account without a tutorial record counts as being outside the lesson.
bool GachaScene::IsLessonStep() {
    const auto tutorial = Store().UserTutorial();
    return tutorial && tutorial->Progress() == TutorialProgress::Gacha;
}

// Touches count only while the guide is enabled. One made during the draw would otherwise stay in
// _isTouch and dismiss the next message unread.
void GachaScene::EndWaitTouch() {
    if (_tutorialCharaView->IsEnable()) _isTouch = true;
}

// Each call moves the index on by one, so the order of the calls is the script: adding or dropping
// one shifts every later message.
std::string GachaScene::GetNextMessage() {
    return Domain::Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Gacha,
                                                                 _tutorialProgressMessageIndex++);
}

void GachaScene::SayNextMessage() { _tutorialCharaView->UpdateMessageLowerPos(GetNextMessage(), true); }

// Uses up the touch it waited for, then gives up a frame so that the next wait starts on a later
// one.
Routine GachaScene::WaitTouchCoroutine() {
    co_await Until([this] { return _isTouch; });
    _isTouch = false;
    co_await NextFrame();
}

Routine GachaScene::WaitDisabledGuide() {
    _tutorialCharaView->Disable();
    co_await While([this] { return _tutorialCharaView->IsEnable(); });
}

// The page can be fetched once, before the loop, because the lesson has switched paging off. The
// pointer is placed anew each frame until the confirmation opens; without a page the wait goes on
// unguided.
Routine GachaScene::WaitSelectGacha() {
    co_await WaitDisabledGuide();
    const auto page = _gachaListView->NowGachaView();
    while (!_popUpWindowGacha->IsShown()) {
        if (page) {
            _tutorialCharaView->PointAtEdge(*page->GetNode().FindDescendant("ButtonGachaSingle"), SelectSlant);
        }
        co_await NextFrame();
    }
    _tutorialCharaView->HideSupportIcon();
}

// Follows the confirmation while waiting for the result: the pointer is set on each frame that the
// dialog is open, and isPointing makes its closing hide the pointer once. A dialog that opens
// again is pointed at again.
Routine GachaScene::WaitExecuteGacha() {
    co_await WaitDisabledGuide();
    bool isPointing = false;
    while (!IsSceneShown(Scene::Result)) {
        if (_popUpWindowGacha->IsShown()) {
            _tutorialCharaView->SetSupportIconRotate(0, 0, ExecuteSlant);
            _tutorialCharaView->ShowSupportIcon(ExecutePointer.x, ExecutePointer.y, ExecutePointer.z, 1, true);
            isPointing = true;
        } else if (isPointing) {
            _tutorialCharaView->HideSupportIcon();
            isPointing = false;
        }
        co_await NextFrame();
    }
    _tutorialCharaView->HideSupportIcon();
}

// Tells the player's choice by how _retryCount moves from its value on entry, and leaves the
// answer in _isDecide. Entered at 1, a change to 2 means another candidate was drawn, and a change
// to 0 means one was kept. A count that is 0 from the start is taken as kept.
Routine GachaScene::WaitRetryGacha() {
    const int retryCount = _retryCount;
    while (true) {
        if (_retryCount > retryCount) {
            _isDecide = false;
            co_return;
        }
        if (_retryCount == 0) {
            _isDecide = true;
            co_return;
        }
        co_await NextFrame();
    }
}

Routine GachaScene::WaitResultClose() {
    co_await While([this] { return IsSceneShown(Scene::Result); });
}

Routine GachaScene::UpdateTutorialCoroutine() {
    _frame->BackButton()->GetNode().Parent()->SetActive(false);
    _gachaListView->SetShortCutGachaButtonEnable(false);
    if (!_gachas->GetGachaByGachaId(LessonGachaId)) {
        // Fetching is what advances the index, so the texts are dropped here and just the index
        // moves, from 1 to 7.
        for (int skipped = 0; skipped < SkippedMessages; ++skipped) GetNextMessage();
    } else {
        // Nothing but the lesson's gacha may be drawn, and its confirmation cannot be cancelled.
        _gachaListView->SetPagingEnable(false);
        SayNextMessage();
        co_await WaitTouchCoroutine();
        // Drops a second touch made during the frame that the wait gave up, which would skip the
        // message below.
        _isTouch = false;
        SayNextMessage();
        co_await WaitTouchCoroutine();
        co_await WaitSelectGacha();
        _popUpWindowGacha->SetFalseButtonActive(false);
        co_await WaitExecuteGacha();
        while (true) {
            // The two messages about the candidate are for the first one. From a count of 2 the
            // loop passes them by, which also keeps the index where the later messages expect it.
            if (_retryCount <= 1) {
                _tutorialCharaView->Enable();
                SayNextMessage();
                co_await WaitTouchCoroutine();
                SayNextMessage();
                co_await WaitTouchCoroutine();
                co_await WaitDisabledGuide();
            }
            co_await WaitRetryGacha();
            if (_isDecide) break;
            co_await WaitExecuteGacha();
        }
        _gachaListView->SetShortCutGachaButtonEnable(true);
        _gachaListView->SetPagingEnable(true);
        co_await WaitResultClose();
        _costumeTips->UpdatePopUp(true);
        co_await While([this] { return _costumeTips->IsShown(); });
        _tutorialCharaView->Enable();
        SayNextMessage();
        co_await WaitTouchCoroutine();
    }
    // Needed on the path without the lesson's gacha too: the wait below would not end with the
    // guide disabled, since EndWaitTouch ignores touches then.
    _tutorialCharaView->Enable();
    SayNextMessage();
    co_await WaitTouchCoroutine();

    // Must come before the scene is looked up: the reply stores the new progress, and that
    // progress picks the scene to load.
    co_await WebAPI::Send<WebAPI::TutorialUpdateAPI>(
        {.progress = TutorialProgress::Gacha}, [](const auto& reply) { Store().UpdateUserTutorial(reply.tutorial); });
    Advertise::TrackingSendEvent(Advertise::TrackingEventType::TUTORIAL);
    AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_end", 1);
    const auto step = Domain::Tables().MasterTutorialProgress()->Find(Store().UserTutorial()->Progress());
    Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
}

}  // namespace Orvane::Scene
