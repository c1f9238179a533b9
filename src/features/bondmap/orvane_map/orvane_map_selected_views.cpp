/*
 * Shows the current choice in the two map headers, locks or frees the buttons of the headers and
 * the top, and writes the MP balance. Ids and bond values are passed in; the headers store the
 * ids, redraw, and work out from them which change buttons can be pressed. Clicks go back to the
 * scene through the reference stored by Initialize, which must run after Build because it already
 * writes to the widgets. The MP counter fills itself once a user exists and afterwards changes
 * through UpdateUserMp.
 */
#include "features/bondmap/orvane_map/orvane_map_selected_views.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "master/tables/costume_tables.h"
#include "util/string_utility.h"

namespace Orvane::View::BondMap {
namespace {

using Domain::Store;
namespace Pictures = Core::Pictures;

// The button checks compare with exactly this value, while the pictures go by an id of at least 1,
// so an empty slot is passed as -1.
constexpr int None = -1;

}  // namespace

void OrvaneMapSelectedChara::Initialize(Ref<Scene::OrvaneMapScene> scene) {
    _orvaneMapScene = std::move(scene);
    UpdateTwoOrvaneEmpty();
    _chara1Image->SetActive(false);
    _chara2Image->SetActive(false);
}

// Hiding the image leaves the slot's plus icon to be seen.
void OrvaneMapSelectedChara::LoadImage(const Ref<Image>& image, int charaId) {
    image->SetActive(charaId >= 1);
    if (charaId >= 1)
        Pictures::ShowCharaIcon(image, charaId);
    else
        Pictures::Clear(image);
}

// The id has to be stored before the buttons are updated, since they are worked out from the
// fields. With 5 here and the second slot still at -1, the first button is freed and the second
// stays locked.
void OrvaneMapSelectedChara::LoadChara1Image(int charaId) {
    _charaId1 = charaId;
    LoadImage(_chara1Image, charaId);
    SetCharaButtonInteractable();
}

void OrvaneMapSelectedChara::LoadChara2Image(int charaId) {
    _charaId2 = charaId;
    LoadImage(_chara2Image, charaId);
    SetCharaButtonInteractable();
}

void OrvaneMapSelectedChara::SetCharaButtonInteractable() {
    _chara1Button->SetInteractable(_charaId1 != None);
    _chara2Button->SetInteractable(_charaId2 != None);
}

void OrvaneMapSelectedChara::UpdateTwoOrvane(int orvane) { _twoOrvaneText->SetText(std::to_string(orvane)); }
void OrvaneMapSelectedChara::UpdateTwoOrvaneEmpty() { _twoOrvaneText->SetText("－"); }

void OrvaneMapSelectedChara::OnClickChara1ChangeButton() {
    PlaySE(DefineSE::CONFIRM);
    _orvaneMapScene->OnChangeCharaChara1();
}

void OrvaneMapSelectedChara::OnClickChara2ChangeButton() {
    PlaySE(DefineSE::CONFIRM);
    _orvaneMapScene->OnChangeCharaChara2();
}

void OrvaneMapSelectedCostume::Initialize(Ref<Scene::OrvaneMapScene> scene) {
    _orvaneMapScene = std::move(scene);
    UpdateCostumeOrvaneEmpty();
    _charaImage->SetActive(false);
    _costumeImage->SetActive(false);
    _costumeText->SetActive(false);
}

// The costume is left as it was, so a caller that changes the member must also set the costume
// that goes with it.
void OrvaneMapSelectedCostume::SetCharaId(int charaId) {
    _charaId = charaId;
    _charaImage->SetActive(charaId >= 1);
    if (charaId >= 1)
        Pictures::ShowCharaIcon(_charaImage, charaId);
    else
        Pictures::Clear(_charaImage);
    SetChangeButtonInteractable();
}

// Either the mark and the name show, or the prompt to choose. An id of 10000 gives the first, -1
// the second.
void OrvaneMapSelectedCostume::SetCostumeId(int costumeId) {
    _costumeId = costumeId;
    _costumeImage->SetActive(costumeId >= 1);
    _costumeText->SetActive(costumeId >= 1);
    _costumeEmptyText->SetActive(costumeId < 1);
    // The row is read directly, so an id of 1 or more must be in the costume table.
    if (costumeId >= 1) _costumeText->SetText(Domain::Tables().MasterCostume()->Find(costumeId)->name);
    SetChangeButtonInteractable();
}

void OrvaneMapSelectedCostume::SetChangeButtonInteractable() {
    // Without this return, setting the member or the costume during the lesson would free the
    // buttons again.
    if (_isTutorial) return;
    _charaChangeButton->SetInteractable(_charaId != None);
    // A costume can be changed only within a chosen member, so both ids are needed.
    _costumeChangeButton->SetInteractable(_charaId != None && _costumeId != None);
}

// Turning the lesson off just lifts the hold: the buttons stay locked until the next call that
// works them out from the ids.
void OrvaneMapSelectedCostume::SetChangeButtonInteractableTutorial(bool isTutorial) {
    _isTutorial = isTutorial;
    if (!isTutorial) return;
    _charaChangeButton->SetInteractable(false);
    _costumeChangeButton->SetInteractable(false);
}

void OrvaneMapSelectedCostume::UpdateCostumeOrvane(int orvane) { _costumeOrvaneText->SetText(std::to_string(orvane)); }
void OrvaneMapSelectedCostume::UpdateCostumeOrvaneEmpty() { _costumeOrvaneText->SetText("－"); }

void OrvaneMapSelectedCostume::OnClickCharaChangeButton() {
    PlaySE(DefineSE::CONFIRM);
    _orvaneMapScene->OnChangeCostumeChara();
}

void OrvaneMapSelectedCostume::OnClickCostumeChangeButton() {
    PlaySE(DefineSE::CONFIRM);
    _orvaneMapScene->OnChangeCostumeCostume();
}

void OrvaneMapTopView::SetInteractableOrvaneMapCharaButton(bool isInteractable) {
    _orvaneMapCharaButton->SetInteractable(isInteractable);
}

void OrvaneMapTopView::SetInteractableOrvaneMapCostumeButton(bool isInteractable) {
    _orvaneMapCostumeButton->SetInteractable(isInteractable);
}

void UserMapPoint::OnStart() { StartRoutine(ShowOnceSignedIn()); }

Routine UserMapPoint::ShowOnceSignedIn() {
    // The view may start before the user is there, and the balance is read through the user.
    co_await Until([] { return static_cast<bool>(Store().User()); });
    UpdateUserMp(Store().User()->MP());
}

void UserMapPoint::UpdateUserMp(int mp) { _userMapPointText->SetText(Halvery::StringUtility::getValueCommaStr(mp)); }

}  // namespace Orvane::View::BondMap
