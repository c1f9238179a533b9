/*
 * Fills the formation views and runs the pop-up that compares two of them. For a pane, SetTeam has
 * to come before Initialize, which puts the formation into that pane's own team and reads the
 * totals back from it. The pop-up keeps its size as a step from 0 to OpenStep, and one routine at
 * a time moves it toward open or closed.
 */
#include "features/teamedit/formation/formation_view.h"

#include "core/audio/sounds.h"
#include "domain/team/team.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/teamedit/tactics_board.h"

namespace Orvane::View::TeamEdit {

void FormationView::SetTeam(const Domain::Team& team) { _nowTeam = MakeShared<Domain::Team>(team); }

void FormationView::Initialize(int formationId) {
    const auto formation = MakeShared<Domain::Formation>(formationId);
    _nameText->SetText(formation->FormationName());
    _descriptionText->SetText(formation->FormationDescription());
    // Only panes have this text. Cards skip the totals and so can do without a team.
    if (_allStatusText) SetTotalStatusText(formation);
    SetStatusText(*formation);
    _board->Arrange(*formation);
}

void FormationView::SetTotalStatusText(Shared<Domain::Formation> formation) {
    // Changes the copy made by SetTeam, so the totals show the team as it would be with this
    // formation.
    _nowTeam->SetFormation(std::move(formation));
    const Domain::TeamTotalData totals = _nowTeam->GetTeamTotalStatusData();
    for (size_t i = 0;
         const int total : {totals.TotalShoot(), totals.TotalDribble(), totals.TotalPass(), totals.TotalDefense()})
        _statusTexts.at(i++)->SetText(std::to_string(total));
    _allStatusText->SetText(std::to_string(totals.TotalStatus()));
}

void FormationView::SetStatusText(const Domain::Formation& formation) {
    const auto bonus = formation.MasterParamRecord();
    for (size_t i = 0; const int rate : {bonus->Shoot, bonus->Dribble, bonus->Pass, bonus->Defense})
        SetRateText(*_rateTexts.at(i++), rate);
}

void FormationView::SetRateText(Text& text, int rate) {
    constexpr Color Raised{0, 0, 1, 1}, Lowered{1, 0, 0, 1}, Zero{0, 0, 0, 1};
    // The plus flag prints a sign for zero too: 5 gives +5％, 0 gives +0％ and -3 gives -3％.
    text.SetText(fmt::format("{:+}％", rate));
    text.SetColor(rate > 0 ? Raised : rate < 0 ? Lowered : Zero);
}

void FormationView::SetButtonAddListener(Callback<> action, int sound) {
    // Set has to come before Add, as it replaces what an earlier call left, the old sound
    // included.
    _myButton->OnClick().Set(std::move(action));
    _myButton->OnClick().Add({this, [sound] { PlaySE(sound); }});
}

void FormationView::SetButtonActive(bool isActive) { _myButton->SetEnabled(isActive); }

void FormationDetailPopUpView::Initialize() {
    _step = 0;
    UpdateLocalScale();
    SetActive(false);
}

void FormationDetailPopUpView::SetNowFormation(const Domain::Team& team, int formationId, Callback<> action) {
    _formationView->SetTeam(team);
    _formationView->Initialize(formationId);
    _formationView->SetButtonAddListener(std::move(action), DefineSE::CANCEL);
}

void FormationDetailPopUpView::SetContrastFormation(const Domain::Team& team, int formationId, Callback<> action) {
    _contrastFormationView->SetTeam(team);
    _contrastFormationView->Initialize(formationId);
    _contrastFormationView->SetButtonAddListener(std::move(action), DefineSE::CONFIRM);
}

void FormationDetailPopUpView::UpdatePopUp(bool isActive) {
    if (isActive) SetActive(true);
    // A second tap on the closing pop-up must not choose again.
    _windowAreaRect->SetBlocksPointer(isActive);
    // The old routine must end first, or two would move _step against each other. _step is kept,
    // so closing at step 3 shrinks on through 2, 1 and 0.
    _animation.Stop();
    _animation = StartRoutine(UpdateCoroutinePopUp(isActive ? OpenStep : 0));
}

Routine FormationDetailPopUpView::UpdateCoroutinePopUp(int targetStep) {
    while (_step != targetStep) {
        _step += _step < targetStep ? 1 : -1;
        UpdateLocalScale();
        co_await NextFrame();
    }
    // Closing hides the node only here, once it has shrunk; a routine that opens ends at 5 and
    // leaves it active.
    if (_step == 0) SetActive(false);
}

void FormationDetailPopUpView::UpdateLocalScale() {
    // The cast keeps the fraction: step 3 of 5 gives a scale of 0.6, where integer division would
    // give 0.
    _windowAreaRect->GetNode().SetLocalScale(static_cast<float>(_step) / OpenStep);
}

}  // namespace Orvane::View::TeamEdit
