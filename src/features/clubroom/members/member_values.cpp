/*
 * Writes status values into their texts by position, and finds the skill in a member's slot.
 */
#include "features/clubroom/members/member_values.h"

#include "domain/common/sources.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Clubroom {

void ShowStatuses(const StatusTexts& texts, const Statuses& statuses) {
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(std::to_string(statuses[i]));
}

Shared<Domain::Skill> SkillIn(const Domain::Chara& chara, int slot) {
    // The order must match the slot constants; at() throws for another index.
    const auto skill = std::array{chara.FieldSkill_1(), chara.FieldSkill_2(), chara.BenchSkill()}.at(slot);
    const auto owned = skill ? Domain::Store().SkillList()->GetSkill(skill->SkillId()) : nullptr;
    // An empty slot and a skill missing from the player's list both give the placeholder.
    return owned ? owned : MakeShared<Domain::Skill>(0);
}

}  // namespace Orvane::View::Clubroom
