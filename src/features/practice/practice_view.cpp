/*
 * Links the practice screen's buttons, touches and pop-ups to the scene, the gift list and the
 * object behind Run(). Practice and status presses are passed to Run(), which may be null, so
 * every such call checks it first. Gifts take a longer path: the list opens, a held finger lifts
 * an item out of it, a request is sent, and a routine waits for the reply before it updates the
 * list and shows the result. The scene's tutorial state is shared by all of this: it picks which
 * buttons work, and some gift steps move it on.
 */
#include "features/practice/practice_view.h"

#include "config/define_audio.h"
#include "config/layers.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/practice/little_present.h"
#include "engine/physics/colliders.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/little_present/practice_little_present_view.h"
#include "features/practice/little_present/practice_select_item_view.h"
#include "features/practice/member_lists/practice_change_member_list_view.h"
#include "features/practice/practice_scene.h"
#include "foundation/touch/touch_manager.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View::Practice {
namespace {

using Core::OrvaneSceneManager;
using State = TutorialPracticeState;

constexpr int ParadeSe = 65;
// The item under a finger held still comes loose on the frame after these.
constexpr int ItemHoldFrames = 15;

}  // namespace

// Change member starts off and stays so until SetActiveChangeMemberButton is called. The member
// status button works only when there is a Run() to answer it.
void PracticeView::Init() {
    if (Run()) Run()->Init(*this);
    _buttonView->SetInteractableChangeMember(false);
    _buttonView->SetInteractableMemberOrvaneStatus(Run() != nullptr);
}

// A lifted item counts by itself, because CheckItemSelect hides the list window while the item is
// held and gift mode must not seem to end there.
bool PracticeView::IsLittlePresentMode() const {
    return (_littlePresentView && _littlePresentView->IsShowItemList()) || _selectItemLayoutView;
}

// The list is filled before it is asked whether it can be shown. With nothing to give, the method
// returns after the pop-up, before the reserve, the buttons or the lesson step have been touched,
// so there is nothing to undo.
void PracticeView::OnLittlePresent() {
    PlaySE(DefineSE::CONFIRM);
    _littlePresentView->SetItemList();
    if (!_littlePresentView->IsCanShowItemList()) {
        ShowPracticeAreatPopUp(
            "差し入れアイテムを持っていません。\n\n差し入れアイテムは\nチャレンジ、ガチャ、一度クリアした試合の報酬\nな"
            "どから"
            "手に入ります。");
        return;
    }
    // Stays set for as long as gift mode lasts; OnLittlePresentClose is the place that clears it,
    // so both must change together.
    _scene->SetReserveInvalid(true);
    _buttonView->SetActivePracticeButton(false);
    _buttonView->SetActiveLittlePresentCloseButton(true);
    _littlePresentView->DisplayWindow();
    // Block has no case in InteractableChangeButton, so a refresh at that step turns off every
    // button in its row.
    if (_scene->TutorialState() == State::LittlePresentButton) _scene->SetTutorialState(State::Block);
}

// Undoes OnLittlePresent step by step. The held item is forgotten too, otherwise
// IsLittlePresentMode would go on answering true after the window is gone.
void PracticeView::OnLittlePresentClose() {
    _littlePresentView->HideWindow();
    _buttonView->SetActivePracticeButton(true);
    _buttonView->SetActiveLittlePresentCloseButton(false);
    _scene->SetReserveInvalid(false);
    _selectItemLayoutView = nullptr;
}

// Counts calls, not time. From zero, calls 1 to 15 only raise the counter; call 16 sets it back to
// zero and tests the point. If no item is there, another 15 calls pass before the next test.
void PracticeView::CheckItemSelect(float posX, float posY) {
    if (_itemSelectTimeCnt < ItemHoldFrames) {
        ++_itemSelectTimeCnt;
        return;
    }
    _itemSelectTimeCnt = 0;
    if (_selectItemLayoutView) return;
    const auto collider = Physics2D::OverlapPoint({posX, posY}, Layer::Mask(Layer::Item));
    if (!collider) return;
    // A collider on the item layer need not belong to a list cell; without one the touch is
    // ignored and nothing is lifted.
    auto* cell = collider->GetNode().Find<LittlePresent::PracticeItemListLayoutView>();
    if (!cell) return;
    // Set before the window is hidden, so that IsLittlePresentMode has no moment in between where
    // both of its conditions fail.
    _selectItemLayoutView = cell;
    cell->OnSelectItem();
    _littlePresentView->HideWindow();
    _buttonView->SetActiveLittlePresentCloseButton(false);
}

// Movement before an item is lifted starts the hold count again, so the finger has to rest. Once
// an item is held, moving it changes nothing here.
void PracticeView::MoveCancelItemSelect() {
    if (!_selectItemLayoutView) _itemSelectTimeCnt = 0;
}

// The counter is cleared even when no item is held, so a short touch leaves no frames behind for
// the next one. With an item held, the window and close button that CheckItemSelect hid come back.
void PracticeView::CancelItemSelect() {
    _itemSelectTimeCnt = 0;
    if (!_selectItemLayoutView) return;
    _selectItemLayoutView->OnSelectChara();
    _littlePresentView->DisplayWindow();
    _buttonView->SetActiveLittlePresentCloseButton(true);
    _selectItemLayoutView = nullptr;
}

void PracticeView::RequestPracticeLittlePresentAPI(const LittlePresent::ItemData& itemData, int itemUseNum) {
    const auto gift = Domain::GlobalPracticeLittlePresent::CreateInstance();
    gift->Init();
    gift->RequestPracticeLittlePresentAPI(itemData.onePersonCharaId, itemData.itemId, itemUseNum);
    // The request goes by character id, while the result is placed by character index, so the
    // index is handed to the routine separately.
    StartRoutine(WaitLittlePresent(itemData.onePersonCharaIndex));
}

Routine PracticeView::WaitLittlePresent(int charaIndex) {
    const auto gift = Domain::GlobalPracticeLittlePresent::Instance();
    co_await Until([gift] { return gift->IsEndAPI(); });
    const auto result = gift->PracticeResultData();
    // The result is read only once the request has ended. It may carry no item, and then the list
    // keeps the number it had.
    if (const auto& item = result->Item()) _littlePresentView->UpdateItemList(item->itemId, item->itemNum);
    if (auto* controller = _scene->SdController())
        _littlePresentResultParamView.at(0)->SetLittlePresentResult(*result,
                                                                    *controller->GetCharaTransform(charaIndex));
    // Reached even when there is no controller and no result could be shown, so a lesson doesn't
    // stay stuck in gift mode.
    EndLessonGift();
}

void PracticeView::RequestPracticeLittlePresent2API(const LittlePresent::ItemData& itemData, int itemUseNum) {
    const auto gift = Domain::GlobalPracticeLittlePresent::CreateInstance();
    gift->Init();
    gift->RequestPracticeLittlePresent2API(itemData.onePersonCharaId, itemData.twoPersonCharaId, itemData.itemId,
                                           itemUseNum);
    StartRoutine(WaitLittlePresent2(itemData.onePersonCharaIndex, itemData.twoPersonCharaIndex));
}

Routine PracticeView::WaitLittlePresent2(int charaIndex0, int charaIndex1) {
    const auto gift = Domain::GlobalPracticeLittlePresent::Instance();
    co_await Until([gift] { return gift->IsEndAPI(); });
    const auto result = gift->PracticeResult2Data();
    if (const auto& item = result->Item()) _littlePresentView->UpdateItemList(item->itemId, item->itemNum);
    auto* controller = _scene->SdController();
    const std::array<int, 2> indices{charaIndex0, charaIndex1};
    // There are two indices, so the count is capped at 2 whatever PersonNum says. An index of -1
    // means no place to show the result: with indices 4 and -1 and two persons, only slot 0 is
    // filled. Without a controller the loop doesn't run at all.
    for (int k = 0; controller && k < std::min(result->PersonNum(), 2); ++k)
        if (indices.at(static_cast<size_t>(k)) != -1)
            _littlePresentResultParamView.at(static_cast<size_t>(k))
                ->SetLittlePresent2Result(k, *result,
                                          *controller->GetCharaTransform(indices.at(static_cast<size_t>(k))));
    // A shared gift may earn titles and open pair squares on the bond map: each is told before gift mode goes on.
    co_await _scene->ShowEmblemNotice();
    co_await _scene->ShowOrvaneMapNotice(result->OrvaneMapCharas(), result->OrvaneMapCostumes(), false);
    EndLessonGift();
}

// A lesson's gift ends gift mode, which nothing else in the lesson could close.
void PracticeView::EndLessonGift() {
    if (_scene->TutorialState() == State::LittlePresentEnd) _scene->SetTutorialState(State::Block);
    // Outside a lesson gift mode stays open, so another item can be given straight away.
    if (_scene->IsTutorial()) OnLittlePresentClose();
}

// Three separate things block touches: Run() itself, the open member list, and a pop-up on show.
// Each may not exist yet, so each is checked for null first.
bool PracticeView::IsCanNotTouch() const {
    return (Run() && Run()->IsCanNotTouch()) || IsChangeMemberMode() ||
           (_areatPopUpWindow && _areatPopUpWindow->IsShown());
}

bool PracticeView::IsChangeMemberMode() const {
    return _changeMemberListView && _changeMemberListView->IsShowCharaList();
}

void PracticeView::ShowCharaStatus(int charaId) {
    if (Run()) Run()->ShowCharaStatus(charaId);
}
void PracticeView::HideCharaStatus() {
    if (Run()) Run()->HideCharaStatus();
}
bool PracticeView::IsShowCharaStatus() const { return Run() && Run()->IsShowCharaStatus(); }
void PracticeView::KeepCharaStatusClearOf(const Rect& onScreen) {
    if (Run()) Run()->KeepCharaStatusClearOf(onScreen);
}

// The touch input keeps its last state while it is switched off, so nothing new reaches the ground.
void PracticeView::OnPointerDown() {
    if (const auto touch = Halvery::TouchManager::Instance()) touch->SetEnabled(false);
}

void PracticeView::OnPointerUp() {
    if (const auto touch = Halvery::TouchManager::Instance()) touch->SetEnabled(true);
}

// The window is made on first use and kept; later calls set its text, button and callback afresh.
// Touch goes off here and comes back in the close callback, so the two calls must stay paired.
void PracticeView::ShowPracticeAreatPopUp(std::string windowText, Callback<> callback) {
    if (!_areatPopUpWindow) {
        _areatPopUpWindow = PopUpWindow::Create(*_popUpParent);
        _areatPopUpWindow->GetNode().SetLocalScale({1, 1, 1});
    }
    PopUpWindow& popUp = *_areatPopUpWindow;
    popUp.Initialize();
    popUp.SetButtonOne(true);
    popUp.SetWindowText(std::move(windowText), 20);
    popUp.SetCloseButtonText("閉じる", 20);
    // On closing, touch is restored first, then the caller's callback runs if there is one, and
    // only then is the window told to hide.
    popUp.SetCloseOnClickCallback({this, [this, callback] {
                                       OnPointerUp();
                                       if (callback) callback();
                                       _areatPopUpWindow->UpdatePopUp(false);
                                   }});
    popUp.UpdatePopUp(true);
    OnPointerDown();
}

// Turns back on what Init and InteractableChangeButton switch off, except during a lesson.
void PracticeView::SetActiveChangeMemberButton() { _buttonView->SetInteractableChangeMember(!_scene->IsTutorial()); }

// Which buttons each lesson step leaves on.
void PracticeView::InteractableChangeButton() {
    struct Row {
        bool clubroom, practice, status, userStatus, orvane, littlePresent, littlePresentClose, parade;
    };
    const State state = _scene->TutorialState();
    Row row{};
    switch (state) {
        case State::None: row = {true, true, true, true, true, true, true, true}; break;
        // Fields left out of the braces are false, so this row leaves only practice on. Values go
        // by position, so the order of the fields in Row matters here.
        case State::PracticeStartWait: row = {false, true}; break;
        case State::PracticeResult:
        case State::PracticeTop: row = {.status = true, .userStatus = true, .orvane = true}; break;
        case State::LittlePresentButton:
        case State::LittlePresentEnd: row = {.littlePresent = true}; break;
        // Steps without a case keep the all-false row. The two select steps land here as well, and
        // get their one choice from Run() further down.
        default: break;
    }
    PracticeButtonView& buttons = *_buttonView;
    buttons.SetInteractableClubroom(row.clubroom);
    buttons.SetInteractablePracticeStart(row.practice);
    buttons.SetInteractablePracticeStatus(row.status);
    buttons.SetInteractablePracticeUserStatus(row.userStatus);
    buttons.SetInteractablePracticeOrvane(row.orvane);
    buttons.SetInteractableLittlePresent(row.littlePresent);
    buttons.SetInteractableLittlePresentClose(row.littlePresentClose);
    buttons.SetInteractableParade(row.parade);
    // These three come back by their own refresh.
    buttons.SetInteractableChangeMember(false);
    buttons.SetInteractableMemberOrvaneStatus(false);
    buttons.SetInteractableSoccerGame(false);
    // Only these three states touch the practice kinds; at any other step they stay as they were
    // last set.
    if (Run()) {
        if (state == State::None) Run()->SetInteractablePracticeKinds(true, true, true, true);
        if (state == State::PracticeSelectShootWait) Run()->SetInteractablePracticeKinds(true, false, false, false);
        if (state == State::PracticeSelectDefenseWait) Run()->SetInteractablePracticeKinds(false, false, false, true);
    }
}

void PracticeView::OnLateUpdate() {
    if (!_scene->IsLoaded() || !_scene->IsLoadEndAllSdTexture()) {
        // Until the scene and its textures are ready there is no count to show, so the text is set
        // to 1 a single time and then left alone.
        if (_isFirstLateStep) {
            _isFirstLateStep = false;
            _buttonView->SetPracticeConsumeCpText(1);
        }
        return;
    }
    if (Run()) Run()->LateStep();
    const int inArea = _scene->GetCharaNumInGroundArea();
    _buttonView->SetPracticeConsumeCpText(inArea);
    // Outside a lesson this overrides the practice button on each update: off with 0 characters in
    // the area, on from 1. In a lesson it is skipped, so the row chosen in
    // InteractableChangeButton holds.
    if (!_scene->IsTutorial()) _buttonView->SetInteractablePracticeStart(inArea > 0);
}

void PracticeView::OnClubRoomButton() {
    PlaySE(DefineSE::CANCEL);
    const auto scenes = OrvaneSceneManager::Instance();
    // The scene to return to is taken out of the scene arguments as it is read, with the clubroom
    // as the fallback.
    const std::string back =
        scenes->GetSceneArgAndDelete<std::string>(SceneArg::Practice_BackScene, SceneName::Clubroom);
    scenes->LoadScene(back, false);
}

void PracticeView::OnPracticeSelect() {
    if (Run()) Run()->OnPracticeSelect();
}

void PracticeView::OnParade() {
    PlaySE(ParadeSe);
    if (auto* controller = _scene->SdController()) controller->MoveAlignment();
}

void PracticeView::OnChangeMember() {
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(OpenChangeMember());
}

Routine PracticeView::OpenChangeMember() {
    if (!_changeMemberListView) {
        _changeMemberListView =
            _scene->ChangeMemberListParent()->Create<PracticeChangeMemberListView>("ChangeMemberList");
        // A newly made list gets one frame before it is filled. Later openings reuse it and skip
        // the wait.
        co_await NextFrame();
    }
    _changeMemberListView->SetCharaList(*_scene);
    HideCharaStatus();
}

void PracticeView::OnSoccerGame() {
    PlaySE(DefineSE::CONFIRM);
    _scene->OpenSoccerGameEncounterWindow();
}

void PracticeView::OnPracticeMemberOrvaneStatus() {
    if (Run()) Run()->OnPracticeMemberOrvaneStatus();
}
void PracticeView::OnPracticeResultStart() {
    if (Run()) Run()->OnPracticeResultStart();
}
void PracticeView::OnPracticeStatus() {
    if (Run()) Run()->OnPracticeStatus();
}
void PracticeView::OnPracticeUserStatus() {
    if (Run()) Run()->OnPracticeUserStatus();
}
void PracticeView::OnPracticeOrvane() {
    if (Run()) Run()->OnPracticeOrvane();
}

}  // namespace Orvane::View::Practice
