// The result screen's second panel: the coach's rank and gains, the skills that fired, and the leader's word.
#pragma once

#include <optional>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/widgets/result_motions.h"

namespace Orvane::Domain {
class SoccerEnd;
}

namespace Orvane::Scene {
class SoccerResultScene;
}

namespace Orvane::View {
class LeaderCutInView;
class SoccerResultUserLvCutIn;
class StrategyParamPopUpView;
}  // namespace Orvane::View

namespace Orvane::View::Match {

class SoccerResultUserView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::SoccerResultScene> resultScene);
    void Initialize();
    // Whether the leader's picture and voice are there.
    bool IsLeaderCutIn() const { return _isLeaderCutIn; }

    void StartUserResult();
    // One frame of the gauge.
    void UpdateLevelDisplay();
    // Whether a rank-up's strategy points are still to be offered.
    bool IsUserLvUp() const { return _isUserLvUp; }
    // Skips the gauge and its cut-ins, and offers them now.
    void EndUserLvUp();
    bool IsStrategyParamPopUpActive() const;

private:
    static constexpr size_t FieldSkillSlots = 6, BenchSlot = FieldSkillSlots;

    struct SkillSlot {
        Ref<Button> button;
        Ref<Image> icon;
        // The balloon's tail, under this button.
        Ref<Node> kutibashi;
        std::string description;
    };

    void BuildRank(Node& panel);
    void BuildGains(Node& panel);
    void BuildSkills(Node& panel);
    void BuildSkillSlot(Node& card, size_t slot);

    void InitializeUserObject();
    Routine InitializeLeaderCutIn();
    void SetDetail();
    void InitBenchSkill();
    void InitFieldSkill();
    void BindSkill(size_t slot, int skillId);
    void OnSkillButton(size_t slot);
    void ShowRank(int rank);
    void OnRankUp();
    void OfferStrategyPoints();

    Ref<Scene::SoccerResultScene> _resultScene;
    Ref<Slider> _userLvSlider;
    Ref<Text> _userLvText, _detailScoreExpText, _detailScoreMPText, _detailScoreEMPText;
    Ref<Node> _detailEMPObject;
    Ref<SoccerResultUserLvCutIn> _userLvCutInView;
    Ref<LeaderCutInView> _leaderCutInView;
    std::array<SkillSlot, FieldSkillSlots + 1> _skillSlots;
    Ref<Node> _skillDescription, _noSkillHint;
    Ref<Text> _skillDescriptionText;
    Ref<StrategyParamPopUpView> _strategyParamPopUpView;

    Shared<Domain::SoccerEnd> _soccerResultData;
    std::optional<SliderLevelUp> _sliderLevelUp;
    int _nowRank = 0;
    // Frames until the gauge starts.
    int _userResultWaitTime = 30;
    bool _isLeaderCutIn = false, _isUserLvUp = false;
};

}  // namespace Orvane::View::Match
