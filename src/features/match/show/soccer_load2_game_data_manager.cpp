/*
 * Holds the server's answer together with counters for the turn and the phase, and tells what is
 * to be shown at the present point. The constructor files the effects by phase and turn;
 * afterwards only the counters change, and lookups build their key from them. Effects keep the
 * user's parameter, which is mirrored for the opponent on request.
 */
#include "features/match/show/soccer_load2_game_data_manager.h"

namespace Orvane::View::Match {
namespace {

using Manager = SoccerLoad2GameDataManager;

template <class State>
void Advance(State& state) {
    // Relies on the enum's values being consecutive, with End as the last.
    if (state != State::End) state = State{static_cast<int>(state) + 1};
}

}  // namespace

SoccerLoad2GameDataManager::SoccerLoad2GameDataManager(WebAPI::SoccerEndGameDataResponse gameDataResponse)
    : _gameDataResponse(std::move(gameDataResponse)) {
    using enum GamePhaseState;
    for (const bool isUser : {true, false}) {
        File(isUser ? UserStrategy : TargetStrategy, {GetStrategyData(isUser)});
        File(isUser ? UserSkill : TargetSkill, GetSkillDataList(isUser));
        File(isUser ? UserWaza : TargetWaza, GetWazaDataList(isUser));
    }
}

// The opponent's effects too are filed under their raw paramType. Total and unknown values are
// dropped, so the total turn has no cut-ins. Of two effects for the same phase and turn, the later
// one stays.
void SoccerLoad2GameDataManager::File(GamePhaseState phase, const std::vector<Effect>& effects) {
    for (const Effect& effect : effects)
        if (const ParamType turn{effect.paramType}; IsStatus(turn)) _effects[{phase, turn}] = effect;
}

void SoccerLoad2GameDataManager::NextTurn() { Advance(_gameTurnState); }

void SoccerLoad2GameDataManager::NextPhase() { Advance(_gamePhaseState); }

bool SoccerLoad2GameDataManager::IsNowUserPhase() const {
    using enum GamePhaseState;
    // Also false at Start, Result and End, so false means the opponent only during the cut-in
    // phases.
    return _gamePhaseState == UserStrategy || _gamePhaseState == UserSkill || _gamePhaseState == UserWaza;
}

ParamType SoccerLoad2GameDataManager::GetParamType(bool isUser, int paramType) {
    using enum ParamType;
    // The user's number is passed on unchecked. For the opponent, Defense and numbers outside the
    // enum reach the default case and give Shoot.
    if (isUser) return ParamType{paramType};
    switch (ParamType{paramType}) {
        case Shoot: return Defense;
        case Dribble: return Pass;
        case Pass: return Dribble;
        case Total: return Total;
        default: return Shoot;
    }
}

ParamType SoccerLoad2GameDataManager::GetNowStateParamType(bool isUser) const {
    using enum GameTurnState;
    // Outside the five battles both sides get Shoot, without mirroring.
    if (_gameTurnState < ShootBattle || _gameTurnState > TotalBattle) return ParamType::Shoot;
    // ShootBattle is 2 and Start is 1, which gives 1 for Shoot; TotalBattle gives 5 for Total. The
    // battles and ParamType have to keep the same order.
    return GetParamType(isUser, static_cast<int>(_gameTurnState) - static_cast<int>(Start));
}

int SoccerLoad2GameDataManager::GetDefaultParam(bool isUser, ParamType paramType) const {
    const auto& data = _gameDataResponse;
    const std::array user{data.beforeUserTotalShoot, data.beforeUserTotalDribble, data.beforeUserTotalPass,
                          data.beforeUserTotalDefense, data.afterUserTotalStatus};
    const std::array target{data.beforeTargetTotalShoot, data.beforeTargetTotalDribble, data.beforeTargetTotalPass,
                            data.beforeTargetTotalDefense, data.afterTargetTotalStatus};
    return (isUser ? user : target).at(IndexOf(paramType));
}

Manager::Effect SoccerLoad2GameDataManager::GetStrategyData(bool isUser) const {
    return (isUser ? _gameDataResponse.strategyData : _gameDataResponse.targetStrategyData).OrEmpty();
}

const std::vector<Manager::Effect>& SoccerLoad2GameDataManager::GetSkillDataList(bool isUser) const {
    return isUser ? _gameDataResponse.skillDataList : _gameDataResponse.targetSkillDataList;
}

const std::vector<Manager::Effect>& SoccerLoad2GameDataManager::GetWazaDataList(bool isUser) const {
    return isUser ? _gameDataResponse.wazaDataList : _gameDataResponse.targetWazaDataList;
}

std::optional<Manager::Effect> SoccerLoad2GameDataManager::GetNowStateData(GamePhaseState userPhase) const {
    const bool isPhase =
        _gamePhaseState == userPhase || static_cast<int>(_gamePhaseState) == static_cast<int>(userPhase) + 1;
    if (!isPhase) return std::nullopt;
    // Asks with the user's parameter in the opponent's phases too, to match File: in the shooting
    // turn the opponent's effect lies under Shoot, and its own Defense would miss it.
    const auto found = _effects.find({_gamePhaseState, GetNowStateParamType(true)});
    return found == _effects.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Orvane::View::Match
