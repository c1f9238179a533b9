// Turns event points into exchange points by hand, one for one, up to the points held and the room below the cap.
// Its step buttons repeat while they are held.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class ExchangeScene;
}

namespace Orvane::View::Exchange {

class ExchangeManualConvertWindow : public ViewComponent {
public:
    // A held button steps on its 20th frame and on every second frame after that.
    static constexpr int ON_DOWN_CNT_MAX = 20, ON_DOWN_CNT_RESTART = 18;

    void Build(Node& root);
    void Show(Ref<Scene::ExchangeScene> exchangeScene, int eventId, int emp, int exchangePoint);
    void UpdateConvertPointDiff();
    void Increment(int value);
    void Decrement(int value);
    void OnValueChanged();
    void OnDownIncrementButton(int value);
    void OnDownDecrementButton(int value);
    void OnUpButton();
    void OnClickConvertButton();
    void OnClickCloseButton();
    void SetDefaultValue();
    void Hide();

    int ConvertPoint() const { return _convertPoint; }
    int ExchangePointMax() const { return _exchangePointMax; }

private:
    void OnUpdate() override;
    void Step();
    void SetConvertPoint(int point);

    Ref<Text> _eventMapPointText, _exchangePointText;
    Ref<Text> _eventMapPointDiffText, _exchangePointDiffText;
    Ref<Text> _convertPointText;
    Ref<Slider> _valueSlider;
    Ref<Scene::ExchangeScene> _exchangeScene;
    int _eventId = 0;
    int _convertPoint = 0;
    int _defaultEventMapPoint = 0, _defaultExchangePoint = 0;
    int _exchangePointMax = 0;
    bool _isOnButton = false;
    int _onDownCnt = 0;
    int _changeValue = 0;
};

}  // namespace Orvane::View::Exchange
