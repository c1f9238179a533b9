/*
 * Builds the team anew by the chosen emphasis and tells the user in a pop-up. Edit changes the
 * team held by _autoEdit; the scene receives it when the pop-up is closed and NextState runs.
 * Initialize must come before any choice.
 */
#include "features/teamedit/auto/auto_edit_view.h"

#include "core/audio/sounds.h"
#include "domain/team/team.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View::TeamEdit {

void AutoEditView::Initialize(const Domain::Team& team, Ref<PopUpWindow> popUp) {
    _autoEdit = MakeShared<Domain::TeamEdit::AutoEdit>(team.Response());
    _popUp = std::move(popUp);
    _popUp->SetButtonOne(true);
    _popUp->SetCloseButtonText("ＯＫ");
    _popUp->SetCloseOnClickCallback({this, &AutoEditView::NextState});
    SetActive(true);
    _teamEditScene->SetReady();
}

void AutoEditView::Edit(EditType editType) {
    _autoEdit->SetAutoTeam(editType);
    SetOnButtonPopUp(Labels.at(static_cast<size_t>(editType)));
    PlaySE(DefineSE::GET_POST);
}

void AutoEditView::SetOnButtonPopUp(std::string_view text) {
    _popUp->SetWindowText(fmt::format("<color='yellow'>{0}</color> で\n編成を行いました", text));
    _popUp->UpdatePopUp(true);
}

void AutoEditView::NextState() {
    // Handed over before the transition, so that the mode returned to can find the new team.
    _teamEditScene->SetNowTeam(_autoEdit->GetEditTeam());
    _teamEditScene->TransitionPrevEditType();
    _popUp->UpdatePopUp(false);
}

}  // namespace Orvane::View::TeamEdit
