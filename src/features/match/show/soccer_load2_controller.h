// Takes the battle show through its turns and their phases. It replays what the server has decided; all that it works
// out is who has won each turn, and so whether the totals are compared too.
#pragma once

#include "features/match/show/soccer_load2_team_controller.h"

namespace Orvane::View::Match {

class BroadcastView;

class SoccerLoad2Controller : public Component {
public:
    // In seconds.
    static constexpr float BATTLE_START_WAIT = 0.95f, CUT_IN_WAIT = 1.5f, PARAM_UP_WAIT = 1.3f;
    static constexpr float RESULT_START_WAIT = 0.75f, RESULT_END_WAIT = 1, BATTLE_END_WAIT = 1;

    SoccerLoad2Controller(Ref<SoccerLoad2TeamController> user, Ref<SoccerLoad2TeamController> target,
                          Ref<BroadcastView> broadcast)
        : _userTeamController(user), _targetTeamController(target), _broadcast(broadcast) {}

    void Init(WebAPI::SoccerEndGameDataResponse gameDataResponse);
    // The opponent's cut-ins are not waited for.
    bool IsLoadEndAll() const { return _userTeamController->IsLoadEndAll(); }
    // Hiding the show stops it, without the call.
    void BattleStart(Callback<> battleEndCall) { StartRoutine(BattletTurnCoroutine(std::move(battleEndCall))); }
    // Ends the wait that is running, and no later one.
    void OnBattleSkip() { _isSkipped = true; }

private:
    Routine BattletTurnCoroutine(Callback<> battleEndCall);
    Routine BattletPhaseCoroutine();
    Routine BattleEffectPhase(CutInKind kind);
    Routine BattleResultPhase();
    Routine BattleEndPhase();
    // Gives whether it was skipped.
    RoutineOf<bool> WaitCoroutine(float seconds);

    SoccerLoad2TeamController& Side(bool isUser) const {
        return isUser ? *_userTeamController : *_targetTeamController;
    }
    // A side's parameter, and its display, in the present turn.
    ParamType Param(bool isUser) const { return _gameDataManager->GetNowStateParamType(isUser); }
    SoccerLoad2ParamGroupController& Display(bool isUser) const { return Side(isUser).Display(Param(isUser)); }

    Ref<SoccerLoad2TeamController> _userTeamController, _targetTeamController;
    Ref<BroadcastView> _broadcast;
    Shared<SoccerLoad2GameDataManager> _gameDataManager;
    bool _isSkipped = false;
};

}  // namespace Orvane::View::Match
