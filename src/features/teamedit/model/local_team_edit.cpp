/*
 * Reads and writes the places of a TeamResponse by field id. FieldOf turns an id into a pointer to
 * the data member that holds the place, and reading, counting and saving go through it, while
 * filling in mobs and choosing a leader walk the slots' fields directly. The methods that change a
 * team work on the one passed in and return the same object.
 */
#include "features/teamedit/model/local_team_edit.h"

#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "master/tables/chara_tables.h"

namespace Orvane::Domain::TeamEdit {
namespace {

int TeamResponse::* FieldOf(int fieldId) {
    constexpr int FirstBench = LocalTeamEdit::FirstBenchFieldId;
    // Field id 1 gives the first of MemberFields and 12 the first of BenchFields. Ids outside 1 to
    // 14 have no field, so callers must keep to that range.
    return fieldId < FirstBench ? Team::MemberFields.at(fieldId - 1) : Team::BenchFields.at(fieldId - FirstBench);
}

int CountUpTo(int lastFieldId, const TeamResponse& team, int charaId) {
    int count = 0;
    for (int fieldId = 1; fieldId <= lastFieldId; ++fieldId) count += team.*FieldOf(fieldId) == charaId;
    return count;
}

}  // namespace

int LocalTeamEdit::GetCharaId(const TeamResponse& localTeam, int fieldId) { return localTeam.*FieldOf(fieldId); }

TeamResponse& LocalTeamEdit::SaveLocalTeam(TeamResponse& localTeam, int saveId, int fieldId) {
    if (1 <= fieldId && fieldId <= FieldCount) localTeam.*FieldOf(fieldId) = saveId;
    return localTeam;
}

int LocalTeamEdit::GetLocalTeamMemberCount(const TeamResponse& localTeam, int charaId) {
    return CountUpTo(FieldCount, localTeam, charaId);
}

int LocalTeamEdit::GetLocalTeamMainMemberCount(const TeamResponse& localTeam, int charaId) {
    return CountUpTo(TeamSlotCount, localTeam, charaId);
}

TeamResponse& LocalTeamEdit::SetMobCharacter(TeamResponse& localTeam) {
    const auto mobs = Tables().MasterChara()->GetMobCharacterIdList();
    // Without this, at(0) below would fail on an empty list.
    if (mobs.empty()) return localTeam;
    for (size_t index = 0; index < Team::MemberFields.size(); ++index)
        if (int& charaId = localTeam.*Team::MemberFields[index]; charaId < 1)
            charaId = mobs.at(index < mobs.size() ? index : 0)->CharaId;
    return localTeam;
}

TeamResponse& LocalTeamEdit::SetZeroToMob(TeamResponse& localTeam) {
    // Clears the bench as well, though SetMobCharacter fills only the slots. leaderCharaId stays
    // as it is.
    for (const auto& mob : Tables().MasterChara()->GetMobCharacterIdList())
        for (int fieldId = 1; fieldId <= FieldCount; ++fieldId)
            if (GetCharaId(localTeam, fieldId) == mob->CharaId) SaveLocalTeam(localTeam, 0, fieldId);
    return localTeam;
}

TeamResponse& LocalTeamEdit::SetLocalTeamLeader(TeamResponse& localTeam) {
    if (GetLocalTeamMainMemberCount(localTeam, localTeam.leaderCharaId) > 0) return localTeam;
    localTeam.leaderCharaId = 0;
    // The loop runs to the end, so later slots overwrite earlier ones: with members in slots 1 and
    // 7 only, the one in slot 7 becomes leader.
    for (const auto field : Team::MemberFields)
        if (localTeam.*field > 0) localTeam.leaderCharaId = localTeam.*field;
    return localTeam;
}

}  // namespace Orvane::Domain::TeamEdit
