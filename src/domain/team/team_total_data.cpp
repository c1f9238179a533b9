/*
 * Adds up a team's totals in stages: members' figures, then field-skill corrections, then Settle.
 * Skill corrections stay in floats apart from the totals until Settle, so the order of the skills
 * does not change what each one is based on.
 */
#include "domain/team/team_total_data.h"

#include "config/define.h"
#include "domain/chara/chara.h"
#include "domain/team/team.h"
#include "master/tables/skill_tables.h"

namespace Orvane::Domain {
namespace {

using Master::MasterSkillRecord;

std::vector<PositionType> TargetPositions(int target) {
    using enum PositionType;
    switch (target) {
        case MasterSkillRecord::TARGET_MY_TEAM_FW: return {FW};
        case MasterSkillRecord::TARGET_MY_TEAM_MF: return {MF};
        case MasterSkillRecord::TARGET_MY_TEAM_DF: return {DF};
        case MasterSkillRecord::TARGET_MY_TEAM_GK: return {GK};
        case MasterSkillRecord::TARGET_MY_TEAM_ALL: return {FW, MF, DF, GK};
        // An empty list makes the loop in SetSkill do nothing, which is how a skill aimed at its
        // owner or at an unlisted target passes through.
        default: return {};
    }
}

void Add(TotalStatusData& to, const TotalStatusData& added) {
    to.SetStatus(added.TotalShoot, added.TotalDribble, added.TotalPass, added.TotalDefense);
}

// The sum is taken before the four are capped, and is then capped on its own.
void SumAndCap(TotalStatusData& data, int min) {
    data.TotalStatus = data.TotalShoot + data.TotalDribble + data.TotalPass + data.TotalDefense;
    // If the cap were 1000, four statuses of 400 would stay as they are while their sum of 1600
    // became 1000.
    for (int* value : {&data.TotalStatus, &data.TotalShoot, &data.TotalDribble, &data.TotalPass, &data.TotalDefense})
        *value = Team::CapStatus(*value, min);
}

// Rounds towards positive infinity, so 2.1 becomes 3 but -2.5 becomes -2.
int RoundUp(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

void TotalStatusData::SetStatus(int shoot, int dribble, int pass, int defense) {
    TotalShoot += shoot;
    TotalDribble += dribble;
    TotalPass += pass;
    TotalDefense += defense;
}

void TeamTotalData::SetPositionStatus(PositionType type, int shoot, int dribble, int pass, int defense) {
    _positionTotals[type].SetStatus(shoot, dribble, pass, defense);
}

void TeamTotalData::SetFormationStatus(int statusType, int status) {
    switch (statusType) {
        case StatusType::Shoot: return SetFormationStatusShoot(status);
        case StatusType::Dribble: return SetFormationStatusDribble(status);
        case StatusType::Pass: return SetFormationStatusPass(status);
        case StatusType::Defense: return SetFormationStatusDefense(status);
        default: return;
    }
}

void TeamTotalData::SetSkill(const MasterSkillRecord& masterSkill, float value, const Chara& chara,
                             const Formation& formation) {
    if (masterSkill.Target == MasterSkillRecord::TARGET_MYSELF)
        SetCorrect(masterSkill, value, chara.Shoot(), chara.Dribble(), chara.Pass(), chara.Defense(), 1);
    // A skill for the whole team is worked out position by position. The count is of the
    // formation's slots, so slots that are empty or held by mobs count too.
    for (const PositionType position : TargetPositions(masterSkill.Target)) {
        const TotalStatusData& group = _positionTotals[position];
        SetCorrect(masterSkill, value, group.TotalShoot, group.TotalDribble, group.TotalPass, group.TotalDefense,
                   formation.CountOf(position));
    }
}

void TeamTotalData::SetCorrect(const MasterSkillRecord& masterSkill, float value, int shoot, int dribble, int pass,
                               int defense, int positionNum) {
    const auto correction = [&](int base) {
        return CalcSkill(masterSkill, static_cast<float>(base), value, positionNum);
    };
    switch (masterSkill.Status) {
        case StatusType::Shoot: CorrectShoot += correction(shoot); break;
        case StatusType::Dribble: CorrectDribble += correction(dribble); break;
        case StatusType::Pass: CorrectPass += correction(pass); break;
        case StatusType::Defense: CorrectDefense += correction(defense); break;
        default: break;
    }
}

// `value` is the status the skill works on and `effectValue` the skill's own number. An adding
// skill of 20 for three forwards gives 60; a multiplying one of 5 on a total of 1200 also gives
// 60. Any other type gives 0.
float TeamTotalData::CalcSkill(const MasterSkillRecord& masterSkill, float value, float effectValue, int positionNum) {
    if (masterSkill.IsCalcTypeAdd()) return static_cast<float>(positionNum) * effectValue;
    return masterSkill.IsCalcTypeMultiply() ? effectValue / 100 * value : 0;
}

void TeamTotalData::Settle() {
    // Rounding happens once per status, after all skills are summed: 2.4 and 2.4 give 5, not 6.
    Correct.SetStatus(RoundUp(CorrectShoot), RoundUp(CorrectDribble), RoundUp(CorrectPass), RoundUp(CorrectDefense));
    // The totals take the skills' part before the formation's part joins Correct, because
    // AddMembers has already put the formation bonus into them. With 1000 that includes a bonus of
    // 50, and skills worth 61, the total is 1061 and Correct is 111; swapping these two lines
    // would count the 50 twice.
    Add(_totalStatus, Correct);
    Add(Correct, FormationCorrect);
    SumAndCap(_totalStatus, 0);
    // Corrections may be negative, so their lower bound is the cap with its sign turned, not 0.
    SumAndCap(Correct, -Define::PARAM_CAP_TEAM_STATUS);
}

}  // namespace Orvane::Domain
