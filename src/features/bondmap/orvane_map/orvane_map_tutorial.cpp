// The bond map's lesson. At its first step the guide shows the root of the uniform's map, whose scenario the player
// then plays; back from the story, at the second, it explains the maps and leads to the gacha button of the menu.
#include "api/account.h"
#include "config/tutorial_progress.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "features/bondmap/orvane_map/orvane_map_costume_view.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "features/bondmap/orvane_map/orvane_map_selected_views.h"
#include "master/tables/user_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

constexpr int FirstMessages = 2, SecondMessages = 5;
constexpr float PointerSlant = -50, MenuPointer = 45, GachaPointer = -90;
// Up and to the left of what it points at, in world units and, for the menu button, in the arrow's own; the gacha
// button from above.
constexpr Vec3 PointerOffset(-1.25f, 1.25f, 0), MenuPointerOffset(-50, -50, 0);

}  // namespace

void OrvaneMapScene::UpdateTutorial() {
    const auto tutorial = Store().UserTutorial();
    if (_tutorialInitialized || !tutorial || !tutorial->IsOrvaneMapSceneTutorial()) return;
    _tutorialInitialized = true;
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, [this] { _isTouch |= _tutorialCharaView->IsEnable(); }});
    StartRoutine(tutorial->Progress() == TutorialProgress::OrvaneMap ? TutorialRoutineA() : TutorialRoutineB());
}

std::string OrvaneMapScene::GetNextMessage() {
    return Domain::Tables().MasterTutorialMessage()->FindMessage(Store().UserTutorial()->Progress(),
                                                                 _tutorialProgressMessageIndex++);
}

void OrvaneMapScene::LockForTutorial() {
    _frame->BackButton()->SetActive(false);
    _frame->Menu()->MenuButton()->SetInteractable(false);
    _orvaneMapTopView->SetInteractableOrvaneMapCharaButton(false);
    _orvaneMapTopView->SetInteractableOrvaneMapCostumeButton(false);
    _orvaneMapSelectedCostume->SetChangeButtonInteractableTutorial(true);
}

void OrvaneMapScene::PointAt(Vec3 position, float degrees, bool isLocalPos) {
    _tutorialCharaView->SetSupportIconRotate(0, 0, degrees);
    _tutorialCharaView->ShowSupportIcon(position.x, position.y, position.z, 1, isLocalPos);
}

Routine OrvaneMapScene::ShowMessages(int count) {
    for (int i = 0; i < count; ++i) {
        _tutorialCharaView->UpdateMessageLowerPos(GetNextMessage(), true);
        _isTouch = false;
        co_await Until([this] { return _isTouch; });
        co_await NextFrame();
    }
}

Routine OrvaneMapScene::TutorialRoutineA() {
    LockForTutorial();
    co_await ShowMessages(FirstMessages);
    co_await GuidedOpening();
    _tutorialProgressMessageIndex = 1;
    co_await TutorialRoutineB();
}

Routine OrvaneMapScene::TutorialRoutineB() {
    LockForTutorial();
    _orvaneMapCostumeView->TutorialNodeButtonInteractableFalseAll();
    _tutorialCharaView->Enable();
    co_await ShowMessages(SecondMessages);
    co_await GuidedGlobalMenu();
    co_await GuidedGachaButton();
    co_await EndTutorial();
}

Routine OrvaneMapScene::GuidedOpening() {
    _tutorialCharaView->Disable();
    co_await Until([this] { return !_tutorialCharaView->IsEnable(); });
    _orvaneMapCostumeView->TutorialNodeButtonInteractable();
    const auto& map = _orvaneMapCostumeView;
    // The map scrolls and zooms meanwhile, as every shown map does: the arrow goes wherever the coach takes the root.
    while (!(IsOrvaneMapCostumeDisp() && map->CheckSelectNode(0, 0))) {
        if (map->IsCreated() && map->RootNode())
            PointAt(map->GetRootNodeButtonPosition() + PointerOffset, PointerSlant);
        co_await NextFrame();
    }
    map->TutorialNodeButtonInteractable2();
    map->SetDetailViewCloseButtonInteractable(false);
    // The root's scenario is open already, so its button leads to the story player; a square that still had to be
    // opened would close the panel with its reply.
    // Onto the button's upper left corner: from its middle's upper left the arrow would stop short of it.
    while (map->IsDetailViewActive()) {
        _tutorialCharaView->PointAtEdge(map->DetailViewUnlockButton(), PointerSlant);
        co_await NextFrame();
    }
    _tutorialCharaView->HideSupportIcon();
    co_await While([this] { return _popUpWindow->IsShown(); });
}

Routine OrvaneMapScene::GuidedGlobalMenu() {
    _tutorialCharaView->Disable();
    co_await Until([this] { return !_tutorialCharaView->IsEnable(); });
    const auto menu = _frame->Menu();
    menu->MenuButton()->SetInteractable(true);
    PointAt(_tutorialCharaView->SupportIconLocalPositionOf(menu->MenuButton()->GetNode()) + MenuPointerOffset,
            MenuPointer, true);
    co_await Until([menu] { return menu->IsOpenGlobalMenu(); });
    _tutorialCharaView->HideSupportIcon();
}

Routine OrvaneMapScene::GuidedGachaButton() {
    const auto menu = _frame->Menu();
    menu->SetOrvaneMapTutorialGachaButtonSetting();
    // From above, onto the button's top edge: placed higher, the arrow would stand half out of the window over the
    // menu's top row.
    while (!menu->IsClickGachaButton()) {
        _tutorialCharaView->PointAtEdge(menu->GachaButton()->GetNode(), GachaPointer);
        co_await NextFrame();
    }
    _tutorialCharaView->HideSupportIcon();
}

Routine OrvaneMapScene::EndTutorial() {
    co_await WebAPI::Send<WebAPI::TutorialUpdateAPI>(
        {.progress = TutorialProgress::OrvaneMapAfterScenario},
        [](const auto& reply) { Store().UpdateUserTutorial(reply.tutorial); });
    AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_orvanemap_open_end",
                                                  1);
    const auto step = Domain::Tables().MasterTutorialProgress()->Find(Store().UserTutorial()->Progress());
    Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
}

}  // namespace Orvane::Scene
