// The dialog in which the coach gives free strategy points to shooting, dribbling, passing and defence. Points are only
// ever added.
#pragma once

#include <array>

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {

// One of the four values.
class StrategyParamView : public ViewComponent {
public:
    void Build(Node& root, std::string caption, Color color);
    void Initialize(Callback<> callback) { _changeValueCallback = std::move(callback); }
    // Starts over at `now`, with `max` points free, on a slider that ends at `maximum`.
    void SetValue(int now, int max, int maximum);
    // How many points are still free.
    void SetMaxValue(int max);
    int GetPlusValue() const { return _nowValue - _initValue; }

    void OnValueChanged();
    void OnPointerDownValueDown() { Step(-1); }
    void OnPointerDownValueUp() { Step(1); }

private:
    void OnUpdate() override;
    void Step(int change);

    Ref<Slider> _valueSlider;
    Ref<Text> _valueText, _plusValueText;
    Ref<Button> _downButton, _upButton;
    Callback<> _changeValueCallback;
    int _initValue = 0, _nowValue = 0, _selectableNum = 0;
    // A drag ticks for every second change that a frame sees.
    int _backValue = 0;
    bool _isPlaySe = false;
};

class StrategyParamPopUpView : public PopUpWindow {
public:
    void Build(Node& root);
    void Init();
    // Runs after the server has accepted the points.
    void SetUpdateCallback(Callback<> callback) { _updateCallback = std::move(callback); }
    // After a rank-up it also tells what else the new rank has raised.
    void Open(bool isUserRankUp);

private:
    void SetInfoText();
    void changeValueCallback();
    void OnClickConfirm();
    Routine RequestStrategyUpdateAPICoroutine();

    // Shoot, dribble, pass, defense.
    std::array<Ref<StrategyParamView>, 4> _rows;
    // The hint stands in while there is no information.
    Ref<Text> _infoText, _hintText;
    Callback<> _updateCallback;
    RoutineHandle _request;
    int _point = 0;
};

}  // namespace Orvane::View
