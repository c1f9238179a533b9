/*
 * Finds, sums and replaces the bond records of member pairs. A lookup sorts the two ids itself,
 * but an update keeps the ids as they arrive, so a record must come with its smaller id first to
 * be found.
 */
#include "domain/chara/chara_orvane.h"

#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "master/tables/chara_tables.h"

namespace Orvane::Domain {

int CharaOrvaneList::GetOrvane(int charaId, int targetId) const {
    const auto pair = Find(std::min(charaId, targetId), std::max(charaId, targetId));
    return pair ? pair->Orvane() : 0;
}

int CharaOrvaneList::GetOrvaneTotal(int charaId) const {
    int total = 0;
    for (const auto& other : Tables().MasterChara()->FindPlayableCharaList())
        if (other->CharaId != charaId) total += GetOrvane(charaId, other->CharaId);
    return total;
}

void CharaOrvaneList::UpdateCharaOrvane(const Record& response) {
    Supersede(MakeShared<CharaOrvane>(response));
    // A member that the list lacks is skipped; the bond itself is stored either way.
    for (const int charaId : {response.charaId, response.targetCharaId})
        if (const auto chara = Store().CharaList()->GetChara(charaId)) chara->UpdateOrvaneCharaStatus();
}

void CharaOrvaneList::UpdateCharaOrvanes(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateCharaOrvane(response);
}

}  // namespace Orvane::Domain
