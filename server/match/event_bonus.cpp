/*
 * Adds up what equipped skills contribute to one value of an event, and uses such a sum to raise
 * the weight of the event's opponents. SkillBonusEmp and EventEncounterWeight both rest on
 * SkillBonus, which reads the members and their skills from the account.
 */
#include "server/match/event_bonus.h"

#include "master/tables/event_tables.h"
#include "master/tables/practice_tables.h"
#include "server/match/side.h"
#include "server/shared/catalogue.h"
#include "server/shared/events.h"

namespace Orvane::Server {

int SkillBonus(const Account& account, std::span<const MasterSkillSpecialResponse> specials, int eventId, int status,
               std::span<const int> memberIds, int base) {
    using Row = Master::EventSpecialRecord;
    float bonus = 0;
    // The ids must belong to owned members, since at() throws for others. An id listed twice
    // counts twice.
    for (const int charaId : memberIds) {
        const CharaResponse& chara = account.charas.at(charaId);
        for (const int skillId : {chara.fieldSkillId1, chara.fieldSkillId2, chara.benchSkillId}) {
            const auto special = std::ranges::find_if(
                specials, [&](const auto& known) { return known.eventId == eventId && known.skillId == skillId; });
            // Comes before the lookup among the owned skills, so that a slot with no entry for the
            // event is passed over instead of making at() throw.
            if (special == specials.end() || special->status != status) continue;
            const float value = GrownValue(special->value, special->maxValue, account.skills.at(skillId).duplicateCount,
                                           special->maxDuplicate);
            if (special->calcType == Row::CALC_TYPE_ADD) bonus += value;
            if (special->calcType == Row::CALC_TYPE_MULTIPLY) bonus += value / 100 * static_cast<float>(base);
        }
    }
    // Two skills of 1.5 percent on a base of 150 give 2.25 each, so 4.5 and then 5; rounding them
    // one by one would give 6.
    return static_cast<int>(std::ceil(bonus));
}

int SkillBonusEmp(const Account& account, std::span<const MasterSkillSpecialResponse> specials, int eventId,
                  std::span<const int> memberIds, int baseEmp) {
    return SkillBonus(account, specials, eventId, Master::EventSpecialRecord::STATUS_EMP, memberIds, baseEmp);
}

int EventEncounterWeight(const Context& context, const Master::MasterSoccerGameEnemyTeamRecord& team) {
    constexpr int EncounterRateStatus = 2;
    if (team.ConditionEventId <= 0) return team.EncounterRate;
    const MasterEventResponse event = FindEvent(context, team.ConditionEventId);
    // The rate is the divisor below, so without one the opponent keeps its plain weight.
    if (event.encounterRate <= 0) return team.EncounterRate;
    std::vector<int> club;
    for (const auto& [charaId, chara] : context.account.charas) club.push_back(charaId);
    const int raised = event.encounterRate + SkillBonus(context.account, SkillSpecials(context), event.eventId,
                                                        EncounterRateStatus, club, event.encounterRate);
    // A weight of 30 with a rate of 50 raised to 60 gives 36. Dividing the rates first would cut
    // 60 / 50 down to 1 and lose the bonus.
    return team.EncounterRate * raised / event.encounterRate;
}

}  // namespace Orvane::Server
