/*
 * Drives the reader's controls: the choice buttons, the mode buttons and the back-log. A choice is
 * shown by ScriptSelect and ends in OnSelectButton, which changes the shared script flags and then
 * calls the stored action. The log reuses its rows once it is full.
 */
#include "features/story/player/adv_menus.h"

#include "domain/global_data.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"
#include "features/story/player/adv_script_state.h"
#include "kit/kit.h"

namespace Orvane::View::Adv {
namespace {

constexpr Color SelectedColor{0.9f, 0.78f, 0.78f, 1};
// So that a reader who is tapping through the text does not choose by accident.
constexpr float SelectGuardSeconds = 0.5f;

}  // namespace

void AdvSelectGroupController::ScriptSelect(const std::vector<std::string>& messages, Callback<> action) {
    const auto data = Domain::GlobalData::Instance();
    const auto scenario = data->ScenarioList()->GetScenario(data->Adv()->AdvId());
    _selectNum = static_cast<int>(messages.size());
    _action = std::move(action);
    for (int i = 0; i < std::ssize(_selectButton); ++i) {
        Button& button = *_selectButton.at(i);
        // Shown but not pressable until OnEnabledSelectButton has waited out the guard time.
        button.SetInteractable(false);
        button.SetActive(i < _selectNum);
        if (i >= _selectNum) continue;
        kit::LabelOf(button).SetText(messages.at(i));
        if (scenario && scenario->GetSelectedFlag(i)) button.GetNode().Get<OpacityGroup>().SetColor(SelectedColor);
    }
    SetActive(true);
    StartRoutine(OnEnabledSelectButton());
}

Routine AdvSelectGroupController::OnEnabledSelectButton() {
    co_await Seconds(SelectGuardSeconds);
    for (const auto& button : _selectButton) button->SetInteractable(true);
}

void AdvSelectGroupController::OnSelectButton(int no) {
    _selectNo = no;
    // The flags change before _action runs, because AdvController::ExeAdvScript returns at once
    // while SelectMode is set.
    AdvScriptState::SubStateFlg(StateFlg::SelectMode);
    AdvScriptState::AddStateFlg(StateFlg::SelectBranchMode);
    SetActive(false);
    _action();
}

// Only the look and the pointer are switched; the object stays active, so a choice still open
// comes back as it was.
void AdvSelectGroupController::SetShown(bool isShown) {
    _group->SetAlpha(isShown ? 1 : 0);
    _group->SetBlocksPointer(isShown);
}

void AdvButtonGroupController::SetActiveExitButton(bool isActive) { _exitButton->SetActive(isActive); }

void AdvButtonGroupController::ShowModes(bool isAuto, bool isSkip) {
    kit::SetTone(*_autoButton, isAuto ? kit::Tone::Grass : kit::Tone::Navy);
    kit::SetTone(*_skipButton, isSkip ? kit::Tone::Grass : kit::Tone::Navy);
}

void AdvLoglayoutView::SetLog(const std::string& name, const std::string& message, Color nameColor) {
    _nameText->SetColor(nameColor);
    _nameText->SetText(name);
    _messageText->SetText(message);
    // The space around the message keeps its height: a row of 100 with a message of 40 has 60, so
    // a text needing 70 makes the row 130. An empty message still gets one body size.
    const float margins = GetNode().Size().y - _messageText->GetNode().Size().y;
    GetNode().SetSize({GetNode().Size().x, margins + std::max(_messageText->PreferredHeight(), kit::Body.size)});
}

void AdvLogGroupController::DisplayHideLog() {
    SetActive(!GetNode().IsActiveSelf());
    // Arranged before the position is set, so that the end of the list is reckoned from the
    // present row heights.
    _logView->Content().Get<StackLayout>().Arrange();
    _logView->SetNormalizedPosition(Vertical, 0);
}

void AdvLogGroupController::EntryLog(const std::string& name, const std::string& message, Color nameColor) {
    Node& rows = _logView->Content();
    if (rows.ChildCount() < RowCount) {
        rows.Create<AdvLoglayoutView>("Row");
    } else {
        // The 51st text takes over row 0, moved to the end, so in both cases the last child is the
        // one to fill.
        rows.Child(0).SetAsLastSibling();
    }
    rows.Child(rows.ChildCount() - 1).Get<AdvLoglayoutView>().SetLog(name, message, nameColor);
}

}  // namespace Orvane::View::Adv
