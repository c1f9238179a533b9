/*
 * Shows, moves and removes a single cut-in panel. Setup must come first and marks it ready.
 * Playing it places it among its group and starts the exit routine, and in groups of more than
 * four also one that scrolls the panel upwards. Both routines watch the same cancel flag, so that
 * a skip breaks them off and the panel is hidden early.
 */
#include "features/match/show/soccer_load2_cut_in_view.h"

#include "assets/pictures.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/match/strategy_texts.h"

namespace Orvane::View::Match {
namespace {

constexpr float CheckSeconds = 0.1f;

}  // namespace

void SoccerLoad2CutInView::SetupStrategy(Color paramColor, std::string nameStr, std::string infoStr,
                                         ParamType paramtype) {
    _paramColorImage->SetColor(paramColor);
    _subNameText->SetText(StrategyLabel(static_cast<int>(paramtype)));
    Setup(std::move(nameStr), std::move(infoStr), paramtype);
}

RoutineHandle SoccerLoad2CutInView::LoadCharaImage(Domain::CostumeId costume) {
    return Core::Pictures::ShowCharaCostume(_charaImage, costume.CharaId(), costume.Month(), costume.No());
}

void SoccerLoad2CutInView::Setup(std::string nameStr, std::string infoStr, ParamType paramtype) {
    _nameText->SetText(std::move(nameStr));
    _infoText->SetText(std::move(infoStr));
    _paramType = paramtype;
    _isSetupEnd = true;
    _isReserve = _isPlayed = _isCancel = false;
}

void SoccerLoad2CutInView::PlayCutInAnimation(int index, int skkillNum) {
    if (_isCancel) return;
    SetPosition(index, skkillNum);
    SetActive(true);
    StartRoutine(FadeOut(skkillNum));
    if (skkillNum > DISPLAY_CUTIN_NUM) StartRoutine(MoveOut(index, skkillNum));
    _isReserve = false;
    _isPlayed = true;
}

void SoccerLoad2CutInView::SetPosition(int index, int skkillNum) {
    // Spreads the group evenly about the built height: three panels shift by 132, 0 and -132.
    if (skkillNum <= DISPLAY_CUTIN_NUM) return Raise(CUTIN_WINDOW_HEIGHT * ((skkillNum - 1) / 2.0f - index));
    // Closer together, so that the fifth peeps in.
    constexpr float Top = 193.5f, Pitch = 129;
    // Taking off the present height makes the target absolute: 193.5, 64.5, -64.5 and -193.5, then
    // -322.5 for the fifth.
    Raise(Top - Pitch * index - GetNode().AnchoredPosition().y);
}

void SoccerLoad2CutInView::Raise(float distance) {
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(0, distance));
}

Routine SoccerLoad2CutInView::FadeOut(int skkillNum) {
    constexpr float Stay = 1.5f, StayPerPanel = 0.1f, Fade = 0.15f, FirstRise = 0.1f, RiseGrowth = 1.63f;
    co_await WaitCoroutine(Stay + StayPerPanel * skkillNum);
    if (_animator) {
        _animator->SetEnabled(true);
        while (!_isCancel && _animator->NormalizedTime() < 1) co_await Seconds(CheckSeconds);
    } else {
        // At 0.15 a frame, a fully opaque panel is gone after seven frames.
        for (float rise = FirstRise; !_isCancel && _group->Alpha() > 0; rise *= RiseGrowth) {
            _group->SetAlpha(_group->Alpha() - Fade);
            Raise(rise);
            co_await NextFrame();
        }
    }
    SetActive(false);
}

Routine SoccerLoad2CutInView::MoveOut(int index, int skkillNum) {
    constexpr float Stay = 0.5f, StayPerPanel = 0.1f, FirstStep = 25, Braking = 0.76f;
    // Steps that shrank for ever would stop short.
    constexpr float LeastStep = 6;
    // Makes up for the staggered start, so that the group moves together: of five panels, the
    // first starts at 0 and waits 1 second, while the fifth starts at 0.4 and waits 0.6.
    co_await WaitCoroutine(Stay + StayPerPanel * (skkillNum - index));
    float left = (skkillNum - DISPLAY_CUTIN_NUM) * CUTIN_WINDOW_HEIGHT;
    for (float step = FirstStep; left > 0 && !_isCancel;) {
        const float moved = std::min(step, left);
        Raise(moved);
        // Braking begins within the last panel height. For five panels the steps are 25, 25, 19,
        // 14.44 and so on; without the least step they would add up to about 129 of the 132.
        if (left < CUTIN_WINDOW_HEIGHT) step = std::max(step * Braking, LeastStep);
        left -= moved;
        co_await NextFrame();
    }
}

Routine SoccerLoad2CutInView::WaitCoroutine(float waitSeconds) {
    // Rounded, since a float quotient such as 1.6 / 0.1 may fall just short of 16 and lose a step.
    for (auto steps = std::lround(waitSeconds / CheckSeconds); steps > 0 && !_isCancel; --steps)
        co_await Seconds(CheckSeconds);
}

}  // namespace Orvane::View::Match
