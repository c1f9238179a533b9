/*
 * Runs the character viewer: it fills the selection lists from the master tables, turns presses
 * into a member, costume or face, and loads the pictures for them. A choice goes from the settings
 * panel to the scene, which notes it and passes it to the picture view; the view then starts a
 * loading routine. Choosing a member also brings back that member's first costume and face 0. The
 * face buttons are made once, and paging only rewrites their labels, from which a press reads its
 * id.
 */
#include "features/debug/debug_chara_scene.h"

#include "assets/loaders/game_asset_manager.h"
#include "assets/pictures.h"
#include "base/strings.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/costume_id.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "features/debug/debug_menu_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;

// The faces of a row: expressions' open, closed, half-closed and talking frames.
constexpr int FaceColumns[] = {0, 1, 2, 3, 4, 6};

// Row 1, column 4 gives "1_4". The same text keys the button map and ends the node name of the
// copy.
std::string FaceKey(int row, int column) { return fmt::format("{}_{}", row, column); }

}  // namespace

// The scene.

Routine DebugCharaScene::Start() {
    // The overlay stays up until one of the two exits of this routine hides it, so any further
    // exit has to hide it too.
    Core::Loading::Instance()->Show(0);
    co_await Initialize();
    // The members and their costumes come with the master tables of the first sign-in: before it, there is nobody to
    // show, and only the way back works.
    if (Domain::GlobalData::IsInstanceNull() || !Domain::GlobalData::Instance()->User()) {
        Core::Loading::Instance()->Hide(0.5f);
        co_return;
    }
    _charaId = 1;
    // The scene keeps -1 until a costume is picked in the panel. The costume shown at first is
    // chosen by the view and is not reported back here.
    _costumeId = -1;
    // Hands the scene to the panel. Until then its select and set handlers find _root empty and do
    // nothing.
    _debugCharaSettingView->InitView(this);
    _debugCharaView->Initialize(_charaId);
    co_await LoadAsset();
    _imageButtonBustUpObj->SetActive(false);
    SetCharaScale();
    Core::Loading::Instance()->Hide(0.5f);
}

Routine DebugCharaScene::LoadAsset() { co_await _debugCharaView->LoadAsset(); }

// The view goes back to face 0 for the new member, so the typed face is set back to "0" to agree
// with it.
void DebugCharaScene::SetSelectChara(int charaId) {
    _charaId = charaId;
    _debugCharaView->UpdateChara(charaId);
    _debugCharaSettingView->ResetFaceInputFIeld();
}

void DebugCharaScene::SetSelectCostume(int costumeId) {
    _costumeId = costumeId;
    _debugCharaView->UpdateCostume(costumeId);
}

void DebugCharaScene::SetSelectFace(int faceId) {
    _faceId = faceId;
    _debugCharaView->UpdateFace(faceId);
}

// A quarter turn, so that the upright picture fills the landscape screen.
void DebugCharaScene::SetCharaScale() {
    _imageZenshinObj->SetLocalPosition({0, 0, 0});
    // The picture is 320 by 400, so at 1.8 it is 576 by 720, and after the turn it is 720 wide and
    // 576 high.
    _imageZenshinObj->SetLocalScale(Vec3(1.8f, 1.8f, 0));
    _imageZenshinObj->SetRotation(90);
}

void DebugCharaScene::OnClickZenshinButton() {
    PlaySE(DefineSE::CONFIRM);
    _imageZenshinObj->SetActive(true);
    _imageButtonZenshinObj->SetActive(false);
    _imageButtonBustUpObj->SetActive(true);
    _debugCharaSettingView->SetActive(false);
    // The picture is not a child of this view, so hiding the view takes away the bust-up and
    // leaves the picture visible.
    _debugCharaView->SetActive(false);
}

void DebugCharaScene::OnClickBustUpButton() {
    PlaySE(DefineSE::CONFIRM);
    _imageZenshinObj->SetActive(false);
    _imageButtonZenshinObj->SetActive(true);
    _imageButtonBustUpObj->SetActive(false);
    _debugCharaSettingView->SetActive(true);
    _debugCharaView->SetActive(true);
}

// The club room that comes next has the overlay again.
void DebugCharaScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    const auto scenes = OrvaneSceneManager::Instance();
    // Stored before the load is asked for, so that it is in place when the next scene starts.
    scenes->AddSceneArg(SceneArg::Debug_IsCharaDebug, false);
    scenes->LoadScene(SceneName::Clubroom, false);
}

// The selection panel.

int DebugCharaSettingView::FaceIdOf(int page, int row, int column) {
    // Each row covers a block of ten ids. FaceIdColumnNumMax is the number of rows on a page, 3,
    // and FaceIdLineNumMax the number of buttons in a row, 6. Page 2, row 1, column 5 gives 10 *
    // (3 * 2 + 1) + 6 = 76. The column has to be 0 to 5, the range of FaceColumns.
    return 10 * (FaceIdColumnNumMax * page + row) + FaceColumns[column];
}

void DebugCharaSettingView::InitView(Ref<DebugCharaScene> root) {
    DebugCharaViewBase::InitView(std::move(root));
    _masterCharas.clear();
    for (const auto& chara : Domain::Tables().MasterChara()->FindAll()) _masterCharas[chara->CharaId] = chara;
    _faceIdPage = 0;
    _buttonArrowLeftObj->SetActive(false);
    // The members come before the costumes, because the costume list is built for the member that
    // the first list shows.
    InitChara();
    SetCostumeIdDropDown();
    InitFaceIdPageList();
}

void DebugCharaSettingView::InitChara() {
    _selectCharaIdDropdown->ClearOptions();
    for (const auto& chara : Domain::Tables().MasterChara()->FindAll())
        if (chara->CharaId >= 1) _selectCharaIdDropdown->AddOption(fmt::format("{}:{}", chara->CharaId, chara->Name));
    _selectCharaIdDropdown->RefreshShownValue();
}

// Goes by the member shown in the list, which need not be the one on display yet. If no id can be
// read from it, the costume list stays empty.
void DebugCharaSettingView::SetCostumeIdDropDown() {
    _selectCostumeIdDropdown->ClearOptions();
    if (const auto charaId = DebugMenuViewBase::GetSelectId(*_selectCharaIdDropdown))
        for (const auto& costume : Domain::Tables().MasterCostume()->FindByCharaId(*charaId))
            _selectCostumeIdDropdown->AddOption(fmt::format("{}:{}", costume->costumeId, costume->name));
    _selectCostumeIdDropdown->RefreshShownValue();
}

void DebugCharaSettingView::InitFaceIdPageList() {
    // Both names come from the panel's Build. If either is changed there alone, no buttons are
    // made.
    Node* area = GetNode().FindChild("AreaFaceSelect/AreaSelectNumber");
    if (!area) return;
    const Vec2 origin = _buttonFaceIdBaseObj->AnchoredPosition();
    // Switched on while it is copied and off again afterwards, since the copy for row 0, column 0
    // lies exactly on top of it.
    _buttonFaceIdBaseObj->SetActive(true);
    for (int row = 0; row < FaceIdColumnNumMax; ++row) {
        for (int column = 0; column < FaceIdLineNumMax; ++column) {
            Node& copy = Clone(*_buttonFaceIdBaseObj, *area);
            copy.SetName(fmt::format("ButtonFace_{}", FaceKey(row, column)));
            // Later rows go down, so y falls: row 2, column 5 lies 350 to the right of the
            // template and 110 below it.
            copy.SetAnchoredPosition({origin.x + ButtonIntervalWidth * column, origin.y - ButtonIntervalHeight * row});
            // The handler keeps the node and not a face id, so it stays right when another page
            // puts a new number on the button.
            if (auto* button = copy.FindInChildren<Button>())
                button->OnClick().Add({this, [this, &copy] { OnClickFaceIdSelectButton(copy); }});
            _faceIdButtonDic[FaceKey(row, column)] = &copy;
        }
    }
    _buttonFaceIdBaseObj->SetActive(false);
    SetFaceIdDictionary();
}

void DebugCharaSettingView::SetFaceIdDictionary() {
    for (int row = 0; row < FaceIdColumnNumMax; ++row) {
        for (int column = 0; column < FaceIdLineNumMax; ++column) {
            const auto found = _faceIdButtonDic.find(FaceKey(row, column));
            if (found == _faceIdButtonDic.end() || !found->second) continue;
            const int faceId = FaceIdOf(_faceIdPage, row, column);
            // The last button of page 6 is 10 * (3 * 6 + 2) + 6 = 206, which is exactly MaxFaceId,
            // so no button is hidden on pages 0 to 6.
            found->second->SetActive(faceId <= MaxFaceId);
            if (Node* label = found->second->FindChild("Text"))
                if (auto* text = label->Find<Text>()) text->SetText(std::to_string(faceId));
        }
    }
}

void DebugCharaSettingView::ResetFaceInputFIeld() { _charaFaceIdInputField->SetText("0"); }

void DebugCharaSettingView::OnClickCharaSelectButton() {
    const auto charaId = DebugMenuViewBase::GetSelectId(*_selectCharaIdDropdown);
    if (!_root || !charaId) return;
    PlaySE(DefineSE::CONFIRM);
    _root->SetSelectChara(*charaId);
    // The costume list is refilled here, when the member is confirmed, and not while the member
    // list is merely being browsed.
    SetCostumeIdDropDown();
}

void DebugCharaSettingView::OnClickCostumeSelectButton() {
    const auto costumeId = DebugMenuViewBase::GetSelectId(*_selectCostumeIdDropdown);
    if (!_root || !costumeId) return;
    PlaySE(DefineSE::CONFIRM);
    _root->SetSelectCostume(*costumeId);
}

// A typed id is not looked up: whatever pictures it names are asked for.
void DebugCharaSettingView::OnClickCostumeIdSelectButton() {
    if (!_root || _costumeIdInputField->GetText().empty()) return;
    const auto costumeId = TryParseInt(_costumeIdInputField->GetText());
    if (!costumeId) return;
    PlaySE(DefineSE::CONFIRM);
    _root->SetSelectCostume(*costumeId);
}

void DebugCharaSettingView::OnClickFaceIdSetButton() {
    if (!_root || _charaFaceIdInputField->GetText().empty()) return;
    const auto faceId = TryParseInt(_charaFaceIdInputField->GetText());
    if (!faceId) return;
    PlaySE(DefineSE::CONFIRM);
    // A typed face can be one that the buttons leave out, such as 5, because only 0 to 4 and 6 of
    // each ten have a button.
    _root->SetSelectFace(*faceId);
}

void DebugCharaSettingView::OnClickFaceIdSelectButton(Node& button) {
    Node* label = button.FindChild("Text");
    const Text* text = label ? label->Find<Text>() : nullptr;
    // The id is taken from the label. A missing or unreadable label gives none, and the press is
    // then ignored without a sound.
    const auto faceId = text ? TryParseInt(text->GetText()) : std::nullopt;
    if (!_root || !faceId) return;
    PlaySE(DefineSE::CONFIRM);
    _root->SetSelectFace(*faceId);
}

void DebugCharaSettingView::OnClickLeftArrowButton() {
    PlaySE(DefineSE::CONFIRM);
    --_faceIdPage;
    // Going from page 1 to page 0 hides this arrow. The right arrow comes back in any case, since
    // there is now a page to the right.
    if (_faceIdPage <= 0) _buttonArrowLeftObj->SetActive(false);
    _buttonArrowRightObj->SetActive(true);
    SetFaceIdDictionary();
}

void DebugCharaSettingView::OnClickRightArrowButton() {
    PlaySE(DefineSE::CONFIRM);
    ++_faceIdPage;
    // PageMax is the index of the last page and not the number of pages: the pages are 0 to 6,
    // seven in all.
    if (_faceIdPage >= PageMax) _buttonArrowRightObj->SetActive(false);
    _buttonArrowLeftObj->SetActive(true);
    SetFaceIdDictionary();
}

// The pictures.

void DebugCharaView::Initialize(int charaId) {
    // Sets the state without loading, unlike UpdateChara, because the scene's Start waits for
    // LoadAsset itself before it lifts the loading overlay.
    _charaId = charaId;
    ChooseFirstCostume(charaId);
}

void DebugCharaView::ChooseFirstCostume(int charaId) {
    _masterCostumeRecords = Domain::Tables().MasterCostume()->FindByCharaId(charaId);
    // A member without costumes is shown in the id that his basic outfit would have.
    _costumeId = _masterCostumeRecords.empty() ? charaId * 10000 : _masterCostumeRecords.front()->costumeId;
    _faceId = 0;
}

void DebugCharaView::UpdateChara(int charaId) {
    _charaId = charaId;
    ChooseFirstCostume(charaId);
    // Started and not waited for, so the press returns at once and several loads can be under way
    // together.
    StartRoutine(LoadAsset());
}

void DebugCharaView::UpdateCostume(int costumeId) {
    _costumeId = costumeId;
    StartRoutine(LoadAsset());
}

void DebugCharaView::UpdateFace(int faceId) {
    _faceId = faceId;
    StartRoutine(LoadAsset());
}

Routine DebugCharaView::LoadAsset() {
    // What this routine shows, whatever is chosen while it waits.
    const Domain::CostumeId costume(_costumeId);
    const int faceId = _faceId;
    const std::string key = fmt::format("{}_{}_{}", costume.CharaId(), costume.Id(), faceId);
    // A combination is loaded into the controller once and afterwards only displayed. Its key is
    // written after the wait, so the map never names a picture that is still on its way, and two
    // overlapping runs of the same choice both make the request.
    if (!_entryDic.contains(key))
        co_await _advCharaBustUpController->EntryCharaImage(costume.CharaId(), costume.Month(), costume.No(), faceId);
    _advCharaBustUpController->DisplayChara(costume.CharaId(), costume.Month(), costume.No(), faceId,
                                            View::Adv::AdvCharaBustUpController::NoFace,
                                            View::Adv::AdvCharaBustUpController::NoFace);
    _entryDic[key] = 0;
    // The full-body picture claims its image now, so that one asked for later always wins over this one.
    _charaImageZenshin->SetColor({1, 1, 1, 1});
    Core::GameAssetManager::Instance()->LoadCharaAlbumImage(costume.CharaId(), costume.Month(), costume.No(),
                                                            Core::Pictures::Into(_charaImageZenshin));
    _charaImageZenshin->GetNode().SetActive(false);
}

}  // namespace Orvane::Scene
