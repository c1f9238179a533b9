#include "server/match/event_bonus.h"

#include "master/tables/event_tables.h"
#include "server/match/side.h"

namespace Orvane::Server {

int SkillBonusEmp(const Account& account, std::span<const MasterSkillSpecialResponse> specials, int eventId,
                  std::span<const int> memberIds, int baseEmp) {
    using Row = Master::EventSpecialRecord;
    float bonus = 0;
    for (const int charaId : memberIds) {
        const CharaResponse& chara = account.charas.at(charaId);
        for (const int skillId : {chara.fieldSkillId1, chara.fieldSkillId2, chara.benchSkillId}) {
            const auto special = std::ranges::find_if(
                specials, [&](const auto& known) { return known.eventId == eventId && known.skillId == skillId; });
            if (special == specials.end() || special->status != Row::STATUS_EMP) continue;
            const float value = GrownValue(special->value, special->maxValue, account.skills.at(skillId).duplicateCount,
                                           special->maxDuplicate);
            if (special->calcType == Row::CALC_TYPE_ADD) bonus += value;
            if (special->calcType == Row::CALC_TYPE_MULTIPLY) bonus += value / 100 * static_cast<float>(baseEmp);
        }
    }
    return static_cast<int>(std::ceil(bonus));
}

}  // namespace Orvane::Server
