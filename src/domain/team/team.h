// The user's teams: eleven members in the slots of a formation, three on the bench, and a leader.
// A member id is an owned member's, a mob's, or 0 for a slot that is empty while the team is edited.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"
#include "domain/team/formation.h"
#include "domain/team/team_total_data.h"

namespace Orvane::Domain {

class Team : public PositionTests<Team> {
public:
    using Record = WebAPI::TeamResponse;

    // The record's fields, by slot and by place on the bench.
    static constexpr std::array MemberFields{&Record::memberCharaId1,  &Record::memberCharaId2, &Record::memberCharaId3,
                                             &Record::memberCharaId4,  &Record::memberCharaId5, &Record::memberCharaId6,
                                             &Record::memberCharaId7,  &Record::memberCharaId8, &Record::memberCharaId9,
                                             &Record::memberCharaId10, &Record::memberCharaId11};
    static constexpr std::array BenchFields{&Record::benchCharaId1, &Record::benchCharaId2, &Record::benchCharaId3};

    explicit Team(const Record& team) { Constracter(team); }
    // Built anew from the other's record.
    Team(const Team& team) : Team(team._response) {}
    Team& operator=(const Team&) = delete;
    void Constracter(const Record& team);

    // The formation and the two lists are taken from it when the team is built, and do not follow later edits.
    const Record& Response() const { return _response; }
    Record& Response() { return _response; }
    int TeamId() const { return _response.teamId; }
    int FormationId() const { return _response.formationId; }
    int LeaderCharaId() const { return _response.leaderCharaId; }

    Shared<Domain::Formation> Formation() const { return _formation; }
    void SetFormation(Shared<Domain::Formation> newFormation) { _formation = std::move(newFormation); }
    const std::vector<int>& MemberCharaIdList() const { return _memberCharaIdList; }
    void SetMemberCharaIdList(std::vector<int> charaIds) { _memberCharaIdList = std::move(charaIds); }
    const std::vector<int>& BenchCharaIdList() const { return _benchCharaIdList; }
    void SetBenchCharaIdList(std::vector<int> charaIds) { _benchCharaIdList = std::move(charaIds); }

    // That of the last slot that holds the member; NoPosition on the bench.
    PositionType GetPositionType(int charaId) const { return _formation->PositionOf(charaId, _memberCharaIdList); }
    // Whether mobs still fill some of the slots.
    bool IsRegulation() const;

    // For display only: the server works out the figures of a match.
    TeamTotalData GetTeamTotalStatusData() const;
    static int CapStatus(int status, int min);

private:
    void AddMembers(TeamTotalData& totals) const;
    void AddFieldSkills(TeamTotalData& totals) const;

    Record _response;
    Shared<Domain::Formation> _formation;
    std::vector<int> _memberCharaIdList, _benchCharaIdList;
};

// In the server's order.
class TeamList : public ModelList<Team, &Team::Record::teamId> {
public:
    using ModelList::ModelList;

    int GetTeamNum() const { return static_cast<int>(_models.size()); }
    const SharedList<Team>& GetTeams() const { return _models; }
    Shared<Team> GetTeamByIndex(int index) const {
        return 0 <= index && index < GetTeamNum() ? _models[index] : nullptr;
    }
    Shared<Team> GetTeamByTeamId(int teamId) const { return Find(teamId); }

    // Builds the team anew: whoever holds the old object goes on seeing the old team.
    void UpdateTeam(const Record& team);
};

}  // namespace Orvane::Domain
