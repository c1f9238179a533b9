// The panel that sums, per status, the event bonuses of the skills that one team has equipped.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class MasterSkillSpecial;
class Team;
}  // namespace Orvane::Domain

namespace Orvane::View {

// One status's row, 32 high and at least 200 wide, for a light ground.
class SkillSpecialParamView : public ViewComponent {
public:
    void Build(Node& root);
    // "33(+3)".
    void Setup(Color iconColor, std::string statusText, int totalValue, int addValue, bool isLast, bool isValueRate);
    // "+10% +5", without the part that is 0.
    void Setup(Color iconColor, std::string statusText, int rateValue, int addValue);
    // "+10%".
    void Setup(Color iconColor, std::string statusText, int rateValue);

private:
    // An empty text is hidden.
    void Show(Color iconColor, std::string statusText, std::string value, std::string rate, std::string add);

    Ref<Graphic> _iconImage;
    Ref<Text> _statusText, _valueText, _paramRateValueText, _paramAddValueText;
    Ref<Node> _partition;
};

// It comes 360 by 44, and hidden, as it is whenever the team earns no bonus.
class SkillSpecialController : public ViewComponent {
public:
    static constexpr int NoEnemy = -1;

    void Build(Node& root);
    // For the running map event.
    void Setup(const Domain::Team& team, bool isParamOnly);
    // With `isParamOnly` it shows the bonuses themselves; else the points that the match will grant, against this
    // practice opponent or in the event story being played.
    void Setup(const Domain::Team& team, int eventId, bool isParamOnly, int enemyTeamId);
    void Setup(int teamIndex, int eventId, bool isParamOnly, int enemyTeamId);

private:
    struct MasterSkillSpecialRecord {
        Shared<Domain::MasterSkillSpecial> useSkillSpecial;
        int skillDuplicateCount = 0;
    };
    struct StatusSkillSpecial {
        int status = 0;
        std::vector<MasterSkillSpecialRecord> recordList;

        // What they add to this base value.
        float GetSkillSpecialTortalValue(int value) const;
        // The sum of the added amounts, or of the percentages.
        float GetSkillSpecialTortalValue(bool isCalcTypeAdd) const;
    };

    void SetStatusSkillSpecialDictionary(int eventId, const std::vector<int>& memberCharaList);
    void Add(const MasterSkillSpecialRecord& record);
    std::vector<const StatusSkillSpecial*> DisplayedSpecials() const;
    bool SetupParamView();
    bool SetupTotalParamView(int enemyTeamId);
    static int GetSkillSpecialBaseValue(int status, int enemyTeamId);

    std::vector<Ref<SkillSpecialParamView>> _paramViewArray;
    // In the order in which the statuses were first met.
    std::vector<StatusSkillSpecial> _statusSkillSpecialDictionary;
    std::vector<int> _displaySkillSpecialStatus{1};
};

}  // namespace Orvane::View
