// The furniture that the user owns. A record carries the new total.
#pragma once

#include "api/records/shared.h"
#include "config/object_type.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

// One kind of furniture and its count. It is also the base of RoomLoadItemData, which adds how
// many are in use.
class RoomItem : public Model<WebAPI::RoomItemResponse> {
public:
    // RewardObject::IsUpperLimit checks against the maximum; this class itself clamps no count.
    static constexpr int MIN_NUM = 0, MAX_NUM = Limits::Item;

    using Model::Model;
    void Constracter(const Record& response) { UpdateResponse(response); }

    int RoomItemId() const { return _response.roomItemId; }
    int RoomItemNum() const { return _response.roomItemNum; }
};

class RoomItemList : public SortedModelList<RoomItem, &RoomItem::Record::roomItemId> {
public:
    using SortedModelList::SortedModelList;

    Shared<RoomItem> GetRoomItem(int roomItemId) const { return Find(roomItemId); }
    const SharedList<RoomItem>& GetRoomItems() const { return _models; }
    // Whatever its count.
    bool IsRoomItem(int roomItemId) const { return static_cast<bool>(Find(roomItemId)); }
    // Gives 0 both for a missing record and for a count of 0; IsRoomItem tells the two apart.
    int GetNum(int roomItemId) const;

    void UpdateRoomItem(const Record& response);
    void UpdateRoomItems(const std::vector<Record>& responses);
};

}  // namespace Orvane::Domain
