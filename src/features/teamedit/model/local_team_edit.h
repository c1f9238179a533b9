// What the edit views share during one visit: whether anything has changed, and access to a working copy's places.
// Places have field ids: 1 to 11 are the formation's slots, 12 to 14 the bench.
#pragma once

#include "api/records/shared.h"
#include "foundation/singleton.h"

namespace Orvane::Domain::TeamEdit {

using WebAPI::TeamResponse;

class LocalTeamEdit : public Halvery::Singleton<LocalTeamEdit> {
public:
    static constexpr int FirstBenchFieldId = 12, FieldCount = 14;

    bool ChangeFlag() const { return _changeFlag; }
    void SetChangeFlag(bool isFlag) { _changeFlag = isFlag; }

    static TeamResponse GetInitTeamResponse() { return {}; }
    static int GetCharaId(const TeamResponse& localTeam, int fieldId);
    // An unknown field id changes nothing.
    static TeamResponse& SaveLocalTeam(TeamResponse& localTeam, int saveId, int fieldId);
    // How many of all places hold the id, and how many of the eleven slots.
    static int GetLocalTeamMemberCount(const TeamResponse& localTeam, int charaId);
    static int GetLocalTeamMainMemberCount(const TeamResponse& localTeam, int charaId);

    // An empty slot k gets mob k, or the first mob when there are too few. The bench gets none.
    static TeamResponse& SetMobCharacter(TeamResponse& localTeam);
    static TeamResponse& SetZeroToMob(TeamResponse& localTeam);
    // A leader who is not on the field gives way to the member of the last filled slot.
    static TeamResponse& SetLocalTeamLeader(TeamResponse& localTeam);

private:
    bool _changeFlag = false;
};

}  // namespace Orvane::Domain::TeamEdit
