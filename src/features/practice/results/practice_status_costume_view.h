// The costume part of a member's practice panel: the costume's name, its special move's level, and a gauge of the
// experience towards the next level, which counts a practice's gain up frame by frame.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Chara;
}

namespace Orvane::View::Practice {

class PracticeStatusCostumeView : public ViewComponent {
public:
    void Build(Node& root);

    // Stops the count-up and hides the level-up mark.
    void Init();
    // `LvUpArrival` is the experience of one level; `lvMax` is not read.
    void UpdateView(int charaId, int LvUpArrival, int lvMax);
    void UpdateExpGauge(int val, int minVal, int maxVal);
    void SetActiveWaza(bool isActive);
    // Counts the gain up from the member's experience before the practice; it ends at the highest level.
    Routine StartUpdateViewExp(int addExp, int LvUpArrival, int lvMax);
    void StopViewExp();

    bool IsCounting() const { return static_cast<bool>(_updateViewExpEnumerator); }

private:
    void OnDisable() override { StopViewExp(); }
    void OnDestroy() override { _chara = nullptr; }

    Routine UpdateViewExp(int addExp, int LvUpArrival, int lvMax);
    Routine UpdateExp(int lv, int maxLv, int nowExp, int nowLvExp, int nextLvExp, int addExp, int lvUpArrival);
    void ResetGauge();
    void ShowNeeded(int tenths);
    void PlayLvUp();

    Ref<Text> _nameText, _lvText, _nextValue, _addValue;
    Ref<Node> _expGauge, _lvUpAnimator, _nextText, _expGaugeBack, _costumeWaza;
    Vec2 _expGaugesizeDeltaBase{0};
    Shared<Domain::Chara> _chara;
    RoutineHandle _updateViewExpEnumerator;
};

}  // namespace Orvane::View::Practice
