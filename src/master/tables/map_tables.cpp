/*
 * Looks up map squares by keys built from their ids and their place on the map. A record's `Key`
 * and the table's `Find` go through the same `GenerateKey`, so a change to the parts or widths
 * reaches the stored and the sought keys together. The searches by a pair of ids build no key:
 * they compare the fields of the records and give every square that matches.
 */
#include "master/tables/map_tables.h"

namespace Orvane::Master {

TableKey MasterOrvaneMapCharaRecord::Key() const {
    return MasterOrvaneMapChara::GenerateKey(chara_id, target_chara_id, depth_index, height_index);
}

MasterOrvaneMapChara::MasterOrvaneMapChara(std::string_view text) : KeyedTable(text, RowRule::AllRows) {}

TableKey MasterOrvaneMapChara::GenerateKey(int charaId, int targetCharaId, int depthIndex, int heightIndex) {
    return PaddedKey({{charaId, 2}, {targetCharaId, 2}, {depthIndex, 2}, {heightIndex, 1}});
}

Shared<const MasterOrvaneMapCharaRecord> MasterOrvaneMapChara::Find(int charaId, int targetCharaId, int depthIndex,
                                                                    int heightIndex) const {
    return TryFind(GenerateKey(charaId, targetCharaId, depthIndex, heightIndex));
}

// The ids are compared as given, without swapping. With the larger id of a pair kept as the
// target, the squares of 2 and 5 answer to (2, 5) and not to (5, 2).
RecordList<MasterOrvaneMapCharaRecord> MasterOrvaneMapChara::FindCharaIdAndTargetCharaId(int charaId,
                                                                                         int targetCharaId) const {
    return Where(
        [=](const auto& square) { return square.chara_id == charaId && square.target_chara_id == targetCharaId; });
}

TableKey MasterOrvaneMapCostumeRecord::Key() const {
    return MasterOrvaneMapCostume::GenerateKey(chara_id, target_costume_id, depth_index, height_index);
}

MasterOrvaneMapCostume::MasterOrvaneMapCostume(std::string_view text)
    : KeyedTable(text, RowRule::AllRows, Duplicates::KeepFirst) {}

TableKey MasterOrvaneMapCostume::GenerateKey(int charaId, int targetCostumeId, int depthIndex, int heightIndex) {
    return PaddedKey({{charaId, 2}, {targetCostumeId, 6}, {depthIndex, 2}, {heightIndex, 1}},
                     std::numeric_limits<TableKey>::max());
}

Shared<const MasterOrvaneMapCostumeRecord> MasterOrvaneMapCostume::Find(int charaId, int targetCostumeId,
                                                                        int depthIndex, int heightIndex) const {
    return TryFind(GenerateKey(charaId, targetCostumeId, depthIndex, heightIndex));
}

// The second id is a costume's, whatever the method's name suggests: it is compared with
// `target_costume_id`.
RecordList<MasterOrvaneMapCostumeRecord> MasterOrvaneMapCostume::FindCharaIdAndTargetCharaId(int charaId,
                                                                                             int costumeId) const {
    return Where(
        [=](const auto& square) { return square.chara_id == charaId && square.target_costume_id == costumeId; });
}

TableKey MasterEventMapRecord::Key() const { return MasterEventMap::GenerateKey(chara_id, depth_index, height_index); }

// The event is no part of the key, since a table holds the map of one event. The same square in
// two events has the same key.
TableKey MasterEventMap::GenerateKey(int charaId, int depthIndex, int heightIndex) {
    return PaddedKey({{charaId, 2}, {depthIndex, 2}, {heightIndex, 1}});
}

Shared<const MasterEventMapRecord> MasterEventMap::Find(int charaId, int depthIndex, int heightIndex) const {
    return TryFind(GenerateKey(charaId, depthIndex, heightIndex));
}

std::vector<int> MasterEventMap::FindCharaIds() const {
    std::vector<int> ids;
    // Rows of members 3, 3, 1, 3 give 3, 1; an empty table gives an empty list.
    for (const auto& square : _records)
        if (std::ranges::find(ids, square->chara_id) == ids.end()) ids.push_back(square->chara_id);
    return ids;
}

}  // namespace Orvane::Master
