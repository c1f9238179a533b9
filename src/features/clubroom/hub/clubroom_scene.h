// The club room, to which the player returns between all activities: a member to talk to, the story menu, a button for
// each main screen, and the notices that have gathered since the last visit.
#pragma once

#include "features/story/menu/story_menu_host.h"
#include "ui/emblems/emblem_notice.h"

namespace Orvane::WebAPI {
struct ClubroomLoadAPIResponse;
}
namespace Orvane::View {
class IconBadgeView;
class NewsView;
class ResultGetObjectPopUpWindowView;
class ScreenFrame;
class TutorialCharaView;
}  // namespace Orvane::View
namespace Orvane::View::Clubroom {
class ClubroomCharaView;
class MemberJoinPopUpWindowView;
class StoryView;
class UserNameChangeView;
class UserRankView;
class UserStatusView;
}  // namespace Orvane::View::Clubroom

namespace Orvane::Scene {

class ClubroomScene : public View::Clubroom::StoryMenuHost {
public:
    void Build(Node& root);
    void OnSceneEnd() override;

    Node& Canvas() const override { return *_canvas; }
    // Stays false throughout the first visit and the tutorial.
    bool IsReady() const override { return _isReady; }
    bool IsMemberJoin() const override { return _isMemberJoin; }
    void PlayClubroomCharaVoice();

private:
    // clubroom_layout.cpp
    void BuildFeatureButtons(Node& menu);
    void BuildInboxButtons(Node& menu);

    // clubroom_scene.cpp: the start, and the buttons.
    Routine Start() override;
    void ReadLaunchLink();
    Routine CoroutineRequestClubroomLoadAPI();
    Routine LoadAsset();
    void ShowFrame();
    void UpdateUserInfo();
    void ShowIconBadge();

    void OnClickPracticeButton();
    void OnClickTeamEditButton();
    void OnClickClubMemberListButton();
    void OnClickOrvaneMapButton();
    void OnClickGachaButton();
    void OnClickPostButton();
    void OnClickAlbumButton();
    void OnClickChallengeButton();
    void OnClickUserRankButton();
    Routine StartChallengeTutorial();

    // clubroom_notices.cpp: what opens by itself.
    void NoteInformation(const WebAPI::ClubroomLoadAPIResponse& reply);
    void PrepareCodeResult(const WebAPI::ClubroomLoadAPIResponse& reply);
    void PrepareNotices();
    void StartNotices();
    Routine CroutineInformation();
    Routine ShowStoreReviewDialog();
    Routine ShowJoinMemberWindow(int charaId);
    Routine ShowEmblemNotice();
    Routine TutorialStep();
    Ref<View::Clubroom::UserNameChangeView> ShowUserNameChangeView();
    Routine ShowMainStoryInductionView();
    Routine ChallengeLesson();
    void ShutLessonsDeadEnds();

    Ref<Node> _canvas, _mainMenu;
    Ref<Image> _bgImage;
    Ref<View::ScreenFrame> _frame;
    Ref<View::Clubroom::UserRankView> _userRankView;
    Ref<View::Clubroom::ClubroomCharaView> _clubroomCharaView;
    Ref<View::Clubroom::StoryView> _storyView;
    Ref<View::NewsView> _newsView;
    Ref<View::IconBadgeView> _postBadge, _challengeBadge;
    Ref<Node> _dailyGachaImageObject;

    Ref<View::Clubroom::UserStatusView> _userStatusView;
    Ref<View::Clubroom::MemberJoinPopUpWindowView> _memberJoinPopUpWindow;
    Ref<View::ResultGetObjectPopUpWindowView> _resultGetObjectPopUpWindow;
    // Whichever dialog tells the result of a serial code; empty when there is none to tell.
    Ref<View::PopUpWindow> _codeResultPopupWindow;
    View::EmblemNotice _emblemNotice;

    // The serial code of a launch link that has yet to be sent.
    std::string _serialCodeId, _serialCodeParam;
    bool _showNewsFlg = false, _showStoreReviewFlg = false;
    bool _isReady = false, _isMemberJoin = false;

    static constexpr int ChallengeLessonMessages = 2;
    Ref<View::TutorialCharaView> _tutorialCharaView;
    bool _isTouch = false, _isChallengePressed = false;
};

}  // namespace Orvane::Scene
