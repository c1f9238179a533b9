// The room screen's model: the user's rooms as saved, and how much of the furniture they use up.
#pragma once

#include <functional>

#include "api/records/room.h"
#include "domain/room/room_item.h"

namespace Orvane::Domain {

// A placed object.
class RoomLoadPlaceData : public Model<WebAPI::RoomPlaceResponse> {
public:
    using Model::Model;

    int UserId() const { return _response.userId; }
    int RoomId() const { return _response.roomId; }
    int SerialId() const { return _response.serialId; }
    int SurfaceType() const { return _response.surfaceType; }
    // In room units times 10000.
    float X() const { return _response.x; }
    float Y() const { return _response.y; }
    // Not 0: mirrored.
    int Dir() const { return _response.dir; }
    int RoomItemId() const { return _response.roomItemId; }
    int ParentSerialId() const { return _response.parentSerialId; }

    bool IsUpdate() const { return _isUpdate; }
    void SetUpdateFlg(bool isUpdate) { _isUpdate = isUpdate; }

private:
    bool _isUpdate = false;
};

// One member's room.
class RoomLoadData : public Model<WebAPI::RoomResponse> {
public:
    using Model::Model;

    int UserId() const { return _response.userId; }
    int RoomId() const { return _response.roomId; }
    int CharaId() const { return _response.charaId; }
    std::string RoomName() const { return _response.roomName; }
    int FloorRoomItemId() const { return _response.floorRoomItemId; }
    int WallRoomItemId() const { return _response.wallRoomItemId; }
    int WindowRoomItemId() const { return _response.windowRoomItemId; }
    int BgId() const { return _response.bgId; }
    bool IsMatchRoom(int userId, int roomId) const { return UserId() == userId && RoomId() == roomId; }

    const SharedList<RoomLoadPlaceData>& RoomPlaceList() const { return _roomPlaceList; }
    Shared<RoomLoadPlaceData> AddRoomPlaceResponse(const WebAPI::RoomPlaceResponse& response);
    // Empties the room, telling the item of each object that goes.
    void DeleteRoomPlace(const std::function<void(int roomItemId)>& onRemoved);

private:
    SharedList<RoomLoadPlaceData> _roomPlaceList;
};

// An owned item, and how many of it are in use in all rooms together.
class RoomLoadItemData : public RoomItem {
public:
    using RoomItem::RoomItem;

    int RoomItemUseNum() const { return _roomItemUseNum; }
    void SetRoomItemUseNum(int num) { _roomItemUseNum = num; }
    // Those that are still free.
    int RoomItemHaveNum() const { return RoomItemNum() - _roomItemUseNum; }
    void Use() { ++_roomItemUseNum; }
    void UnUse() { --_roomItemUseNum; }

private:
    int _roomItemUseNum = 0;
};

// In the reply's order.
class RoomLoadItemDataList : public ModelList<RoomLoadItemData, &RoomItem::Record::roomItemId> {
public:
    using ModelList::ModelList;

    const SharedList<RoomLoadItemData>& DataArray() const { return _models; }
    // An item that is not owned changes nothing.
    void Use(int roomItemId);
    void UnUse(int roomItemId);
};

class RoomLoad {
public:
    explicit RoomLoad(const WebAPI::RoomLoadAPIResponse& response);

    Shared<Domain::RoomLoadItemDataList> RoomLoadItemDataList() const { return _roomLoadItemDataList; }
    const SharedList<RoomLoadData>& RoomLoadDataArray() const { return _roomLoadDataArray; }
    Shared<RoomLoadData> FindByCharaId(int charaId) const;
    Shared<RoomLoadData> FindByRoomId(int roomId) const;
    // -1 for none.
    int GetMatchRoomLoadDataIndex(int userId, int roomId) const;

    // Applies the reply to a save, in the two steps below. The room is a new object afterwards.
    void UpdateData(const WebAPI::RoomUpdateAPIResponse& response);
    Shared<RoomLoadData> UpdateRoomData(const WebAPI::RoomResponse& response);
    void UpdateRoomPlaceData(const Shared<RoomLoadData>& room, const std::vector<WebAPI::RoomPlaceResponse>& responses);

private:
    void ParseRoomItemData(const std::vector<WebAPI::RoomItemResponse>& responses);
    void ParseRoomData(const std::vector<WebAPI::RoomResponse>& responses);
    void ParseRoomPlaceData(const std::vector<WebAPI::RoomPlaceResponse>& responses);
    Shared<RoomLoadData> Furnish(const WebAPI::RoomResponse& response);
    void Place(RoomLoadData& room, const WebAPI::RoomPlaceResponse& response);

    Shared<Domain::RoomLoadItemDataList> _roomLoadItemDataList;
    SharedList<RoomLoadData> _roomLoadDataArray;
};

}  // namespace Orvane::Domain
