// The squares of the bond maps and the event maps. A map is a trunk of squares at height 0, from depth 0 on, and each
// may carry a branch of heights 1 and up. Every `Find` here gives no record for an absent square.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

// What opening a square grants, and what its `space_effect` then holds.
enum class OrvaneMapSpaceKind {
    Scenario = 1,   // a scenario id
    Item,           // a reward: "type,id,amount"
    MaxLv,          // the new level cap
    StatusUpShoot,  // the points added, as for the next three
    StatusUpDribble,
    StatusUpPass,
    StatusUpDefense,
    Voice,    // voice ids joined by commas
    KeyItem,  // a key item id
};

// An unlock condition is 0 for none, and this for a square that cannot be opened yet.
inline constexpr int ComingSoonCondition = -1;

// The columns that every kind of map has.
struct MapSquareRecord {
    int chara_id = 0, depth_index = 0, height_index = 0;
    OrvaneMapSpaceKind space_kind{};
    std::string space_effect;
    int unlock_condition_story = 0;
};

struct MasterOrvaneMapCharaRecord : MapSquareRecord {
    int target_chara_id = 0;  // the larger id of the pair
    int consume_mp = 0, unlock_condition_orvane = 0, unlock_condition_scenario = 0;

    void Read(Row& row) {
        row.Read(chara_id, target_chara_id, depth_index, height_index, space_kind, space_effect, consume_mp,
                 unlock_condition_orvane, unlock_condition_story, unlock_condition_scenario);
    }
    TableKey Key() const;
};

class MasterOrvaneMapChara : public KeyedTable<MasterOrvaneMapCharaRecord> {
public:
    explicit MasterOrvaneMapChara(std::string_view text);
    static TableKey GenerateKey(int charaId, int targetCharaId, int depthIndex, int heightIndex);
    Shared<const MasterOrvaneMapCharaRecord> Find(int charaId, int targetCharaId, int depthIndex,
                                                  int heightIndex) const;
    RecordList<MasterOrvaneMapCharaRecord> FindCharaIdAndTargetCharaId(int charaId, int targetCharaId) const;
};

struct MasterOrvaneMapCostumeRecord : MapSquareRecord {
    int target_costume_id = 0;
    int consume_mp = 0, unlock_condition_orvane = 0;
    int unlock_condition_costume = 0;  // the enhancement stage needed

    void Read(Row& row) {
        row.Read(chara_id, target_costume_id, depth_index, height_index, space_kind, space_effect, consume_mp,
                 unlock_condition_orvane, unlock_condition_story, unlock_condition_costume);
    }
    TableKey Key() const;
};

// Unlike in any other table, a repeated square is dropped.
class MasterOrvaneMapCostume : public KeyedTable<MasterOrvaneMapCostumeRecord> {
public:
    explicit MasterOrvaneMapCostume(std::string_view text);
    static TableKey GenerateKey(int charaId, int targetCostumeId, int depthIndex, int heightIndex);
    Shared<const MasterOrvaneMapCostumeRecord> Find(int charaId, int targetCostumeId, int depthIndex,
                                                    int heightIndex) const;
    RecordList<MasterOrvaneMapCostumeRecord> FindCharaIdAndTargetCharaId(int charaId, int costumeId) const;
};

struct MasterEventMapRecord : MapSquareRecord {
    int consume_emp = 0;

    void Read(Row& row) {
        row.Read(chara_id, depth_index, height_index, space_kind, space_effect, consume_emp, unlock_condition_story);
    }
    TableKey Key() const;
};

class MasterEventMap : public Table<MasterEventMapRecord> {
public:
    using Table::Table;
    static TableKey GenerateKey(int charaId, int depthIndex, int heightIndex);
    Shared<const MasterEventMapRecord> Find(int charaId, int depthIndex, int heightIndex) const;
    // The members who have a map, in the order of their first squares.
    std::vector<int> FindCharaIds() const;
};

}  // namespace Orvane::Master
