/*
 * Sorts a title's unlock condition into one of a few groups, and keeps for each group a flag that
 * says whether its titles are shown.
 */
#include "ui/emblems/emblem_filter.h"

namespace Orvane::View {

EmblemObject::ReleaseConditionType EmblemObject::ReleaseCondition() const {
    using enum Master::EmblemConditionId;
    switch (ConditionId()) {
        // NONE shares the Login group; only ids without a case here fall to None.
        case NONE:
        case LOGIN_NUM: return ReleaseConditionType::Login;
        case SOCCER_WIN_NUM:
        case LEADER_SOCCER_WIN_NUM: return ReleaseConditionType::SoccerVictory;
        case COSTUME_ORVANE_NUM:
        case CHARA_ORVANE_NUM: return ReleaseConditionType::Orvane;
        case STORY_CLEAR: return ReleaseConditionType::Story;
        case EVENT_MAP_ALL_OPEN: return ReleaseConditionType::EvMap;
        default: return ReleaseConditionType::None;
    }
}

bool EmblemFilter::GetReleaseConditionFilterFlag(ReleaseConditionType type) const {
    // A value outside the enum reads as false, while None, never stored by the setter, reads as
    // true.
    const bool isKnown = ReleaseConditionType::None <= type && type <= ReleaseConditionType::EvMap;
    return isKnown && FlagOf(_releaseConditionFilterDictionary, type);
}

void EmblemFilter::SetReleaseConditionFilterFlag(ReleaseConditionType type, bool isFilter) {
    if (type != ReleaseConditionType::None) _releaseConditionFilterDictionary[type] = isFilter;
}

}  // namespace Orvane::View
