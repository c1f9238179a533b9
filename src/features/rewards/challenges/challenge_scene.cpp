/*
 * Fetches the challenges, shows them as one page and one tab per listing, and receives rewards
 * singly or for a whole type. The replies are written to the Store's challenge list, and the pages
 * and badges are then rebuilt from that list rather than from the replies. _clearChallengeIds
 * holds an entry for a type just while something there can be received, and that entry governs the
 * receive-all button. Start must load the list and set _challengeDate before it creates pages, and
 * the tutorial waits until Start has finished.
 */
#include "features/rewards/challenges/challenge_scene.h"

#include "api/account.h"
#include "api/rewards.h"
#include "assets/pictures.h"
#include "base/strings.h"
#include "config/define_audio.h"
#include "config/tutorial_progress.h"
#include "core/advertise/advertise.h"
#include "core/audio/sounds.h"
#include "core/objects/object_pictures.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/clubroom/global_menu.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "kit/kit.h"
#include "master/tables/user_tables.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::View::Challenge {
namespace {

using Domain::Store;
using Domain::Tables;
using Master::ChallengeConditionId;
using Master::ChallengeType;

}  // namespace

std::string ChallengeListItemView::ReplaceChallengeValueText(std::string_view text, int value) {
    // The count goes in first. The text then still holds each break as two characters, a backslash
    // and an n, which become one real line break.
    return ReplaceAll(Master::MasterChallengeTextRecord::WithValue(text, value), "\\n", "\n");
}

int ChallengeListItemView::GetChallengeNum(const Domain::ChallengeList& challenges) const {
    const auto progress = challenges.GetChallenge(_challengeId);
    return progress ? progress->ChallengeValue() : 0;
}

std::string ChallengeListItemView::TimeLimitText(const Master::MasterChallengeRecord& challenge) const {
    // The type is tested before the condition, so a daily login challenge still shows the daily
    // limit. The dash is for login challenges of the remaining types; the others show their end
    // date with slashes for hyphens.
    switch (_challengeType) {
        case ChallengeType::DAILY: return _root->GetDomainChallengeDate().GetLimitDailyTimeText();
        case ChallengeType::WEEKLY: return _root->GetDomainChallengeDate().GetLimitWeeklyTimeText();
        default: break;
    }
    if (_challengeConditioinId == ChallengeConditionId::LOGIN) return "-";
    return ReplaceAll(challenge.endDate, "-", "/");
}

void ChallengeListItemView::UpdateView() {
    // All three go off first, so that a refresh after a receipt cannot leave the old state showing
    // beside the new one. Just one is turned on below.
    _buttonRecieveObj->SetActive(false);
    _recievedObj->SetActive(false);
    _unlockObj->SetActive(false);

    // The id and the condition must have been set before this call, since both master rows are
    // looked up by them and used straight away.
    const auto challenge = Tables().MasterChallenge()->Find(_challengeId);
    const int target = challenge->challengeConditionValue;
    const auto text = Tables().MasterChallengeText()->Find(_challengeConditioinId);
    _titleText->SetText(ReplaceChallengeValueText(text->title, target));
    _descriptionText->SetText(ReplaceChallengeValueText(text->description, target));

    const auto challenges = Store().ChallengeList();
    const int value = GetChallengeNum(*challenges);
    // With a value of 3, a target of 10 and the unit 回 this reads 3回/10回.
    _numText->SetText(fmt::format("{0}{1}/{2}{3}", value, text->unit, target, text->unit));
    const Domain::RewardObject reward(challenge->objectType, challenge->objectId, challenge->objectNum);
    _rewardText->SetText(fmt::format("{0} ×{1}", reward.GetObjectName(), reward.objectNum));
    _timeLimitText->SetText(TimeLimitText(*challenge));

    const auto progress = challenges->GetChallenge(_challengeId);
    // A missing record gives a value of 0, which would pass for met against a target of 0, so the
    // record itself is required as well. It is also read on the next line to tell received from
    // receivable.
    if (progress && value >= target) {
        (progress->ChallengeReceiveFlg() > 0 ? _recievedObj : _buttonRecieveObj)->SetActive(true);
    } else {
        _unlockObj->SetActive(true);
    }

    // UpdateView runs again on tab changes and after receipts, but the picture is requested once
    // per cell. That holds because a cell is never given another challenge: the page destroys its
    // cells and creates new ones. The count is fixed at 1 here, as the real number stands in
    // _rewardText.
    if (!_rewardObject) {
        _rewardObject = Domain::RewardObject(reward.objectType, reward.objectId, 1);
        Core::Pictures::ShowReward(_rewardIconImage, *_rewardObject);
    }
}

void ChallengeListItemView::OnClickButton() {
    PlaySE(DefineSE::CONFIRM);
    // The mask goes up before the request starts, so that a second tap cannot send it again.
    _root->SetMaskGuard(true);
    // The scene runs the routine, not the cell, because the routine itself brings about the
    // destruction of the cell.
    _root->StartRoutine(RequestReceiveChallengeAPI());
}

Routine ChallengeListItemView::RequestReceiveChallengeAPI() {
    // Copied into locals before the wait. UpdatePageList below destroys the page's cells, this one
    // included, so the members must not be touched after it.
    const Ref<Scene::ChallengeScene> root = _root;
    const ChallengeType type = _challengeType;
    const auto reply = co_await WebAPI::Send<WebAPI::ChallengeReceiveAPI>(
        {.challengeId = _challengeId}, [](const WebAPI::ChallengeReceiveAPIResponse& reply) {
            if (reply.challenge) Store().ChallengeList()->UpdatChallenge(*reply.challenge);
        });
    // The screen may have been left before the reply came; there is then nothing to refresh, and
    // the Store has its update from the callback.
    if (!root) co_return;
    root->SetMaskGuard(false);
    if (reply.rewardObject) root->ShowResultItemWindow({*reply.rewardObject});
    root->UpdatePageList(type);
    // Must follow UpdatePageList, since it reads the receivable ids and the cell count that the
    // rebuild has just changed.
    root->ChangeTabSettings(type);
    // The badge counts afresh: the challenge may never have been among those counted.
    root->RecountChallenges();
}

void ChallengeListPageView::CreateChallengeCell(int challengeId, ChallengeType type, ChallengeConditionId condition) {
    _challengeIds.push_back(challengeId);
    const auto cell = _contentsObject->Create<ChallengeListItemView>(fmt::format("_{}", challengeId));
    // The cell only stores these values. Its texts stay blank until the page's UpdateView runs,
    // which needs all four to be set.
    cell->InitView(_root);
    cell->SetChallengeId(challengeId);
    cell->SetChallengeType(type);
    cell->SetChallengeConditionId(condition);
    _challengeCells.push_back(cell);
}

void ChallengeListPageView::DeleteChallengeCellAll() {
    DestroyChildren(*_contentsObject);
    // Cleared together with the nodes, so that GetCellCount is 0 at once and UpdateView finds no
    // destroyed cells.
    _challengeIds.clear();
    _challengeCells.clear();
}

void ChallengeListPageView::UpdateView() {
    for (const auto& cell : _challengeCells)
        if (cell) cell->UpdateView();
}

void ChallengeListPageView::AdjustInitPosition() {
    // The exchange returns the old flag while setting it: false on the first call, which scrolls,
    // and true on later ones, which leave the player's position alone.
    if (!std::exchange(_isAdjustInitPosition, true)) _scrollView->ScrollToTop();
}

void ChallengeListPageView::OnValueChange(bool value) {
    if (!value) return SetActive(false);
    // A page already showing has nothing to switch, so the sound and the refresh are skipped.
    if (GetNode().IsActiveSelf()) return;
    PlaySE(DefineSE::CONFIRM);
    SetActive(true);
    AdjustInitPosition();
    _root->ChangeTabSettings(_challengeType);
    // CreatePageList and UpdatePageList refresh the active page alone, so cells made while this
    // page was hidden get their contents here.
    UpdateView();
}

}  // namespace Orvane::View::Challenge

namespace Orvane::Scene {
namespace {

using Domain::Store;
using View::Challenge::ChallengeListPageView;

const char* FooterText(Master::ChallengeType type) {
    switch (type) {
        case Master::ChallengeType::DAILY: return "一日ごとのチャレンジ達成条件です。";
        case Master::ChallengeType::WEEKLY: return "一週間ごとのチャレンジ達成条件です。";
        case Master::ChallengeType::SPECIAL: return "期間やイベント限定のチャレンジ達成条件です。";
    }
    return "";
}

bool IsTutorialEnd() {
    const auto tutorial = Store().UserTutorial();
    // A missing tutorial record counts as not finished, which keeps receive-all closed.
    return tutorial && tutorial->Progress() == TutorialProgress::End;
}

}  // namespace

Routine ChallengeScene::Start() {
    if (const auto menu = Store().GlobalMenu()) menu->SetUpdateChallengeFlg(false);
    co_await Open();
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Ground);
    co_await NextFrame();

    co_await WebAPI::Send<WebAPI::ChallengeListAPI>({}, [](const WebAPI::ChallengeListAPIResponse& reply) {
        Store().UpdateChallenges(reply.challenges);
        if (const auto menu = Store().GlobalMenu())
            menu->UpdateChallengeNum(Store().ChallengeList()->GetClearChallengeNum(), true);
    });
    // Must come before CreatePageList. The active page's daily and weekly cells read it through
    // GetDomainChallengeDate, which dereferences the optional unchecked.
    _challengeDate.emplace();
    CreatePageList();
    _resultGetObjectPopUpWindow->Init();

    co_await Reveal();
    // Set last, so that OnUpdate cannot start the tutorial over a screen whose pages are not yet
    // there.
    _initialized = true;
}

void ChallengeScene::OnUpdate() {
    if (!_initialized || _tutorialInitialized) return;
    const auto tutorial = Store().UserTutorial();
    if (!tutorial || tutorial->Progress() != TutorialProgress::Challenge) return;
    // Set before the routine starts, because the stored progress stays at Challenge until the
    // server has replied and later updates would otherwise start the tutorial again.
    _tutorialInitialized = true;
    StartRoutine(UpdateTutorialCoroutine());
}

void ChallengeScene::CreatePageList() {
    for (const Domain::ChallengeListing& listing : Store().ChallengeList()->GetListings()) {
        CreateScrollArea(listing.type, listing.typeText);
        FillPage(listing);
    }
    SetTabClearNum();
    // Hidden pages are left unfilled; OnValueChange refreshes a page when its tab is chosen.
    for (const auto& [type, page] : _pageDic) {
        if (!page->GetNode().IsActiveSelf()) continue;
        page->AdjustInitPosition();
        page->UpdateView();
    }
    ChangeTabSettings(_selectTabChallengeType);
}

void ChallengeScene::FillPage(const Domain::ChallengeListing& listing) {
    const auto page = _pageDic.at(listing.type);
    page->DeleteChallengeCellAll();
    for (const auto& challenge : listing.challenges)
        page->CreateChallengeCell(challenge->challengeId, challenge->challengeType, challenge->challengeConditionId);
    // An entry is erased rather than stored empty, since ChangeTabSettings and OnClickRecieveAll
    // test only whether the key exists.
    if (listing.receivableIds.empty()) {
        _clearChallengeIds.erase(listing.type);
    } else {
        _clearChallengeIds[listing.type] = listing.receivableIds;
    }
}

void ChallengeScene::UpdatePageList(ChallengeType type) {
    if (!_pageDic.contains(type)) return;
    // Emptied before the search, because the type may have no listing left after a receipt. The
    // page then stays, without cells and without receivable ids.
    _clearChallengeIds.erase(type);
    _pageDic.at(type)->DeleteChallengeCellAll();
    for (const Domain::ChallengeListing& listing : Store().ChallengeList()->GetListings())
        if (listing.type == type) FillPage(listing);
    SetTabClearNum();
    for (const auto& [kind, page] : _pageDic)
        if (page->GetNode().IsActiveSelf()) page->UpdateView();
}

void ChallengeScene::CreateScrollArea(ChallengeType type, const std::string& challengeTypeText) {
    // A type that already has its page keeps it, together with its tab and scroll position.
    if (_pageDic.contains(type)) return;
    const int kind = static_cast<int>(type);
    const auto page = _tabContents->Create<ChallengeListPageView>(fmt::format("_{}", kind));
    page->InitView(this);
    page->SetChallengeType(type);
    page->SetActive(type == _selectTabChallengeType);
    _pageDic[type] = page;

    Node& tabs = *_tabBar;
    const auto tab = kit::Tab(tabs, fmt::format("Tab_{}", kind), challengeTypeText, *_tabGroup).Size(168, 48);
    // The new tab's place is the number of known tabs with a smaller type. With tabs for types 1
    // and 3, type 2 gets position 1, between them. The tab order thus does not depend on the order
    // of the listings.
    int position = 0;
    for (const auto& [other, known] : _tabObjectDict) position += other < type;
    tab->GetNode().SetSiblingIndex(position);
    // Set before the handler is added, so that the initial choice does not run OnValueChange.
    tab->SetOn(type == ChallengeType::DAILY);
    tab->OnValueChanged().Add({&*page, &ChallengeListPageView::OnValueChange});
    // SetTabClearNum finds the badge by this name, so the two must agree.
    kit::Badge(tab, "ImageChallengeNew").Hidden();
    _tabObjectDict[type] = tab;
}

void ChallengeScene::SetTabClearNum() {
    for (const auto& [type, tab] : _tabObjectDict) {
        const int count = Store().ChallengeList()->GetClearChallengeNum(type);
        Node& badge = *tab->GetNode().FindChild("ImageChallengeNew");
        badge.SetActive(count > 0);
        if (count > 0) badge.Get<Text>().SetText(std::to_string(count));
    }
}

void ChallengeScene::ChangeTabSettings(ChallengeType type) {
    _selectTabChallengeType = type;
    // _clearChallengeIds must be up to date by now, so FillPage or UpdatePageList comes first.
    _receiveAllButtonObj->SetActive(_clearChallengeIds.contains(type));
    const auto page = _pageDic.find(type);
    // The notice covers both cases: a type without any page, and a page whose cells are all gone.
    _emptyChallengeObj->SetActive(page == _pageDic.end() || page->second->GetCellCount() == 0);
    _frame->Footer()->SetInfoText(FooterText(type));
}

void ChallengeScene::SetMaskGuard(bool isGuarded) { _maskObj->SetActive(isGuarded); }

void ChallengeScene::ShowResultItemWindow(const std::vector<WebAPI::RewardObjectResponse>& rewards) {
    if (rewards.empty()) return;
    // The window is reused, so the rewards of the last receipt are cleared before the new ones are
    // added.
    _resultGetObjectPopUpWindow->ClearnUp();
    _resultGetObjectPopUpWindow->Adds(rewards);
    _resultGetObjectPopUpWindow->SetPostData(*this, "以下のものをポストに送りました", false);
    _resultGetObjectPopUpWindow->UpdatePopUp(true);
}

void ChallengeScene::RecountChallenges() {
    if (const auto menu = Store().GlobalMenu())
        menu->UpdateChallengeNum(Store().ChallengeList()->GetClearChallengeNum(), true);
    if (const auto menuView = _frame->Menu()) menuView->ShowIconBadge();
}

void ChallengeScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void ChallengeScene::OnClickRecieveAll() {
    // The second test is also what lets the request read the ids with at(), which throws on a
    // missing key.
    if (!IsTutorialEnd() || !_clearChallengeIds.contains(_selectTabChallengeType)) return;
    PlaySE(DefineSE::CONFIRM);
    SetMaskGuard(true);
    StartRoutine(RequestReceiveAllChallengeAPI());
}

Routine ChallengeScene::RequestReceiveAllChallengeAPI() {
    // Taken before the wait, so that the refresh below concerns the type that was sent.
    const ChallengeType type = _selectTabChallengeType;
    const auto reply = co_await WebAPI::Send<WebAPI::ChallengeReceiveAllAPI>(
        {.challengeIds = _clearChallengeIds.at(type)}, [](const WebAPI::ChallengeReceiveAllAPIResponse& reply) {
            for (const auto& challenge : reply.challenges) Store().ChallengeList()->UpdatChallenge(challenge);
        });
    SetMaskGuard(false);
    // Without reward objects no window opens and the page is left as it stands, but the mask has
    // been lifted and the badges are still recounted.
    if (!reply.rewardObjects.empty()) {
        ShowResultItemWindow(reply.rewardObjects);
        UpdatePageList(type);
        ChangeTabSettings(type);
    }
    RecountChallenges();
}

std::string ChallengeScene::GetNextMessage() {
    return Domain::Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Challenge,
                                                                 _tutorialProgressMessageIndex++);
}

Routine ChallengeScene::WaitTouchCoroutine() {
    co_await Until([this] { return _isTouch; });
    // Lowered again after each wait; otherwise one touch would carry the tutorial through both
    // messages.
    _isTouch = false;
}

Routine ChallengeScene::UpdateTutorialCoroutine() {
    _tutorialCharaView = View::TutorialCharaView::Show("");
    // Touches count only while the view is enabled, so one that falls outside that time is not
    // saved up for the next wait.
    _tutorialCharaView->SetTouchCallback({this, [this] {
                                              if (_tutorialCharaView->IsEnable()) EndWaitTouch();
                                          }});
    for (int message = 0; message < 2; ++message) {
        _tutorialCharaView->UpdateMessageLowerPos(GetNextMessage(), true);
        co_await WaitTouchCoroutine();
    }
    // Not awaited: the tutorial view closes while the request is still on its way, and the stored
    // progress changes in the callback.
    WebAPI::Send<WebAPI::TutorialUpdateAPI>({.progress = TutorialProgress::Challenge}, [](const auto& reply) {
        Store().UpdateUserTutorial(reply.tutorial);
        Advertise::TrackingSendEvent(Advertise::TrackingEventType::TUTORIAL);
        AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_end", 1);
    });
    _tutorialCharaView->Disable();
    _tutorialCharaView->HideSupportIcon();
    // The view may be destroyed as well as disabled, so a reference that has become null ends the
    // wait too.
    co_await Until([this] { return !_tutorialCharaView || !_tutorialCharaView->IsEnable(); });
}

}  // namespace Orvane::Scene
