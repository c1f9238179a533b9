// The coach's rank in the club room's header, and the panel of the coach's own figures that it opens.
#pragma once

#include <array>

#include "engine/widgets/widgets.h"

namespace Orvane::View {
class EmblemMedalView;
class IconBadgeView;
class StrategyParamPopUpView;
}  // namespace Orvane::View

namespace Orvane::View::Clubroom {

class UserNameChangeView;

class UserRankView : public Component {
public:
    void Build(Node& root, Callback<> onClick);
    void UpdateUserRankText(int userRank);

private:
    Ref<Text> _userRankText;
};

class UserStatusView : public Component {
public:
    void Build(Node& root);
    // The callback runs after strategy points have been allotted.
    void Show(Callback<> updateCallback);
    void Refresh();
    void UpdateStrategy();

    // For a guide that lets the player press nothing on the panel but the button that changes the name.
    void SetUserNameTutorialButtonSetting();
    void UnsetUserNameTutorialButtonSetting() { EnableButtons(true); }
    Ref<Button> ChangeNameButton() const { return _changeNameButton; }
    // Empty until the name has been edited once.
    Ref<Clubroom::UserNameChangeView> UserNameChangeView() const { return _userNameChangeView; }

private:
    void BuildCoach(Node& card);
    void BuildStrategy(Node& card);
    void BuildHoldings(Node& parent);

    void ShowMedal();
    void RefreshHoldings();
    void EnableButtons(bool isEnabled);
    void OnClickChangeNameButton();
    void OnClickCloseButton();
    void OpenStrategyParamPopUpWindo();
    void UpdateStrategyCallback();

    Ref<Text> _userRankText, _userIdText, _userNameText, _nextUserRankExpText;
    Ref<Slider> _nextUserRankExpSlider;
    Ref<EmblemMedalView> _emblemMedalView;
    Ref<Button> _changeNameButton, _strategyButton;
    Ref<IconBadgeView> _strategyBadge;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _strategyTexts;
    Ref<Text> _cpText, _mpText, _freeSStarText, _paySStarText, _sumSStarText, _gameStartText, _gameStartDayText;

    Ref<Clubroom::UserNameChangeView> _userNameChangeView;
    Ref<StrategyParamPopUpView> _strategyParamPopUpView;
    Callback<> _updateCallback;
};

}  // namespace Orvane::View::Clubroom
