// What a result screen's coach panel is made of: the leader with a line for the outcome, the coach's gains, the
// skills that fired with their descriptions, and the rank gauge counting up with a cut-in at each rank-up. A screen
// derives its own panel from it and adds what it offers at the end of the count-up.
#pragma once

#include <optional>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/widgets/result_motions.h"

namespace Orvane::View {

class LeaderCutInView;
class SoccerResultUserLvCutIn;

class CoachResultPanel : public ViewComponent {
public:
    enum class Outcome { Win, Lose, Draw };

    // Whether the leader's picture and voice are there.
    bool IsLeaderCutIn() const { return _isLeaderCutIn; }
    // When the panel opens.
    void StartUserResult();

protected:
    static constexpr size_t FieldSkillSlots = 6, BenchSlot = FieldSkillSlots;

    // The leader, the rank, the gains and the skills within the panel's node, then the panel's own buttons, under
    // the rank cut-in.
    void BuildCore(Node& panel, const std::function<void(Node&)>& addButtons);

    // Before values of 0 are unknown: the count starts from the present rank. A rank outside the table is clamped.
    void InitializeRank(int beforeRank, int beforeExp);
    void PrepareLeader(Outcome outcome, int leaderCharaId);
    void SetGains(int addExp, int addMp, std::optional<int> eventPoints);
    // Where there are more positions than buttons, those of skills that did not fire give way. A bench skill of 0 is
    // none. A fired field skill is selected first, else the bench skill.
    void BindFiredSkills(std::vector<int> fieldSkillIds, int benchSkillId);

    // One frame of the count-up, after its first 30; true once the gauge has come to rest. While `isHeld` the gauge
    // waits where it stands.
    bool UpdateCountUp(bool isHeld = false);
    // Skips the gauge and its cut-ins.
    void EndCountUp();
    int NowRank() const { return _nowRank; }

private:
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
    Routine InitializeLeaderCutIn(Outcome outcome, int leaderCharaId);
    void BindSkill(size_t slot, int skillId);
    void OnSkillButton(size_t slot);
    void ShowRank(int rank);
    void OnRankUp();

    Ref<Slider> _userLvSlider;
    Ref<Text> _userLvText, _detailScoreExpText, _detailScoreMPText, _detailScoreEMPText;
    Ref<Node> _detailEMPObject;
    Ref<SoccerResultUserLvCutIn> _userLvCutInView;
    Ref<LeaderCutInView> _leaderCutInView;
    std::array<SkillSlot, FieldSkillSlots + 1> _skillSlots;
    Ref<Node> _skillDescription, _noSkillHint;
    Ref<Text> _skillDescriptionText;

    std::optional<SliderLevelUp> _sliderLevelUp;
    int _nowRank = 0;
    // Frames until the gauge starts.
    int _userResultWaitTime = 30;
    bool _isLeaderCutIn = false;
};

}  // namespace Orvane::View
