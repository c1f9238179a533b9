#include "features/practice/practice_view.h"

#include "config/define_audio.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "features/practice/member_lists/practice_change_member_list_view.h"
#include "features/practice/practice_scene.h"
#include "foundation/touch/touch_manager.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View::Practice {
namespace {

using Core::OrvaneSceneManager;
using State = TutorialPracticeState;

constexpr int ParadeSe = 65;

}  // namespace

void PracticeView::Init() {
    if (Run()) Run()->Init(*this);
    _buttonView->SetInteractableChangeMember(false);
    _buttonView->SetInteractableMemberOrvaneStatus(Run() != nullptr);
    _buttonView->SetInteractableLittlePresent(false);
}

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

// The touch input keeps its last state while it is switched off, so nothing new reaches the ground.
void PracticeView::OnPointerDown() {
    if (const auto touch = Halvery::TouchManager::Instance()) touch->SetEnabled(false);
}

void PracticeView::OnPointerUp() {
    if (const auto touch = Halvery::TouchManager::Instance()) touch->SetEnabled(true);
}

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
    popUp.SetCloseOnClickCallback({this, [this, callback] {
                                       OnPointerUp();
                                       if (callback) callback();
                                       _areatPopUpWindow->UpdatePopUp(false);
                                   }});
    popUp.UpdatePopUp(true);
    OnPointerDown();
}

// Which buttons each lesson step leaves on.
void PracticeView::InteractableChangeButton() {
    struct Row {
        bool clubroom, practice, status, userStatus, orvane, littlePresent, littlePresentClose, parade;
    };
    const State state = _scene->TutorialState();
    Row row{};
    switch (state) {
        case State::None: row = {true, true, true, true, true, true, true, true}; break;
        case State::PracticeStartWait: row = {false, true}; break;
        case State::PracticeResult:
        case State::PracticeTop: row = {.status = true, .userStatus = true, .orvane = true}; break;
        case State::LittlePresentButton:
        case State::LittlePresentEnd: row = {.littlePresent = true}; break;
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
    if (Run()) {
        if (state == State::None) Run()->SetInteractablePracticeKinds(true, true, true, true);
        if (state == State::PracticeSelectShootWait) Run()->SetInteractablePracticeKinds(true, false, false, false);
        if (state == State::PracticeSelectDefenseWait) Run()->SetInteractablePracticeKinds(false, false, false, true);
    }
}

void PracticeView::OnLateUpdate() {
    if (!_scene->IsLoaded() || !_scene->IsLoadEndAllSdTexture()) {
        if (_isFirstLateStep) {
            _isFirstLateStep = false;
            _buttonView->SetPracticeConsumeCpText(1);
        }
        return;
    }
    if (Run()) Run()->LateStep();
    const int inArea = _scene->GetCharaNumInGroundArea();
    _buttonView->SetPracticeConsumeCpText(inArea);
    if (!_scene->IsTutorial()) _buttonView->SetInteractablePracticeStart(inArea > 0);
}

void PracticeView::OnClubRoomButton() {
    PlaySE(DefineSE::CANCEL);
    const auto scenes = OrvaneSceneManager::Instance();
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
