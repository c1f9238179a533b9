/*
 * Runs the friend screen: it loads the links, users and greetings into the Store, shows one tab's
 * list at a time and sends the requests behind the buttons. Replies update the Store first, and
 * ChangeContentsSelect then redraws tabs, badges and list from it. Search results are the
 * exception and live in _searchResult. The preference keys in SeenKeys carry the fact that a tab's
 * new entries were seen from one visit to the next load request.
 */
#include "features/collection/friend/friend_scene.h"

#include "api/friends.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/user/user.h"
#include "features/collection/friend/friend_views.h"
#include "foundation/preference_store.h"
#include "ui/frame/header_gauges.h"
#include "ui/frame/screen_frame.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using Domain::FriendState;
using Domain::Store;
using Halvery::AudioManager;

// Indexed by tab number, so the order must match the first three values of TabMode. Only the
// presence of a key counts: it means the new entries of that tab have been seen.
constexpr std::pair<FriendState, const char*> SeenKeys[] = {
    {FriendState::Friend, PreferenceKey::FriendIconBadgeFriend},
    {FriendState::RequestTo, PreferenceKey::FriendIconBadgeRequestTo},
    {FriendState::RequestFrom, PreferenceKey::FriendIconBadgeRequestFrom}};

// States are numbered one above the tabs: tab 0 gives state 1 and tab 2 gives state 3. Search has
// no state, so callers rule it out first.
FriendState StateOf(FriendScene::TabMode tab) { return FriendState{static_cast<int>(tab) + 1}; }

const char* FooterOf(FriendScene::TabMode tab) {
    switch (tab) {
        case FriendScene::TabMode::Friend: return "フレンド一覧です。";
        case FriendScene::TabMode::RequestTo: return "フレンド申請したユーザー一覧です。";
        case FriendScene::TabMode::RequestFrom: return "フレンド申請されたユーザー一覧です。";
        case FriendScene::TabMode::Search: break;
    }
    return "フレンド検索したユーザー一覧です。";
}

// The caller decides isFull, because the number shown is not always the one measured against the
// limit. A count of 3 of 50 gives the caption, a line break and 3/50; when full, the second line
// is wrapped in red.
std::string CountText(const char* caption, int count, int max, bool isFull) {
    return isFull ? fmt::format("{}\n<color=red>{}/{}</color>", caption, count, max)
                  : fmt::format("{}\n{}/{}", caption, count, max);
}

// A reply without a link record stands for a stranger.
Shared<Domain::Friend> RelationOf(const WebAPI::Nullable<WebAPI::FriendResponse>& relation,
                                  const WebAPI::FriendUserDetailResponse& detail) {
    if (relation) return MakeShared<Domain::Friend>(*relation);
    // The link runs from the player to the shown user. State None makes the detail window offer to
    // send a request.
    return MakeShared<Domain::Friend>(WebAPI::FriendResponse{.userId = Store().User()->UserId(),
                                                             .friendUserId = detail.userId,
                                                             .state = static_cast<int>(FriendState::None)});
}

// With the key gone, RefreshBadges may show the tab's count of new entries again.
void ForgetSeen(const char* key) {
    PreferenceStore::DeleteKey(key);
    PreferenceStore::Save();
}

}  // namespace

// The loading cover stays up until the lists are loaded, the views are initialized and the first
// tab is drawn, so no half-built screen is seen.
Routine FriendScene::Start() {
    Core::Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    _changesMusic = !AudioManager::Instance()->IsPlayingBGM(DefineBGM::MAIN);
    // Loading the music is started without waiting, so it runs beside the background and the
    // friend request. The wait comes near the end, before playback.
    if (_changesMusic) StartRoutine(Core::AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Corridor);

    // Has to finish before the first ChangeContentsSelect, which reads the lists this call puts
    // into the Store.
    co_await RequestFriendLoadAPI();

    _frame->RefreshGauges();
    // Gives the list its scene before the first CreateContents, which hands that scene on to each
    // row.
    _listView->Initialize(this);
    for (int tab = 0; tab < 4; ++tab) {
        const auto mode = TabMode{tab};
        _tabButtons.at(tab)->SetButtonAction({this, [this, mode] { OnTab(mode); }});
    }
    _detailWindow->Initialize(this);
    _searchWindow->Initialize(this);
    ChangeContentsSelect(TabMode::Friend);

    if (_changesMusic) {
        co_await Until([] { return Core::AudioAssetManager::Instance()->IsLoaded(); });
        AudioManager::Instance()->StopAllBGM();
        AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    }
    Core::Loading::Instance()->Hide(0.5f);
}

void FriendScene::OnTab(TabMode tabMode) {
    PlaySE(DefineSE::CONFIRM);
    ChangeContentsSelect(tabMode);
    if (tabMode == TabMode::Search) _searchWindow->Show();
}

// ChangeContentsSelect sets the callback on each tab change, so one set earlier from outside lasts
// only until the next selection. The direct load below serves when none is set.
void FriendScene::OnBack() {
    PlaySE(DefineSE::CANCEL);
    if (_backCallback) return _backCallback();
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void FriendScene::OnGreetAll() {
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(RequestFriendGreetAllAPI());
}

// Redraws the whole screen for a tab from the Store. It is also called for the tab already open,
// after a change or a search, to bring the screen up to date.
void FriendScene::ChangeContentsSelect(TabMode tabMode, bool) {
    _selectTabMode = tabMode;
    for (int tab = 0; tab < 4; ++tab)
        tab == static_cast<int>(tabMode) ? _tabButtons.at(tab)->SetOn() : _tabButtons.at(tab)->SetOff();
    SetTabTexts();

    const auto friends = Store().FriendList();
    // Opening a tab with new entries marks them as seen. Search must be tested first, because it
    // has no state and no place in SeenKeys. With two new received requests, tab 2 sets its key
    // and the badge below goes blank.
    if (tabMode != TabMode::Search && friends->GetNewFlagCount(StateOf(tabMode)) >= 1) {
        const char* key = SeenKeys[static_cast<int>(tabMode)].second;
        if (!PreferenceStore::HasKey(key)) PreferenceStore::SetInt(key, 1);
    }
    // Must follow the marking above, since the badges depend on the keys.
    RefreshBadges();
    _greetAllButton->SetActive(tabMode == TabMode::Friend && friends->ExistCanGreetFriend());
    _listObject->SetActive(true);
    SetBackButtonCallback({this, [] { Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom); }});

    if (tabMode == TabMode::Search) {
        // Without a search result, nullopt makes the list show its notice instead of rows.
        _listView->CreateContents(_searchResult ? std::optional(_searchResult->GetAll()) : std::nullopt);
    } else {
        // Links and users are separate lists: the links give the user ids for this state, and the
        // ids then pick the users to show.
        const auto ids = friends->ExtractFriendUserIdsByFriendState(StateOf(tabMode));
        _listView->CreateContents(Store().FriendUserList()->ExtractFriendUsersByUserIds(ids));
    }
    _frame->Footer()->SetInfoText(FooterOf(tabMode));
}

// Friends and sent requests share one limit. With a limit of 50, 30 friends and 20 sent requests,
// both tabs turn red although they read 30/50 and 20/50. Received requests are measured on their
// own.
void FriendScene::SetTabTexts() {
    const auto friends = Store().FriendList();
    const int max = friends->GetFriendLimit(), sent = friends->GetFriendAndRequestToCount();
    const std::string texts[] = {
        CountText("フレンド", friends->GetFriendCount(), max, sent >= max),
        CountText("申請した", friends->GetRequestToCount(), max, sent >= max),
        CountText("申請された", friends->GetRequestFromCount(), max, friends->GetRequestFromCount() >= max)};
    for (int tab = 0; tab < 3; ++tab) _tabButtons.at(tab)->SetLabel(texts[tab]);
}

void FriendScene::RefreshBadges() {
    const auto friends = Store().FriendList();
    for (int tab = 0; tab < 3; ++tab) {
        // An empty text is passed when the tab was already seen or has nothing new; three unseen
        // entries give "3".
        const auto [state, key] = SeenKeys[tab];
        const int count = friends->GetNewFlagCount(state);
        _badges.at(tab)->Show(PreferenceStore::HasKey(key) || count < 1 ? "" : fmt::format("{}", count));
    }
}

void FriendScene::ShowFriendDetailWindow(int viewId) { StartRoutine(RequestFriendLoadDetailAPI(viewId)); }

// Reports the tabs seen since the last load in showNewFlagStates and removes their keys, so each
// visit is reported once. The preferences are saved only if a key was removed.
Routine FriendScene::RequestFriendLoadAPI() {
    WebAPI::FriendLoadAPIRequest request;
    bool wasSeen = false;
    for (const auto& [state, key] : SeenKeys) {
        if (!PreferenceStore::HasKey(key)) continue;
        PreferenceStore::DeleteKey(key);
        request.showNewFlagStates.push_back(static_cast<int>(state));
        wasSeen = true;
    }
    if (wasSeen) PreferenceStore::Save();
    co_await WebAPI::Send<WebAPI::FriendLoadAPI>(request, [](const WebAPI::FriendLoadAPIResponse& reply) {
        Store().UpdateFriendList(reply.friends);
        Store().UpdateFriendUserList(reply.friendUsers);
        Store().UpdateGreetList(reply.greets);
    });
}

Routine FriendScene::RequestFriendLoadDetailAPI(int viewId) {
    const auto reply = co_await WebAPI::Send<WebAPI::FriendLoadDetailAPI>({.viewId = viewId});
    // Without a detail in the reply no window opens.
    if (reply.friendUserDetail) ShowDetail(reply.friend_, *reply.friendUserDetail);
}

void FriendScene::ShowDetail(const WebAPI::Nullable<WebAPI::FriendResponse>& relation,
                             const WebAPI::FriendUserDetailResponse& detail) {
    _detailWindow->Show(RelationOf(relation, detail), MakeShared<Domain::FriendUserDetail>(detail));
}

// A hit opens the detail window and leaves the current tab as it is. A miss drops the earlier
// result and selects the search tab, which then shows the notice.
Routine FriendScene::RequestFriendSearchViewIdAPI(int viewId) {
    const auto reply = co_await WebAPI::Send<WebAPI::FriendSearchViewIdAPI>({.viewId = viewId});
    _searchWindow->Hide();
    if (reply.ret == 1 && reply.friendUserDetail) {
        ShowDetail(reply.friend_, *reply.friendUserDetail);
        co_return;
    }
    _searchResult = nullptr;
    ChangeContentsSelect(TabMode::Search);
}

Routine FriendScene::RequestFriendSearchCharaIdAPI(int charaId) {
    const auto reply = co_await WebAPI::Send<WebAPI::FriendSearchCharaIdAPI>({.charaId = charaId});
    // Kept in the scene so that the result is still there when the player leaves the search tab
    // and returns.
    _searchResult = MakeShared<Domain::FriendUserList>(reply.friendUsers);
    ChangeContentsSelect(TabMode::Search);
    _searchWindow->Hide();
}

// The Store and the key come first because ChangeContentsSelect reads both. It may set the key
// again at once if the open tab has new entries. The result window is shown last so that it ends
// up in front.
void FriendScene::ApplyChange(const WebAPI::FriendChangeResponse& reply, const char* seenKey) {
    Store().UpdateFriendList(reply.friends);
    Store().UpdateFriendUserList(reply.friendUsers);
    ForgetSeen(seenKey);
    _detailWindow->Hide();
    ChangeContentsSelect(_selectTabMode);
    _resultWindow->Show(reply.result);
}

Routine FriendScene::RequestFriendRequestAPI(int viewId) {
    ApplyChange(co_await WebAPI::Send<WebAPI::FriendRequestAPI>({.viewId = viewId}),
                PreferenceKey::FriendIconBadgeRequestTo);
}

Routine FriendScene::RequestFriendRequestCancelAPI(int viewId) {
    ApplyChange(co_await WebAPI::Send<WebAPI::FriendRequestCancelAPI>({.viewId = viewId}),
                PreferenceKey::FriendIconBadgeRequestTo);
}

// The accepted user joins the friends, so it is the friend tab's key that is dropped.
Routine FriendScene::RequestFriendAcceptAPI(int viewId) {
    ApplyChange(co_await WebAPI::Send<WebAPI::FriendAcceptAPI>({.viewId = viewId}),
                PreferenceKey::FriendIconBadgeFriend);
}

Routine FriendScene::RequestFriendRejectAPI(int viewId) {
    ApplyChange(co_await WebAPI::Send<WebAPI::FriendRejectAPI>({.viewId = viewId}),
                PreferenceKey::FriendIconBadgeRequestFrom);
}

Routine FriendScene::RequestFriendRemoveAPI(int viewId) {
    ApplyChange(co_await WebAPI::Send<WebAPI::FriendRemoveAPI>({.viewId = viewId}),
                PreferenceKey::FriendIconBadgeFriend);
}

// Updates just the one greeting in the Store, while greeting everyone replaces the whole greeting
// list. Either reply may come without a user, and the stored one is then kept.
Routine FriendScene::RequestFriendGreetAPI(int viewId) {
    co_await WebAPI::Send<WebAPI::FriendGreetAPI>({.viewId = viewId}, [](const WebAPI::FriendGreetAPIResponse& reply) {
        if (reply.user) Store().UpdateUser(*reply.user);
        if (reply.greet) Store().GreetList()->UpdateResponse(*reply.greet);
    });
    AfterGreeting();
}

Routine FriendScene::RequestFriendGreetAllAPI() {
    co_await WebAPI::Send<WebAPI::FriendGreetAllAPI>({}, [](const WebAPI::FriendGreetAllAPIResponse& reply) {
        if (reply.user) Store().UpdateUser(*reply.user);
        Store().UpdateGreetList(reply.greets);
    });
    AfterGreeting();
}

// The replies can change the user, hence the gauges. The redraw always goes to the friend tab,
// even if the greeting was sent from a search result.
void FriendScene::AfterGreeting() {
    _frame->RefreshGauges();
    ChangeContentsSelect(TabMode::Friend);
}

}  // namespace Orvane::Scene
