// The gift lesson on the practice ground. The guide speaks a step's messages one tap at a time, and between them waits
// for the one thing the coach is to do, with an arrow on it and every other control shut: the gift button, an item
// carried to a member, the partner list and its member, and the gift itself. Each step ends with its report, and the
// server's reply says which step comes next.
#include "api/account.h"
#include "config/tutorial_progress.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/little_present/practice_little_present_view.h"
#include "features/practice/member_lists/practice_chara_list_view.h"
#include "features/practice/practice_button_view.h"
#include "features/practice/practice_scene.h"
#include "features/practice/practice_view.h"
#include "master/tables/user_tables.h"
#include "ui/frame/footer_info_bar.h"
#include "ui/frame/screen_frame.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;
using View::TutorialCharaView;

constexpr int FirstMember = 1, SecondMember = 4;
constexpr const char* GiftFooter = "差し入れのチュートリアルです。";
constexpr const char* GiftBusyFooter = "差し入れのチュートリアル中です。";

// The ground teaches gifts; its practice steps leave the ground as it is for now.
bool IsLessonProgress(int progress) {
    using namespace TutorialProgress;
    return progress == Present || progress == PresentSecond || progress == PresentEnd;
}

}  // namespace

void PracticeScene::ChangeTutorialState(State state) {
    if (_tutorialInitialized) _state = state;
}

void PracticeScene::InitializetTutorial() {
    const auto tutorial = Store().UserTutorial();
    if (!tutorial || !IsTutorial() || !IsLessonProgress(tutorial->Progress())) return;
    _progress = _progressNext = tutorial->Progress();
    if (_tutorialInitialized) return;
    _tutorialCharaView = TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &PracticeScene::EndWaitTouch});
    _tutorialInitialized = true;
    _state = State::Block;
    StartRoutine(LittlePresentTutorial());
    if (_controller) _controller->DisplayFillter(FirstMember);
}

void PracticeScene::EndWaitTouch() {
    if (_tutorialCharaView && _tutorialCharaView->IsEnable()) _isTouch = true;
}

void PracticeScene::OnLittlePresentCharaTutorial() {
    if (_state == State::LittlePresentChara || _state == State::LittlePresentChara2) ChangeTutorialState(State::Block);
}

void PracticeScene::OnLittlePresentCharaListTutorial() {
    if (_state == State::LittlePresentCharaList) ChangeTutorialState(State::Block);
}

void PracticeScene::OnLittlePresenttwoPersonCharaTutorial() {
    if (_state == State::LittlePresentTwoPersonChara) ChangeTutorialState(State::Block);
}

std::string PracticeScene::GetNextMessage(int progress) {
    return Domain::Tables().MasterTutorialMessage()->FindMessage(progress, _tutorialProgressMessageIndex++);
}

Routine PracticeScene::Say(Window window, bool isOverlayDisplay) {
    const std::string message = GetNextMessage(_progress);
    switch (window) {
        case Window::Center: _tutorialCharaView->UpdateMessageCenterPos(message, isOverlayDisplay); break;
        case Window::Upper: _tutorialCharaView->UpdateMessageUpperPos(message, isOverlayDisplay); break;
        case Window::Lower: _tutorialCharaView->UpdateMessageLowerPos(message, isOverlayDisplay); break;
        case Window::Current: _tutorialCharaView->UpdateMessage(message, isOverlayDisplay); break;
    }
    _isTouch = false;
    co_await Until([this] { return _isTouch; });
    _isTouch = false;
    co_await NextFrame();
}

void PracticeScene::PointAt(Vec3 position, float degrees) {
    _tutorialCharaView->SetSupportIconRotate(0, 0, degrees);
    _tutorialCharaView->ShowSupportIcon(position.x, position.y, position.z, 1, false);
}

void PracticeScene::BeginWait(State state, std::string footer) {
    if (!footer.empty()) _frame->Footer()->SetInfoText(std::move(footer));
    _tutorialCharaView->Disable();
    ChangeTutorialState(state);
    _practiceView->InteractableChangeButton();
}

void PracticeScene::EndWait(bool isGuideEnabled) {
    ChangeTutorialState(State::Block);
    _practiceView->InteractableChangeButton();
    if (isGuideEnabled) _tutorialCharaView->Enable();
    _tutorialCharaView->HideSupportIcon();
}

Routine PracticeScene::WaitLittlePresentButton() {
    BeginWait(State::LittlePresentButton, "画面下の「差し入れ」ボタンを押してください。");
    const Vec3 button = _practiceView->ButtonView()->LittlePresentButton()->GetNode().WorldPosition();
    PointAt(button + Vec3(-0.65f, 0.65f, 0), -45);
    co_await While([this] { return _state == State::LittlePresentButton; });
    EndWait(true);
}

// The arrow stays on the item until it is picked up, then on the member it is for.
Routine PracticeScene::WaitLittlePresentChara(State state) {
    BeginWait(state, "差し入れするアイテムを選んでひろとに渡してあげてください。");
    while (_state == State::LittlePresentChara || _state == State::LittlePresentChara2) {
        const auto cell = _practiceView->LittlePresentView()->FirstCell();
        const int member = _controller ? _controller->GetCharaIndex(FirstMember) : -1;
        if (_practiceView->IsSelectingItem() && member != -1) {
            PointAt(_controller->GetCharaTransform(member)->WorldPosition() + Vec3(-0.65f, 1.2f, 0), -45);
        } else if (cell) {
            PointAt(cell->GetNode().WorldPosition() + Vec3(-0.65f, 0.85f, 0), -135);
        }
        co_await NextFrame();
    }
    EndWait(true);
}

Routine PracticeScene::WaitLittlePresentCharaList() {
    BeginWait(State::LittlePresentCharaList, GiftBusyFooter);
    const auto button = _practiceView->ItemNumSelectPopup()->ShowCharaListButton();
    while (_state == State::LittlePresentCharaList) {
        PointAt(button->GetNode().WorldPosition() + Vec3(0.7f, -0.62f, 0), 135);
        co_await NextFrame();
    }
    EndWait(true);
}

Routine PracticeScene::WaitLittlePresentTwoPersonChara() {
    if (_controller) _controller->DisplayFillterCancel();
    BeginWait(State::LittlePresentTwoPersonChara, GiftBusyFooter);
    const auto list = _practiceView->ItemNumSelectPopup()->CharaListView();
    while (_state == State::LittlePresentTwoPersonChara) {
        if (const auto row = list->RowOf(SecondMember)) PointAt(row->WorldPosition() + Vec3(1.3f, -1.3f, 0), 135);
        co_await NextFrame();
    }
    EndWait(false);
}

// In the one-member form the arrow is placed once; the shared form's pop-up moves, so there it follows the button.
Routine PracticeScene::WaitLittlePresentEnd(bool isFollowing) {
    BeginWait(State::LittlePresentEnd, GiftBusyFooter);
    const auto button = _practiceView->ItemNumSelectPopup()->LittlePresentButton();
    PointAt(button->GetNode().WorldPosition() + Vec3(0.9f, 0.72f, 0), -135);
    while (_state == State::LittlePresentEnd) {
        if (isFollowing) PointAt(button->GetNode().WorldPosition() + Vec3(0.9f, 0.72f, 0), -135);
        co_await NextFrame();
    }
    EndWait(false);
}

// A failed request leaves the step waiting; the shared error dialogs take over.
Routine PracticeScene::ReportStep(std::string eventName) {
    const int reported = _progress;
    const auto apply = [](const WebAPI::TutorialUpdateAPIResponse& reply) {
        Store().UpdateUserTutorial(reply.tutorial);
    };
    WebAPI::Send<WebAPI::TutorialUpdateAPI>({.progress = reported}, apply,
                                            {this, [this, eventName](const auto&) {
                                                 AdvertiseOfferWall::GetInstance()->TrackEvent(
                                                     AdvertiseOfferWall::CATEGORY_ORVANE, eventName, 1);
                                                 _progressNext = Store().UserTutorial()->Progress();
                                             }});
    co_await Until([this, reported] { return _progressNext != reported; });
}

Routine PracticeScene::LittlePresentTutorial() {
    _frame->Footer()->SetInfoText(GiftFooter);
    using Pos = Window;
    if (_progress == TutorialProgress::Present) {
        co_await Say(Pos::Center);
        co_await Say(Pos::Current);
        co_await WaitLittlePresentButton();
        co_await Say(Pos::Upper);
        co_await Say(Pos::Current);
        co_await WaitLittlePresentChara(State::LittlePresentChara);
        co_await Say(Pos::Lower, false);
        co_await Say(Pos::Current, false);
        co_await WaitLittlePresentEnd(false);
        co_await ReportStep("tutorial_present_two");
        _tutorialCharaView->Enable();
        for (int i = 0; i < 4; ++i) co_await Say(Pos::Current);
        _progress = _progressNext;
        _tutorialCharaView->Enable();
    }
    if (_progress == TutorialProgress::PresentSecond) {
        _tutorialProgressMessageIndex = 1;
        co_await Say(Pos::Current);
        co_await WaitLittlePresentButton();
        co_await Say(Pos::Upper);
        co_await WaitLittlePresentChara(State::LittlePresentChara2);
        co_await Say(Pos::Lower, false);
        co_await WaitLittlePresentCharaList();
        co_await Say(Pos::Current);
        co_await Say(Pos::Current);
        co_await WaitLittlePresentTwoPersonChara();
        co_await WaitLittlePresentEnd(true);
        co_await ReportStep("tutorial_present_end");
        _progress = _progressNext;
        _tutorialCharaView->Enable();
    }
    if (_progress == TutorialProgress::PresentEnd) {
        _tutorialProgressMessageIndex = 1;
        co_await Say(Pos::Center);
        co_await Say(Pos::Current);
        co_await Say(Pos::Current);
        co_await ReportStep("tutorial_present_end");
        _progress = _progressNext;
        _tutorialCharaView->Enable();
        if (_controller) _controller->DisplayFillter(FirstMember);
        // Until the ground teaches practice itself, the lesson goes on at the scene of the step that follows.
        if (_progress != TutorialProgress::Practice) {
            const auto step = Domain::Tables().MasterTutorialProgress()->TryFind(_progress);
            if (step) Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
        }
    }
}

}  // namespace Orvane::Scene
