#include "master/tables/costume_tables.h"

namespace Orvane::Master {

RecordList<MasterCostumeRecord> MasterCostume::FindByCharaId(int charaId) const {
    return Where([=](const auto& costume) { return costume.charaId == charaId; });
}

Shared<const MasterCostumeRecord> MasterCostume::FindByBenchSkillId(int skillId) const {
    return FirstWhere([=](const auto& costume) { return costume.benchSkillId == skillId; });
}

RecordList<MasterCostumeRecord> MasterCostume::FindBook(bool isSort, int64_t now) const {
    return BookRecords(&MasterCostumeRecord::bookOpenTime, now, isSort, [](const auto& costume) {
        return std::tuple(costume.charaId, costume.bookOpenTime, costume.costumeId);
    });
}

Shared<const MasterCostumeOrvaneRateRecord> MasterCostumeOrvaneRate::Find(int value) const {
    return FirstWhere([=](const auto& band) { return band.start_orvane <= value && value <= band.end_orvane; });
}

}  // namespace Orvane::Master
