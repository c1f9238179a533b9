// The challenge screen: a page for each kind of challenge that is running (daily, weekly, limited), each listing the
// first open link of every chain, with its progress, reward and time limit. Rewards go to the present box. The
// tutorial's last step is taken here.
#pragma once

#include "domain/reward/challenge.h"
#include "domain/reward/reward_object.h"
#include "features/rewards/reward_scene_base.h"
#include "foundation/view_component.h"

namespace Orvane::View {
class ResultGetObjectPopUpWindowView;
class ScreenFrame;
class TutorialCharaView;
}  // namespace Orvane::View

namespace Orvane::Scene {
class ChallengeScene;
}

namespace Orvane::View::Challenge {

class ChallengeViewBase : public ViewComponent {
public:
    virtual void InitView(Ref<Scene::ChallengeScene> root) { _root = std::move(root); }

protected:
    Ref<Scene::ChallengeScene> _root;
};

class ChallengeListItemView : public ChallengeViewBase {
public:
    void Build(Node& root);
    void SetChallengeId(int challengeId) { _challengeId = challengeId; }
    void SetChallengeType(Master::ChallengeType type) { _challengeType = type; }
    void SetChallengeConditionId(Master::ChallengeConditionId conditionId) { _challengeConditioinId = conditionId; }
    void UpdateView();
    // The count in place of each run of "○", and line breaks for "\n".
    static std::string ReplaceChallengeValueText(std::string_view text, int value);
    // 0 without a record.
    int GetChallengeNum(const Domain::ChallengeList& challenges) const;
    void OnClickButton();

private:
    Routine RequestReceiveChallengeAPI();
    std::string TimeLimitText(const Master::MasterChallengeRecord& challenge) const;

    Ref<Node> _buttonRecieveObj, _recievedObj, _unlockObj;
    Ref<Image> _rewardIconImage;
    Ref<Text> _titleText, _descriptionText, _timeLimitText, _numText, _rewardText;
    std::optional<Domain::RewardObject> _rewardObject;
    int _challengeId = 0;
    Master::ChallengeType _challengeType{};
    Master::ChallengeConditionId _challengeConditioinId{};
};

class ChallengeListPageView : public ChallengeViewBase {
public:
    void Build(Node& root);
    void CreateChallengeCell(int challengeId, Master::ChallengeType type, Master::ChallengeConditionId conditionId);
    void DeleteChallengeCellAll();
    void SetChallengeType(Master::ChallengeType type) { _challengeType = type; }
    void UpdateView();
    int GetCellCount() const { return static_cast<int>(_challengeCells.size()); }
    // Scrolls to the top, the first time only.
    void AdjustInitPosition();
    // Follows the page's tab.
    void OnValueChange(bool value);

private:
    Ref<ScrollView> _scrollView;
    Ref<Node> _contentsObject;
    std::vector<int> _challengeIds;
    std::vector<Ref<ChallengeListItemView>> _challengeCells;
    bool _isAdjustInitPosition = false;
    Master::ChallengeType _challengeType{};
};

}  // namespace Orvane::View::Challenge

namespace Orvane::Scene {

class ChallengeScene : public RewardSceneBase {
public:
    using ChallengeType = Master::ChallengeType;

    void Build(Node& root);
    void OnClickBackButton();
    void OnClickRecieveAll();

    void CreatePageList();
    void UpdatePageList(ChallengeType type);
    void SetTabClearNum();
    void ChangeTabSettings(ChallengeType type);
    void SetMaskGuard(bool isGuarded);
    void ShowResultItemWindow(const std::vector<WebAPI::RewardObjectResponse>& rewards);
    // After a reward has been received: the badges count afresh.
    void RecountChallenges();
    const Domain::ChallengeDate& GetDomainChallengeDate() const { return *_challengeDate; }

private:
    Routine Start() override;
    void OnUpdate() override;
    void CreateScrollArea(ChallengeType type, const std::string& challengeTypeText);
    // Lists the type's page afresh, with each chain on to its first open link.
    void FillPage(const Domain::ChallengeListing& listing);
    Routine RequestReceiveAllChallengeAPI();
    Routine UpdateTutorialCoroutine();
    Routine WaitTouchCoroutine();
    void EndWaitTouch() { _isTouch = true; }
    std::string GetNextMessage();

    Ref<Image> _bgImage;
    Ref<Node> _tabBar, _tabContents, _maskObj, _receiveAllButtonObj, _emptyChallengeObj;
    Ref<ToggleGroup> _tabGroup;
    Ref<View::ResultGetObjectPopUpWindowView> _resultGetObjectPopUpWindow;
    std::map<ChallengeType, Ref<View::Challenge::ChallengeListPageView>> _pageDic;
    std::map<ChallengeType, std::string> _clearChallengeIds;
    std::map<ChallengeType, Ref<Toggle>> _tabObjectDict;
    ChallengeType _selectTabChallengeType = ChallengeType::DAILY;
    std::optional<Domain::ChallengeDate> _challengeDate;
    bool _initialized = false, _tutorialInitialized = false;
    int _tutorialProgressMessageIndex = 1;
    Ref<View::TutorialCharaView> _tutorialCharaView;
    bool _isTouch = false;
};

}  // namespace Orvane::Scene
