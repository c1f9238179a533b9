/*
 * Adds forgiving lookups to the ability tables. The Find methods for skills and special moves hide
 * the throwing one of KeyedTable and fall back on a shared default record, so callers can read
 * fields without a null check. The strategy lookup scans bands instead and can give null.
 */
#include "master/tables/skill_tables.h"

namespace Orvane::Master {

// Built on the first call and shared from then on; being const, it can be handed to any number of
// callers.
Shared<const MasterSkillRecord> MasterSkillRecord::NullMasterSkillRecord() {
    static const auto record = MakeShared<const MasterSkillRecord>();
    return record;
}

Shared<const MasterSkillRecord> MasterSkill::Find(int skillId) const {
    const auto skill = TryFind(skillId);
    return skill ? skill : MasterSkillRecord::NullMasterSkillRecord();
}

RecordList<MasterSkillRecord> MasterSkill::FindBook(bool isSort, int64_t now) const {
    auto skills = BookRecords(&MasterSkillRecord::BookOpenTime, now, isSort, [](const auto& skill) {
        // The unique SkillId comes last, so no two rows tie and the order doesn't depend on the
        // unstable sort.
        return std::tuple(skill.CharaId, skill.Rarity, skill.Type, skill.BookOpenTime, skill.SkillId);
    });
    std::erase_if(skills, [](const auto& skill) { return skill->SkillId == 0; });
    return skills;
}

Shared<const MasterWazaRecord> MasterWazaRecord::NullMasterWazaRecord() {
    static const auto record = MakeShared<const MasterWazaRecord>();
    return record;
}

Shared<const MasterWazaRecord> MasterWaza::Find(int wazaId) const {
    const auto waza = TryFind(wazaId);
    return waza ? waza : MasterWazaRecord::NullMasterWazaRecord();
}

Shared<const MasterStrategyRecord> MasterStrategy::Find(int strategy, int value) const {
    // Bands 0 to 99 and 100 to 199 put 100 in the second. Where bands overlap the earlier row
    // wins; a value in a gap gives null.
    return FirstWhere([=](const auto& band) {
        return band.strategy == strategy && band.start_value <= value && value <= band.end_value;
    });
}

}  // namespace Orvane::Master
