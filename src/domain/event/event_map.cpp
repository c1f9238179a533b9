/*
 * Answers which squares of a member's map are opened or can be chosen. A square counts as opened
 * simply by being in the list, so Apply opens one by appending it, and both the opened and the
 * selectable tests come down to the same lookup by member, depth and height.
 */
#include "domain/event/event_map.h"

#include "domain/common/rules.h"

namespace Orvane::Domain {

Shared<EventMap> EventMapList::GetEventMap(int charaId, int depthIndex, int heightIndex) const {
    return Find(charaId, depthIndex, heightIndex);
}

SharedList<EventMap> EventMapList::GetEventMaps(int charaId) const {
    return Where([=](const EventMap& square) { return square.CharaId() == charaId; });
}

bool EventMapList::isUnlockNode(const Master::MasterEventMapRecord& square) const {
    return static_cast<bool>(GetEventMap(square.chara_id, square.depth_index, square.height_index));
}

// The lambda fixes the member, so the squares that the shared rule asks about come from that
// member's map alone.
bool EventMapList::IsSelectableNode(int charaId, int depthIndex, int heightIndex) const {
    return IsSelectableSquare(depthIndex, heightIndex, [&](int depth, int height) {
        return static_cast<bool>(GetEventMap(charaId, depth, height));
    });
}

bool EventMapList::IsSelectableNode(const Master::MasterEventMapRecord& square) const {
    return IsSelectableNode(square.chara_id, square.depth_index, square.height_index);
}

void EventMapList::Apply(const Record& response) { Append(response); }

}  // namespace Orvane::Domain
