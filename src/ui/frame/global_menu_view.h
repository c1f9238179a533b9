// The menu that leads from every main screen to every other, with its badges, banners and dialogs. A screen gets it
// with its ScreenFrame.
#pragma once

#include "config/scene_name.h"
#include "foundation/view_component.h"
#include "ui/frame/banner_actions.h"

namespace Orvane::View {

class EncounterListPopUpWindowView;
class IconBadgeView;
class MigrationCreateView;
class PopUpWindow;
class SettingView;
namespace Post {
class PostReceiveLogListView;
}

class GlobalMenuView : public ViewComponent {
public:
    void Build(Node& root);
    // Once; until then the menu button does nothing.
    void Initialize();
    bool IsOpenGlobalMenu() const { return _globalMenu->IsActiveSelf(); }
    void ShowIconBadge();

    Ref<Button> MenuButton() const { return _menuButton; }
    Ref<Button> CloseButton() const { return _closeButton; }
    Ref<Button> GachaButton() const { return _gachaButton; }
    View::WebView& WebView() { return _bannerActions->WebView(); }

    // For the bond map's tutorial: leaves only the gacha button of the open menu, whose press then loads no scene.
    void SetOrvaneMapTutorialGachaButtonSetting();
    bool IsClickGachaButton() const { return _isClickGachaButton; }
    void SetIsClickGachaButton(bool isClicked) { _isClickGachaButton = isClicked; }

    Routine LoadBanner();
    Callback<> GetBannerAction(const Domain::MasterBanner& banner);

    void OnClickHomeButton() { GoTo(SceneName::Clubroom); }
    void OnClickPracticeButton() { GoTo(SceneName::Practice); }
    void OnClickTeamEditButton() { GoTo(SceneName::TeamEdit); }
    void OnClickClubMemberListButton() { GoTo(SceneName::ClubMemberList); }
    void OnClickOrvaneMapButton() { GoTo(SceneName::OrvaneMap); }
    void OnClickAlbumButton() { GoTo(SceneName::Album); }
    void OnClickEmblemButton() { GoTo(SceneName::Emblem); }
    void OnClickFriendButton() { GoTo(SceneName::Friend); }
    void OnClickPostButton() { GoTo(SceneName::Post); }
    void OnClickRoomButton() { GoTo(SceneName::Room); }
    void OnClickExchangeSceneButton() { GoTo(SceneName::Exchange); }
    void OnClickBookButton() { GoTo(SceneName::Book); }
    void OnClickTitleButton() { GoTo(SceneName::Title); }
    void OnClickGachaButton();
    void OnClickItemButton();
    void OnClickChallengeButton();

    void OnClickPostHistorytButton();
    void OnClickConfigButton();
    void OnClickMigrationButton();
    void OnClickHelpButton() { OpenPage("help/help_top"); }
    void OnClickUserPolicyButton() { OpenPage("info/userpolicy"); }
    void OnClickSerialCodeButton();
    void OnClickFeedbackPageButton();
    void OnClickTwitterButton();
    void OnClickInquiryReportButton();
    void OnClickTroubleReportButton();
    void OnClickSoccerGameButton();
    void OnClickCloseButton();

private:
    struct Banner {
        Shared<Domain::MasterBanner> record;
        Ref<Node> object;
    };

    void BuildPlaces(Node& panel);
    void BuildServices(Node& panel);

    void OnEnable() override { ShowIconBadge(); }
    void OnUpdate() override;
    void ShutDuringLessons();
    void OnClickMenuButton();
    Routine SlideIn();
    void ShowCurrentBanners();
    void OpenPage(const std::string& path);
    Routine ConfirmSupportMail(std::string caution, std::string label, void (*openMail)());
    static void GoTo(const char* scene);

    Ref<Button> _menuButton, _closeButton, _gachaButton;
    Ref<Node> _globalMenu, _sheet, _toSerialPageObject;
    Ref<IconBadgeView> _postBadge, _challengeBadge, _dailyGachaBadge, _friendBadge;
    // The first sits on the menu button.
    Ref<Node> _soccerGameImageObject, _soccerGameButton, _soccerGameButtonBadgeObject;
    float _oneSecondCounter = 0;
    // The tutorial's step when the menu button was last shut or opened for it.
    int _shutAtProgress = 0;
    bool _isClickGachaButton = false;

    Ref<BannerActions> _bannerActions;
    Ref<Node> _bannerParentObject, _noBannerHint;
    // None until the first opening after the tutorial.
    std::optional<std::vector<Banner>> _banners;

    Ref<PopUpWindow> _confirmSupportPopUpWindow;
    Ref<EncounterListPopUpWindowView> _encounterPopupWindow;
    // Made on first use.
    Ref<MigrationCreateView> _migrationCreateView;
    Ref<Post::PostReceiveLogListView> _postReceiveLogListView;
    Ref<SettingView> _settingView;
};

}  // namespace Orvane::View
