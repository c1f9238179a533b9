/*
 * Plays one side's part of a turn: a number counts from its old value to its new one beside an
 * arrow animation, then a win or lose stamp appears and later fades. Setup stores a count and
 * shows where it starts, ParamUp runs it as a coroutine, and CancelParamUp jumps to its end.
 * Cancelling also sets flags that the coroutines poll, so a flag left set cuts the next count
 * short.
 */
#include "features/match/show/soccer_load2_param_group_controller.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Match {
namespace {

// The step is per frame, not per second: from an alpha of 1 the group is gone after nine frames,
// since eight steps only reach 0.04.
Routine FadeAway(Ref<OpacityGroup> group) {
    constexpr float Step = 0.12f;
    while (group->Alpha() > 0) {
        group->SetAlpha(group->Alpha() - Step);
        co_await NextFrame();
    }
}

}  // namespace

void SoccerLoad2SkillEffectGroupController::StartEffect(int value) {
    if (value == 0) return;
    _isCancel = false;
    StartRoutine(EffectCoroutine(value > 0 ? _upEffectAnimator : _downEffectAnimator));
}

void SoccerLoad2SkillEffectGroupController::CancelEffect() {
    // Sets the flag only while an arrow is active; the coroutine takes it up at its next check, up
    // to 0.1 seconds later.
    _isCancel |= _upEffectAnimator->GetNode().IsActiveSelf() || _downEffectAnimator->GetNode().IsActiveSelf();
}

Routine SoccerLoad2SkillEffectGroupController::EffectCoroutine(Ref<Animator> effect) {
    constexpr float CheckSeconds = 0.1f;
    effect->SetActive(true);
    while (!_isCancel && effect->NormalizedTime() < 1) co_await Seconds(CheckSeconds);
    effect->SetActive(false);
    _isCancel = false;
}

Routine SoccerLoad2ParamGroupController::LoadLineUp(std::vector<Domain::CostumeId> players) {
    std::vector<RoutineHandle> loads;
    for (size_t i = 0; i < std::min(players.size(), _playerImages.size()); ++i) {
        const Domain::CostumeId& player = players.at(i);
        // All the loads start before the first is awaited, so they overlap. Players beyond the
        // number of images are left out.
        loads.push_back(
            Core::Pictures::ShowCharaCostume(_playerImages.at(i), player.CharaId(), player.Month(), player.No()));
    }
    for (const RoutineHandle& load : loads) co_await load;
}

void SoccerLoad2ParamGroupController::InitDefaultParam(int defaultParam) {
    if (!std::exchange(_isSetDefaultParam, true)) Show(defaultParam);
}

void SoccerLoad2ParamGroupController::Show(int value) {
    _shownParam = value;
    _paramValueText->SetText(std::to_string(value));
}

void SoccerLoad2ParamGroupController::BattleStart() {
    _group->SetAlpha(1);
    _animInAnimator->SetEnabled(true);
    SetActive(true);
}

void SoccerLoad2ParamGroupController::Setup(ParamData& slot, const ParamData& paramData) {
    slot = paramData;
    Show(paramData.beforeParam);
}

float SoccerLoad2ParamGroupController::ParamUp(const ParamData& paramData) {
    constexpr int UsualSteps = 20;
    const int difference = paramData.afterParam - paramData.beforeParam;
    if (difference == 0) return 0;
    // About a twentieth of the way per step, but at least 1 so that a small change still moves:
    // 100 to 150 gives 2 and 25 steps, 0.825 seconds; 30 to 25 gives -1 and 5 steps.
    const int add = difference > 0 ? std::max(difference / UsualSteps, 1) : std::min(difference / UsualSteps, -1);
    // Kept before the count starts, because EndCount shows it whether the count runs out or is cut
    // off.
    _countAfterParam = paramData.afterParam;
    _count = StartRoutine(ParamCountUpCoroutine(paramData.beforeParam, paramData.afterParam, add));
    _skillEffectGroupController->StartEffect(paramData.paramValue);
    const int steps = difference / add;
    return steps * COUNT_PARAM_WAIT;
}

Routine SoccerLoad2ParamGroupController::ParamCountUpCoroutine(int before, int after, int add) {
    co_await Seconds(1);
    _paramValueAnimator->SetEnabled(true);
    for (int value = before, step = 0; value != after; ++step) {
        // Clamped so that an uneven division still lands on the end: from 100 to 145 by 2, the
        // step after 144 gives 145, not 146, which the loop's test would miss.
        value = add > 0 ? std::min(value + add, after) : std::max(value + add, after);
        Show(value);
        if (step % 2 == 0) PlaySE(DefineSE::GAUGE_UP);
        co_await Seconds(COUNT_PARAM_WAIT);
        if (_isCancel) break;
    }
    EndCount();
}

void SoccerLoad2ParamGroupController::EndCount() {
    Show(_countAfterParam);
    _paramValueAnimator->SetEnabled(false);
    _paramValueText->GetNode().SetLocalScale(1);
    _isCancel = false;
}

void SoccerLoad2ParamGroupController::CancelParamUp() {
    _isCancel = true;
    _skillEffectGroupController->CancelEffect();
    if (!_count) return;
    // A stopped coroutine doesn't reach its own EndCount, so it is called here; it also clears the
    // flag set above.
    _count.Stop();
    EndCount();
}

void SoccerLoad2ParamGroupController::Clash() { _clashAnimator->SetEnabled(true); }

void SoccerLoad2ParamGroupController::ShowOutcome(bool isWin) { _lineUpAnimator->Play(isWin ? "Win" : "Lose"); }

void SoccerLoad2ParamGroupController::BattleEnd() { StartRoutine(FadeOutCoroutine()); }

Routine SoccerLoad2ParamGroupController::FadeOutCoroutine() {
    _animInAnimator->SetEnabled(false);
    co_await FadeAway(_group);
    SetActive(false);
}

void SoccerLoad2ResultGroupController::StartResult(bool isWin) {
    // With every wait skipped, the last turn's stamp may still be fading.
    StopAllRoutines();
    _winAnimator->SetActive(false);
    _loseAnimator->SetActive(false);
    _group->SetAlpha(1);
    (isWin ? _winAnimator : _loseAnimator)->SetActive(true);
}

void SoccerLoad2ResultGroupController::BattleEnd() { StartRoutine(FadeOutCoroutine()); }

Routine SoccerLoad2ResultGroupController::FadeOutCoroutine() {
    co_await FadeAway(_group);
    _winAnimator->SetActive(false);
    _loseAnimator->SetActive(false);
}

}  // namespace Orvane::View::Match
