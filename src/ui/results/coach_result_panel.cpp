/*
 * Drives the coach panel of a result screen. A derived screen first hands over the rank, leader,
 * gains and skills, and the leader's picture and voice load in a routine that raises a flag when
 * both are done. The screen then calls UpdateCountUp once a frame: the level counter moves the
 * gauge and calls OnRankUp, which raises the shown rank and starts a cut-in, and the gauge stands
 * still until that cut-in is over.
 */
#include "ui/results/coach_result_panel.h"

#include "core/objects/object_pictures.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "master/tables/user_tables.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"

namespace Orvane::View {
namespace {

using Domain::Store;

// The same range as the practice's coach panel reads.
std::pair<int, int> GetLevelExpMinAndMax(int rank, int /*maxRank*/) {
    return Domain::Tables().MasterUserRank()->GetLevelExpMinAndMax(rank);
}

}  // namespace

void CoachResultPanel::InitializeRank(int beforeRank, int beforeExp) {
    const auto user = Store().User();
    const int maxRank = Domain::Tables().MasterUserRank()->GetCountRecords();
    // A rank of 0 or less marks both before values as unknown, so `beforeExp` is then ignored too,
    // whatever it holds.
    const bool knowsBefore = beforeRank > 0;
    beforeRank = knowsBefore ? std::min(beforeRank, maxRank) : user->Rank();
    beforeExp = knowsBefore ? beforeExp : user->Exp();
    const int afterRank = std::clamp(user->Rank(), 1, maxRank);
    const auto [afterMin, afterMax] = GetLevelExpMinAndMax(afterRank, maxRank);
    const auto [beforeMin, beforeMax] = GetLevelExpMinAndMax(beforeRank, maxRank);

    ShowRank(beforeRank);
    _userLvCutInView->Initialize(beforeRank);
    // Each maximum goes in before its minimum, the reverse of the pairs above; all are ints, so a
    // swap would compile unnoticed.
    _sliderLevelUp.emplace(afterRank, user->Exp(), afterMax, afterMin, beforeRank, beforeExp, beforeMax, beforeMin,
                           maxRank, Callback<>(this, &CoachResultPanel::OnRankUp));
    _userLvSlider->SetValue(_sliderLevelUp->GetNowSliderValue());
}

void CoachResultPanel::PrepareLeader(Outcome outcome, int leaderCharaId) {
    _leaderCutInView->SetIsCutIn(false);
    StartRoutine(InitializeLeaderCutIn(outcome, leaderCharaId));
}

Routine CoachResultPanel::InitializeLeaderCutIn(Outcome outcome, int leaderCharaId) {
    _isLeaderCutIn = false;
    switch (outcome) {
        case Outcome::Win: _leaderCutInView->SetWinCutIn(leaderCharaId); break;
        case Outcome::Lose: _leaderCutInView->SetLoseCutIn(leaderCharaId); break;
        case Outcome::Draw: _leaderCutInView->SetDrawCutIn(leaderCharaId); break;
    }
    // The bust-up and the voice load side by side.
    const std::array loads{StartRoutine(_leaderCutInView->SetCutInCharaView()),
                           StartRoutine(_leaderCutInView->LoadVoice())};
    // Waits while either load runs, so the flag below stands for both; the lambda may refer to
    // `loads` because the coroutine's frame keeps it alive.
    co_await While([&] { return std::ranges::any_of(loads, &RoutineHandle::IsRunning); });
    _isLeaderCutIn = true;
}

void CoachResultPanel::SetGains(int addExp, int addMp, std::optional<int> eventPoints) {
    _detailScoreExpText->SetText(fmt::format("{0} Exp.", addExp));
    _detailScoreMPText->SetText(fmt::format("{0} Pt.", addMp));
    _detailEMPObject->SetActive(eventPoints.has_value());
    // Without event points the text still gets a 0, unseen because its tile is hidden.
    _detailScoreEMPText->SetText(fmt::format("{0} Pt.", eventPoints.value_or(0)));
}

void CoachResultPanel::BindFiredSkills(std::vector<int> fieldSkillIds, int benchSkillId) {
    // The bench skill is selected first so that a fired field skill, selected at the end, replaces
    // it.
    if (benchSkillId > 0) {
        BindSkill(BenchSlot, benchSkillId);
        OnSkillButton(BenchSlot);
    }
    const auto hasFired = [](int skillId) { return skillId > 0; };
    // With six positions or fewer the gaps stay, so a skill's button tells its position. Seven
    // such as {0, 11, 0, 0, 12, 0, 13} close up to {11, 12, 13}, and the resize then pads them to
    // six with zeros or cuts off what is still too many.
    if (fieldSkillIds.size() > FieldSkillSlots) std::erase_if(fieldSkillIds, std::not_fn(hasFired));
    fieldSkillIds.resize(FieldSkillSlots);
    for (size_t slot = 0; slot < fieldSkillIds.size(); ++slot)
        if (hasFired(fieldSkillIds[slot])) BindSkill(slot, fieldSkillIds[slot]);
    const auto first = std::ranges::find_if(fieldSkillIds, hasFired);
    if (first != fieldSkillIds.end()) OnSkillButton(first - fieldSkillIds.begin());
}

void CoachResultPanel::BindSkill(size_t slot, int skillId) {
    const auto owned = Store().SkillList()->GetSkill(skillId);
    SkillSlot& bound = _skillSlots.at(slot);
    // A skill that the user does not own has no entry in the list, so its description comes from a
    // temporary built from the id.
    bound.description = owned ? owned->SkillDescription() : Domain::Skill(skillId).SkillDescription();
    bound.button->SetActive(true);
    Core::Pictures::ShowObject(bound.icon, ObjectType::Skill, skillId);
    _skillDescription->SetActive(true);
    _noSkillHint->SetActive(false);
}

void CoachResultPanel::OnSkillButton(size_t slot) {
    _skillDescriptionText->SetText(_skillSlots.at(slot).description);
    for (size_t i = 0; i < _skillSlots.size(); ++i) _skillSlots[i].kutibashi->SetActive(i == slot);
}

void CoachResultPanel::StartUserResult() { _leaderCutInView->PlayVoice(); }

bool CoachResultPanel::UpdateCountUp(bool isHeld) {
    // The wait comes before the hold, so held frames use it up too: the first 30 calls count it
    // down and the 31st is the first that can move the gauge.
    if (_userResultWaitTime > 0) {
        --_userResultWaitTime;
        return false;
    }
    if (isHeld || _userLvCutInView->IsUpdating()) return false;
    _userLvSlider->SetValue(_sliderLevelUp->UpdateNowSliderValue());
    return _sliderLevelUp->isEnd();
}

void CoachResultPanel::EndCountUp() {
    _sliderLevelUp->SetSliderEnd();
    // Takes the rank outright from the counter, where OnRankUp goes up by one.
    ShowRank(_sliderLevelUp->NowLv());
}

void CoachResultPanel::ShowRank(int rank) {
    _nowRank = rank;
    _userLvText->SetText(fmt::format("監督ランク {0}", rank));
}

void CoachResultPanel::OnRankUp() {
    // ShowRank stores the new rank, so it has to come first: at rank 7 the label turns to 8 and
    // the cut-in gets 8 as well.
    ShowRank(_nowRank + 1);
    StartRoutine(_userLvCutInView->UpdateUserLvCutIn(_nowRank));
}

}  // namespace Orvane::View
