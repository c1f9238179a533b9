/*
 * Runs the bond map screen as a state machine with two levels: the top menu, the map of a pair or
 * the map of a costume, and within each map the steps of choosing and then showing it. Lists and
 * buttons report to the scene, which stores the choice and changes state; the state change
 * switches views, fills lists and builds the map. Opening a square goes through the server, whose
 * reply updates the store before the views are refreshed from it. Scene arguments bring the user
 * back to the same map after a scenario.
 */
#include "features/bondmap/orvane_map/orvane_map_scene.h"

#include "api/bond_map.h"
#include "assets/pictures.h"
#include "base/log.h"
#include "config/define_audio.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/costume_id.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/reward/item.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input.h"
#include "features/bondmap/map/map_music.h"
#include "features/bondmap/map/orvane_map_bg_chara_view.h"
#include "features/bondmap/orvane_map/orvane_map_chara_view.h"
#include "features/bondmap/orvane_map/orvane_map_costume_view.h"
#include "features/bondmap/orvane_map/orvane_map_list_views.h"
#include "features/bondmap/orvane_map/orvane_map_selected_views.h"
#include "foundation/audio/audio_manager.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Scene {
namespace {

using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::Store;
using View::BondMap::OrvaneMapBaseView;

constexpr float RevealTime = 0.5f;
// None marks a slot without a choice. It differs from the 0 that stands for a missing scene
// argument, so the two must not be mixed up.
constexpr int DialogFontSize = 20, None = -1;
constexpr const char* MapFooter =
    "開放するマスを選択してください。条件を満たした状態でMPを消費するとマスを開放できます。オルヴァネ値は練習、MPは試合"
    "で獲得できます。";

OrvaneSceneManager& Scenes() { return *OrvaneSceneManager::Instance(); }

// Reads an argument and removes it, so that it steers one entry to the scene and does not linger
// for the next.
template <class T>
T TakeArg(const char* key, T fallback) {
    return Scenes().GetSceneArgAndDelete(key, fallback);
}

// Writes the reply into the store. It is handed to Send, so the store is current when the waiting
// routine goes on. The reply must carry the pair's map, which is dereferenced here.
void ApplyOpened(const WebAPI::OrvaneMapOpenCharaAPIResponse& reply) {
    Store().User()->SetMP(reply.mp);
    Store().OrvaneMapCharaList()->Apply(*reply.orvaneMapChara);
    Store().ScenarioList()->UpdateScenarios(reply.scenarios);
    Store().VoiceList()->UpdateVoiceIds(reply.voiceIds);
    Store().OrvaneMapCharaStatusList()->UpdateOrvaneMapCharaStatuses(reply.orvaneMapCharaStatuses);
}

void ApplyOpenedCostume(const WebAPI::OrvaneMapOpenCostumeAPIResponse& reply) {
    Store().User()->SetMP(reply.mp);
    Store().OrvaneMapCostumeList()->Apply(*reply.orvaneMapCostume);
    Store().ScenarioList()->UpdateScenarios(reply.scenarios);
    Store().VoiceList()->UpdateVoiceIds(reply.voiceIds);
    // A reply without tutorial data, or with progress 0, leaves the stored progress as it is.
    if (reply.tutorial && reply.tutorial->progress != 0) Store().UpdateUserTutorial(reply.tutorial);
    Store().OrvaneMapCharaStatusList()->UpdateOrvaneMapCharaStatus(reply.orvaneMapCharaStatus);
    // The costume reply also updates a key item, which the pair reply has no counterpart for.
    Store().KeyItemList()->UpdateItem(reply.keyItem);
}

// False when there is no tutorial data, whatever progress is asked for.
bool IsTutorialProgress(int progress) {
    const auto tutorial = Store().UserTutorial();
    return tutorial && tutorial->Progress() == progress;
}

}  // namespace

// Sets the screen up behind the loading cover. The views are initialised before the first state
// change, because that change may build a map at once, and the cover is lifted after the music has
// started.
Routine OrvaneMapScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    // Loading runs alongside the rest of the setup; playback is awaited further down.
    StartRoutine(View::BondMap::LoadMapMusic());
    // Build leaves most of these views on. The state changes switch on what they need, so they
    // must start from everything off.
    SetActiveOrvaneMapViews(false);
    _popUpWindow->Initialize();
    _orvaneMapCharaView->Initialize(this);
    _orvaneMapCostumeView->Initialize(this);

    // The map's backdrop has one light only, whatever the hour.
    co_await Core::Pictures::ShowBackground(
        _bgImage, Core::BgAssetManager::GetBgId(Core::BgBaseId::OrvaneMap, Core::BgTimeZoneId::Noon));
    // Created before the state change below, which may already build squares.
    View::BondMap::OrvaneMapSpriteManager::CreateInstance();
    _userMapPoint->UpdateUserMp(Store().User()->MP());

    const auto tutorial = Store().UserTutorial();
    // The lesson opens a fixed member and costume by posing as a scene argument. A waiting state
    // means the user is coming back, for instance from a scenario, and that one is kept.
    if (tutorial && tutorial->IsOrvaneMapSceneTutorial() && !Scenes().IsSceneArg(SceneArg::OrvaneMap_SceneState)) {
        Scenes().AddSceneArg(SceneArg::OrvaneMap_SceneState, static_cast<int>(OrvaneMapCostume));
        Scenes().AddSceneArg(SceneArg::OrvaneMap_CostumeCharaId, CharaId_Hiroto);
        Scenes().AddSceneArg(SceneArg::OrvaneMap_CostumeCostumeId, CostumeId_HirotoUniform);
    }
    // No argument, or a value that names neither map, leads to the top menu.
    const int state = TakeArg(SceneArg::OrvaneMap_SceneState, 0);
    ChangeOrvaneMapSceneState(state == OrvaneMapChara     ? OrvaneMapChara
                              : state == OrvaneMapCostume ? OrvaneMapCostume
                                                          : OrvaneMapTop);

    co_await View::BondMap::PlayMapMusic();
    Loading::Instance()->Hide(RevealTime);
    // Pinching the map needs two fingers; OnSceneEnd turns this off again for the other scenes.
    Input::SetMultiTouchEnabled(true);
    // Lets OnUpdate begin. Until then the frames that pass while Start is waiting are ignored.
    _initialized = true;
}

void OrvaneMapScene::OnUpdate() {
    if (!_initialized) return;
    UpdateTutorial();
    if (IsOrvaneMapCharaDisp()) _orvaneMapCharaView->UpdatePinch();
    if (IsOrvaneMapCostumeDisp()) _orvaneMapCostumeView->UpdatePinch();
}

void OrvaneMapScene::OnSceneEnd() {
    OnBaseSceneEnd();
    Halvery::AudioManager::Instance()->StopAllBGM();
    Input::SetMultiTouchEnabled(false);
}

// Both levels must agree, because the inner state keeps its last value when the scene goes back to
// the top menu.
bool OrvaneMapScene::IsOrvaneMapCharaDisp() const {
    return _currentOrvaneMapSceneState == OrvaneMapChara && _currentOrvaneMapCharaState == SelectCharaOrvaneMap;
}

bool OrvaneMapScene::IsOrvaneMapCostumeDisp() const {
    return _currentOrvaneMapSceneState == OrvaneMapCostume && _currentOrvaneMapCostumeState == SelectCostumeOrvaneMap;
}

void OrvaneMapScene::SetFooterText(std::string text) { _frame->Footer()->SetInfoText(std::move(text)); }

// Covers the views of both maps but not the top menu, which the scene state switches itself.
void OrvaneMapScene::SetActiveOrvaneMapViews(bool isActive) {
    for (const Ref<Component>& view : std::initializer_list<Ref<Component>>{
             _charaList, _costumeList, _orvaneMapCharaView, _orvaneMapCostumeView, _orvaneMapSelectedChara,
             _orvaneMapSelectedCostume, _OrvaneMapBgCharaLeft, _OrvaneMapBgCharaRight})
        view->SetActive(isActive);
    _bgGradationCharaImage->SetActive(isActive);
    _bgGradationCostumeImage->SetActive(isActive);
}

void OrvaneMapScene::ChangeOrvaneMapSceneState(OrvaneMapSceneState state) {
    _currentOrvaneMapSceneState = state;
    switch (state) {
        case OrvaneMapTop:
            // Does not hide the map views; Start and the back button do so before they come here.
            _orvaneMapTopView->SetActive(true);
            SetFooterText("「友情のオルヴァネマップ」か「衣装のオルヴァネマップ」を選択してください。");
            return;
        case OrvaneMapChara: return EnterCharaMap();
        case OrvaneMapCostume: return EnterCostumeMap();
    }
}

// Enters the pair map, either at the first choice or, when both members came as arguments,
// straight at their map.
void OrvaneMapScene::EnterCharaMap() {
    _orvaneMapTopView->SetActive(false);
    _selectCharaId1 = _selectCharaId2 = None;
    _orvaneMapSelectedChara->Initialize(this);
    _orvaneMapSelectedChara->SetActive(true);
    _bgGradationCharaImage->SetActive(true);
    // Both arguments are taken before either is tested, so a lone one is used up too. With 12 and
    // 0 the user starts at the first choice.
    const int first = TakeArg(SceneArg::OrvaneMap_CharaCharaId1, 0);
    const int second = TakeArg(SceneArg::OrvaneMap_CharaCharaId2, 0);
    if (first == 0 || second == 0) return ChangeOrvaneMapCharaState(SelectChara1);
    _selectCharaId1 = first;
    _selectCharaId2 = second;
    // The map state does not load these two portraits, so a direct entry has to do it.
    _orvaneMapSelectedChara->LoadChara1Image(first);
    _orvaneMapSelectedChara->LoadChara2Image(second);
    ChangeOrvaneMapCharaState(SelectCharaOrvaneMap);
}

// Enters the costume map in the same way: missing or unfitting arguments lead to the choice of a
// member, a valid pair straight to the map.
void OrvaneMapScene::EnterCostumeMap() {
    _orvaneMapTopView->SetActive(false);
    _targetCostumeId = _charaId = None;
    _orvaneMapSelectedCostume->Initialize(this);
    _orvaneMapSelectedCostume->SetActive(true);
    _bgGradationCostumeImage->SetActive(true);
    const int charaId = TakeArg(SceneArg::OrvaneMap_CostumeCharaId, 0);
    const int costumeId = TakeArg(SceneArg::OrvaneMap_CostumeCostumeId, 0);
    if (charaId == 0 || costumeId == 0) return ChangeOrvaneMapCostumeState(SelectChara);
    // A link may name a costume that this user has not got, or not for that member.
    const auto costume = Store().CostumeList()->GetCostume(costumeId);
    if (!costume || Domain::CostumeId(costumeId).CharaId() != charaId) {
        Log::Warning("the bond map was asked for costume {} of member {}, which the user lacks", costumeId, charaId);
        return ChangeOrvaneMapCostumeState(SelectChara);
    }
    // The member is kept in the first slot of the pair map, which the costume states share.
    _selectCharaId1 = charaId;
    _targetCostumeId = costumeId;
    _orvaneMapSelectedCostume->SetCharaId(charaId);
    _orvaneMapSelectedCostume->SetCostumeId(costumeId);
    ChangeOrvaneMapCostumeState(SelectCostumeOrvaneMap);
}

// Moves the pair map to one of its steps. A choosing step empties its own slot and returns from
// the switch; only the map step goes on below it, where the pair is put in order and shown.
void OrvaneMapScene::ChangeOrvaneMapCharaState(OrvaneMapCharaState state) {
    _currentOrvaneMapCharaState = state;
    // Common to both choosing steps: hides the map with its figures, shows the list and notes
    // which slot the next tap fills.
    const auto selectSlot = [&](int slot) {
        _orvaneMapSelectedChara->UpdateTwoOrvaneEmpty();
        _OrvaneMapBgCharaLeft->SetActive(false);
        _OrvaneMapBgCharaRight->SetActive(false);
        _orvaneMapCharaView->SetActive(false);
        _charaList->SetActive(true);
        _selectCharaButton = slot;
    };
    switch (state) {
        case CharaNone: return;
        case SelectChara1:
            _selectCharaId1 = None;
            _orvaneMapSelectedChara->LoadChara1Image(None);
            selectSlot(1);
            SetFooterText("一人目の部員を選択してください。");
            // The other slot's member is left out of the list. On a fresh entry that slot is -1
            // and nobody is missing.
            return CreateCharaList(_selectCharaId2, true);
        case SelectChara2:
            _selectCharaId2 = None;
            _orvaneMapSelectedChara->LoadChara2Image(None);
            selectSlot(2);
            SetFooterText("二人目の部員を選択してください。");
            // Keeps the scroll position, so the user goes on from where the first member was
            // found.
            return CreateCharaList(_selectCharaId1, false);
        case SelectCharaOrvaneMap: break;
    }
    // No slot is waiting for a tap while the map is shown.
    _selectCharaButton = 0;
    _charaList->SetActive(false);
    // A pair needs both members. Without this check min(-1, 7) would ask for the map of member -1.
    if (_selectCharaId1 == None || _selectCharaId2 == None) return;
    // The map's data is addressed with the smaller id first: choices 12 and 5 give 5 and 12. The
    // choices themselves stay as made.
    _charaId = std::min(_selectCharaId1, _selectCharaId2);
    _targetCharaId = std::max(_selectCharaId1, _selectCharaId2);
    _orvaneMapSelectedChara->UpdateTwoOrvane(Store().CharaOrvaneList()->GetOrvane(_charaId, _targetCharaId));
    _orvaneMapCharaView->SetActive(true);
    _orvaneMapCharaView->CreateOrvaneMapCharaNode(_charaId, _targetCharaId);
    // Comes after the squares are built. PlayScenario stores the position under the same key
    // before it leaves.
    _orvaneMapCharaView->RestoreContentPosition(SceneArg::OrvaneMap_PrevContentLocalPosition);
    // The figures follow the order of choice, not the ordered pair, so the first choice stands on
    // the left.
    _OrvaneMapBgCharaLeft->Show(_selectCharaId1, 0, 0);
    _OrvaneMapBgCharaRight->Show(_selectCharaId2, 0, 0);
    SetFooterText(MapFooter);
}

// The same scheme for the costume map: member, then costume, then the map below the switch. Each
// choosing step clears its choice and hides the views of the other steps, so it can be reached
// from either side.
void OrvaneMapScene::ChangeOrvaneMapCostumeState(OrvaneMapCostumeState state) {
    _currentOrvaneMapCostumeState = state;
    switch (state) {
        case CostumeNone: return;
        case SelectChara:
            _selectCharaId1 = None;
            _orvaneMapSelectedCostume->SetCharaId(None);
            _orvaneMapSelectedCostume->SetCostumeId(None);
            _orvaneMapSelectedCostume->UpdateCostumeOrvaneEmpty();
            _OrvaneMapBgCharaLeft->SetActive(false);
            _costumeList->SetActive(false);
            _orvaneMapCostumeView->SetActive(false);
            _selectCharaButton = 1;
            _charaList->SetActive(true);
            // There is no partner here, so -1 leaves nobody out and the cells show no bond
            // details.
            CreateCharaList(None, true);
            return SetFooterText("部員を選択してください。");
        case SelectCostume:
            _targetCostumeId = None;
            _orvaneMapSelectedCostume->SetCostumeId(None);
            _orvaneMapSelectedCostume->UpdateCostumeOrvaneEmpty();
            _OrvaneMapBgCharaLeft->SetActive(false);
            _charaList->SetActive(false);
            _orvaneMapCostumeView->SetActive(false);
            _costumeList->SetActive(true);
            // The member stays chosen in this step and decides which costumes are listed.
            CreateCostumeList(_selectCharaId1, true);
            return SetFooterText("衣装を選択してください。");
        case SelectCostumeOrvaneMap: break;
    }
    _charaList->SetActive(false);
    _costumeList->SetActive(false);
    _charaId = _selectCharaId1;
    // A costume the user lacks shows a bond of 0.
    const auto costume = Store().CostumeList()->GetCostume(_targetCostumeId);
    _orvaneMapSelectedCostume->UpdateCostumeOrvane(costume ? costume->Orvane() : 0);
    _orvaneMapCostumeView->SetActive(true);
    _orvaneMapCostumeView->CreateOrvaneMapCostumeNode(_charaId, _targetCostumeId);
    _orvaneMapCostumeView->RestoreContentPosition(SceneArg::OrvaneMap_PrevContentLocalPosition);
    // The figure wears the costume of the map, so the month and number are taken from its id. The
    // right figure is not used here.
    const Domain::CostumeId outfit(_targetCostumeId);
    _OrvaneMapBgCharaLeft->Show(_selectCharaId1, outfit.Month(), outfit.No());
    SetFooterText(MapFooter);
}

// The list needs the scene before its entries, since the first hand-over sets up its cells. The
// members are read from the store anew on each call.
void OrvaneMapScene::CreateCharaList(int targetCharaId, bool scrollPosInit) {
    _charaList->SetOrvaneMapScene(this);
    std::vector<int> ids;
    for (const auto& chara : Store().CharaList()->GetCharas()) ids.push_back(chara->CharaId());
    _charaList->SetCharas(ids, targetCharaId, scrollPosInit);
}

void OrvaneMapScene::CreateCostumeList(int targetCharaId, bool scrollPosInit) {
    // Drops the previous member's entries first; on the first visit this has no effect.
    _costumeList->Clear();
    _costumeList->SetOrvaneMapScene(this);
    std::vector<int> ids;
    for (const auto& costume : Store().CostumeList()->GetCostumeByCharaId(targetCharaId))
        ids.push_back(costume->CostumeId());
    _costumeList->SetCostumes(ids, targetCharaId, scrollPosInit);
}

void OrvaneMapScene::OnClickOrvaneMapCharaButton() {
    PlaySE(DefineSE::CONFIRM);
    ChangeOrvaneMapSceneState(OrvaneMapChara);
}

void OrvaneMapScene::OnClickOrvaneMapCostumeButton() {
    PlaySE(DefineSE::CONFIRM);
    ChangeOrvaneMapSceneState(OrvaneMapCostume);
}

// A tap on a member. In the costume map it leads to the costumes. In the pair map it fills the
// waiting slot, then asks for the other slot if that is still empty, or else shows the map.
void OrvaneMapScene::OnSelectChara(int charaId) {
    if (_currentOrvaneMapSceneState == OrvaneMapCostume) {
        _selectCharaId1 = charaId;
        _orvaneMapSelectedCostume->SetCharaId(charaId);
        return ChangeOrvaneMapCostumeState(SelectCostume);
    }
    if (_currentOrvaneMapSceneState != OrvaneMapChara) return;
    if (_selectCharaButton == 2) {
        _selectCharaId2 = charaId;
        _orvaneMapSelectedChara->LoadChara2Image(charaId);
        // With the first slot filled, as on the usual way, this is skipped and the map follows at
        // once.
        if (_selectCharaId1 == None) return ChangeOrvaneMapCharaState(SelectChara1);
    } else if (_selectCharaButton == 1) {
        _selectCharaId1 = charaId;
        _orvaneMapSelectedChara->LoadChara1Image(charaId);
        // If the second member is already set, replacing the first returns straight to the map
        // instead of asking again.
        if (_selectCharaId2 == None) return ChangeOrvaneMapCharaState(SelectChara2);
    }
    ChangeOrvaneMapCharaState(SelectCharaOrvaneMap);
}

void OrvaneMapScene::OnSelectCostume(int costumeId) {
    PlaySE(DefineSE::CONFIRM);
    _targetCostumeId = costumeId;
    _orvaneMapSelectedCostume->SetCostumeId(costumeId);
    ChangeOrvaneMapCostumeState(SelectCostumeOrvaneMap);
}

// Goes back one step within a map, from its first step to the top menu, and from there out of the
// scene. Each step back clears the choice made in that step, through the state change.
void OrvaneMapScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    // The map views go off first, because the top state only switches its own menu on.
    const auto toTop = [this] {
        SetActiveOrvaneMapViews(false);
        ChangeOrvaneMapSceneState(OrvaneMapTop);
    };
    switch (_currentOrvaneMapSceneState) {
        case OrvaneMapCostume:
            switch (_currentOrvaneMapCostumeState) {
                case SelectCostumeOrvaneMap: return ChangeOrvaneMapCostumeState(SelectCostume);
                case SelectCostume: return ChangeOrvaneMapCostumeState(SelectChara);
                case SelectChara: return toTop();
                case CostumeNone: return;
            }
            return;
        case OrvaneMapChara:
            switch (_currentOrvaneMapCharaState) {
                // Only the second choice is dropped; the first member stays and can be paired
                // anew.
                case SelectCharaOrvaneMap: return ChangeOrvaneMapCharaState(SelectChara2);
                case SelectChara2: return ChangeOrvaneMapCharaState(SelectChara1);
                case SelectChara1: return toTop();
                case CharaNone: return;
            }
            return;
        case OrvaneMapTop: {
            // Users who came from the items return there, and the rest go to the clubroom.
            const bool fromItem = Scenes().GetPrevSceneName(SceneName::Clubroom) == SceneName::Item;
            return Scenes().LoadScene(fromItem ? SceneName::Item : SceneName::Clubroom);
        }
    }
}

// Takes the request by value, so it lives in the coroutine while the reply is awaited and the
// caller has long returned.
Routine OrvaneMapScene::OpenCharaSquare(WebAPI::OrvaneMapOpenCharaAPIRequest request) {
    const auto reply = co_await WebAPI::Send<WebAPI::OrvaneMapOpenCharaAPI>(request, ApplyOpened);
    // The reply has been applied to the store by now, so the MP and the squares are refreshed from
    // there.
    _userMapPoint->UpdateUserMp(Store().User()->MP());
    _orvaneMapCharaView->RefreshNode();
    _orvaneMapCharaView->CloseDetailView();
    ShowOpenedDialog(reply.scenarios, false);
}

// The costume counterpart of OpenCharaSquare; the true at the end makes the dialog lead to a
// costume scenario.
Routine OrvaneMapScene::OpenCostumeSquare(WebAPI::OrvaneMapOpenCostumeAPIRequest request) {
    const auto reply = co_await WebAPI::Send<WebAPI::OrvaneMapOpenCostumeAPI>(request, ApplyOpenedCostume);
    _userMapPoint->UpdateUserMp(Store().User()->MP());
    _orvaneMapCostumeView->RefreshNode();
    _orvaneMapCostumeView->CloseDetailView();
    ShowOpenedDialog(reply.scenarios, true);
}

// Starts the request and returns at once. The result shows later, when the routine refreshes the
// map and opens the dialog.
void OrvaneMapScene::RequestCharaOpenOrvaneMapAPI(int charaId, int targetCharaId, int depthIndex, int heightIndex) {
    StartRoutine(OpenCharaSquare(
        {.charaId = charaId, .targetCharaId = targetCharaId, .depthIndex = depthIndex, .heightIndex = heightIndex}));
}

void OrvaneMapScene::RequestOrvaneMapOpenCostumeAPI(int charaId, int costumeId, int depthIndex, int heightIndex) {
    StartRoutine(OpenCostumeSquare(
        {.charaId = charaId, .costumeId = costumeId, .depthIndex = depthIndex, .heightIndex = heightIndex}));
}

// Tells that a square was opened and, if it brought scenarios, offers to play one. One pop-up
// serves the whole scene, so each use sets its own buttons, texts and callbacks before showing it.
void OrvaneMapScene::ShowOpenedDialog(const std::vector<std::string>& scenarios, bool isCostume) {
    const auto dialog = _popUpWindow;
    if (scenarios.empty()) {
        dialog->SetButtonOne(true);
        dialog->SetWindowText("オルヴァネマップを開放しました", DialogFontSize);
        dialog->SetCloseButtonText("OK", DialogFontSize);
        dialog->SetCloseOnClickCallback({this, [dialog] { dialog->UpdatePopUp(false); }});
    } else {
        // Only the first scenario is offered; if the reply lists two, the second is in the store
        // but not in this dialog.
        WebAPI::ScenarioResponse first;
        first.SetFromStrResponse(scenarios.front());
        dialog->SetButtonOne(false);
        dialog->SetWindowText("オルヴァネマップを開放しました\n\nシナリオを再生しますか？", DialogFontSize);
        dialog->SetTrueButtonText("はい", DialogFontSize);
        dialog->SetFalseButtonText("いいえ", DialogFontSize);
        // The id is copied into the callback, because the parsed response is gone by the time the
        // button is tapped.
        dialog->SetTrueOnClickCallback({this, [this, dialog, isCostume, scenarioId = first.scenarioId] {
                                            dialog->UpdatePopUp(false);
                                            // An id of 0 names no scenario, so the dialog just
                                            // closes.
                                            if (scenarioId != 0) PlayScenario(scenarioId, isCostume);
                                        }});
        dialog->SetFalseOnClickCallback({this, [dialog] { dialog->UpdatePopUp(false); }});
        // The lesson's scenario must be played.
        dialog->SetFalseButtonActive(!(isCostume && IsTutorialProgress(TutorialProgress::OrvaneMapAfterScenario)));
    }
    dialog->UpdatePopUp(true);
    PlaySE(DefineSE::MAP_RELEASE);
}

void OrvaneMapScene::PlayScenarioChara(int scenarioId) { PlayScenario(scenarioId, false); }
void OrvaneMapScene::PlayScenarioCostume(int scenarioId) { PlayScenario(scenarioId, true); }

// Leaves for the scenario and prepares the way back: the story scene is told to return here, and
// the arguments left behind are those that Start and the Enter methods take up.
void OrvaneMapScene::PlayScenario(int scenarioId, bool isCostume) {
    const auto adv = Store().Adv();
    adv->Reset();
    adv->SetAdvId(scenarioId);
    adv->SetNextSceneName(SceneName::OrvaneMap);
    Scenes().AddSceneArg(SceneArg::OrvaneMap_SceneState, static_cast<int>(_currentOrvaneMapSceneState));
    if (isCostume) {
        Scenes().AddSceneArg(SceneArg::OrvaneMap_CostumeCharaId, _charaId);
        Scenes().AddSceneArg(SceneArg::OrvaneMap_CostumeCostumeId, _targetCostumeId);
        _orvaneMapCostumeView->StoreContentPosition(SceneArg::OrvaneMap_PrevContentLocalPosition);
    } else {
        // Stored in the order of choice, not as the ordered pair, so that both figures return to
        // their sides.
        Scenes().AddSceneArg(SceneArg::OrvaneMap_CharaCharaId1, _selectCharaId1);
        Scenes().AddSceneArg(SceneArg::OrvaneMap_CharaCharaId2, _selectCharaId2);
        _orvaneMapCharaView->StoreContentPosition(SceneArg::OrvaneMap_PrevContentLocalPosition);
    }
    // Comes last, since the arguments and the content position must be in place before the scene
    // changes.
    Scenes().LoadScene(SceneName::Adv);
}

// Offers to go and earn MP when a square costs more than the user has.
void OrvaneMapScene::ShowNotEnoughMPPopUp() {
    const auto dialog = _popUpWindow;
    dialog->SetButtonOne(false);
    dialog->SetWindowText("<color=#FF7559FF>MPが不足しています。</color>\n\nメインストーリー(試合)へ移動しますか？",
                          DialogFontSize);
    dialog->SetTrueButtonText("移動する", DialogFontSize);
    dialog->SetFalseButtonText("閉じる", DialogFontSize);
    // The lesson's dialog may have switched this button off in the shared pop-up.
    dialog->SetFalseButtonActive(true);
    dialog->SetTrueOnClickCallback({this, [] {
                                        const auto story = Store().StoryUser();
                                        // Makes the newest story the displayed one before the
                                        // clubroom is loaded.
                                        story->SetDisplayStoryId(story->GetNewestStoryId());
                                        Scenes().LoadScene(SceneName::Clubroom);
                                    }});
    dialog->SetFalseOnClickCallback({this, [dialog] { dialog->UpdatePopUp(false); }});
    dialog->UpdatePopUp(true);
}

}  // namespace Orvane::Scene
