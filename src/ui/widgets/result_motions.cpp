/*
 * Steps two result-screen movements: a position that travels to a target, and an experience gauge
 * that fills through level-ups. The owner calls GetScrollPosition or UpdateNowSliderValue once a
 * frame and shows what it returns. Both keep their progress between calls and flag the end
 * themselves; GetScrollPosition does not look at the scroll flag, so the owner has to.
 */
#include "ui/widgets/result_motions.h"

#include "core/audio/sounds.h"

namespace Orvane::View {
namespace {

constexpr float SliderLvUpSpeed = 0.04f, SliderSpeed = 0.01f;
constexpr int GageUpSETimer = 3;

float BrakingDistance(float speed, float braking) {
    float distance = 0;
    // Sums the speeds on the way up to `speed`: 3 with a braking of 1 gives 1 + 2 + 3 = 6. A
    // braking of 0 or less gives 0 instead of looping forever.
    for (float reached = 0; braking > 0 && reached < speed; distance += reached) reached += braking;
    return distance;
}

}  // namespace

PositionScroll::PositionScroll(float first, float calc, float limit, bool isMidstream)
    : _speed(first), _firstSpeed(first), _calcSpeed(calc), _limitSpeed(limit), _isMidstream(isMidstream) {
    if (isMidstream) _midstreamDistance = BrakingDistance(std::max(first, limit), calc);
}

void PositionScroll::SetScrollEnd() {
    ResetSpeed();
    _scrollFlag = false;
}

void PositionScroll::CalcSpeed() {
    // The order of first and limit decides between slowing and speeding up, and the limit is not
    // passed: 10 with steps of 2 and a limit of 4 goes 8, 6, 4, 4.
    _speed = _firstSpeed > _limitSpeed ? std::max(_speed - _calcSpeed, _limitSpeed)
                                       : std::min(_speed + _calcSpeed, _limitSpeed);
}

Vec3 PositionScroll::GetScrollPosition(Vec3 nowPosition, Vec3 nextPosition) {
    constexpr float Tolerance = 1e-5f;
    const float distance = glm::distance(nowPosition, nextPosition);
    // Landing exactly on the target avoids overshooting, and the tolerance keeps a zero distance
    // from reaching the division below, even at speed 0.
    if (distance < std::max(_speed, Tolerance)) {
        SetScrollEnd();
        return nextPosition;
    }
    if (!_isMidstream || distance < _midstreamDistance) {
        CalcSpeed();
    } else {
        ResetSpeed();
    }
    return nowPosition + (nextPosition - nowPosition) / distance * _speed;
}

SliderLevelUp::SliderLevelUp(int afterLv, int afterExp, int afterMaxExp, int afterMinExp, int beforeLv, int beforeExp,
                             int beforeMaxExp, int beforeMinExp, int maxLv, Callback<> levelUpCoroutine)
    : _afterLv(afterLv),
      _beforeLv(beforeLv),
      _maxLv(maxLv),
      _targetSliderValue(CalcLevelSliderValue(afterLv, afterExp, afterMinExp, afterMaxExp)),
      _nowSliderValue(CalcLevelSliderValue(beforeLv, beforeExp, beforeMinExp, beforeMaxExp)),
      _levelUpCoroutine(std::move(levelUpCoroutine)) {}

float SliderLevelUp::CalcLevelSliderValue(int /*lv*/, int exp, float minExp, float maxExp) {
    if (maxExp == minExp) return 1;
    // Rounded to hundredths: 130 in a level from 100 to 190 is 33.3 percent, so 0.33.
    return std::round((static_cast<float>(exp) - minExp) * 100 / std::abs(maxExp - minExp)) / 100;
}

float SliderLevelUp::UpdateNowSliderValue() {
    if (_nowSliderValue >= _targetSliderValue && !IsLvUp()) {
        _isSliderEnd = true;
        return _nowSliderValue;
    }
    // The timer starts at 1, so the sound comes with the first step and then with every third.
    if (--_SETimer <= 0) {
        _SETimer = GageUpSETimer;
        PlaySE(DefineSE::GAUGE_UP);
    }
    if (!IsLvUp()) return _nowSliderValue = std::min(_nowSliderValue + SliderSpeed, _targetSliderValue);

    _nowSliderValue = std::min(_nowSliderValue + SliderLvUpSpeed, 1.0f);
    // From 0.9 the gauge goes 0.94, 0.98, 1. The level rises before the callback runs, and the
    // gauge empties for the next level unless the highest is reached, where it stays full.
    if (_nowSliderValue >= 1) {
        UpdateLevelUp();
        if (_beforeLv < _maxLv) _nowSliderValue = 0;
    }
    return _nowSliderValue;
}

void SliderLevelUp::UpdateLevelUp() {
    ++_beforeLv;
    _levelUpCoroutine();
}

void SliderLevelUp::SetSliderEnd() {
    _nowSliderValue = _targetSliderValue;
    // The level has to move too, or IsLvUp would stay true and the next step would go on filling.
    _beforeLv = _afterLv;
}

}  // namespace Orvane::View
