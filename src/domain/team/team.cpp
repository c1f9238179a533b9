/*
 * Builds a team from its server record and works out the totals for display. The record supplies
 * the formation and the id lists, and every figure is then computed from those copies. Mobs, owned
 * members and empty slots share one path, with their differences settled in FindOwned and
 * StatusesOf.
 */
#include "domain/team/team.h"

#include "config/define.h"
#include "domain/chara/chara.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"

namespace Orvane::Domain {
namespace {

bool IsMob(int charaId) { return charaId >= Define::MOB_CHARACTER_START_ID; }

Shared<Chara> FindOwned(int charaId) { return IsMob(charaId) ? nullptr : Store().CharaList()->GetChara(charaId); }

// All 0 for an empty slot or a member who is not owned.
std::array<int, 4> StatusesOf(int charaId) {
    if (const auto chara = FindOwned(charaId))
        return {chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()};
    // A mob has the same default in all four statuses, while id 0 and unowned members come out as
    // zeros.
    const int status = IsMob(charaId) ? Define::MOB_CHARACTER_DEFAULT_STATUS : 0;
    return {status, status, status, status};
}

std::vector<int> ReadIds(const Team::Record& team, std::span<int Team::Record::* const> fields) {
    std::vector<int> ids;
    for (const auto field : fields) ids.push_back(team.*field);
    return ids;
}

}  // namespace

void Team::Constracter(const Record& team) {
    // The formation comes first because its constructor can throw; a failed call on an existing
    // team then leaves the old data whole.
    _formation = MakeShared<Domain::Formation>(team.formationId);
    _response = team;
    _benchCharaIdList = ReadIds(team, BenchFields);
    _memberCharaIdList = ReadIds(team, MemberFields);
}

bool Team::IsRegulation() const { return std::ranges::any_of(_memberCharaIdList, IsMob); }

// The lower bound is applied last, so it wins if the two bounds ever conflict.
int Team::CapStatus(int status, int min) { return std::max(std::min(status, Define::PARAM_CAP_TEAM_STATUS), min); }

TeamTotalData Team::GetTeamTotalStatusData() const {
    TeamTotalData totals;
    // Members must come before skills, which read the position totals that AddMembers fills.
    // Settle must follow both, as it rounds and caps what they have gathered.
    AddMembers(totals);
    AddFieldSkills(totals);
    totals.Settle();
    return totals;
}

void Team::AddMembers(TeamTotalData& totals) const {
    for (const int charaId : _memberCharaIdList) {
        auto statuses = StatusesOf(charaId);
        // The array from StatusesOf is in StatusType order, so the counter keeps step with it;
        // reordering either would give bonuses to the wrong status.
        for (int statusType = StatusType::Shoot; int& status : statuses) {
            const int bonus = _formation->GetFormationParam(statusType, status);
            // The bonus is rounded up for each member, not on the sum: eleven members with 101 at
            // 10 percent get 11 each, 121 in all, where the sum would give 112.
            totals.SetFormationStatus(statusType++, bonus);
            status += bonus;
        }
        const auto [shoot, dribble, pass, defense] = statuses;
        totals.AddToTotals(shoot, dribble, pass, defense);
        totals.SetPositionStatus(GetPositionType(charaId), shoot, dribble, pass, defense);
    }
}

void Team::AddFieldSkills(TeamTotalData& totals) const {
    for (int slot = 1; slot <= std::ssize(_memberCharaIdList); ++slot) {
        const auto chara = FindOwned(_memberCharaIdList[slot - 1]);
        if (!chara || !_formation->MasterRecord()->IsSkillPosition(slot)) continue;
        for (const auto& skill : {chara->FieldSkill_1(), chara->FieldSkill_2()})
            if (skill && skill->MasterSkill()->IsValueUp())
                totals.SetSkill(*skill->MasterSkill(), skill->SkillValue(), *chara, *_formation);
    }
}

void TeamList::UpdateTeam(const Record& team) { Supersede(MakeShared<Team>(team)); }

}  // namespace Orvane::Domain
