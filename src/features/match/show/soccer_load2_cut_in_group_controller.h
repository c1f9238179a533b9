// One side's cut-in panels: it fills them all before the show, and plays those of a turn when their phase comes.
#pragma once

#include "features/match/show/soccer_load2_cut_in_view.h"

namespace Orvane::View::Match {

class SoccerLoad2CutInGroupController : public Component {
public:
    void Build(Node& root, bool isUser);

    void InitStrategy(bool isUser, const SoccerLoad2GameDataManager& gameDataManager);
    void InitSkill(bool isUser, const SoccerLoad2GameDataManager& gameDataManager);
    void InitWaza(bool isUser, const SoccerLoad2GameDataManager& gameDataManager);
    bool IsLoadEndAll() const { return _isLoadEndSkillData && _isLoadEndWazaData; }

    float StartCutInStrategy();
    // The panels of a parameter follow one another; each gives the seconds by which that lengthens the phase.
    float StartCutInSkill(ParamType paramType) {
        return StartCutIn(_skillCutInView, paramType, GetSkillNum(paramType));
    }
    float StartCutInWaza(ParamType paramType) { return StartCutIn(_wazaCutInView, paramType, GetWazaNum(paramType)); }
    int GetSkillNum(ParamType paramType) const { return PanelNum(_skillCutInView, paramType); }
    int GetWazaNum(ParamType paramType) const { return PanelNum(_wazaCutInView, paramType); }
    void CancelCutInStrategy() { _strategyCutInView->CancelCutInAnimation(); }
    void CancelCutInSkill() { CancelCutIn(_skillCutInView); }
    void CancelCutInWaza() { CancelCutIn(_wazaCutInView); }

private:
    using Self = SoccerLoad2CutInGroupController;
    using Panel = Ref<SoccerLoad2CutInView>;
    using Effects = std::vector<SoccerLoad2GameDataManager::Effect>;

    Routine LoadSkillData(bool isUser, Effects effects) {
        return LoadPanels(CutInKind::Skill, _skillCutInView, isUser, std::move(effects), &Self::_isLoadEndSkillData);
    }
    Routine LoadWazaData(bool isUser, Effects effects) {
        return LoadPanels(CutInKind::Waza, _wazaCutInView, isUser, std::move(effects), &Self::_isLoadEndWazaData);
    }
    // Sets the flag when the effects' members are all on panels, or the panels are used up.
    Routine LoadPanels(CutInKind kind, std::vector<Panel> panels, bool isUser, Effects effects, bool Self::* isLoadEnd);
    // The panels that have been set up for the parameter.
    static int PanelNum(const std::vector<Panel>& panels, ParamType paramType);
    float StartCutIn(const std::vector<Panel>& panels, ParamType paramType, int skkillNum);
    Routine PlayCutInAnimationDelayCoroutine(Panel view, float waitSeconds, int index, int skkillNum);
    static void CancelCutIn(const std::vector<Panel>& panels);

    Panel _strategyCutInView;
    std::vector<Panel> _skillCutInView, _wazaCutInView;
    // The colour bars of the strategy panel, by parameter.
    Color _paramShootColor{1, 0, 0, 1}, _paramDribbleColor{0, 1, 0, 1}, _paramPassColor{0, 1, 1, 1},
        _paramDefenseColor{0, 0, 1, 1};
    bool _isLoadEndSkillData = false, _isLoadEndWazaData = false;
};

}  // namespace Orvane::View::Match
