// One page of the team list: a team on its board and bench, its totals, and the skills that take effect.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Skill;
class Team;
}  // namespace Orvane::Domain

namespace Orvane::View {
class CharaDetailLongPress;
class CharaDetailPopUpView;
class SkillSpecialController;
class SkillSpecialView;
}  // namespace Orvane::View

namespace Orvane::View::TeamEdit {
class TacticsBoard;
}

namespace Orvane::View::Chara {

class TeamView : public ViewComponent {
public:
    void Build(Node& root);
    // Hides the formation and leader buttons until they are given their actions.
    void Initialize(const Domain::Team& team);
    void SetCharaPopUpView(Ref<CharaDetailPopUpView> charaPopUp);
    void SetFormationActionCallback(Callback<> callback) { Bind(*_formationButton, std::move(callback)); }
    void SetLeaderActionCallback(Callback<> callback) { Bind(*_leaderButton, std::move(callback)); }
    void SetPositionEditActionCallback(Callback<> callback) { Bind(*_positionEditButton, std::move(callback)); }

    // Leaves at most the formation button usable.
    void TutorialSetting(bool formationActive);
    Vec3 GetTutorialFormationButton() const;

private:
    struct SkillRow {
        Ref<Node> row;
        Ref<Text> title, detail;
        Ref<SkillSpecialView> specialView;
    };
    struct SkillSection {
        std::vector<SkillRow> rows;
        Ref<Text> emptyHint;

        void Build(Node& list, std::string heading, int rowCount, std::string hint);
        void Show(const std::vector<Shared<Domain::Skill>>& skills) const;
    };

    static void Bind(Button& button, Callback<> callback);
    void BuildBoard(Node& root);
    void BuildTotals(Node& panel);
    void BuildButtons(Node& root);
    void SetPositionIcon(int leaderId, int memberId, bool isMain, int index);
    void ShowTotals(const Domain::Team& team);
    void ShowSkills(const Domain::Team& team);

    Ref<TeamEdit::TacticsBoard> _board;
    Ref<Node> _leaderPanelImage;
    Ref<Text> _formationText, _teamNameText, _leaderNameText, _teamTotalStatusText;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _statusTexts;
    SkillSection _fieldSkills, _benchSkills;
    std::vector<Ref<CharaDetailLongPress>> _iconMainScriptArray, _iconBenchScriptArray;
    Ref<Button> _formationButton, _leaderButton, _positionEditButton;
    Ref<SkillSpecialController> _skillSpecialController;
};

}  // namespace Orvane::View::Chara
