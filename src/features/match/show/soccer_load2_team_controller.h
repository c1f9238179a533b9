// One side of the battle show: its displays and cut-ins, the values that it has reached and the turns that it has won.
#pragma once

#include "features/match/show/line_ups.h"
#include "features/match/show/soccer_load2_cut_in_group_controller.h"
#include "features/match/show/soccer_load2_param_group_controller.h"

namespace Orvane::View::Match {

// A ParamType given here is the side's own.
class SoccerLoad2TeamController : public Component {
    using Effect = SoccerLoad2GameDataManager::Effect;
    using ParamGroup = SoccerLoad2ParamGroupController;

public:
    void Build(Node& root, bool isUser);

    Routine LoadLineUps(LineUps lineUps);
    void Init(const SoccerLoad2GameDataManager& gameDataManager);
    bool IsLoadEndAll() const { return _cutInGroupController->IsLoadEndAll(); }

    ParamGroup& Display(ParamType paramType) const { return *_displays.at(IndexOf(paramType)); }
    void BattleStart(ParamType paramType) { Display(paramType).BattleStart(); }

    // Each takes this side's share of the effect, and readies the count of its kind.
    void SetupStrategy(const Effect& effect) { Setup(effect, &ParamGroup::SetupStrategy); }
    void SetupSkill(const Effect& effect) { Setup(effect, &ParamGroup::SetupSkill); }
    void SetupWaza(const Effect& effect) { Setup(effect, &ParamGroup::SetupWaza); }
    // Each gives the seconds by which its panels' following one another lengthens the phase.
    float StartCutInStrategy() { return _cutInGroupController->StartCutInStrategy(); }
    float StartCutInSkill(ParamType paramType) { return _cutInGroupController->StartCutInSkill(paramType); }
    float StartCutInWaza(ParamType paramType) { return _cutInGroupController->StartCutInWaza(paramType); }
    // The cut-ins of that phase.
    void CancelCutIn(GamePhaseState phaseState);
    // Each starts the count of its kind, and gives its seconds.
    float ParamUpStrategy(ParamType paramType) { return ParamUp(paramType, &ParamGroup::ParamUpStrategy); }
    float ParamUpSkill(ParamType paramType) { return ParamUp(paramType, &ParamGroup::ParamUpSkill); }
    float ParamUpWaza(ParamType paramType) { return ParamUp(paramType, &ParamGroup::ParamUpWaza); }
    void CancelParamUp(ParamType paramType);

    int GetAfterParam(ParamType paramType) const { return _afterParams.at(IndexOf(paramType)); }
    // Gives whether the side has won the turn. A tie goes to the opponent.
    bool StartResult(ParamType paramType, int enemyAfterParam);
    void BattleEnd(ParamType paramType);
    void PrepareStamp() const { _resultGroupController->PrepareStamp(); }
    int WinCount() const { return _winCount; }

private:
    void Setup(const Effect& effect, void (ParamGroup::*setup)(const ParamGroup::ParamData&));
    float ParamUp(ParamType paramType, float (ParamGroup::*paramUp)());

    std::array<Ref<SoccerLoad2ParamGroupController>, AllParams.size()> _displays;
    Ref<SoccerLoad2CutInGroupController> _cutInGroupController;
    Ref<SoccerLoad2ResultGroupController> _resultGroupController;
    bool _isUser = true;
    std::array<int, AllParams.size()> _afterParams{};
    int _winCount = 0;
};

}  // namespace Orvane::View::Match
