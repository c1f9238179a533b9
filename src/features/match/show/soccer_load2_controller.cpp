/*
 * Plays a decided match as a show of four turns, with a fifth if the wins are level. Turns and
 * phases run one after another as coroutines: the game data manager's counters are moved forward
 * here, and the two sides and the broadcast view are then told what to show. Init has to supply
 * the manager before the turns can begin. The phase has to be advanced before its routine is
 * called, since the effect and the acting side are looked up from it.
 */
#include "features/match/show/soccer_load2_controller.h"

#include "features/match/show/broadcast_view.h"

namespace Orvane::View::Match {
namespace {

using GameTurnState = SoccerLoad2GameDataManager::GameTurnState;
using Team = SoccerLoad2TeamController;

constexpr bool User = true, Target = false;
constexpr std::array BothSides{User, Target};

}  // namespace

// How the strategy, skill and special-move phases differ.
struct SoccerLoad2Controller::CutInPhase {
    CutInKind kind;
    void (Team::*setup)(const SoccerLoad2GameDataManager::Effect&);
    // A plain function, because the strategy's start takes no parameter and needs a lambda to fit
    // the common signature. Its result is added to CUT_IN_WAIT.
    float (*startCutIn)(Team& side, ParamType paramType);
    float (Team::*paramUp)(ParamType);
};

void SoccerLoad2Controller::Init(WebAPI::SoccerEndGameDataResponse gameDataResponse) {
    _gameDataManager = MakeShared<SoccerLoad2GameDataManager>(std::move(gameDataResponse));
    for (const bool side : BothSides) Side(side).Init(*_gameDataManager);
    _gameDataManager->NextTurn();
}

Routine SoccerLoad2Controller::BattletTurnCoroutine(Callback<> battleEndCall) {
    // The routine may be started before Init, hence the null check. A finished show leaves the
    // turn at TotalBattle, so another run needs a new Init to get past this wait.
    co_await Until([this] { return _gameDataManager && _gameDataManager->TurnState() == GameTurnState::Start; });
    _gameDataManager->NextTurn();
    // Four turns, Shoot to Defense. The loop leaves the turn at TotalBattle, which is played below
    // only on equal wins, such as 2 to 2.
    while (_gameDataManager->TurnState() != GameTurnState::TotalBattle) {
        co_await BattletPhaseCoroutine();
        _gameDataManager->NextTurn();
    }
    if (Side(User).WinCount() == Side(Target).WinCount()) co_await BattletPhaseCoroutine();
    battleEndCall();
}

Routine SoccerLoad2Controller::BattletPhaseCoroutine() {
    // The turn before left the phase at End, where NextPhase stays, so without this reset no later
    // turn would show a cut-in.
    _gameDataManager->ResetPhase();
    for (const bool side : BothSides) Side(side).BattleStart(Param(side));
    _broadcast->OnTurnStart(Param(User), Display(User), Display(Target));
    co_await WaitCoroutine(BATTLE_START_WAIT);

    // The user's phase of each kind comes first, then the opponent's.
    _gameDataManager->NextPhase();
    co_await BattleStrategyPhase();
    // The routines are the same for both sides and tell them apart by the phase alone, so the
    // calls must follow the order of GamePhaseState.
    _gameDataManager->NextPhase();
    co_await BattleStrategyPhase();
    _gameDataManager->NextPhase();
    co_await BattleSkillPhase();
    _gameDataManager->NextPhase();
    co_await BattleSkillPhase();
    _gameDataManager->NextPhase();
    co_await BattleWazaPhase();
    _gameDataManager->NextPhase();
    co_await BattleWazaPhase();
    _gameDataManager->NextPhase();
    co_await BattleResultPhase();
    _gameDataManager->NextPhase();
    co_await BattleEndPhase();
}

Routine SoccerLoad2Controller::BattleStrategyPhase() {
    static constexpr CutInPhase Strategy{CutInKind::Strategy, &Team::SetupStrategy,
                                         [](Team& side, ParamType) { return side.StartCutInStrategy(); },
                                         &Team::ParamUpStrategy};
    return BattleCutInPhase(Strategy, _gameDataManager->GetNowStateStrategyData());
}

Routine SoccerLoad2Controller::BattleSkillPhase() {
    static constexpr CutInPhase Skill{CutInKind::Skill, &Team::SetupSkill,
                                      [](Team& side, ParamType paramType) { return side.StartCutInSkill(paramType); },
                                      &Team::ParamUpSkill};
    return BattleCutInPhase(Skill, _gameDataManager->GetNowStateSkillData());
}

Routine SoccerLoad2Controller::BattleWazaPhase() {
    static constexpr CutInPhase Waza{CutInKind::Waza, &Team::SetupWaza,
                                     [](Team& side, ParamType paramType) { return side.StartCutInWaza(paramType); },
                                     &Team::ParamUpWaza};
    return BattleCutInPhase(Waza, _gameDataManager->GetNowStateWazaData());
}

Routine SoccerLoad2Controller::BattleCutInPhase(CutInPhase phase,
                                                std::optional<SoccerLoad2GameDataManager::Effect> effect) {
    // Nothing is filed for this side and turn, so the phase ends at once, without a pause.
    if (!effect) co_return;
    for (const bool side : BothSides) (Side(side).*phase.setup)(*effect);

    const bool actor = _gameDataManager->IsNowUserPhase();
    _broadcast->OnCutIn(phase.kind, actor);
    co_await WaitCutInSkipCoroutine(CUT_IN_WAIT + phase.startCutIn(Side(actor), Param(actor)));

    // The two counts run together, so the pause follows the longer: counts of 0.4 and 0.7 seconds
    // give 0.7 + 1.3 = 2 seconds.
    float longestCount = 0;
    for (const bool side : BothSides) longestCount = std::max(longestCount, (Side(side).*phase.paramUp)(Param(side)));
    co_await WaitParamUpSkipCoroutine(longestCount + PARAM_UP_WAIT);
}

Routine SoccerLoad2Controller::BattleResultPhase() {
    for (const bool side : BothSides) Display(side).Clash();
    _broadcast->OnClash();
    co_await WaitCoroutine(RESULT_START_WAIT);

    const bool isUserWin = Side(User).StartResult(Param(User), Side(Target).GetAfterParam(Param(Target)));
    Side(Target).StartResult(Param(Target), Side(User).GetAfterParam(Param(User)));
    _broadcast->OnTurnResult(isUserWin, Side(User).WinCount(), Side(Target).WinCount());
    co_await WaitCoroutine(RESULT_END_WAIT);
}

Routine SoccerLoad2Controller::BattleEndPhase() {
    for (const bool side : BothSides) Side(side).BattleEnd(Param(side));
    _broadcast->OnTurnEnd();
    co_await WaitCoroutine(BATTLE_END_WAIT);
}

Routine SoccerLoad2Controller::WaitCutInSkipCoroutine(float seconds) {
    // The phase moves on only after this routine has ended, so IsNowUserPhase still names the side
    // that was playing.
    if (co_await Wait(seconds, &SoccerLoad2Controller::_isWaitCutInSkipCoroutine))
        Side(_gameDataManager->IsNowUserPhase()).CancelCutIn(_gameDataManager->PhaseState());
}

Routine SoccerLoad2Controller::WaitParamUpSkipCoroutine(float seconds) {
    if (co_await Wait(seconds, &SoccerLoad2Controller::_isWaitParamUpSkipCoroutine))
        for (const bool side : BothSides) Side(side).CancelParamUp(Param(side));
}

RoutineOf<bool> SoccerLoad2Controller::Wait(float seconds, bool SoccerLoad2Controller::* isWaiting) {
    constexpr float Step = 0.05f, RoundingSlack = 1e-4f;
    this->*isWaiting = true;
    // The slack keeps summed rounding errors from adding a step: 0.95 seconds take 19 steps of
    // 0.05, after which waited is about 0.9501. Zero seconds do not wait at all, and a skip is
    // noticed after the step in progress.
    for (float waited = RoundingSlack; waited < seconds && this->*isWaiting; waited += Step) co_await Seconds(Step);
    const bool isSkipped = !(this->*isWaiting);
    this->*isWaiting = false;
    co_return isSkipped;
}

}  // namespace Orvane::View::Match
