/*
 * Brings the practice ground up through a chain of routines and then runs it frame by frame. Start
 * chooses the members before LoadAssets, since their number sizes the controller; LoadAssets lets
 * the figures load beside the backgrounds and icons, and WaitAllData lifts the loading overlay
 * once the counters those loads raise are high enough. Each frame OnUpdate settles the item wall
 * and lets the figures act, then OnLateUpdate animates them and sends the finger to the gift view
 * or the figures. The controller is null until the rig arrives and again after OnDestroy, so the
 * frame hooks and late loads test it first.
 */
#include "features/practice/practice_scene.h"

#include "assets/bundles/bundle_category.h"
#include "assets/bundles/loaded_asset_bundle.h"
#include "assets/loaders/bg_asset_manager.h"
#include "assets/loaders/game_asset_manager.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "core/audio/audio_asset_manager.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/practice/little_present.h"
#include "domain/practice/practice_execute.h"
#include "domain/user/account.h"
#include "engine/physics/colliders.h"
#include "engine/widgets/camera.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/little_present/practice_little_present_view.h"
#include "features/practice/practice_chara_list_preference.h"
#include "features/practice/practice_view.h"
#include "foundation/preference_store.h"
#include "foundation/touch/touch_manager.h"
#include "master/tables/challenge_tables.h"
#include "ui/encounters/encounter_list_pop_up_window_view.h"
#include "ui/frame/info_bands.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"

namespace Orvane::Scene {
namespace {

using AssetBundles::SdAssetBundleManager;
using Domain::Store;
using Halvery::TouchInfo;
using View::Practice::IsPreferencePracticeCharaList;
using View::Practice::PracticeView;
using View::SdChara::SdCharaController;
using View::SdChara::SdCharaView;

constexpr int PracticeBgm = 2, PracticeRunBgm = 13;
// While the lesson runs only these two members come out.
constexpr int LessonCharaIds[] = {1, 4};
// Seconds LoadSdTextures rests after each figure, so fourteen members take at least 1.4 seconds to
// appear.
constexpr float NextFigureWait = 0.1f;

// Empty when the bundle lacks the asset; a failed load offers a retry or the title.
template <class T>
RoutineOf<Shared<T>> LoadSdAsset(std::string bundleName, std::string assetName) {
    // The loader answers through a callback, so the result travels back in a slot on the heap. The
    // lambda holds only a reference into that slot, which is why the slot itself is handed over
    // beside it as the callback's owner.
    const auto asset = MakeShared<Shared<T>>();
    co_await SdAssetBundleManager->LoadWithRetry<T>(bundleName + ".bundle", assetName,
                                                    {asset, [&kept = *asset](Shared<T> loaded) { kept = loaded; }});
    co_return *asset;
}

// Ids are padded to the width the asset names use: 4 gives "00004" and so the bundle
// "sd-00004.bundle". Five is a minimum width; a six-digit id keeps all its digits.
std::string FiveDigits(int charaId) { return fmt::format("{:05}", charaId); }

}  // namespace

// True for the whole tutorial, not only for the lessons held on this screen; InitializetTutorial
// therefore checks the progress as well before it starts one.
bool PracticeScene::IsTutorial() const { return !Store().UserTutorial()->IsTutorialEnd(); }

Routine PracticeScene::Start() {
    Core::Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    _loadCharaTextureCnt = 0;
    const auto audio = Core::AudioAssetManager::Instance();
    Halvery::AudioManager::Instance()->StopAllBGM();
    StartRoutine(audio->LoadBGM(PracticeBgm, true));
    StartRoutine(audio->LoadBGM(PracticeRunBgm, false));

    // Must come before LoadAssets, which sizes the controller by _viewListNum and loads one
    // texture for each id in _charaIdArray.
    ChooseMembers();
    _orvaneMapAutoOpenPopUpWindow->Init();
    _practiceView->Init();
    co_await NextFrame();
    StartRoutine(LoadAssets());
}

// The owned members in list order, those the coach keeps on the ground, at most fourteen.
void PracticeScene::ChooseMembers() {
    _viewListNum = static_cast<int>(_sdCharaViewList.size());
    const auto& charas = Store().CharaList()->GetCharas();
    // Thirty owned members give a limit of 14, six give 6. Members skipped below do not count
    // towards it, so the loop may run through the whole list without reaching it.
    const size_t limit = std::min<size_t>(charas.size(), SD_MAX_DISPLAY_NUM);
    const bool isTutorial = IsTutorial();
    for (const Shared<Domain::Chara>& chara : charas) {
        const int charaId = chara->CharaId();
        if (isTutorial && std::ranges::find(LessonCharaIds, charaId) == std::end(LessonCharaIds)) continue;
        if (!IsPreferencePracticeCharaList(charaId)) continue;
        // Entry i of _charaIdArray is shown by entry i of _sdCharaViewList, so a member beyond the
        // views already there gets a clone of the base figure under the same parent. With 3 views
        // and 5 members, the fourth and fifth each add one, and both lists end at 5.
        if (static_cast<int>(_charaIdArray.size()) >= _viewListNum) {
            Node& clone = Clone(_sdCharaViewBase->GetNode(), *_sdCharaViewBase->GetNode().Parent());
            _sdCharaViewList.emplace_back(&clone.Get<SdCharaView>());
        }
        _charaIdArray.push_back(charaId);
        View::Practice::UpdatePreferencePracticeCharaList(charaId, true);
        if (_charaIdArray.size() >= limit) break;
    }
    if (!PreferenceStore::HasKey(PreferenceKey::PRACTICE_CHARA_LIST))
        View::Practice::CreatePreferencePracticeCharaList(_charaIdArray);
    // From here on this is the number of chosen members, no longer the number of views that stood
    // ready.
    _viewListNum = static_cast<int>(_charaIdArray.size());
}

Routine PracticeScene::LoadAssets() {
    const auto figure = co_await LoadSdAsset<AssetBundles::TemplateAsset>(
        fmt::format("sd-animation-{}", SD_CHARA_ASSETBUNDLE_NAME), SD_CHARA_ASSETBUNDLE_NAME);
    // Without the rig nothing else loads, and the loading overlay stays.
    if (!figure) co_return;
    _sdFigure = figure->build;
    // Made before LoadSdTextures starts, because that routine enters each figure into it.
    _controller = std::make_unique<SdCharaController>(_viewListNum);
    _practiceView->ItemNumSelectPopup()->SetPreviewFigure(figure->build);
    // Not awaited: the figures load while the backgrounds and icons below go on.
    StartRoutine(LoadSdTextures(figure->build));

    using Core::BgAssetManager;
    using Core::BgBaseId;
    using Core::BgTimeZoneId;
    const auto bg = _practiceView->BgView();
    ++_bgLoadNum;
    const auto clubroomShown = Core::Pictures::ShowBackground(
        bg->ClubroomBg(), BgAssetManager::GetBgId(BgBaseId::PracticeRoom, BgTimeZoneId::Noon));
    co_await NextFrame();
    ++_bgLoadNum;
    const auto groundShown = Core::Pictures::ShowBackground(
        bg->GroundBg(), BgAssetManager::GetBgId(BgBaseId::PracticeGround, BgTimeZoneId::Noon));
    co_await NextFrame();
    // Waits only for both routines to end, whatever came of them. The two counters are made equal
    // afterwards, so WaitAllData, started further down, finds the backgrounds settled.
    co_await Until([clubroomShown, groundShown] { return !clubroomShown.IsRunning() && !groundShown.IsRunning(); });
    _bgLoadEndNum = _bgLoadNum;
    // Each callback raises the counter without looking at the sprite, and WaitAllData compares it
    // with the number of owned members. Every request therefore has to call back, or the overlay
    // stays up.
    for (const Shared<Domain::Chara>& chara : Store().CharaList()->GetCharas())
        Core::GameAssetManager::CreateInstance()->LoadCharaIconImage(
            chara->CharaId(), {this, [this](Shared<Sprite>) { ++_charaIconLoadEndNum; }});
    StartRoutine(WaitAllData());
}

Routine PracticeScene::LoadSdTextures(Template figure) {
    // One figure at a time, with a rest after each, so that the screen can open on the first while
    // the others are still coming. A member whose texture is missing is passed over: his view gets
    // no entry and the count does not rise, but the index moves on, which keeps ids and views in
    // step.
    for (size_t i = 0; i < _charaIdArray.size(); ++i) {
        const int charaId = _charaIdArray.at(i);
        const auto texture = co_await LoadSdAsset<Sprite>("sd-" + FiveDigits(charaId), FiveDigits(charaId));
        if (texture) {
            _controller->Entry(*_sdCharaViewList.at(i), figure, texture, charaId, *this);
            ++_loadCharaTextureCnt;
        }
        co_await Seconds(NextFigureWait);
    }
    // Set once the last member has had his turn, loaded or not; only then is the button for
    // changing members brought in.
    _isLoadEndAllSdTexture = true;
    _practiceView->SetActiveChangeMemberButton();
}

Routine PracticeScene::WaitAllData() {
    // One entered figure is enough to open the screen; the rest join while it is already in use.
    co_await Until([this] { return _loadCharaTextureCnt > 0 && _bgLoadEndNum >= _bgLoadNum; });
    co_await Until(
        [this] { return _charaIconLoadEndNum >= static_cast<int>(Store().CharaList()->GetCharas().size()); });
    // Until this exists DispatchTouch stops before it reads a finger, so no touch reaches the
    // ground while loading.
    _touchManager = Halvery::TouchManager::CreateInstance();
    co_await Until([] { return Core::AudioAssetManager::Instance()->IsLoaded(); });
    _frame->RefreshGauges();
    Core::Loading::Instance()->Hide(0.5f);
    SetIsLoaded(true);
    _encounterPopupWindow->Init({this, &PracticeScene::UpdateSoccerGameEncounter});
    UpdateSoccerGameEncounter();
    InitializetTutorial();
    co_await ShowEmblemNotice();
    // Reading the argument also removes it, so the band shows once for each time it was set;
    // without it the value is 0 and nothing shows.
    const int reward =
        Core::OrvaneSceneManager::Instance()->GetSceneArgAndDelete(SceneArg::Practice_GeneralComentReward, 0);
    if (reward == 1) StartRoutine(ShowRewardBand());
    // Back from the story of a success that opened bond-map squares: their notice, once.
    if (const auto holder = Domain::GlobalPracticeExecute::Instance())
        if (const auto result = holder->PracticeResultData()) {
            // The lists are passed by value and live in the notice's own routine. They outlast the
            // stored practice, which the notice's bond-map button may destroy while the notice is
            // still open.
            co_await ShowOrvaneMapNotice(result->OrvaneMapCharas(), result->OrvaneMapCostumes(), false);
            Domain::GlobalPracticeExecute::DestroyInstance();
        }
}

// Titles earned by bonds, those of the members first.
Routine PracticeScene::ShowEmblemNotice() {
    _emblemNotice.SetNoticeEmblem(Master::EmblemConditionId::CHARA_ORVANE_NUM);
    _emblemNotice.SetNoticeEmblem(Master::EmblemConditionId::COSTUME_ORVANE_NUM);
    _emblemNotice.Prep();
    co_await NextFrame();
    _emblemNotice.Show();
    co_await While([this] { return _emblemNotice.IsNotice(); });
}

Routine PracticeScene::ShowOrvaneMapNotice(std::vector<WebAPI::OrvaneMapCharaResponse> charaResponses,
                                           std::vector<WebAPI::OrvaneMapCostumeResponse> costumeResponses,
                                           bool isEncount) {
    co_await NextFrame();
    if (charaResponses.empty() && costumeResponses.empty()) co_return;
    View::OrvaneMapAutoOpenPopUpWindow& notice = *_orvaneMapAutoOpenPopUpWindow;
    notice.CleanUp();
    // Leaving for the bond map forgets the practice and the gift that are kept for this screen.
    notice.SetOnClickOrvaneMapButtonCallback({this, [] {
                                                  Domain::GlobalPracticeExecute::DestroyInstance();
                                                  Domain::GlobalPracticeLittlePresent::DestroyInstance();
                                              }});
    notice.CreateOrvaneMapChara(charaResponses);
    notice.CreateOrvaneMapCostume(costumeResponses);
    if (isEncount) notice.DisplayEncount();
    notice.Show();
    co_await While([this] { return _orvaneMapAutoOpenPopUpWindow->IsShow(); });
}

Routine PracticeScene::ShowRewardBand() {
    // The band is made on first use and kept for later; a new one is given a frame before its text
    // is set.
    if (!_generalComentRewardBandInfoBar) {
        _generalComentRewardBandInfoBar =
            _generalComentRewardBandInfoBarParent->Create<View::BandInfoBar>("RewardBand");
        co_await NextFrame();
    }
    _generalComentRewardBandInfoBar->SetInfoText("監督総評の報酬がポストに届きました");
    co_await Seconds(0.75f);
    _generalComentRewardBandInfoBar->ShowBandInfoBar();
}

void PracticeScene::OnUpdate() {
    // Settled before the figures act, so that they act with the wall as it stands for this frame.
    UpdateItemWall();
    if (_controller) _controller->ActionUpdate();
}

// The wall behind the item list stands only while the list is up, and only once nobody is behind it: a member who
// stands there when the list rises walks out as he will, rather than be thrown out of it, and then stays out.
void PracticeScene::UpdateItemWall() {
    if (!_itemWall || !_controller) return;
    auto& wall = _itemWall->Get<BoxCollider2D>();
    if (!_practiceView->LittlePresentView()->IsShowItemList()) {
        if (wall.IsEnabled()) wall.SetEnabled(false);
        return;
    }
    if (wall.IsEnabled()) return;
    const Rect behind = _itemWall->WorldBounds();
    for (const auto& view : _controller->CharaViewList()) {
        // Only figures that can be seen count; a hidden or inactive one does not hold the wall
        // back.
        if (!view || !view->GetNode().IsActiveInHierarchy() || view->IsHide()) continue;
        const auto* circle = view->GetNode().Find<CircleCollider2D>();
        if (!circle) continue;
        const ConvexShape feet = circle->WorldShapes().front();
        // Tests the square around the feet, not the circle: a radius of 0.3 gives a box 0.6 wide
        // and high. A corner that merely touches on the area is enough to wait, which errs towards
        // leaving the member free.
        if (Rect::Around(feet.points.front(), Vec2(2 * feet.radius)).Intersection(behind).IsEmpty()) continue;
        // One member behind it is enough to leave the wall down; the next frame looks again.
        return;
    }
    wall.SetEnabled(true);
}

void PracticeScene::OnLateUpdate() {
    if (!_controller) return;
    _controller->AnimationLateUpdate();
    DispatchTouch();
}

void PracticeScene::DispatchTouch() {
    // Anything lying over the ground lets go of a held figure at once, in every frame it lasts,
    // since the finger's end may never be seen here.
    const bool isCovered = _practiceView->IsCanNotTouch() || _emblemNotice.IsNotice() || _frame->IsCovering();
    if (isCovered) {
        _controller->EndTouchSdChara();
        _practiceAreaObj->SetActive(false);
        return;
    }
    if ((_encounterPopupWindow && _encounterPopupWindow->IsActive()) || !_touchManager) return;
    // A lesson step leaves the ground to the finger only while it waits for a member moved or an item handed over.
    const bool isLessonOpen = _state == State::OneInGroundArea || _state == State::TwoInGroundArea ||
                              _state == State::LittlePresentChara || _state == State::LittlePresentChara2;
    // State::None means no lesson is running. In the lesson's other steps the touch is dropped
    // here, before gift mode or the figures see it.
    if (_state != State::None && !isLessonOpen) return;

    const TouchInfo touch = _touchManager->GetTouchInfo();
    const Vec2 position = Camera::Main().ScreenToWorld(_touchManager->GetTouchPosition());
    // In gift mode the finger belongs to the item list alone, so no figure can be picked up, and
    // while the number pop-up is open the list gets nothing either.
    if (_practiceView->IsLittlePresentMode()) {
        if (_practiceView->ItemNumSelectPopup()->IsDisplay()) return;
        switch (touch) {
            case TouchInfo::Moved: _practiceView->MoveCancelItemSelect(); break;
            case TouchInfo::Ended: _practiceView->CancelItemSelect(); break;
            case TouchInfo::Stationary: _practiceView->CheckItemSelect(position.x, position.y); break;
            default: break;
        }
        return;
    }
    switch (touch) {
        case TouchInfo::Began: {
            const int index = _controller->ReserveTouchSdChara(position);
            // An index of -1 means nobody was under the finger, and the status panel closes.
            // Otherwise the figure is moved to the finger in this same frame. Letting go does not
            // close the panel; that takes a touch on empty ground.
            if (index == -1) {
                HideCharaStatus();
                break;
            }
            ShowCharaStatus(index);
            _controller->MoveTouchSdChara(position);
            _practiceAreaObj->SetActive(true);
            break;
        }
        case TouchInfo::Moved:
        case TouchInfo::Stationary: _controller->MoveTouchSdChara(position); break;
        case TouchInfo::Ended:
            _controller->EndTouchSdChara();
            _practiceAreaObj->SetActive(false);
            break;
        default: break;
    }
}

// The value in _pendingAdds says whether a member still loading is wanted. Adding 7 stores true
// and starts the load, removing him before he has a figure (index -1) stores false, and adding him
// again stores true; one load serves all three.
void PracticeScene::ChangeMember(int charaId, int index, bool isActive) {
    if (!isActive) {
        if (index != -1) {
            _controller->ChangeMemberDelete(index);
        } else if (_pendingAdds.contains(charaId)) {
            // Marked, not erased: without the entry a repeated add would start a second load
            // beside the first.
            _pendingAdds.at(charaId) = false;
        }
        return;
    }
    // An add that is still loading is not started again; one cancelled meanwhile is simply wanted again.
    if (_pendingAdds.contains(charaId)) {
        _pendingAdds.at(charaId) = true;
        return;
    }
    _pendingAdds[charaId] = true;
    StartRoutine(LoadChangeMember(charaId));
}

Routine PracticeScene::LoadChangeMember(int charaId) {
    const auto texture = co_await LoadSdAsset<Sprite>("sd-" + FiveDigits(charaId), FiveDigits(charaId));
    const bool isWanted = _pendingAdds.contains(charaId) && _pendingAdds.at(charaId);
    // Erased whatever the outcome, so that a failed or cancelled add can be started afresh; the
    // wish is read just before, as it goes with the entry.
    _pendingAdds.erase(charaId);
    // The controller is tested again because the screen may have been torn down during the load.
    if (!texture || !isWanted || !_controller) co_return;
    // The controller is asked first to take the member by itself; only when it declines is a
    // further figure cloned for him.
    if (_controller->ChangeMemberEntry(charaId, texture)) co_return;
    Node& clone = Clone(_sdCharaViewBase->GetNode(), *_sdCharaViewBase->GetNode().Parent());
    SdCharaView& view = clone.Get<SdCharaView>();
    _sdCharaViewList.emplace_back(&view);
    _controller->ChangeMemberCreateEntry(view, texture, charaId, *this);
}

void PracticeScene::ShowCharaStatus(int charaIndex) {
    _practiceView->ShowCharaStatus(_controller->GetCharaId(charaIndex));
}
void PracticeScene::HideCharaStatus() { _practiceView->HideCharaStatus(); }
bool PracticeScene::IsShowCharaStatus() const { return _practiceView->IsShowCharaStatus(); }

int PracticeScene::GetCharaNumInGroundArea() const { return _controller ? _controller->GetCharaNumInGroundArea() : 0; }

std::optional<std::array<Ref<SdCharaView>, 3>> PracticeScene::GetCharaIdArrayInGroundArea() const {
    return _controller ? _controller->GetCharaViewArrayInGroundArea(true) : std::nullopt;
}

// Before the rig has arrived the request is dropped, not kept for later.
void PracticeScene::SetReserveInvalid(bool flg) {
    if (_controller) _controller->SetReserveInvalid(flg);
}

// The flag is the visibility to set: true shows both gauges and refreshes them, false hides them.
void PracticeScene::HideUserCpAndSStar(bool active) {
    if (_frame->CP()) _frame->CP()->GetNode().SetActive(active);
    if (_frame->SStar()) _frame->SStar()->GetNode().SetActive(active);
    if (active) _frame->RefreshGauges();
}

void PracticeScene::UpdateSoccerGameEncounter() {
    const auto encounters = Store().EncounterList();
    // A missing encounter list counts as nothing to play, which shuts the button and hides its
    // badge.
    const bool isPlayable = encounters && encounters->IsEncounter(true);
    const auto button = _practiceView->ButtonView()->SoccerGameButton();
    if (button->IsInteractable() != isPlayable) button->SetInteractable(isPlayable);
    _practiceView->ButtonView()->SoccerGameButtonBadge()->SetActive(isPlayable);
}

void PracticeScene::OpenSoccerGameEncounterWindow() { _encounterPopupWindow->Open(); }

void PracticeScene::RequestPracticeLittlePresentAPI(const View::Practice::LittlePresent::ItemData& itemData,
                                                    int itemUseNum) {
    _practiceView->RequestPracticeLittlePresentAPI(itemData, itemUseNum);
}

void PracticeScene::RequestPracticeLittlePresent2API(const View::Practice::LittlePresent::ItemData& itemData,
                                                     int itemUseNum) {
    _practiceView->RequestPracticeLittlePresent2API(itemData, itemUseNum);
}

void PracticeScene::OnDestroy() {
    // LoadChangeMember takes the empty controller as its sign to stop if its texture arrives after
    // this.
    _controller.reset();
    _charaIdArray.clear();
    _loadCharaTextureCnt = 0;
}

}  // namespace Orvane::Scene
