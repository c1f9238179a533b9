// The squares that the user has opened on the current event's maps, one map per member, and the points that open them.
#pragma once

#include "api/records/bond_map.h"
#include "domain/bond_map/orvane_map.h"

namespace Orvane::Domain {

class EventMap : public OpenedSquare<WebAPI::EventMapResponse> {
public:
    using OpenedSquare::OpenedSquare;
};

class EventMapList : public ModelList<EventMap, &EventMap::Record::charaId, &EventMap::Record::depthIndex,
                                      &EventMap::Record::heightIndex> {
public:
    using ModelList::ModelList;

    Shared<EventMap> GetEventMap(int charaId, int depthIndex, int heightIndex) const;
    SharedList<EventMap> GetEventMaps(int charaId) const;
    // Whether it is opened.
    bool isUnlockNode(const Master::MasterEventMapRecord& square) const;
    // Whether it is opened or next in line.
    bool IsSelectableNode(int charaId, int depthIndex, int heightIndex) const;
    bool IsSelectableNode(const Master::MasterEventMapRecord& square) const;

    // Appends, without looking for an equal square.
    void Apply(const Record& response);
};

class EventMapPoint {
public:
    EventMapPoint(int eventId, int emp) : _eventId(eventId), _emp(emp) {}

    int EventId() const { return _eventId; }
    void SetEventId(int eventId) { _eventId = eventId; }
    int EMP() const { return _emp; }
    void SetEMP(int emp) { _emp = emp; }
    bool HasEMP(int emp) const { return _emp >= emp; }

private:
    int _eventId, _emp;
};

}  // namespace Orvane::Domain
