/*
 * Pairs each owned skill with its table row and works out name, value and description from the
 * duplicate count. The description is built from the computed value, so both follow the
 * duplicates.
 */
#include "domain/chara/skill.h"

#include "config/text_replacer.h"
#include "domain/common/rules.h"
#include "domain/common/sources.h"

namespace Orvane::Domain {

Skill::Skill(const Record& response) : Model(response), _masterSkill(Tables().MasterSkill()->Find(response.skillId)) {}

std::string Skill::SkillName() const { return NameWithDuplicates(_masterSkill->Name, DuplicateCount()); }

float Skill::SkillValue() const {
    // With Value 10, MaxValue 20 and 2 of 4 duplicates this gives 10 + 10 × 0.5 = 15; more than 4
    // stay at 20.
    return ValueByDuplicates(_masterSkill->Value, _masterSkill->MaxValue, DuplicateCount(), DuplicateMax());
}

std::string Skill::SkillDescription() const {
    return TextReplacer::SkillDescription(_masterSkill->Description, SkillValue());
}

SkillList::SkillList(const std::vector<std::string>& responses)
    : SortedModelList(WebAPI::ReadCompactList<Record>(responses)) {}

void SkillList::UpdateSkill(std::string_view response) {
    if (const auto record = WebAPI::ReadCompact<Record>(response)) Merge(*record);
}

void SkillList::UpdateSkills(const std::vector<std::string>& responses) {
    for (const std::string& response : responses) UpdateSkill(response);
}

}  // namespace Orvane::Domain
