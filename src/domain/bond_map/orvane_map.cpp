/*
 * Answers which bond-map squares are open, which can be chosen and what share of a map is open,
 * and takes in the API records behind those answers. One template serves both kinds of map: each
 * square class names, through Target and RowTarget, the field that holds the partner or the
 * costume in its record and in its table row. The status list is tied to the members: after taking
 * in a record, it has the member concerned look up its entry again.
 */
#include "domain/bond_map/orvane_map.h"

#include "domain/chara/chara.h"
#include "domain/common/rules.h"
#include "domain/common/sources.h"
#include "master/tables/story_tables.h"

namespace Orvane::Domain {

template <class Square>
Shared<Square> OrvaneMapList<Square>::GetOrvaneMap(int charaId, int targetId, int depthIndex, int heightIndex) const {
    return this->Find(charaId, targetId, depthIndex, heightIndex);
}

template <class Square>
SharedList<Square> OrvaneMapList<Square>::GetOrvaneMaps(int charaId, int targetId) const {
    return this->Where([=](const Square& square) {
        return square.CharaId() == charaId && square.Response().*Square::Target == targetId;
    });
}

// A square counts as open when the list has an entry at its place; the table row supplies only the
// four keys.
template <class Square>
bool OrvaneMapList<Square>::isUnlockNode(const Row& square) const {
    return static_cast<bool>(
        GetOrvaneMap(square.chara_id, square.*Square::RowTarget, square.depth_index, square.height_index));
}

// The rule itself is in IsSelectableSquare, which knows only depth and height. The callback fixes
// the map, so that the places it asks about are looked up among this pair's or costume's squares.
template <class Square>
bool OrvaneMapList<Square>::IsSelectableNode(int charaId, int targetId, int depthIndex, int heightIndex) const {
    return IsSelectableSquare(depthIndex, heightIndex, [&](int depth, int height) {
        return static_cast<bool>(GetOrvaneMap(charaId, targetId, depth, height));
    });
}

template <class Square>
bool OrvaneMapList<Square>::IsSelectableNode(const Row& square) const {
    return IsSelectableNode(square.chara_id, square.*Square::RowTarget, square.depth_index, square.height_index);
}

// Pass only squares that are not in the list yet: OpenRate counts entries, so a repeated one would
// raise the rate.
template <class Square>
void OrvaneMapList<Square>::Apply(const typename Square::Record& response) {
    this->Append(response);
}

template <class Square>
int OrvaneMapList<Square>::OpenRate(int charaId, int targetId, const Master::RecordList<Row>& squares) const {
    // Multiplying first keeps the integer division from losing the fraction: 7 open squares of 30
    // give 700 / 30 = 23, where 7 / 30 would give 0. A map without squares gives 0 and avoids a
    // division by zero.
    return squares.empty() ? 0 : static_cast<int>(GetOrvaneMaps(charaId, targetId).size() * 100 / squares.size());
}

// The template's bodies are in this source file, so other files can link to them only for the
// square types instantiated here.
template class OrvaneMapList<OrvaneMapChara>;
template class OrvaneMapList<OrvaneMapCostume>;

// The ids are not swapped here, so they must come in the order that the map uses, the smaller
// first.
int OrvaneMapCharaList::GetOpenRate(int charaId, int targetCharaId) const {
    return OpenRate(charaId, targetCharaId,
                    Tables().MasterOrvaneMapChara()->FindCharaIdAndTargetCharaId(charaId, targetCharaId));
}

void OrvaneMapCharaList::UpdateOrvaneMapChara(const Record& response) { Merge(response); }

void OrvaneMapCharaList::UpdateOrvaneMapCharas(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateOrvaneMapChara(response);
}

int OrvaneMapCostumeList::GetOpenRate(int charaId, int costumeId) const {
    return OpenRate(charaId, costumeId,
                    Tables().MasterOrvaneMapCostume()->FindCharaIdAndTargetCharaId(charaId, costumeId));
}

void OrvaneMapCostumeList::UpdateOrvaneMapCostume(const Record& response) { Merge(response); }

void OrvaneMapCostumeList::UpdateOrvaneMapCostumes(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateOrvaneMapCostume(response);
}

void OrvaneMapCharaStatusList::UpdateOrvaneMapCharaStatus(const WebAPI::Nullable<Record>& response) {
    if (!response || response->charaId == 0) return;
    Merge(*response);
    // Follows the merge, because the member reads its link from this list. A member built before
    // its first entry arrived holds no link and would go on without the points.
    Store().CharaList()->UpdateOrvaneMapCharaStatus(response->charaId);
}

void OrvaneMapCharaStatusList::UpdateOrvaneMapCharaStatuses(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateOrvaneMapCharaStatus(response);
}

bool OrvaneMapUtil::HasScenarioWithCG(OrvaneMapSpaceKind spaceKind, std::string_view spaceEffect) {
    // The effect text is read as a number only for a scenario square; for other kinds the first
    // test ends the check.
    return spaceKind == OrvaneMapSpaceKind::Scenario && Tables().MasterScenarioCG()->Contains(ParseInt(spaceEffect));
}

}  // namespace Orvane::Domain
