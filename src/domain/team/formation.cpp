/*
 * Holds the three master rows of one formation id and answers from them which position a slot has,
 * how many slots a position has, and what a status gains. Team and OpponentTeam both rely on it
 * for the position of a player.
 */
#include "domain/team/formation.h"

#include "domain/common/sources.h"

namespace Orvane::Domain {

Formation::Formation(int formationId)
    : _masterRecord(Tables().MasterFormation()->Find(formationId)),
      _masterParamRecord(Tables().MasterFormationParam()->Find(formationId)),
      _masterPositionRecord(Tables().MasterFormationPosition()->Find(formationId)) {}

Vec3 Formation::GetTeamIconPosition(Vec3 masterPoint) {
    constexpr float IconPositionWidthRate = 2.0f, IconPositionHeightRate = 1.5f;
    return {masterPoint.x * IconPositionWidthRate, masterPoint.y * IconPositionHeightRate, masterPoint.z};
}

int Formation::CountOf(PositionType type) const {
    return static_cast<int>(std::ranges::count(PositionTypeList(), type));
}

PositionType Formation::PositionOf(int id, std::span<const int> slotIds) const {
    PositionType position = NoPosition;
    // The scan does not stop at a match, so a later slot wins; at() throws if the match lies past
    // the eleventh slot.
    for (size_t slot = 0; slot < slotIds.size(); ++slot)
        if (slotIds[slot] == id) position = PositionTypeList().at(slot);
    return position;
}

int Formation::BonusPercent(int statusType) const {
    switch (statusType) {
        case StatusType::Shoot: return _masterParamRecord->Shoot;
        case StatusType::Dribble: return _masterParamRecord->Dribble;
        case StatusType::Pass: return _masterParamRecord->Pass;
        case StatusType::Defense: return _masterParamRecord->Defense;
        default: return 0;
    }
}

int Formation::GetFormationParam(int statusType, int status) const {
    // The percentage is applied in float and any fraction counts as a whole point: 5 percent of
    // 250 is 12.5, which gives 13.
    return static_cast<int>(
        std::ceil(static_cast<float>(status) * (static_cast<float>(BonusPercent(statusType)) / 100)));
}

}  // namespace Orvane::Domain
