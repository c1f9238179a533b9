/*
 * Lets the player pick an amount of event points and hands it to the scene for conversion. The
 * slider and the step buttons both end in _convertPoint, and UpdateConvertPointDiff redraws the
 * texts from it. A press only records a signed step; OnUpdate repeats it while held, and the
 * release finishes it. Show has to come first, as it supplies the scene, the event, the balances
 * and the limit. After a successful request the scene calls SetDefaultValue and Hide.
 */
#include "features/exchange/exchange_manual_convert_window.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "domain/shop/exchange.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "features/exchange/exchange_scene.h"

namespace Orvane::View::Exchange {

// The amount chosen stays from one opening to the next, until a conversion succeeds.
void ExchangeManualConvertWindow::Show(Ref<Scene::ExchangeScene> exchangeScene, int eventId, int emp,
                                       int exchangePoint) {
    SetActive(true);
    GetNode().SetAsLastSibling();
    _exchangeScene = std::move(exchangeScene);
    _eventId = eventId;
    _defaultEventMapPoint = emp;
    _defaultExchangePoint = exchangePoint;
    // The smaller of what is held and what still fits: with 500 EMP and room for 300, the limit is
    // 300.
    _exchangePointMax = std::min(emp, Domain::ExchangePoint::EXCHANGE_POINT_MAX - exchangePoint);
    _valueSlider->SetWholeNumbers(true);
    _valueSlider->SetRange(0, static_cast<float>(_exchangePointMax));
    UpdateConvertPointDiff();
}

void ExchangeManualConvertWindow::UpdateConvertPointDiff() {
    if (_convertPoint == 0) {
        _eventMapPointText->SetText(fmt::format("{0}", _defaultEventMapPoint));
        _exchangePointText->SetText(fmt::format("{0}", _defaultExchangePoint));
        _eventMapPointDiffText->SetText("");
        _exchangePointDiffText->SetText("");
        _convertPointText->SetText("0");
        return;
    }
    // With 500 EMP, 200 exchange points and an amount of 30, the lines read 470 with -30 and 230
    // with +30.
    _eventMapPointText->SetText(fmt::format("{0}", _defaultEventMapPoint - _convertPoint));
    _exchangePointText->SetText(fmt::format("{0}", _defaultExchangePoint + _convertPoint));
    _eventMapPointDiffText->SetText(fmt::format("-{0}", _convertPoint));
    _exchangePointDiffText->SetText(fmt::format("+{0}", _convertPoint));
    _convertPointText->SetText(fmt::format("{0}", _convertPoint));
}

void ExchangeManualConvertWindow::SetConvertPoint(int point) {
    _convertPoint = point;
    _valueSlider->SetValue(static_cast<float>(point));
    UpdateConvertPointDiff();
}

void ExchangeManualConvertWindow::Increment(int value) {
    // Clamped to the limit: from 95 with a limit of 100, a step of 10 gives 100.
    SetConvertPoint(std::min(_exchangePointMax, _convertPoint + value));
}

void ExchangeManualConvertWindow::Decrement(int value) { SetConvertPoint(std::max(0, _convertPoint - value)); }

void ExchangeManualConvertWindow::OnValueChanged() {
    // The slider holds a float, so it is rounded; a plain cast would turn 41.99 into 41. Nothing
    // is written back to the slider, so SetConvertPoint cannot cause a loop through here.
    _convertPoint = static_cast<int>(std::lround(_valueSlider->Value()));
    UpdateConvertPointDiff();
}

void ExchangeManualConvertWindow::OnDownIncrementButton(int value) {
    _isOnButton = true;
    _changeValue = value;
}

void ExchangeManualConvertWindow::OnDownDecrementButton(int value) {
    _isOnButton = true;
    _changeValue = -value;
}

void ExchangeManualConvertWindow::Step() { _changeValue > 0 ? Increment(_changeValue) : Decrement(-_changeValue); }

void ExchangeManualConvertWindow::OnUpdate() {
    if (!_isOnButton) return;
    if (++_onDownCnt < ON_DOWN_CNT_MAX) return;
    // Two more frames, 19 and 20, lead to the next step.
    _onDownCnt = ON_DOWN_CNT_RESTART;
    Step();
}

// A short tap steps once, and so does the release after a repeat.
void ExchangeManualConvertWindow::OnUpButton() {
    if (!_isOnButton) return;
    // The count is 19 at most here: 3 after a tap of three frames, 18 or 19 after a repeat.
    if (_onDownCnt <= ON_DOWN_CNT_MAX - 1) Step();
    _isOnButton = false;
    _onDownCnt = 0;
    _changeValue = 0;
}

void ExchangeManualConvertWindow::OnClickConvertButton() {
    PlaySE(DefineSE::CONFIRM);
    // The scene passes event 0 when there is nothing to convert from.
    if (_eventId == 0 || _convertPoint == 0) return;
    StartRoutine(_exchangeScene->RequestExchangeConvertAPI(_eventId, _convertPoint));
}

void ExchangeManualConvertWindow::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

// The two balances are left alone, as the next Show writes them from fresh figures.
void ExchangeManualConvertWindow::SetDefaultValue() {
    _convertPoint = 0;
    _valueSlider->SetValue(0);
    _eventMapPointDiffText->SetText("");
    _exchangePointDiffText->SetText("");
    _convertPointText->SetText("0");
}

void ExchangeManualConvertWindow::Hide() { SetActive(false); }

}  // namespace Orvane::View::Exchange
