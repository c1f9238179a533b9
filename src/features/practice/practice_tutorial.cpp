// The gift and practice lessons on the practice ground. The guide speaks a step's messages one tap at a time, and
// between them waits for the one thing the coach is to do, with an arrow on it and every other control shut: the gift
// button, an item carried to a member, the partner list and its member, the gift itself; then the tips, members
// carried into the ground area, the practice button, the kind, and the result chain. Each step ends with its report,
// and the server's reply says which step comes next.
#include "api/account.h"
#include "config/tutorial_progress.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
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
#include "ui/tutorial/tutorial_tips_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;
using View::TutorialCharaView;
using View::TutorialTipsView;

constexpr int FirstMember = 1, SecondMember = 4;
constexpr const char* GiftFooter = "差し入れのチュートリアルです。";
constexpr const char* GiftBusyFooter = "差し入れのチュートリアル中です。";
constexpr const char* PracticeFooter = "練習のチュートリアルです。";
constexpr const char* PracticeBusyFooter = "練習のチュートリアル中です。";
constexpr int ShootKind = 0, DefenseKind = 3;

// The arrow aims at a control's middle, wherever its pivot lies.
Vec3 CentreOf(const Node& node) { return Vec3(node.WorldBounds().Center(), 0); }

bool IsGiftProgress(int progress) {
    using namespace TutorialProgress;
    return progress == Present || progress == PresentSecond || progress == PresentEnd;
}

bool IsPracticeProgress(int progress) {
    using namespace TutorialProgress;
    return progress == Practice || progress == PracticeTwoMembers || progress == PracticeEnd;
}

}  // namespace

void PracticeScene::ChangeTutorialState(State state) {
    if (_tutorialInitialized) _state = state;
}

void PracticeScene::InitializetTutorial() {
    const auto tutorial = Store().UserTutorial();
    if (!tutorial || !IsTutorial()) return;
    const int progress = tutorial->Progress();
    if (!IsGiftProgress(progress) && !IsPracticeProgress(progress)) return;
    _progress = _progressNext = progress;
    if (_tutorialInitialized) return;
    _tutorialCharaView = TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &PracticeScene::EndWaitTouch});
    _tutorialInitialized = true;
    _state = State::Block;
    _practiceView->InteractableChangeButton();
    StartRoutine(IsGiftProgress(progress) ? LittlePresentTutorial() : PracticeTutorial());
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
    HideSupportIcon();
}

Routine PracticeScene::WaitLittlePresentButton() {
    BeginWait(State::LittlePresentButton, "画面下の「差し入れ」ボタンを押してください。");
    _tutorialTargetLittlePresentButton = _practiceView->ButtonView()->LittlePresentButton()->GetNode();
    ShowSupportIconOnLittlePresentButton();
    co_await While([this] { return _state == State::LittlePresentButton; });
    EndWait(true);
}

// The arrow follows the item; once it is picked up, the member it is for; dropped beside him, the item again.
Routine PracticeScene::WaitLittlePresentChara(State state) {
    BeginWait(state, "差し入れするアイテムを選んでひろとに渡してあげてください。");
    const auto member = [this] { return _controller ? _controller->GetCharaIndex(FirstMember) : -1; };
    bool wasSelecting = false, isPlaced = false;
    while (_state == State::LittlePresentChara || _state == State::LittlePresentChara2) {
        if (const auto cell = _practiceView->LittlePresentView()->FirstCell()) {
            _tutorialTargetLittlePresentItem = cell->ItemImage()->GetNode();
        }
        if (_isSelectItem && member() != -1) {
            if (!wasSelecting) {
                ShowSupportIconOnChara(member());
            } else {
                MoveSupportIconOnChara(member());
            }
        } else if (!isPlaced || wasSelecting) {
            ShowSupportIconOnItem();
            isPlaced = static_cast<bool>(_tutorialTargetLittlePresentItem);
        } else {
            MoveSupportIconOnItem();
        }
        wasSelecting = _isSelectItem;
        co_await NextFrame();
    }
    EndWait(true);
}

Routine PracticeScene::WaitLittlePresentCharaList() {
    BeginWait(State::LittlePresentCharaList, GiftBusyFooter);
    _tutorialTargetLittlePresentCharaListButton = _practiceView->ItemNumSelectPopup()->ShowCharaListButton()->GetNode();
    ShowSupportIconOnCharaList();
    while (_state == State::LittlePresentCharaList) {
        co_await NextFrame();
        MoveSupportIconOnCharaList();
    }
    EndWait(true);
}

Routine PracticeScene::WaitLittlePresentTwoPersonChara() {
    if (_controller) _controller->DisplayFillterCancel();
    BeginWait(State::LittlePresentTwoPersonChara, GiftBusyFooter);
    const auto list = _practiceView->ItemNumSelectPopup()->CharaListView();
    const auto icon = [list] {
        const Ref<Node> row = list->RowOf(SecondMember);
        return row ? Ref<Node>(row->FindDescendant("CharaIcon")) : nullptr;
    };
    _tutorialTargetLittlePresentCharaIcon = icon();
    ShowSupportIconOnTwoPersonCharaIcon();
    while (_state == State::LittlePresentTwoPersonChara) {
        co_await NextFrame();
        // The list may still be filling or scrolling: the row is looked up again.
        _tutorialTargetLittlePresentCharaIcon = icon();
        MoveSupportIconOnTwoPersonCharaIcon();
    }
    EndWait(false);
}

// In the one-member form the arrow is placed once; the shared form's pop-up moves, so there it follows the button.
// The arrow stays with 渡す until the gift is done: while the pop-up closes, and the reply and a shared gift's notices
// come.
Routine PracticeScene::WaitLittlePresentEnd(bool isFollowing) {
    BeginWait(State::LittlePresentEnd, GiftBusyFooter);
    _tutorialTargetLittlePresentNumButton = _practiceView->ItemNumSelectPopup()->LittlePresentButton()->GetNode();
    ShowSupportIconOnLittlePresentNumButton();
    while (_state == State::LittlePresentEnd) {
        co_await NextFrame();
        if (isFollowing) MoveSupportIconOnLittlePresentNumButton();
    }
    EndWait(false);
}

// The gift lesson's arrows. Each aims from its offset at the middle of its target, and none shows outside the lesson
// or before its target exists.
void PracticeScene::PointAtTarget(const Ref<Node>& target, Vec2 offset, float degrees) {
    if (!_tutorialCharaView || !target) return;
    PointAt(CentreOf(*target) + Vec3(offset, 0), degrees);
}

// From above and to the left, down onto the button in the row along the bottom.
void PracticeScene::ShowSupportIconOnLittlePresentButton() {
    PointAtTarget(_tutorialTargetLittlePresentButton, {-0.65f, 0.65f}, -45);
}

// Above and to the right of the item's picture, clear of its name, pointing down at it; placed and followed alike.
void PracticeScene::ShowSupportIconOnItem() { PointAtTarget(_tutorialTargetLittlePresentItem, {1.15f, 1.15f}, -135); }
void PracticeScene::MoveSupportIconOnItem() { ShowSupportIconOnItem(); }

void PracticeScene::ShowSupportIconOnLittlePresentNumButton() {
    PointAtTarget(_tutorialTargetLittlePresentNumButton, {0.9f, 0.72f}, -135);
}
void PracticeScene::MoveSupportIconOnLittlePresentNumButton() { ShowSupportIconOnLittlePresentNumButton(); }

// From below and to the right, onto the button's corner: over its middle the arrow would hide what it says.
void PracticeScene::ShowSupportIconOnCharaList() {
    if (_tutorialCharaView && _tutorialTargetLittlePresentCharaListButton)
        _tutorialCharaView->PointAtEdge(*_tutorialTargetLittlePresentCharaListButton, 135);
}
void PracticeScene::MoveSupportIconOnCharaList() { ShowSupportIconOnCharaList(); }

// From below and to the right, onto the corner of the partner's picture in his row: from its place off his middle the
// arrow would stop short of the row.
void PracticeScene::ShowSupportIconOnTwoPersonCharaIcon() {
    if (_tutorialCharaView && _tutorialTargetLittlePresentCharaIcon)
        _tutorialCharaView->PointAtEdge(*_tutorialTargetLittlePresentCharaIcon, 135);
}
void PracticeScene::MoveSupportIconOnTwoPersonCharaIcon() { ShowSupportIconOnTwoPersonCharaIcon(); }

// A failed request leaves the step waiting; the shared error dialogs take over.
void PracticeScene::SendStepReport(std::string eventName) {
    const auto apply = [](const WebAPI::TutorialUpdateAPIResponse& reply) {
        Store().UpdateUserTutorial(reply.tutorial);
    };
    WebAPI::Send<WebAPI::TutorialUpdateAPI>({.progress = _progress}, apply,
                                            {this, [this, eventName](const auto&) {
                                                 AdvertiseOfferWall::GetInstance()->TrackEvent(
                                                     AdvertiseOfferWall::CATEGORY_ORVANE, eventName, 1);
                                                 _progressNext = Store().UserTutorial()->Progress();
                                             }});
}

Routine PracticeScene::ReportStep(std::string eventName) {
    const int reported = _progress;
    SendStepReport(std::move(eventName));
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
        // A chain that leads elsewhere goes on at the scene of the step that follows.
        if (!IsPracticeProgress(_progress)) {
            const auto step = Domain::Tables().MasterTutorialProgress()->TryFind(_progress);
            if (step) Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
            co_return;
        }
        co_await PracticeTutorial();
    }
}

// The practice steps.

void PracticeScene::ShowSupportIconOnChara(int charaIndex) {
    constexpr float FlipBelowX = -900;
    PlaceSupportIconOnChara(charaIndex, FlipBelowX);
}

void PracticeScene::MoveSupportIconOnChara(int charaIndex) {
    constexpr float FlipBelowX = -400;
    PlaceSupportIconOnChara(charaIndex, FlipBelowX);
}

// Up and to the left of the figure's head, pointing down at it; near the left edge, from its right instead.
void PracticeScene::PlaceSupportIconOnChara(int charaIndex, float flipBelowX) {
    if (!_tutorialCharaView || !_controller || charaIndex < 0) return;
    const Node& guide = _tutorialCharaView->GetNode();
    const Ref<Node> head = _controller->GetCharaView(charaIndex)->searchHeadTransform();
    const Vec2 figure = guide.WorldToLocal(Vec2(head->WorldPosition()));
    Vec2 place = figure + Vec2(-50, 50);
    float degrees = -45;
    if (place.x < flipBelowX) {
        degrees = -135;
        place.x += 100;
    }
    _tutorialCharaView->SetSupportIconRotate(0, 0, degrees);
    _tutorialCharaView->ShowSupportIcon(place.x, place.y, 0, 1, true);
    // The member's panel stands aside for him, from his shoes to the top of his hair.
    constexpr float HalfWidth = 50, AboveTheHead = 50, FeetBelowTheOrigin = 125;
    const Node& figureNode = _controller->GetCharaView(charaIndex)->GetNode();
    const Vec2 feet = LocalToScreen(figureNode) * Vec2(0, -FeetBelowTheOrigin), top = LocalToScreen(*head) * Vec2(0);
    _practiceView->KeepCharaStatusClearOf({{feet.x - HalfWidth, feet.y}, {feet.x + HalfWidth, top.y + AboveTheHead}});
}

void PracticeScene::ShowSupportIconOnButton() {
    if (_state == State::Block) return;
    _tutorialTargetPracticeStartButton = _practiceView->ButtonView()->PracticeStartButton()->GetNode();
    PointAtTarget(_tutorialTargetPracticeStartButton, {-1.3f, 0.65f}, -45);
}

void PracticeScene::ShowSupportIconOnShootButton() {
    _tutorialTargetPracticeShootButton = KindButton(ShootKind);
    if (_state != State::Block) PointAtTarget(_tutorialTargetPracticeShootButton, {-1.3f, 0.65f}, -45);
}

void PracticeScene::ShowSupportIconOnDefenseButton() {
    _tutorialTargetPracticeDefenseButton = KindButton(DefenseKind);
    if (_state != State::Block) PointAtTarget(_tutorialTargetPracticeDefenseButton, {-1.3f, 0.65f}, -45);
}

Ref<Node> PracticeScene::KindButton(int kind) const {
    const auto* run = _practiceView->Run();
    return run ? run->PracticeKindButton(kind) : Ref<Node>();
}

void PracticeScene::ShowSupportIconOnGround() {
    if (!_tutorialCharaView || !IsTutorial()) return;
    constexpr Vec3 GroundPoint{229, -124, 0};
    _tutorialCharaView->SetSupportIconRotate(0, 0, -90);
    _tutorialCharaView->ShowSupportIcon(GroundPoint.x, GroundPoint.y, GroundPoint.z, 1, true);
}

void PracticeScene::ChangeSettingCamera(Ref<Camera> camera) {
    if (_tutorialCharaView) _tutorialCharaView->ChangeCanvasSetting(std::move(camera));
}

void PracticeScene::HideSupportIcon() {
    if (_tutorialCharaView) _tutorialCharaView->HideSupportIcon();
}

// Only the panel's own close button ends it.
Routine PracticeScene::WaitTips() {
    BeginWait(State::TipsShow, "TIPSを読み終えましたら右下のボタンを押してください。");
    _isTipsClosed = false;
    const auto tips = TutorialTipsView::Show(_tutoriaTipsTemplate);
    co_await NextFrame();
    tips->Initialize(*_tutoriaTipsParent, {this, &PracticeScene::OnTipsClosed}, true);
    co_await Until([this] { return _isTipsClosed; });
    ChangeTutorialState(State::Block);
    _practiceView->InteractableChangeButton();
    _tutorialCharaView->Enable();
}

// The arrow follows the member to be carried, hides while any member is held, and comes back on him once let go.
Routine PracticeScene::WaitCharaInGroundArea(State state, int charaId) {
    const bool isTwo = state == State::TwoInGroundArea;
    if (isTwo && _controller) _controller->DisplayFillterCancel();
    BeginWait(state, isTwo ? "2人を画面右下のグラウンドに移動させてください。"
                           : "ひろとを画面右下のグラウンドに移動させてください。");
    const auto charaIndex = [this, charaId] { return _controller ? _controller->GetCharaIndex(charaId) : -1; };
    ShowSupportIconOnChara(charaIndex());
    const auto isDone = [this, isTwo] {
        if (!_controller) return false;
        const auto inArea = _controller->GetCharaViewArrayInGroundArea(true);
        if (!isTwo) return inArea.has_value();
        return inArea && std::ranges::count_if(*inArea, [](const auto& view) { return static_cast<bool>(view); }) == 2;
    };
    bool wasHeld = false;
    while (!isDone()) {
        const bool isHeld = _controller && _controller->IsTouchChara();
        if (isHeld) {
            HideSupportIcon();
        } else if (wasHeld) {
            ShowSupportIconOnChara(charaIndex());
        } else {
            MoveSupportIconOnChara(charaIndex());
        }
        wasHeld = isHeld;
        co_await NextFrame();
    }
    EndWait(true);
}

Routine PracticeScene::WaitPracticeStartButton() {
    BeginWait(State::PracticeStartWait, "画面右下の「練習開始」ボタンを押してください。");
    ShowSupportIconOnButton();
    co_await While([this] { return _state == State::PracticeStartWait; });
    _frame->Footer()->SetInfoText(PracticeBusyFooter);
    EndWait(true);
}

// The choice opens with the press; its buttons are there from the next frame on.
Routine PracticeScene::WaitPracticeSelect(State state) {
    BeginWait(state, "練習内容を選択してください。");
    co_await NextFrame();
    if (state == State::PracticeSelectShootWait) {
        ShowSupportIconOnShootButton();
    } else {
        ShowSupportIconOnDefenseButton();
    }
    co_await While([this, state] { return _state == state; });
    _frame->Footer()->SetInfoText(PracticeBusyFooter);
    EndWait(false);
}

// The run lets the state go once the end button may show; the arrow then waits on that button's place.
Routine PracticeScene::WaitPracticeAnimationEnd() {
    _tutorialCharaView->Disable();
    ChangeTutorialState(State::PracticeResult);
    _practiceView->InteractableChangeButton();
    co_await While([this] { return _state == State::PracticeResult; });
    ChangeTutorialState(State::PracticeResult);
    ShowSupportIconOnButton();
}

// The state is already the result's; a result shown meanwhile has let it go.
Routine PracticeScene::WaitPracticeResultDisplay() {
    co_await While([this] { return _state == State::PracticeResult; });
    ChangeTutorialState(State::Block);
    _practiceView->InteractableChangeButton();
    _tutorialCharaView->Enable();
}

Routine PracticeScene::WaitPracticeTop(bool isPointing) {
    BeginWait(State::PracticeTop, "");
    if (isPointing) ShowSupportIconOnButton();
    co_await While([this] { return _state == State::PracticeTop; });
    ChangeTutorialState(State::Block);
    _practiceView->InteractableChangeButton();
    _tutorialCharaView->Enable();
}

void PracticeScene::OfferLessonRival() {
    auto* run = _practiceView->Run();
    const auto encounters = Store().EncounterList();
    if (!run || !encounters) return;
    const auto playable = encounters->GetEncounters(true);
    if (!playable.empty()) run->OfferEncounter(playable.front()->ManId(), playable.front()->EncounterEnemyId());
}

Routine PracticeScene::PracticeTutorial() {
    const bool isEnteredAtEnd = _progress == TutorialProgress::PracticeEnd;
    _frame->Footer()->SetInfoText(PracticeFooter);
    using Pos = Window;
    if (_progress == TutorialProgress::Practice) {
        _tutorialProgressMessageIndex = 1;
        ChangeTutorialState(State::Block);
        co_await Say(Pos::Center);
        co_await Say(Pos::Current);
        co_await WaitTips();
        co_await WaitCharaInGroundArea(State::OneInGroundArea, FirstMember);
        for (int i = 0; i < 3; ++i) co_await Say(Pos::Current);
        co_await WaitPracticeStartButton();
        co_await Say(Pos::Lower);
        co_await Say(Pos::Current);
        co_await WaitPracticeSelect(State::PracticeSelectShootWait);
        co_await WaitPracticeAnimationEnd();
        co_await ReportStep("tutorial_practice_one");
        co_await WaitPracticeResultDisplay();
        HideSupportIcon();
        co_await Say(Pos::Lower);
        co_await Say(Pos::Current);
        co_await WaitPracticeTop(true);
        _progress = _progressNext;
    }
    if (_progress == TutorialProgress::PracticeTwoMembers) {
        _tutorialProgressMessageIndex = 1;
        ChangeTutorialState(State::Block);
        co_await Say(Pos::Current);
        co_await WaitCharaInGroundArea(State::TwoInGroundArea, SecondMember);
        co_await Say(Pos::Center);
        co_await WaitPracticeStartButton();
        co_await Say(Pos::Lower);
        co_await Say(Pos::Current);
        co_await Say(Pos::Current);
        co_await WaitPracticeSelect(State::PracticeSelectDefenseWait);
        co_await WaitPracticeAnimationEnd();
        const int reported = _progress;
        SendStepReport("tutorial_practice_two");
        _tutorialCharaView->Disable();
        co_await Until([this, reported] { return _progressNext != reported; });
        co_await WaitPracticeTop(false);
        _progress = _progressNext;
    }
    if (_progress == TutorialProgress::PracticeEnd) {
        _tutorialProgressMessageIndex = 1;
        ChangeTutorialState(State::Block);
        // The rival's offer comes up meanwhile; the guide speaks over it. Entered here, the offer of the rival that
        // the practice met is made again.
        if (isEnteredAtEnd) OfferLessonRival();
        SendStepReport("tutorial_practice_end");
        co_await Say(Pos::Lower);
        co_await Until([this] { return _progressNext != TutorialProgress::PracticeEnd; });
        co_await Say(Pos::Lower);
        co_await Say(Pos::Lower);
        co_await Say(Pos::Current);
        _tutorialCharaView->Disable();
    }
}

}  // namespace Orvane::Scene
