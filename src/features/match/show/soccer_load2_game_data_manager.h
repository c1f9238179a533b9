// The steps that the battle show replays, and the turn and phase that it has reached.
#pragma once

#include <map>
#include <optional>

#include "api/records/match.h"

namespace Orvane::View::Match {

class SoccerLoad2GameDataManager {
public:
    enum class ParamType { Shoot = 1, Dribble, Pass, Defense, Total };
    enum class GameTurnState { Init, Start, ShootBattle, DribbleBattle, PassBattle, DefenseBattle, TotalBattle, End };
    enum class GamePhaseState {
        Start,
        UserStrategy,
        TargetStrategy,
        UserSkill,
        TargetSkill,
        UserWaza,
        TargetWaza,
        Result,
        End,
    };
    // What a strategy, some skills or some special moves did to both sides. Whoever caused it, its paramType is the
    // user's parameter of the turn in which it is shown.
    using Effect = WebAPI::SoccerEndSkillDataResponse;

    explicit SoccerLoad2GameDataManager(WebAPI::SoccerEndGameDataResponse gameDataResponse);

    GameTurnState TurnState() const { return _gameTurnState; }
    GamePhaseState PhaseState() const { return _gamePhaseState; }
    // These two stay at End.
    void NextTurn();
    void NextPhase();
    void ResetPhase() { _gamePhaseState = GamePhaseState::Start; }
    bool IsNowUserPhase() const;

    // For the opponent, the parameter that meets the user's: shots meet the defense, and dribbles the passing.
    static ParamType GetParamType(bool isUser, int paramType);
    ParamType GetNowStateParamType(bool isUser) const;
    // What the side starts with. The total is final from the start.
    int GetDefaultParam(bool isUser, ParamType paramType) const;

    Effect GetStrategyData(bool isUser) const;
    const std::vector<Effect>& GetSkillDataList(bool isUser) const;
    const std::vector<Effect>& GetWazaDataList(bool isUser) const;
    // What the strategy, skill or special-move phase of this turn has to show, for the side whose phase it is.
    std::optional<Effect> GetNowStateStrategyData() const { return GetNowStateData(GamePhaseState::UserStrategy); }
    std::optional<Effect> GetNowStateSkillData() const { return GetNowStateData(GamePhaseState::UserSkill); }
    std::optional<Effect> GetNowStateWazaData() const { return GetNowStateData(GamePhaseState::UserWaza); }

private:
    void File(GamePhaseState phase, const std::vector<Effect>& effects);
    // Only while the phase is `userPhase` or the opponent's one after it.
    std::optional<Effect> GetNowStateData(GamePhaseState userPhase) const;

    WebAPI::SoccerEndGameDataResponse _gameDataResponse;
    std::map<std::pair<GamePhaseState, ParamType>, Effect> _effects;
    GameTurnState _gameTurnState = GameTurnState::Init;
    GamePhaseState _gamePhaseState = GamePhaseState::Start;
};

using ParamType = SoccerLoad2GameDataManager::ParamType;
using GamePhaseState = SoccerLoad2GameDataManager::GamePhaseState;

// In the order of the turns.
inline constexpr std::array AllParams{ParamType::Shoot, ParamType::Dribble, ParamType::Pass, ParamType::Defense,
                                      ParamType::Total};
constexpr size_t IndexOf(ParamType paramType) { return static_cast<size_t>(paramType) - 1; }
// One of the four that can be raised or lowered.
constexpr bool IsStatus(ParamType paramType) { return ParamType::Shoot <= paramType && paramType < ParamType::Total; }

}  // namespace Orvane::View::Match
