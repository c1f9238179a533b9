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
    void OnBattleSkip() { _isWaitSkipCoroutine = _isWaitCutInSkipCoroutine = _isWaitParamUpSkipCoroutine = false; }

private:
    struct CutInPhase;

    Routine BattletTurnCoroutine(Callback<> battleEndCall);
    Routine BattletPhaseCoroutine();
    Routine BattleStrategyPhase();
    Routine BattleSkillPhase();
    Routine BattleWazaPhase();
    // What the strategy, skill and special-move phases share: cut-ins on the side whose phase it is, then a count
    // on both sides.
    Routine BattleCutInPhase(CutInPhase phase, std::optional<SoccerLoad2GameDataManager::Effect> effect);
    Routine BattleResultPhase();
    Routine BattleEndPhase();

    RoutineOf<bool> WaitCoroutine(float seconds) { return Wait(seconds, &SoccerLoad2Controller::_isWaitSkipCoroutine); }
    // A skipped one takes the phase's cut-ins off.
    Routine WaitCutInSkipCoroutine(float seconds);
    // A skipped one shows both counts' end values at once.
    Routine WaitParamUpSkipCoroutine(float seconds);
    // The flag is set while it waits; clearing it ends the wait. Gives whether it was cleared.
    RoutineOf<bool> Wait(float seconds, bool SoccerLoad2Controller::* isWaiting);

    SoccerLoad2TeamController& Side(bool isUser) const {
        return isUser ? *_userTeamController : *_targetTeamController;
    }
    // A side's parameter, and its display, in the present turn.
    ParamType Param(bool isUser) const { return _gameDataManager->GetNowStateParamType(isUser); }
    SoccerLoad2ParamGroupController& Display(bool isUser) const { return Side(isUser).Display(Param(isUser)); }

    Ref<SoccerLoad2TeamController> _userTeamController, _targetTeamController;
    Ref<BroadcastView> _broadcast;
    Shared<SoccerLoad2GameDataManager> _gameDataManager;
    bool _isWaitSkipCoroutine = false, _isWaitCutInSkipCoroutine = false, _isWaitParamUpSkipCoroutine = false;
};

}  // namespace Orvane::View::Match
