// The skills that the user owns. A skill's value grows with its duplicates.
#pragma once

#include "api/records/compact.h"
#include "domain/common/model.h"
#include "master/tables/skill_tables.h"

namespace Orvane::Domain {

// An id that the table lacks gives the empty skill, whose SkillId is 0.
class Skill : public Model<WebAPI::SkillResponse> {
public:
    // Without duplicates, whether or not the user owns it.
    explicit Skill(int skillId) : Skill(Record{.skillId = skillId}) {}
    explicit Skill(const Record& response);
    void UpdateResponse(const Record& response) { *this = Skill(response); }

    Shared<const Master::MasterSkillRecord> MasterSkill() const { return _masterSkill; }
    int SkillId() const { return _masterSkill->SkillId; }
    int DuplicateCount() const { return _response.duplicateCount; }
    int DuplicateMax() const { return _masterSkill->MaxDuplicate; }
    int Status() const { return _masterSkill->Status; }
    bool IsCalcTypeAdd() const { return _masterSkill->IsCalcTypeAdd(); }
    bool IsCalcTypeMultiply() const { return _masterSkill->IsCalcTypeMultiply(); }
    bool IsDuplicateRewardObject() const { return _masterSkill->DuplicateType != 0; }

    // With "+3" for three duplicates.
    std::string SkillName() const;
    float SkillValue() const;
    std::string SkillDescription() const;

private:
    Shared<const Master::MasterSkillRecord> _masterSkill;
};

// Built and merged from compact strings. A merge keeps the object, so a member that has it equipped sees the change.
class SkillList : public SortedModelList<Skill, &Skill::Record::skillId> {
public:
    explicit SkillList(const std::vector<std::string>& responses);

    Shared<Skill> GetSkill(int skillId) const { return Find(skillId); }
    bool IsSkill(int skillId) const { return static_cast<bool>(Find(skillId)); }
    const SharedList<Skill>& GetSkills() const { return _models; }

    void UpdateSkill(std::string_view response);
    void UpdateSkills(const std::vector<std::string>& responses);
};

}  // namespace Orvane::Domain
