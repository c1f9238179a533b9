// The squares that the user has opened on the bond maps, and the status points that they give. There is a map for each
// pair of members (the smaller id first) and for each costume.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"
#include "master/tables/map_tables.h"

namespace Orvane::Domain {

using Master::OrvaneMapSpaceKind;

// An opened square of any kind of map. The depth runs along the trunk from the root; height 0 is the trunk itself.
template <class SquareRecord>
class OpenedSquare : public Model<SquareRecord> {
public:
    using Model<SquareRecord>::Model;

    int CharaId() const { return this->_response.charaId; }
    int DepthIndex() const { return this->_response.depthIndex; }
    int HeightIndex() const { return this->_response.heightIndex; }
};

class OrvaneMapChara : public OpenedSquare<WebAPI::OrvaneMapCharaResponse> {
public:
    using Row = Master::MasterOrvaneMapCharaRecord;
    static constexpr auto Target = &Record::targetCharaId;
    static constexpr auto RowTarget = &Row::target_chara_id;

    using OpenedSquare::OpenedSquare;
    int TargetCharaId() const { return _response.targetCharaId; }
};

class OrvaneMapCostume : public OpenedSquare<WebAPI::OrvaneMapCostumeResponse> {
public:
    using Row = Master::MasterOrvaneMapCostumeRecord;
    static constexpr auto Target = &Record::costumeId;
    static constexpr auto RowTarget = &Row::target_costume_id;

    using OpenedSquare::OpenedSquare;
    int TargetCostumeId() const { return _response.costumeId; }
};

// `targetId` is the partner or the costume, which the square's Target and RowTarget point to.
template <class Square>
class OrvaneMapList : public ModelList<Square, &Square::Record::charaId, Square::Target, &Square::Record::depthIndex,
                                       &Square::Record::heightIndex> {
public:
    using Row = typename Square::Row;
    using OrvaneMapList::ModelList::ModelList;

    Shared<Square> GetOrvaneMap(int charaId, int targetId, int depthIndex, int heightIndex) const;
    SharedList<Square> GetOrvaneMaps(int charaId, int targetId) const;
    // Whether it is opened.
    bool isUnlockNode(const Row& square) const;
    // Whether it is opened or next in line.
    bool IsSelectableNode(int charaId, int targetId, int depthIndex, int heightIndex) const;
    bool IsSelectableNode(const Row& square) const;

    // Appends, without looking for an equal square.
    void Apply(const typename Square::Record& response);

protected:
    int OpenRate(int charaId, int targetId, const Master::RecordList<Row>& squares) const;
};

class OrvaneMapCharaList : public OrvaneMapList<OrvaneMapChara> {
public:
    using OrvaneMapList::OrvaneMapList;

    // In percent, rounded down.
    int GetOpenRate(int charaId, int targetCharaId) const;
    void UpdateOrvaneMapChara(const Record& response);
    void UpdateOrvaneMapCharas(const std::vector<Record>& responses);
};

class OrvaneMapCostumeList : public OrvaneMapList<OrvaneMapCostume> {
public:
    using OrvaneMapList::OrvaneMapList;

    // In percent, rounded down.
    int GetOpenRate(int charaId, int costumeId) const;
    void UpdateOrvaneMapCostume(const Record& response);
    void UpdateOrvaneMapCostumes(const std::vector<Record>& responses);
};

// What all opened squares together give one member.
class OrvaneMapCharaStatus : public Model<WebAPI::OrvaneMapCharaStatusResponse> {
public:
    using Model::Model;
    void SetResponse(const Record& response) { UpdateResponse(response); }

    int CharaId() const { return _response.charaId; }
    int MaxLv() const { return _response.maxLv; }
    int Shoot() const { return _response.shoot; }
    int Dribble() const { return _response.dribble; }
    int Pass() const { return _response.pass; }
    int Defense() const { return _response.defense; }
};

class OrvaneMapCharaStatusList : public ModelList<OrvaneMapCharaStatus, &OrvaneMapCharaStatus::Record::charaId> {
public:
    using ModelList::ModelList;

    Shared<OrvaneMapCharaStatus> GetOrvaneMapCharaStatus(int charaId) const { return Find(charaId); }
    // The member's statuses include the new points at once. An absent record, or one for member 0, changes nothing.
    void UpdateOrvaneMapCharaStatus(const WebAPI::Nullable<Record>& response);
    void UpdateOrvaneMapCharaStatuses(const std::vector<Record>& responses);
};

namespace OrvaneMapUtil {

// Whether the square opens a scenario that releases a still.
bool HasScenarioWithCG(OrvaneMapSpaceKind spaceKind, std::string_view spaceEffect);

}  // namespace OrvaneMapUtil
}  // namespace Orvane::Domain
