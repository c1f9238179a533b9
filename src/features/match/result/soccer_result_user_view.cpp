#include "features/match/result/soccer_result_user_view.h"

#include "config/define.h"
#include "core/objects/object_pictures.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/match/strategy.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/user/user.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "features/match/result/soccer_result_scene.h"
#include "master/tables/user_tables.h"
#include "ui/dialogs/strategy_param_pop_up_view.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"

namespace Orvane::View::Match {
namespace {

using Domain::Store;

std::pair<int, int> GetLevelExpMinAndMax(int rank) {
    return Domain::Tables().MasterUserRank()->GetLevelExpMinAndMax(rank);
}

}  // namespace

void SoccerResultUserView::Initialize() {
    _soccerResultData = Domain::GlobalSoccerEnd::Instance()->SoccerResultData();
    _leaderCutInView->SetIsCutIn(false);
    InitializeUserObject();
    StartRoutine(InitializeLeaderCutIn());
    _userLvCutInView->Initialize(_nowRank);
    SetDetail();
    _strategyParamPopUpView->SetActive(true);
    _strategyParamPopUpView->Init();
    _strategyParamPopUpView->SetActive(false);
}

void SoccerResultUserView::InitializeUserObject() {
    const auto user = Store().User();
    const bool knowsBefore = _soccerResultData->BeforeUserLv() > 0;
    const int beforeRank = knowsBefore ? _soccerResultData->BeforeUserLv() : user->Rank();
    const int beforeExp = knowsBefore ? _soccerResultData->BeforeUserExp() : user->Exp();
    const int maxRank = Domain::Tables().MasterUserRank()->GetCountRecords();
    const auto [afterMin, afterMax] = GetLevelExpMinAndMax(user->Rank());
    const auto [beforeMin, beforeMax] = GetLevelExpMinAndMax(beforeRank);

    ShowRank(beforeRank);
    _sliderLevelUp.emplace(user->Rank(), user->Exp(), afterMax, afterMin, beforeRank, beforeExp, beforeMax, beforeMin,
                           maxRank, Callback<>(this, &SoccerResultUserView::OnRankUp));
    _userLvSlider->SetValue(_sliderLevelUp->GetNowSliderValue());
    _isUserLvUp = user->Rank() != beforeRank && Store().Strategy()->StrategyPoint() > 0;
}

Routine SoccerResultUserView::InitializeLeaderCutIn() {
    const int leaderId = _soccerResultData->SoccerPlayingTeam()->LeaderCharaId();
    _soccerResultData->isWin() ? _leaderCutInView->SetWinCutIn(leaderId) : _leaderCutInView->SetLoseCutIn(leaderId);
    co_await _leaderCutInView->SetCutInCharaView();
    co_await _leaderCutInView->LoadVoice();
    _isLeaderCutIn = true;
}

void SoccerResultUserView::SetDetail() {
    _detailScoreExpText->SetText(fmt::format("{0} Exp.", _soccerResultData->AddExp()));
    _detailScoreMPText->SetText(fmt::format("{0} Pt.", _soccerResultData->AddMp()));
    const auto& eventPoints = _soccerResultData->EMPList();
    _detailEMPObject->SetActive(!eventPoints.empty() || Store().StoryUser()->NowStoryId() >= Define::EVENT_STORY_ID);
    _detailScoreEMPText->SetText(fmt::format("{0} Pt.", eventPoints.empty() ? 0 : eventPoints.front().eventPoint));
    InitBenchSkill();
    InitFieldSkill();
}

void SoccerResultUserView::InitBenchSkill() {
    const auto& skillIds = _soccerResultData->InvokeBenchSkillIdList();
    if (skillIds.empty()) return;
    BindSkill(BenchSlot, skillIds.front());
    OnSkillButton(BenchSlot);
}

void SoccerResultUserView::InitFieldSkill() {
    const auto hasFired = [](int skillId) { return skillId > 0; };
    std::vector<int> skillIds = _soccerResultData->InvokeFieldSkillIdList();
    // Where there are more positions than buttons, those of skills that did not fire give way.
    if (skillIds.size() > FieldSkillSlots) std::erase_if(skillIds, std::not_fn(hasFired));
    skillIds.resize(FieldSkillSlots);

    for (size_t slot = 0; slot < skillIds.size(); ++slot)
        if (hasFired(skillIds[slot])) BindSkill(slot, skillIds[slot]);
    const auto first = std::ranges::find_if(skillIds, hasFired);
    if (first != skillIds.end()) OnSkillButton(first - skillIds.begin());
}

void SoccerResultUserView::BindSkill(size_t slot, int skillId) {
    const auto owned = Store().SkillList()->GetSkill(skillId);
    SkillSlot& bound = _skillSlots.at(slot);
    bound.description = owned ? owned->SkillDescription() : Domain::Skill(skillId).SkillDescription();
    bound.button->SetActive(true);
    Core::Pictures::ShowObject(bound.icon, ObjectType::Skill, skillId);
    _skillDescription->SetActive(true);
    _noSkillHint->SetActive(false);
}

void SoccerResultUserView::OnSkillButton(size_t slot) {
    _skillDescriptionText->SetText(_skillSlots.at(slot).description);
    for (size_t i = 0; i < _skillSlots.size(); ++i) _skillSlots[i].kutibashi->SetActive(i == slot);
}

void SoccerResultUserView::StartUserResult() { _leaderCutInView->PlayVoice(); }

void SoccerResultUserView::UpdateLevelDisplay() {
    if (_userResultWaitTime > 0) {
        --_userResultWaitTime;
        return;
    }
    if (_userLvCutInView->IsUpdating()) return;
    _userLvSlider->SetValue(_sliderLevelUp->UpdateNowSliderValue());
    if (!_sliderLevelUp->isEnd() || !_isUserLvUp) return;
    _resultScene->HideSupportIcon();
    OfferStrategyPoints();
}

void SoccerResultUserView::ShowRank(int rank) {
    _nowRank = rank;
    _userLvText->SetText(fmt::format("監督ランク {0}", rank));
}

void SoccerResultUserView::OnRankUp() {
    ShowRank(_nowRank + 1);
    StartRoutine(_userLvCutInView->UpdateUserLvCutIn(_nowRank));
}

void SoccerResultUserView::EndUserLvUp() {
    _sliderLevelUp->SetSliderEnd();
    ShowRank(_sliderLevelUp->NowLv());
    OfferStrategyPoints();
}

void SoccerResultUserView::OfferStrategyPoints() {
    _resultScene->UpdateTutorialStatePARAM();
    _strategyParamPopUpView->Open(true);
    _isUserLvUp = false;
}

bool SoccerResultUserView::IsStrategyParamPopUpActive() const { return _strategyParamPopUpView->IsShown(); }

}  // namespace Orvane::View::Match
