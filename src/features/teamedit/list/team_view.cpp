/*
 * Fills one page of a team list from a Team. Initialize lays out the board for the formation,
 * gives the places their icons, and then shows the names, the totals and the skills, looking
 * members up in the store by id. Skills pass through ShowSkills, which picks those that take
 * effect, to SkillSection::Show, which drops the empty ones. The formation and leader callbacks
 * belong after Initialize, because it hides the two buttons that Bind shows.
 */
#include "features/teamedit/list/team_view.h"

#include "assets/pictures.h"
#include "domain/chara/chara.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/teamedit/tactics_board.h"
#include "ui/members/chara_detail_long_press.h"
#include "ui/members/chara_detail_pop_up_view.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/specials/special_views.h"
#include "ui/team/team_marks.h"

namespace Orvane::View::Chara {
namespace {

Shared<Domain::Chara> Owned(int charaId) { return Domain::Store().CharaList()->GetChara(charaId); }

}  // namespace

void TeamView::Initialize(const Domain::Team& team) {
    _board->Arrange(*team.Formation());
    // Hidden first, so that the mark of a team shown before doesn't remain when no icon below
    // matches the leader. SetPositionIcon shows it again on the leader's icon.
    _leaderPanelImage->SetActive(false);
    for (int index = 0; const int charaId : team.MemberCharaIdList())
        SetPositionIcon(team.LeaderCharaId(), charaId, true, index++);
    for (int index = 0; const int charaId : team.BenchCharaIdList())
        SetPositionIcon(team.LeaderCharaId(), charaId, false, index++);

    const auto leader = Owned(team.LeaderCharaId());
    _teamNameText->SetText(fmt::format("編成 {0}", team.TeamId()));
    _formationText->SetText(team.Formation()->FormationName());
    _leaderNameText->SetText(leader ? leader->Name() : "");
    ShowTotals(team);
    ShowSkills(team);
    _skillSpecialController->Setup(team, true);
    _formationButton->SetActive(false);
    _leaderButton->SetActive(false);
}

void TeamView::SetPositionIcon(int leaderId, int memberId, bool isMain, int index) {
    // index counts from 0 within the chosen array, and at() throws if a team has more members than
    // the page has icons.
    CharaDetailLongPress& icon = *(isMain ? _iconMainScriptArray : _iconBenchScriptArray).at(index);
    icon.Initialize(memberId);
    // An empty place ends here. Otherwise a leader id of 0 would match it and move the leader mark
    // there.
    if (memberId < 1) return icon.SetImageNull();
    icon.Icon()->SetActive(true);
    Core::Pictures::ShowCharaIcon(icon.Icon(), memberId, {.keepsOld = true});
    if (memberId != leaderId) return;
    _leaderPanelImage->SetParent(icon.GetNode());
    _leaderPanelImage->SetActive(true);
}

void TeamView::ShowTotals(const Domain::Team& team) {
    const Domain::TeamTotalData totals = team.GetTeamTotalStatusData();
    _teamTotalStatusText->SetText(std::to_string(totals.TotalStatus()));
    const auto texts = CorrectedTotalTexts(totals);
    for (size_t i = 0; i < texts.size(); ++i) _statusTexts[i]->SetText(texts[i]);
}

void TeamView::ShowSkills(const Domain::Team& team) {
    std::vector<Shared<Domain::Skill>> field, bench;
    // slot++ stands before the test of chara so that an empty place uses up its number too. With
    // slot 1 empty, the second id is still tested as slot 2.
    for (int slot = 1; const int charaId : team.MemberCharaIdList())
        if (const auto chara = Owned(charaId); team.Formation()->MasterRecord()->IsSkillPosition(slot++) && chara)
            field.insert(field.end(), {chara->FieldSkill_1(), chara->FieldSkill_2()});
    for (const int charaId : team.BenchCharaIdList())
        if (const auto chara = Owned(charaId)) bench.push_back(chara->BenchSkill());
    _fieldSkills.Show(field);
    _benchSkills.Show(bench);
}

void TeamView::SkillSection::Show(const std::vector<Shared<Domain::Skill>>& skills) const {
    // The hint stays only if no row gets a skill. A skill that is null or has id 0 hides its own
    // row without moving later skills to another one, and skills beyond the last row aren't shown.
    emptyHint->SetActive(true);
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool isEquipped = i < skills.size() && skills[i] && skills[i]->SkillId() != 0;
        rows[i].row->SetActive(isEquipped);
        if (!isEquipped) continue;
        rows[i].title->SetText(skills[i]->SkillName());
        rows[i].detail->SetText(skills[i]->SkillDescription());
        rows[i].specialView->SetDisplaySkillSpecial(skills[i]->SkillId());
        emptyHint->SetActive(false);
    }
}

void TeamView::SetCharaPopUpView(Ref<CharaDetailPopUpView> charaPopUp) {
    for (const auto* icons : {&_iconMainScriptArray, &_iconBenchScriptArray})
        for (const auto& icon : *icons) icon->SetPopUp(charaPopUp);
}

void TeamView::Bind(Button& button, Callback<> callback) {
    button.OnClick().Set(std::move(callback));
    button.SetActive(true);
}

void TeamView::TutorialSetting(bool formationActive) {
    // Interactable is separate from active: a button that Initialize hid stays hidden here.
    _leaderButton->SetInteractable(false);
    _positionEditButton->SetInteractable(false);
    _formationButton->SetInteractable(formationActive);
}

Vec3 TeamView::GetTutorialFormationButton() const { return _formationButton->GetNode().WorldPosition(); }

}  // namespace Orvane::View::Chara
