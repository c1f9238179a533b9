// The friend screen: friends, requests sent and received, and users found by a search; a user's detail, through which
// links are asked for, cancelled, accepted, rejected and removed; and greetings, once a greeting day.
#pragma once

#include "core/scene/scene_base.h"
#include "domain/social/friend.h"

namespace Orvane::View {
class IconBadgeView;
class ScreenFrame;
class SwitchButton;
namespace Friends {
class FriendContentsListView;
class FriendDetailWindow;
class FriendResultWindow;
class FriendSearchWindow;
}  // namespace Friends
}  // namespace Orvane::View

namespace Orvane::Scene {

class FriendScene : public Core::SceneBase {
public:
    enum class TabMode { Friend, RequestTo, RequestFrom, Search };

    void Build(Node& root);
    void OnSceneEnd() override { SceneBase::OnSceneEnd(); }

    void ChangeContentsSelect(TabMode tabMode, bool forceUpdateMode = false);
    void ShowFriendDetailWindow(int viewId);
    TabMode SelectTabMode() const { return _selectTabMode; }
    void SetSelectTabMode(TabMode tabMode) { _selectTabMode = tabMode; }
    void SetBackButtonCallback(Callback<> callback) { _backCallback = std::move(callback); }
    void OnBack();
    void OnGreetAll();

    Routine RequestFriendLoadAPI();
    Routine RequestFriendLoadDetailAPI(int viewId);
    // The detail window for a user's details as a reply gives them; a reply without a link means a stranger.
    void ShowDetail(const WebAPI::Nullable<WebAPI::FriendResponse>& relation,
                    const WebAPI::FriendUserDetailResponse& detail);
    Routine RequestFriendSearchViewIdAPI(int viewId);
    Routine RequestFriendSearchCharaIdAPI(int charaId);
    Routine RequestFriendRequestAPI(int viewId);
    Routine RequestFriendRequestCancelAPI(int viewId);
    Routine RequestFriendAcceptAPI(int viewId);
    Routine RequestFriendRejectAPI(int viewId);
    Routine RequestFriendRemoveAPI(int viewId);
    Routine RequestFriendGreetAPI(int viewId);
    Routine RequestFriendGreetAllAPI();

    Ref<View::Friends::FriendContentsListView> ListView() const { return _listView; }

private:
    Routine Start() override;
    void OnTab(TabMode tabMode);
    void SetTabTexts();
    void RefreshBadges();
    // The reply of one of the five changes of a link.
    void ApplyChange(const WebAPI::FriendChangeResponse& reply, const char* seenKey);
    void AfterGreeting();

    TabMode _selectTabMode = TabMode::Friend;
    Shared<Domain::FriendUserList> _searchResult;
    Callback<> _backCallback;
    bool _changesMusic = false;

    Ref<Image> _bgImage;
    Ref<View::ScreenFrame> _frame;
    std::array<Ref<View::SwitchButton>, 4> _tabButtons;
    std::array<Ref<View::IconBadgeView>, 3> _badges;
    Ref<Node> _greetAllButton, _listObject;
    Ref<View::Friends::FriendContentsListView> _listView;
    Ref<View::Friends::FriendDetailWindow> _detailWindow;
    Ref<View::Friends::FriendSearchWindow> _searchWindow;
    Ref<View::Friends::FriendResultWindow> _resultWindow;
};

}  // namespace Orvane::Scene
