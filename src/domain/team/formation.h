// A formation: the position and screen place of each of its eleven slots, and its status bonuses.
// In every list, element 0 is slot 1.
#pragma once

#include <span>

#include "master/tables/team_tables.h"

namespace Orvane::Domain {

using Master::PositionType;
using Master::TeamSlotCount;

// The position of someone who holds no slot.
inline constexpr PositionType NoPosition{};

// The four statuses, numbered as tables and requests number them.
namespace StatusType {
enum : int { Shoot = 1, Dribble, Pass, Defense };
}

class Formation {
public:
    // Throws when any of the three formation tables lacks the id.
    explicit Formation(int formationId);

    int FormationId() const { return _masterRecord->FormationId; }
    std::string FormationName() const { return _masterRecord->FormationName; }
    std::string FormationDescription() const { return _masterRecord->Description; }
    Shared<const Master::MasterFormationRecord> MasterRecord() const { return _masterRecord; }
    Shared<const Master::MasterFormationParamRecord> MasterParamRecord() const { return _masterParamRecord; }

    const std::array<PositionType, TeamSlotCount>& PositionTypeList() const { return _masterRecord->PositionTypes; }
    const std::array<Vec2, TeamSlotCount>& FormationPositionList() const {
        return _masterPositionRecord->TypePositions;
    }
    // A slot's place, scaled to the icons of the team views.
    static Vec3 GetTeamIconPosition(Vec3 masterPoint);
    static Vec2 GetTeamIconPosition(Vec2 masterPoint) { return Vec2(GetTeamIconPosition(Vec3(masterPoint, 0))); }

    int CountOf(PositionType type) const;
    int GoalKeeperNum() const { return CountOf(PositionType::GK); }
    int DefenseNum() const { return CountOf(PositionType::DF); }
    int MidFielderNum() const { return CountOf(PositionType::MF); }
    int ForwardNum() const { return CountOf(PositionType::FW); }
    // That of the last slot in which `slotIds` has the id.
    PositionType PositionOf(int id, std::span<const int> slotIds) const;

    // What the formation adds to a status of this size, rounded up; 0 for an unknown type.
    int GetFormationParam(int statusType, int status) const;
    int GetFormationParamShoot(int status) const { return GetFormationParam(StatusType::Shoot, status); }
    int GetFormationParamDribble(int status) const { return GetFormationParam(StatusType::Dribble, status); }
    int GetFormationParamPass(int status) const { return GetFormationParam(StatusType::Pass, status); }
    int GetFormationParamDefense(int status) const { return GetFormationParam(StatusType::Defense, status); }

private:
    int BonusPercent(int statusType) const;

    Shared<const Master::MasterFormationRecord> _masterRecord;
    Shared<const Master::MasterFormationParamRecord> _masterParamRecord;
    Shared<const Master::MasterFormationPositionRecord> _masterPositionRecord;
};

// The position tests of a team that has GetPositionType.
template <class Side>
class PositionTests {
public:
    bool IsGK(int charaId) const { return Plays(charaId, PositionType::GK); }
    bool IsDF(int charaId) const { return Plays(charaId, PositionType::DF); }
    bool IsMF(int charaId) const { return Plays(charaId, PositionType::MF); }
    bool IsFW(int charaId) const { return Plays(charaId, PositionType::FW); }

private:
    bool Plays(int charaId, PositionType type) const {
        return static_cast<const Side&>(*this).GetPositionType(charaId) == type;
    }
};

}  // namespace Orvane::Domain
