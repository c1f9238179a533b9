/*
 * Lets a tap on a member's icon choose the leader. Initialize copies the team's record into
 * _localTeam and sets up the icons; each tap then writes the leader to that copy and refreshes the
 * name, picture and mark. OnDecide hands the copy to the scene, while OnBack leaves without doing
 * so, which drops the choice.
 */
#include "features/teamedit/leader/leader_edit_view.h"

#include "assets/pictures.h"
#include "config/define.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/teamedit/tactics_board.h"

namespace Orvane::View::TeamEdit {

void FiledIconView::SetCharaId(int charaId) {
    _isEnabled = 0 < charaId && charaId < Define::MOB_CHARACTER_START_ID;
    _disablePanel->SetActive(!_isEnabled);
    _button->SetEnabled(_isEnabled);
    Core::Pictures::Clear(_iconImage);
    // A mob gets its icon too, though its button is off; only an ID of 0 or less leaves the
    // picture empty.
    if (charaId > 0) Core::Pictures::ShowCharaIcon(_iconImage, charaId);
}

void FiledIconView::SetIconButtonEvent(Callback<> action) {
    // Cleared before the check, so an icon that held a selectable member earlier keeps no old
    // listener.
    _button->OnClick().Clear();
    if (!_isEnabled) return;
    _button->OnClick().Add(std::move(action));
    _button->OnClick().Add({this, [] { PlaySE(DefineSE::INPUT); }});
}

void LeaderEditView::Initialize(const Domain::Team& team) {
    _localTeam = team.Response();
    _board->Arrange(*team.Formation());
    for (size_t index = 0; const int charaId : team.MemberCharaIdList()) {
        FiledIconView& icon = *_fieldIconArray.at(index++);
        icon.SetCharaId(charaId);
        icon.SetIconButtonEvent({this, [this, charaId] { OnFieldChara(charaId); }});
    }
    // Shows the present leader through the same path as a tap, but without the tap's sound, which
    // hangs on the button.
    OnFieldChara(team.LeaderCharaId());
    SetActive(true);
    _teamEditScene->SetReady();
}

void LeaderEditView::OnFieldChara(int charaId) {
    _localTeam.leaderCharaId = charaId;
    SetLeaderText(charaId);
    _leaderPanel->SetActive(false);
    for (size_t index = 0; index < _fieldIconArray.size(); ++index) {
        // An empty slot's ID could equal that of a missing leader, so IDs below 1 never match and
        // the mark stays hidden.
        if (charaId < 1 || _localTeam.*Domain::Team::MemberFields.at(index) != charaId) continue;
        _leaderPanel->SetParent(_fieldIconArray[index]->GetNode());
        _leaderPanel->SetActive(true);
    }
}

void LeaderEditView::SetLeaderText(int charaId) {
    const auto chara = Domain::Store().CharaList()->GetChara(charaId);
    _leaderNameText->SetText(chara ? chara->Name() : "");
    Core::Pictures::Clear(_leaderImage);
    if (chara) Core::Pictures::ShowCharaBustup(_leaderImage, charaId);
}

void LeaderEditView::OnDecide() {
    _teamEditScene->SetNowTeam(_localTeam);
    _teamEditScene->TransitionTeamEditType(Scene::TeamEditStateType::TeamList);
    PlaySE(DefineSE::CONFIRM);
}

void LeaderEditView::OnBack() {
    _teamEditScene->TransitionPrevEditType();
    // Position edit, if that is where this leads, must not lead back to itself.
    _teamEditScene->SetPrevType(Scene::TeamEditStateType::TeamList);
}

}  // namespace Orvane::View::TeamEdit
