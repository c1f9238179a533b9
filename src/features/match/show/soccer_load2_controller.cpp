#include "features/match/show/soccer_load2_controller.h"

#include "features/match/show/broadcast_view.h"

namespace Orvane::View::Match {
namespace {

using GameTurnState = SoccerLoad2GameDataManager::GameTurnState;

constexpr bool User = true, Target = false;
constexpr std::array BothSides{User, Target};

}  // namespace

void SoccerLoad2Controller::Init(WebAPI::SoccerEndGameDataResponse gameDataResponse) {
    _gameDataManager = MakeShared<SoccerLoad2GameDataManager>(std::move(gameDataResponse));
    for (const bool side : BothSides) Side(side).Init(*_gameDataManager);
    _gameDataManager->NextTurn();
}

Routine SoccerLoad2Controller::BattletTurnCoroutine(Callback<> battleEndCall) {
    co_await Until([this] { return _gameDataManager && _gameDataManager->TurnState() == GameTurnState::Start; });
    _gameDataManager->NextTurn();
    while (_gameDataManager->TurnState() != GameTurnState::TotalBattle) {
        co_await BattletPhaseCoroutine();
        _gameDataManager->NextTurn();
    }
    if (Side(User).WinCount() == Side(Target).WinCount()) co_await BattletPhaseCoroutine();
    battleEndCall();
}

Routine SoccerLoad2Controller::BattletPhaseCoroutine() {
    // The user's phase comes first, then the opponent's.
    using enum CutInKind;
    constexpr std::array EffectPhases{Strategy, Strategy, Skill, Skill, Waza, Waza};

    _gameDataManager->ResetPhase();
    for (const bool side : BothSides) Display(side).BattleStart();
    _broadcast->OnTurnStart(Param(User), Display(User), Display(Target));
    co_await WaitCoroutine(BATTLE_START_WAIT);

    for (const CutInKind kind : EffectPhases) {
        _gameDataManager->NextPhase();
        co_await BattleEffectPhase(kind);
    }
    _gameDataManager->NextPhase();
    co_await BattleResultPhase();
    _gameDataManager->NextPhase();
    co_await BattleEndPhase();
}

Routine SoccerLoad2Controller::BattleEffectPhase(CutInKind kind) {
    const auto effect = _gameDataManager->GetNowStateData();
    if (!effect) co_return;
    for (const bool side : BothSides) Side(side).Setup(*effect);

    const bool actor = _gameDataManager->IsNowUserPhase();
    _broadcast->OnCutIn(kind, actor);
    const float delays = Side(actor).CutIns().StartCutIn(kind, Param(actor));
    if (co_await WaitCoroutine(CUT_IN_WAIT + delays)) Side(actor).CutIns().CancelCutIn(kind);

    float longestCount = 0;
    for (const bool side : BothSides) longestCount = std::max(longestCount, Display(side).ParamUp());
    if (co_await WaitCoroutine(longestCount + PARAM_UP_WAIT))
        for (const bool side : BothSides) Display(side).CancelParamUp();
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

RoutineOf<bool> SoccerLoad2Controller::WaitCoroutine(float seconds) {
    constexpr float Step = 0.05f, RoundingSlack = 1e-4f;
    _isSkipped = false;
    for (float waited = RoundingSlack; waited < seconds && !_isSkipped; waited += Step) co_await Seconds(Step);
    co_return _isSkipped;
}

}  // namespace Orvane::View::Match
