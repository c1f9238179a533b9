#include "master/tables/chara_tables.h"

#include "base/errors.h"
#include "base/strings.h"
#include "config/define.h"
#include "util/calendar.h"

namespace Orvane::Master {

RecordList<MasterCharaRecord> MasterChara::GetMobCharacterIdList() const {
    return Where([](const auto& chara) { return chara.CharaId >= Define::MOB_CHARACTER_START_ID; });
}

RecordList<MasterCharaRecord> MasterChara::FindPlayableCharaList() const {
    return Where([](const auto& chara) { return chara.PositionId > 0; });
}

bool MasterCharaProfile::CheckEnableProfile(const MasterCharaProfileRecord& record, const UserProgress& user) {
    if (record.UnlockConditionStory > 0 && !user.isClearStory(record.UnlockConditionStory)) return false;
    if (record.UnlockConditionScenario > 0 && !user.isUnlockScenario(record.UnlockConditionScenario)) return false;
    const std::string_view openDate = Trim(record.OpenDate);
    return openDate.empty() || Halvery::Calendar::ToUnixTime(openDate) <= user.now;
}

MasterCharaProfile::Entry MasterCharaProfile::GetEntry(int id, KindNumber kind, const UserProgress& user) const {
    const auto& record = Require(id, kind);
    return CheckEnableProfile(record, user) ? Entry(record.Content) : std::nullopt;
}

const MasterCharaProfileRecord& MasterCharaProfile::Require(int charaId, KindNumber kind) const {
    const auto record = Find(charaId, kind);
    if (!record) Throw("member {} has no profile entry of kind {}", charaId, static_cast<int>(kind));
    return *record;
}

int MasterCharaProfile::Number(int charaId, KindNumber kind) const { return ParseInt(Require(charaId, kind).Content); }

}  // namespace Orvane::Master
