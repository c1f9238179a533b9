// A skill together with the costume that it belongs to.
#pragma once

#include "domain/chara/costume.h"
#include "master/tables/skill_tables.h"

namespace Orvane::Domain {

struct SkillDetail {
    Shared<const Master::MasterSkillRecord> MasterSkill;
    Shared<const Master::MasterCostumeRecord> MasterCostume;
    Shared<Domain::Costume> Costume;

    // -1 without a skill.
    int SkillId() const { return MasterSkill ? MasterSkill->SkillId : -1; }
    bool LockFlg() const { return false; }
    void SetSkill(int /*skillType*/, Shared<const Master::MasterSkillRecord> masterSkill) {
        MasterSkill = std::move(masterSkill);
    }
};

}  // namespace Orvane::Domain
