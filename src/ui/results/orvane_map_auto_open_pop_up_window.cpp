/*
 * Makes and runs the list of opened bond-map squares. The window's Create methods add a row for
 * each square, and the row's InitBy methods look the square up in the master tables, set texts and
 * icons and tie the button to the right kind of map. A press runs the window's callback and then,
 * except for a costume row in the tutorial's lesson, loads the map scene with the row's ids as
 * scene arguments. Rows copy the callback when they are made, so it has to be set first. The
 * tutorial's state also decides which buttons can be used.
 */
#include "ui/results/orvane_map_auto_open_pop_up_window.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/map_tables.h"

namespace Orvane::View {
namespace {

using Domain::Store;
using Domain::Tables;
using Master::OrvaneMapSpaceKind;

constexpr Color PairTint = Color::Hex(0x5b99cc), CostumeTint = Color::Hex(0xb887e8);
// The states in which the bond-map screen can open.
constexpr int PairMapState = 1, CostumeMapState = 2;

std::string NameOf(int charaId) { return Tables().MasterChara()->Find(charaId)->Name; }

// The tutorial step that has the player press a row's button.
bool IsTutorialLesson() { return Store().UserTutorial()->IsSoccerGameResultTutorial(); }

// The arguments are stored before the load, so that they are there when the map scene starts. The
// state and the keys have to match: two members for a pair's map, a member and a costume for a
// costume's.
void OpenMap(int state, std::initializer_list<std::pair<const char*, int>> arguments) {
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::OrvaneMap_SceneState, state);
    for (const auto& [key, value] : arguments) scenes->AddSceneArg(key, value);
    scenes->LoadScene(SceneName::OrvaneMap);
}

}  // namespace

void OrvaneMapAutoOpenContent::InitByOrvaneMapChara(int charaId, int targetId, int depthIndex, int heightIndex,
                                                    Callback<> callback) {
    Init(charaId, targetId, std::move(callback), {this, &OrvaneMapAutoOpenContent::OnClickOrvaneMapCharaButton});
    const auto square = Tables().MasterOrvaneMapChara()->Find(charaId, targetId, depthIndex, heightIndex);
    Show(PairTint, GetCharaTitleText(charaId, targetId),
         square ? GetCharaBodyText(square->space_kind, charaId, targetId) : "");
    Core::Pictures::ShowCharaIcon(_targetIcon, targetId);
}

void OrvaneMapAutoOpenContent::InitByOrvaneMapCostume(int charaId, int targetId, int depthIndex, int heightIndex,
                                                      Callback<> callback) {
    Init(charaId, targetId, std::move(callback), {this, &OrvaneMapAutoOpenContent::OnClickOrvaneMapCostumeButton});
    const auto costume = Tables().MasterCostume()->Find(targetId);
    // Has to follow Init, which sets the button's visibility itself and could show it again. The
    // button goes when the costume's member is not in the player's list.
    if (!Store().CharaList()->IsChara(costume->charaId)) DeactiveOrvaneMapButton();
    const auto square = Tables().MasterOrvaneMapCostume()->Find(charaId, targetId, depthIndex, heightIndex);
    Show(CostumeTint, GetCostumeTitleText(targetId), square ? GetCostumeBodyText(square->space_kind, charaId) : "");
    // The picture is found by the costume's member, month and number, not by the costume's id.
    Core::Pictures::ShowCharaCostume(_targetIcon, costume->charaId, costume->month, costume->no, ImageSize::Format::S);
}

void OrvaneMapAutoOpenContent::Init(int charaId, int targetId, Callback<> callback, Callback<> onClick) {
    _charaId = charaId;
    _targetId = targetId;
    _onClickOrvaneMapButtonCallback = std::move(callback);
    // Shown once the tutorial is over or while its lesson asks for the press; during the other
    // steps the row can only be read.
    _buttonOrvaneMap->SetActive(Store().UserTutorial()->IsTutorialEnd() || IsTutorialLesson());
    _buttonOrvaneMap->OnClick().Set(std::move(onClick));
    Core::Pictures::ShowCharaIcon(_charaIcon, charaId);
}

void OrvaneMapAutoOpenContent::Show(Color tint, std::string title, std::string body) {
    _windowImage->SetColor(tint);
    _textTitle->SetText(std::move(title));
    // An empty body is switched off as a node and not just left blank, which leaves the title
    // alone in the column.
    _textBody->SetActive(!body.empty());
    _textBody->SetText(std::move(body));
}

std::string OrvaneMapAutoOpenContent::GetCharaTitleText(int charaId, int targetCharaId) {
    const auto profiles = Tables().MasterCharaProfile();
    return fmt::format("{0}と{1}のオルヴァネマップ", profiles->GetCharaName(charaId),
                       profiles->GetCharaName(targetCharaId));
}

// Only voice and scenario squares have a text. Any other kind gives an empty string, and Show then
// hides the body.
std::string OrvaneMapAutoOpenContent::GetCharaBodyText(OrvaneMapSpaceKind spaceKind, int charaId, int targetCharaId) {
    if (spaceKind == OrvaneMapSpaceKind::Voice)
        return fmt::format("{0}と{1}の専用パス演出ボイスを開放", NameOf(charaId), NameOf(targetCharaId));
    if (spaceKind == OrvaneMapSpaceKind::Scenario)
        return fmt::format("{0}と{1}のオルヴァネシナリオを開放", NameOf(charaId), NameOf(targetCharaId));
    return "";
}

std::string OrvaneMapAutoOpenContent::GetCostumeTitleText(int costumeId) {
    return Tables().MasterCostume()->Find(costumeId)->name + "のオルヴァネマップ";
}

// Takes one member only, because the other party in a costume's scenario is the fixed name given
// below.
std::string OrvaneMapAutoOpenContent::GetCostumeBodyText(OrvaneMapSpaceKind spaceKind, int charaId) {
    if (spaceKind == OrvaneMapSpaceKind::Voice)
        return fmt::format("{0}のトップページ用スペシャルボイスを開放", NameOf(charaId));
    if (spaceKind == OrvaneMapSpaceKind::Scenario)
        return fmt::format("{0}と{1}とのオルヴァネシナリオを開放", NameOf(charaId), "監督");
    return "";
}

void OrvaneMapAutoOpenContent::DeactiveOrvaneMapButton() { _buttonOrvaneMap->SetActive(false); }

// Unlike DeactiveOrvaneMapButton, this leaves the button in sight and only stops it from taking
// presses.
void OrvaneMapAutoOpenContent::DisplayEncount() {
    _encountObject->SetActive(true);
    _buttonOrvaneMap->SetInteractable(false);
}

void OrvaneMapAutoOpenContent::OnClickOrvaneMapCharaButton() {
    PlaySE(DefineSE::CONFIRM);
    _onClickOrvaneMapButtonCallback();
    OpenMap(PairMapState,
            {{SceneArg::OrvaneMap_CharaCharaId1, _charaId}, {SceneArg::OrvaneMap_CharaCharaId2, _targetId}});
}

void OrvaneMapAutoOpenContent::OnClickOrvaneMapCostumeButton() {
    PlaySE(DefineSE::CONFIRM);
    _onClickOrvaneMapButtonCallback();
    // In the lesson the press ends with the callback, and the map scene is not loaded from here.
    if (IsTutorialLesson()) return;
    OpenMap(CostumeMapState,
            {{SceneArg::OrvaneMap_CostumeCharaId, _charaId}, {SceneArg::OrvaneMap_CostumeCostumeId, _targetId}});
}

void OrvaneMapAutoOpenPopUpWindow::Init() {
    Initialize();
    SetButtonOne(true);
    SetCloseOnClickCallback({this, &OrvaneMapAutoOpenPopUpWindow::OnClickCloseButton});
    // During the lesson the window cannot be closed by its button, which leaves the rows' buttons
    // as the way on.
    SetCloseButtonInteractable(!IsTutorialLesson());
}

// Lets go of the row references along with the rows, so that the calls that go through the list do
// not reach destroyed ones.
void OrvaneMapAutoOpenPopUpWindow::CleanUp() {
    _contentList.clear();
    DestroyRows();
}

// The rows have to be there already, since the window is fitted to them before it opens.
void OrvaneMapAutoOpenPopUpWindow::Show() {
    FitWindowToRows();
    UpdatePopUp(true);
    _isShow = true;
}

// Destroys the rows too, so the window has to be filled again before the next Show.
void OrvaneMapAutoOpenPopUpWindow::Hide() {
    _isShow = false;
    CleanUp();
    UpdatePopUp(false);
}

OrvaneMapAutoOpenContent& OrvaneMapAutoOpenPopUpWindow::AddRow() {
    return *_contentList.emplace_back(_contents->Create<OrvaneMapAutoOpenContent>("Row"));
}

// Adds to the rows that are there and clears nothing, so pairs and costumes can share one list in
// the order of the calls.
void OrvaneMapAutoOpenPopUpWindow::CreateOrvaneMapChara(const std::vector<WebAPI::OrvaneMapCharaResponse>& responses) {
    for (const auto& square : responses)
        AddRow().InitByOrvaneMapChara(square.charaId, square.targetCharaId, square.depthIndex, square.heightIndex,
                                      _onClickOrvaneMapButtonCallback);
}

void OrvaneMapAutoOpenPopUpWindow::CreateOrvaneMapCostume(
    const std::vector<WebAPI::OrvaneMapCostumeResponse>& responses) {
    for (const auto& square : responses)
        AddRow().InitByOrvaneMapCostume(square.charaId, square.costumeId, square.depthIndex, square.heightIndex,
                                        _onClickOrvaneMapButtonCallback);
}

// Reaches only the rows made so far; a row added later gets its button's state from its own Init.
void OrvaneMapAutoOpenPopUpWindow::DeactiveAllOrvaneMapButton() {
    for (const auto& row : _contentList) row->DeactiveOrvaneMapButton();
}

void OrvaneMapAutoOpenPopUpWindow::DisplayEncount() {
    for (const auto& row : _contentList) row->DisplayEncount();
}

// The caller keeps the window between replies and still has to call Show. Two pair squares and one
// costume square give three rows, the pairs first.
bool OrvaneMapAutoOpenPopUpWindow::FillOpened(Ref<OrvaneMapAutoOpenPopUpWindow>& window, Node& parent,
                                              const std::vector<WebAPI::OrvaneMapCharaResponse>& charaResponses,
                                              const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumeResponses) {
    if (charaResponses.empty() && costumeResponses.empty()) return false;
    if (!window) {
        window = parent.Create<OrvaneMapAutoOpenPopUpWindow>("OrvaneMapAutoOpen");
        window->Init();
    } else {
        // A window that is used again still has the rows of the last reply unless Hide has cleared
        // them, and the new ones would be added after those.
        window->CleanUp();
    }
    window->CreateOrvaneMapChara(charaResponses);
    window->CreateOrvaneMapCostume(costumeResponses);
    return true;
}

}  // namespace Orvane::View
