/*
 * Lets the player spread free points over four values and sends what was added to the server. Each
 * slider change is clamped by its row, which then calls back to the dialog; the dialog counts what
 * is left and gives each row its new limit. The dialog must be built, then given Init, then
 * opened, because the rows call back while Open fills them. Confirming starts a routine that
 * closes the dialog only after the request has completed.
 */
#include "ui/dialogs/strategy_param_pop_up_view.h"

#include "api/match.h"
#include "core/audio/sounds.h"
#include "domain/global_data.h"
#include "domain/match/strategy.h"
#include "domain/user/user.h"
#include "engine/widgets/text.h"
#include "master/master_data_manager.h"
#include "master/tables/user_tables.h"

namespace Orvane::View {

using Domain::GlobalData;

void StrategyParamView::SetValue(int now, int max, int maximum) {
    _initValue = _nowValue = _backValue = now;
    // While the range changes, the slider's old value must not count as points given.
    _selectableNum = now;
    // The slider starts at 1, or at 0 for a value of 0. Points already held cannot be taken back:
    // OnValueChanged clamps to the initial value, not to the slider's start.
    _valueSlider->SetRange(static_cast<float>(std::min(1, now)), static_cast<float>(maximum));
    _valueSlider->SetValue(static_cast<float>(now));
    SetMaxValue(max);
    // Called directly because the slider may already stand at this value, and the texts and the
    // dialog's count must be renewed even so.
    OnValueChanged();
}

void StrategyParamView::SetMaxValue(int max) {
    // The limit is what the row has now plus what is free: at 7 with 2 left it is 9. The dialog
    // calls this from inside a slider's change, so it must not move a slider itself. A negative
    // count is taken as zero, which keeps the limit from falling below the current value.
    _selectableNum = _nowValue + std::max(max, 0);
    _upButton->SetActive(_nowValue < _selectableNum);
    _downButton->SetActive(_nowValue > _initValue);
}

void StrategyParamView::OnValueChanged() {
    _nowValue = std::clamp(static_cast<int>(_valueSlider->Value()), _initValue, _selectableNum);
    // Puts a knob that was dragged too far back on the limit: with 5 at first and 3 points free, a
    // drag to 11 ends at 8 and shows +3.
    _valueSlider->SetValue(static_cast<float>(_nowValue));
    _valueText->SetText(std::to_string(_nowValue));
    _plusValueText->SetText(GetPlusValue() < 1 ? "0" : fmt::format("+{}", GetPlusValue()));
    _changeValueCallback();
}

void StrategyParamView::Step(int change) {
    _valueSlider->SetValue(static_cast<float>(_nowValue + change));
    // Clears the alternation, so a step by arrow is heard even if the last change of a drag was
    // too.
    _isPlaySe = false;
}

void StrategyParamView::OnUpdate() {
    // Compares once a frame, so several changes within one frame count as one. A drag seen as 5,
    // 6, 7, 8 sounds at 6 and 8 when the flag starts cleared.
    if (std::exchange(_backValue, _nowValue) == _nowValue) return;
    if (!_isPlaySe) PlaySE(DefineSE::NUM_SELECTION);
    _isPlaySe = !_isPlaySe;
}

void StrategyParamPopUpView::Init() {
    for (const auto& row : _rows) row->Initialize({this, &StrategyParamPopUpView::changeValueCallback});
    Initialize();
    // This follows Initialize, which brings up both buttons; there is nothing to confirm until a
    // point is given.
    SetTrueButtonActive(false);
    SetTrueOnClickCallback({this, &StrategyParamPopUpView::OnClickConfirm});
    SetFalseOnClickCallback({this, [this] { UpdatePopUp(false); }});
}

void StrategyParamPopUpView::Open(bool isUserRankUp) {
    const auto strategy = GlobalData::Instance()->Strategy();
    const std::array values{strategy->StrategyShoot(), strategy->StrategyDribble(), strategy->StrategyPass(),
                            strategy->StrategyDefense()};
    // Set before the rows, since each SetValue calls changeValueCallback, which counts from it.
    // Rows not yet reached may still hold earlier additions; the call from the last row finds none
    // and settles the count. The sliders share one end: 5, 3, 7 and 2 with 4 points free end at
    // 11.
    _point = strategy->StrategyPoint();
    for (size_t i = 0; i < _rows.size(); ++i)
        _rows.at(i)->SetValue(values.at(i), _point, std::ranges::max(values) + _point);
    _infoText->SetText("");
    if (isUserRankUp) SetInfoText();
    _hintText->SetActive(_infoText->GetText().empty());
    UpdatePopUp(true);
}

// With 10 points and additions of 2, 0, 1 and 0, 7 remain, and each row may grow by up to 7 more.
// The confirm button shows only while something has been added.
void StrategyParamPopUpView::changeValueCallback() {
    int remaining = _point;
    for (const auto& row : _rows) remaining -= row->GetPlusValue();
    for (const auto& row : _rows) row->SetMaxValue(remaining);
    SetWindowText(std::to_string(remaining));
    SetTrueButtonActive(remaining != _point);
}

void StrategyParamPopUpView::SetInfoText() {
    const auto before = GlobalData::Instance()->PrevUser(), after = GlobalData::Instance()->User();
    // Without an earlier user there is nothing to compare; the text stays empty and Open shows the
    // hint.
    if (!before) return;
    std::string text;
    const auto tell = [&](const char* what, int from, int to) {
        // An unchanged value gets no line. A maximum going from 100 to 110 names 110 first and
        // then shows 100→110; later lines begin with a line break.
        if (from == to) return;
        text += fmt::format("{}{}が「{}」になりました！({}→{})", text.empty() ? "" : "\n", what, to, from, to);
    };
    tell("最大CP", before->MaxCP(), after->MaxCP());
    const auto ranks = Master::MasterDataManager::Instance()->MasterUserRank();
    const auto oldRank = ranks->TryFind(before->Rank()), newRank = ranks->TryFind(after->Rank());
    if (oldRank && newRank) tell("フレンド枠", oldRank->max_friend, newRank->max_friend);
    _infoText->SetText(std::move(text));
}

// The fields are increments, so a second press must not send them again.
void StrategyParamPopUpView::OnClickConfirm() {
    if (!_request) _request = StartRoutine(RequestStrategyUpdateAPICoroutine());
}

Routine StrategyParamPopUpView::RequestStrategyUpdateAPICoroutine() {
    const auto& [shoot, dribble, pass, defense] = _rows;
    const auto request = WebAPI::Send<WebAPI::StrategyUpdateAPI>(
        {.strategyShoot = shoot->GetPlusValue(),
         .strategyDribble = dribble->GetPlusValue(),
         .strategyPass = pass->GetPlusValue(),
         .strategyDefense = defense->GetPlusValue()},
        [](const auto& reply) { GlobalData::Instance()->UpdateStrategy(*reply.strategy); });
    // Any other outcome leaves the dialog open with the player's distribution intact.
    if (co_await request.Outcome() != WebAPI::RequestState::Completed) co_return;
    UpdatePopUp(false);
    // The closing has only begun here and is not awaited, so the callback runs while the dialog is
    // still fading from use.
    _updateCallback();
}

}  // namespace Orvane::View
