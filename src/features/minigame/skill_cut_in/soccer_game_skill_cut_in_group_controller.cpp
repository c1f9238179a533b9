/*
 * Fills the skill cards from the server's list and plays them one after another. LoadSkillData has
 * to finish first: it packs the usable entries into the leading slots and counts them in
 * _skillDataNum, and StartCutInSkill plays just that many. The caller can then add the returned
 * delay to its own waiting time for WaitCutInCoroutine, while CancelCutInSkill calls the cards
 * off.
 */
#include "features/minigame/skill_cut_in/soccer_game_skill_cut_in_group_controller.h"

#include "assets/loaders/game_asset_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "features/minigame/skill_cut_in/soccer_game_skill_cut_in_view.h"

namespace Orvane::View::SoccerGame {
namespace {

using Domain::Store;

constexpr float StartDelay = 0.1f, SceneTick = 0.05f;

}  // namespace

Routine SoccerGameSkillCutInGroupController::LoadSkillData(
    std::vector<WebAPI::SoccerGameSkillCharaDataResponse> skillDataList) {
    _skillDataNum = 0;
    for (const auto& entry : skillDataList) {
        if (_skillDataNum >= SlotCount) break;
        const auto chara = Store().CharaList()->GetChara(entry.charaId);
        if (!chara) continue;
        // A skill the club no longer holds still reads from the table.
        auto skill = Store().SkillList()->GetSkill(entry.skillId);
        if (!skill) skill = MakeShared<Domain::Skill>(entry.skillId);

        // A picture that cannot be had leaves the card without one rather than holding the match.
        _picture = nullptr;
        const auto costume = chara->Costume();
        co_await Core::GameAssetManager::Instance()->LoadCharaCostumeImage(
            entry.charaId, costume->Month(), costume->No(),
            {this, [this](Shared<Sprite> sprite) { _picture = std::move(sprite); }});
        // The count rises only when a card is filled, so skipped entries leave no gap: if the
        // second of three members is missing, the third takes slot 1.
        _skillCutInView.at(_skillDataNum++)->SetupSkill(_picture, skill->SkillName(), skill->SkillDescription());
    }
    _isLoadEndSkillData = true;
}

float SoccerGameSkillCutInGroupController::StartCutInSkill() {
    float delays = 0;
    for (int index = 0; index < _skillDataNum; ++index) {
        const float delay = static_cast<float>(index) * StartDelay;
        // Reserving ahead of the delay lets a cancel reach a card that has not appeared yet;
        // PlayCutInAnimation then returns without showing it.
        _skillCutInView.at(index)->ReserveCutInAnimation();
        StartRoutine(PlayCutInAnimationDelayCoroutine(delay, index, _skillDataNum));
        // Four cards start at 0, 0.1, 0.2 and 0.3 s, so the sum is 0.6 s, which is more than the
        // last start.
        delays += delay;
    }
    return delays;
}

Routine SoccerGameSkillCutInGroupController::PlayCutInAnimationDelayCoroutine(float delay, int index, int count) {
    if (index > 0) co_await Seconds(delay);
    _skillCutInView.at(index)->PlayCutInAnimation(index, count);
}

Routine SoccerGameSkillCutInGroupController::WaitCutInCoroutine(float waitSeconds) {
    for (float waited = 0; waited < waitSeconds; waited += SceneTick) co_await Seconds(SceneTick);
}

void SoccerGameSkillCutInGroupController::CancelCutInSkill() {
    for (const auto& view : _skillCutInView) view->CancelCutInAnimation();
}

}  // namespace Orvane::View::SoccerGame
