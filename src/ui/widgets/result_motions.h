// Movements of the result screens, which their owners advance once per frame.
#pragma once

#include "base/geometry.h"
#include "engine/core/callback.h"

namespace Orvane::View {

// Moves a position towards a target, at a speed that goes from `first` to `limit` in steps of `calc`.
class PositionScroll {
public:
    // With `isMidstream` the speed starts to change only within braking distance of the target.
    PositionScroll(float first, float calc, float limit, bool isMidstream);

    void SetNextPosition(Vec3 nextPosition) { _nextPosition = nextPosition; }
    // Cleared on arrival.
    bool ScrollFlag() const { return _scrollFlag; }
    void SetScrollFlag(bool isScrolling) { _scrollFlag = isScrolling; }
    void SetScrollStart() { _scrollFlag = true; }
    void SetScrollEnd();
    void ResetSpeed() { _speed = _firstSpeed; }
    void CalcSpeed();

    // One step.
    Vec3 GetScrollPosition(Vec3 nowPosition) { return GetScrollPosition(nowPosition, _nextPosition); }
    Vec3 GetScrollPosition(Vec3 nowPosition, Vec3 nextPosition);

private:
    Vec3 _nextPosition{0};
    float _speed, _firstSpeed, _calcSpeed, _limitSpeed, _midstreamDistance = 0;
    bool _isMidstream;
    bool _scrollFlag = false;
};

// Fills an experience gauge from the old level and experience to the new, with its sound.
class SliderLevelUp {
public:
    SliderLevelUp(int afterLv, int afterExp, int afterMaxExp, int afterMinExp, int beforeLv, int beforeExp,
                  int beforeMaxExp, int beforeMinExp, int maxLv, Callback<> levelUpCoroutine);

    // In hundredths; a level that spans no experience is full.
    static float CalcLevelSliderValue(int lv, int exp, float minExp, float maxExp);

    // One step; gives the gauge's new value.
    float UpdateNowSliderValue();
    float GetNowSliderValue() const { return _nowSliderValue; }
    int NowLv() const { return _beforeLv; }
    // Whether a level-up is still to come.
    bool IsLvUp() const { return _beforeLv < _afterLv; }
    void UpdateLevelUp();
    // Skips to the end, which the next step reports. The level-ups on the way do not call back.
    void SetSliderEnd();
    bool isEnd() const { return _isSliderEnd; }

private:
    int _afterLv, _beforeLv, _maxLv;
    float _targetSliderValue, _nowSliderValue;
    Callback<> _levelUpCoroutine;
    int _SETimer = 1;
    bool _isSliderEnd = false;
};

}  // namespace Orvane::View
