/*
 * Fills the confirm pop-up's rows and lists from the domain objects: players with their figures,
 * field and bench skills, and match rewards. The methods write into nodes that Build has made, so
 * Build must come first. Player rows and skill views can be filled again for another team, whereas
 * the reward list is filled once and then kept.
 */
#include "ui/team/soccer_confirm_details.h"

#include "config/define.h"
#include "core/objects/object_pictures.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/chara_tables.h"
#include "ui/match/chara_skill_view.h"
#include "ui/team/team_marks.h"

namespace Orvane::View {
namespace {

using Domain::RewardObject;
using Domain::Store;

// Ids from MOB_CHARACTER_START_ID on get one default for all four figures and are not looked up in
// CharaList. The order is that of _statusTexts, which Initialize fills by index.
std::array<int, 4> StatusesOf(int charaId) {
    constexpr int Mob = Define::MOB_CHARACTER_DEFAULT_STATUS;
    if (charaId >= Define::MOB_CHARACTER_START_ID) return {Mob, Mob, Mob, Mob};
    const auto chara = Store().CharaList()->GetChara(charaId);
    return {chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()};
}

// Reads each view's own flag, because SetSkill runs while the page around the views may still be
// hidden.
bool AreAllHidden(std::span<const Ref<CharaSkillView>> views) {
    return std::ranges::none_of(views, [](const auto& view) { return view->GetNode().IsActiveSelf(); });
}

}  // namespace

void SoccerConfirmCharaStatus::Initialize(int charaId, const Domain::Team& team) {
    SetActive(charaId >= 1);
    // An id below 1 means an empty place. It must not reach ShowPlayer, which dereferences the
    // table row found for the id.
    if (charaId < 1) return;
    ShowPlayer(charaId, team.GetPositionType(charaId));
    _statuses->SetActive(true);
    const auto statuses = StatusesOf(charaId);
    for (size_t i = 0; i < statuses.size(); ++i) _statusTexts[i]->SetText(std::to_string(statuses[i]));
}

void SoccerConfirmCharaStatus::InitializeEnemy(int formationNumber, const Domain::OpponentTeam& team) {
    SetActive(true);
    // MemberChara takes the slot as it is, but the position list counts from 0, so slot 11 reads
    // element 10.
    ShowPlayer(team.MemberChara(formationNumber)->CharaId,
               team.Formation()->PositionTypeList().at(formationNumber - 1));
    // The same rows also serve the user's teams, so Initialize switches the figures on again.
    _statuses->SetActive(false);
}

void SoccerConfirmCharaStatus::ShowPlayer(int charaId, Domain::PositionType position) {
    Core::Pictures::ShowCharaIcon(_charaIcon, charaId);
    _charaNameText->SetText(Domain::Tables().MasterChara()->Find(charaId)->Name);
    SetPositionTypeIcon(position);
}

// The bench has none.
void SoccerConfirmCharaStatus::SetPositionTypeIcon(Domain::PositionType position) {
    _positionTypeIcon->SetSprite(PositionSprite(position));
}

void SoccerConfirmSkillView::InitializeFieldSkills(const Domain::Team& team) {
    // Each skill slot fills two views, so three slots use up all six, and a fourth would make at()
    // throw. Slots count from 1: slot 4 reads member 3, and a number out of range gives character
    // 0.
    for (size_t view = 0; const int slot : team.Formation()->MasterRecord()->SkillPositions) {
        const int charaId = 1 <= slot && slot <= Domain::TeamSlotCount ? team.MemberCharaIdList().at(slot - 1) : 0;
        _charaSkillViews.at(view++)->InitializeFieldSkill_1(charaId);
        _charaSkillViews.at(view++)->InitializeFieldSkill_2(charaId);
    }
    _noFieldSkillText->SetActive(AreAllHidden(_charaSkillViews));
}

void SoccerConfirmSkillView::InitializeBenchSkills(const Domain::Team& team) {
    for (size_t i = 0; i < _charaBenchSkillViews.size(); ++i)
        _charaBenchSkillViews[i]->InitializeBenchSkill(team.BenchCharaIdList().at(i));
    _noBenchSkillText->SetActive(AreAllHidden(_charaBenchSkillViews));
}

void SoccerConfirmSkillView::SetSkill(const Domain::Team& team) {
    InitializeFieldSkills(team);
    InitializeBenchSkills(team);
}

void SoccerConfirmReward::Initialize(const RewardObject& reward) {
    _rewardNameText->SetText(reward.GetObjectName());
    _rewardNumText->SetText(reward.GetObjectNum());
    Core::Pictures::ShowReward(_IconImage, reward);
}

void SoccerConfirmRewardView::Initialize() {
    // Both overloads share this flag, so whichever runs first decides the content. Without it,
    // reopening the page would append the same rows again.
    if (std::exchange(_isInit, true)) return;
    const auto story = Store().StoryUser();
    const bool isCleared = story->IsClearStory(story->NowStoryId());
    GenerateRewardObject(
        SplitRewardObject(isCleared ? story->GetNowStoryAfterReward() : story->GetNowStoryFirstReward()));

    // Counts the rows made, not the rewards read, since characters get no row.
    const bool isEmpty = _contetns->ChildCount() == 0;
    _nullText->SetActive(isEmpty);
    _afterRewardText->SetActive(isCleared && !isEmpty);
    _firstRewardText->SetActive(!isCleared && !isEmpty);
}

void SoccerConfirmRewardView::Initialize(const Domain::TeamSoccerGameEnemy& enemyTeam) {
    if (std::exchange(_isInit, true)) return;
    GenerateRewardObject(SplitRewardObject(enemyTeam.Reward()));
    const bool isEmpty = _contetns->ChildCount() == 0;
    _nullText->SetActive(isEmpty);
    _firstRewardText->SetActive(false);
    _afterRewardText->SetActive(!isEmpty);
}

std::vector<RewardObject> SoccerConfirmRewardView::SplitRewardObject(const std::string& rewardText) {
    auto rewards = RewardObject::CreateFromRewardString(rewardText);
    // Entries equal to a default RewardObject would otherwise become rows without content.
    std::erase(rewards, RewardObject());
    return rewards;
}

// A new member is kept as a surprise.
void SoccerConfirmRewardView::GenerateRewardObject(const std::vector<RewardObject>& rewards) {
    for (const RewardObject& reward : rewards)
        if (reward.objectType != ObjectType::Chara)
            _contetns->Create<SoccerConfirmReward>("Reward")->Initialize(reward);
}

}  // namespace Orvane::View
