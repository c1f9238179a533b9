/*
 * Lets the user pick a formation for a copy of the team. Initialize fills the current view and a
 * card for each formation; a tap on a card fills both panes of the pop-up and opens it, and the
 * second pane's button stores the choice in the copy and leaves. The scene gets the copy only on
 * leaving, and only after a change.
 */
#include "features/teamedit/formation/formation_edit_view.h"

#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "features/teamedit/formation/formation_view.h"

namespace Orvane::View::TeamEdit {

void FormationEditView::Initialize(const Domain::Team& team, Ref<FormationDetailPopUpView> formationPopUp) {
    _oldTeam = MakeShared<Domain::Team>(team);
    _isChange = false;
    _formationPopUp = std::move(formationPopUp);
    SetActive(true);
    _formationPopUp->Initialize();
    _nowSelectFormation->Initialize(team.FormationId());
    InitializeFormation();
    _teamEditScene->SetReady();
}

void FormationEditView::InitializeFormation() {
    for (const int formationId : Domain::Tables().MasterFormation()->GetFormationIdList()) {
        // The map's subscript adds an empty entry for a new ID, so a card is created once and
        // reused when the mode opens again.
        Ref<FormationView>& card = _formationObjectDictionary[formationId];
        if (!card)
            card = _contents->Create<FormationView>(fmt::format("Formation{}", formationId), FormationView::Kind::Card);
        card->Initialize(formationId);
        card->SetButtonAddListener({this, [this, formationId] { OnFormation(formationId); }}, DefineSE::CONFIRM);
        card->SetButtonActive(!_teamEditScene->IsTutorial());
        // Set for every card on each entry, since the card hidden last time may now be a valid
        // choice.
        card->SetActive(formationId != _oldTeam->FormationId());
    }
}

void FormationEditView::OnFormation(int formationId) {
    _formationPopUp->SetNowFormation(*_oldTeam, _oldTeam->FormationId(),
                                     {this, [this] { _formationPopUp->UpdatePopUp(false); }});
    _formationPopUp->SetContrastFormation(*_oldTeam, formationId,
                                          {this, [this, formationId] { OnFormationChange(formationId); }});
    _formationPopUp->UpdatePopUp(true);
}

void FormationEditView::OnFormationChange(int formationId) {
    _isChange = true;
    _oldTeam->Response().formationId = formationId;
    _formationPopUp->UpdatePopUp(false);
    OnBack();
}

void FormationEditView::OnBack() {
    if (_isChange) _teamEditScene->SetNowTeam(_oldTeam->Response());
    _teamEditScene->TransitionPrevEditType();
}

}  // namespace Orvane::View::TeamEdit
