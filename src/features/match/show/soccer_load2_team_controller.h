// One side of the battle show: its displays and cut-ins, the values that it has reached and the turns that it has won.
#pragma once

#include "features/match/show/line_ups.h"
#include "features/match/show/soccer_load2_cut_in_group_controller.h"
#include "features/match/show/soccer_load2_param_group_controller.h"

namespace Orvane::View::Match {

// A ParamType given here is the side's own.
class SoccerLoad2TeamController : public Component {
public:
    void Build(Node& root, bool isUser);

    Routine LoadLineUps(LineUps lineUps);
    void Init(const SoccerLoad2GameDataManager& gameDataManager);
    bool IsLoadEndAll() const { return _cutInGroupController->IsLoadEndAll(); }

    SoccerLoad2ParamGroupController& Display(ParamType paramType) const { return *_displays.at(IndexOf(paramType)); }
    SoccerLoad2CutInGroupController& CutIns() const { return *_cutInGroupController; }

    // Takes this side's share of the effect, and readies its count.
    void Setup(const SoccerLoad2GameDataManager::Effect& effect);
    int GetAfterParam(ParamType paramType) const { return _afterParams.at(IndexOf(paramType)); }
    // Gives whether the side has won the turn. A tie goes to the opponent.
    bool StartResult(ParamType paramType, int enemyAfterParam);
    void BattleEnd(ParamType paramType);
    int WinCount() const { return _winCount; }

private:
    std::array<Ref<SoccerLoad2ParamGroupController>, AllParams.size()> _displays;
    Ref<SoccerLoad2CutInGroupController> _cutInGroupController;
    Ref<SoccerLoad2ResultGroupController> _resultGroupController;
    bool _isUser = true;
    std::array<int, AllParams.size()> _afterParams{};
    int _winCount = 0;
};

}  // namespace Orvane::View::Match
