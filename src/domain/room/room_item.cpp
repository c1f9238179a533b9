/*
 * Looks up and merges the user's furniture counts; an item without a record counts as 0, and
 * batches use the single-record update.
 */
#include "domain/room/room_item.h"

namespace Orvane::Domain {

int RoomItemList::GetNum(int roomItemId) const {
    const auto item = GetRoomItem(roomItemId);
    return item ? item->RoomItemNum() : 0;
}

void RoomItemList::UpdateRoomItem(const Record& response) { Merge(response); }

void RoomItemList::UpdateRoomItems(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateRoomItem(response);
}

}  // namespace Orvane::Domain
