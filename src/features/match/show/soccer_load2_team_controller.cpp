/*
 * Directs one side's displays, cut-ins and stamps, and picks that side's half of an effect. Init
 * comes first and fills _afterParams with the default values; a Setup for a status then overwrites
 * its entry, and StartResult compares from there. The counts on screen are display only, so
 * cancelling one doesn't change who wins.
 */
#include "features/match/show/soccer_load2_team_controller.h"

namespace Orvane::View::Match {

Routine SoccerLoad2TeamController::LoadLineUps(LineUps lineUps) {
    for (const auto& [param, players] : lineUps) co_await Display(param).LoadLineUp(players);
}

void SoccerLoad2TeamController::Init(const SoccerLoad2GameDataManager& gameDataManager) {
    for (const ParamType param : AllParams) {
        const int value = gameDataManager.GetDefaultParam(_isUser, param);
        Display(param).InitDefaultParam(value);
        _afterParams.at(IndexOf(param)) = value;
    }
    _cutInGroupController->InitStrategy(_isUser, gameDataManager);
    _cutInGroupController->InitSkill(_isUser, gameDataManager);
    _cutInGroupController->InitWaza(_isUser, gameDataManager);
}

void SoccerLoad2TeamController::Setup(const Effect& effect, void (ParamGroup::*setup)(const ParamGroup::ParamData&)) {
    using ParamData = ParamGroup::ParamData;
    const ParamType param = SoccerLoad2GameDataManager::GetParamType(_isUser, effect.paramType);
    // A type that isn't a status is passed over before it could be used as an index into the
    // displays.
    if (!IsStatus(param)) return;
    const ParamData data = _isUser
                               ? ParamData{effect.userParamValue, effect.beforeUserParam, effect.afterUserParam}
                               : ParamData{effect.targetParamValue, effect.beforeTargetParam, effect.afterTargetParam};
    (Display(param).*setup)(data);
    _afterParams.at(IndexOf(param)) = data.afterParam;
}

float SoccerLoad2TeamController::ParamUp(ParamType paramType, float (ParamGroup::*paramUp)()) {
    return IsStatus(paramType) ? (Display(paramType).*paramUp)() : 0;
}

void SoccerLoad2TeamController::CancelParamUp(ParamType paramType) {
    if (IsStatus(paramType)) Display(paramType).CancelParamUp();
}

void SoccerLoad2TeamController::CancelCutIn(GamePhaseState phaseState) {
    using enum GamePhaseState;
    switch (phaseState) {
        // Both sides' phases lead to the same call, because this controller cancels only its own
        // side's cut-ins.
        case UserStrategy:
        case TargetStrategy: return _cutInGroupController->CancelCutInStrategy();
        case UserSkill:
        case TargetSkill: return _cutInGroupController->CancelCutInSkill();
        case UserWaza:
        case TargetWaza: return _cutInGroupController->CancelCutInWaza();
        default: return;
    }
}

bool SoccerLoad2TeamController::StartResult(ParamType paramType, int enemyAfterParam) {
    const int own = GetAfterParam(paramType);
    // At 50 against 50 the user's side gets false and the opponent's true, so exactly one side
    // wins the turn as long as each is given the other's value.
    const bool isWin = _isUser ? own > enemyAfterParam : own >= enemyAfterParam;
    _resultGroupController->StartResult(isWin);
    Display(paramType).ShowOutcome(isWin);
    // Counts once per call, so a turn must be settled just once.
    if (isWin) ++_winCount;
    return isWin;
}

void SoccerLoad2TeamController::BattleEnd(ParamType paramType) {
    Display(paramType).BattleEnd();
    _resultGroupController->BattleEnd();
}

}  // namespace Orvane::View::Match
