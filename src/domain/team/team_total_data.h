// The totals that the team screens show, and the steps in which Team::GetTeamTotalStatusData adds them up.
#pragma once

#include <map>

#include "domain/team/formation.h"

namespace Orvane::Master {
struct MasterSkillRecord;
}

namespace Orvane::Domain {

class Chara;

struct TotalStatusData {
    int TotalStatus = 0, TotalShoot = 0, TotalDribble = 0, TotalPass = 0, TotalDefense = 0;

    // Adds to the four, and leaves TotalStatus alone.
    void SetStatus(int shoot, int dribble, int pass, int defense);
    bool operator==(const TotalStatusData&) const = default;
};

class TeamTotalData {
public:
    int TotalStatus() const { return _totalStatus.TotalStatus; }
    int TotalShoot() const { return _totalStatus.TotalShoot; }
    int TotalDribble() const { return _totalStatus.TotalDribble; }
    int TotalPass() const { return _totalStatus.TotalPass; }
    int TotalDefense() const { return _totalStatus.TotalDefense; }

    // What the totals owe to field skills and the formation together, and to the formation alone.
    TotalStatusData Correct, FormationCorrect;
    // The field skills' part, before rounding.
    float CorrectShoot = 0, CorrectDribble = 0, CorrectPass = 0, CorrectDefense = 0;

    // First the members. Each of these adds.
    void AddToTotals(int shoot, int dribble, int pass, int defense) {
        _totalStatus.SetStatus(shoot, dribble, pass, defense);
    }
    void SetPositionStatus(PositionType type, int shoot, int dribble, int pass, int defense);
    void SetFormationStatus(int statusType, int status);
    void SetFormationStatusShoot(int status) { FormationCorrect.TotalShoot += status; }
    void SetFormationStatusDribble(int status) { FormationCorrect.TotalDribble += status; }
    void SetFormationStatusPass(int status) { FormationCorrect.TotalPass += status; }
    void SetFormationStatusDefense(int status) { FormationCorrect.TotalDefense += status; }

    // Then the skills, which all work on the members' figures and so do not compound.
    void SetSkill(const Master::MasterSkillRecord& masterSkill, float value, const Chara& chara,
                  const Formation& formation);
    void SetCorrect(const Master::MasterSkillRecord& masterSkill, float value, int shoot, int dribble, int pass,
                    int defense, int positionNum);
    // `effectValue` once per player, or that many percent of `value`.
    static float CalcSkill(const Master::MasterSkillRecord& masterSkill, float value, float effectValue,
                           int positionNum);

    // Last, and once: rounds the corrections up, takes the sums and applies the caps.
    void Settle();

private:
    TotalStatusData _totalStatus;
    // The members of each position, formation bonus included.
    std::map<PositionType, TotalStatusData> _positionTotals;
};

}  // namespace Orvane::Domain
