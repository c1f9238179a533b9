/*
 * Chooses lines at random from those that fit the member, the time of day, the season, a coming
 * birthday and the user's progress. The filtering is done when a picker is built or given a
 * member, and the draws use the stored result. A picker that is kept for long therefore goes on
 * with the lines of that earlier moment until it is built or updated again.
 */
#include "domain/chara/chara_lines.h"

#include "domain/chara/chara.h"
#include "domain/chara/costume_id.h"
#include "domain/common/rules.h"
#include "domain/common/sources.h"
#include "domain/story/soccer_manga_condition.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Domain {
namespace {

using Halvery::DateTimeOffset;

constexpr int BirthdayLeadDays = 14;

// The birthday itself does not count.
bool IsBeforeBirthday(const std::string& birthday, DateTimeOffset now) {
    const auto parts = Split(birthday, '/');
    const int month = ParseInt(parts.at(0)), day = ParseInt(parts.at(1));
    // Stepping through real dates carries the search over the ends of months and years. In a year
    // without 29 February, a birthday of "3/5" is first met on 19 February, 14 days ahead, and
    // last on 4 March. A birthday of "2/29" is met only when that date lies within the window.
    for (int ahead = 1; ahead <= BirthdayLeadDays; ++ahead) {
        const DateTimeOffset date = now.AddDays(ahead);
        if (date.Month() == month && date.Day() == day) return true;
    }
    return false;
}

bool IsTimely(const Master::SerifRecord& line, DateTimeOffset now) {
    // The columns count the times of day and the seasons from 1, and hold 0 for any.
    const auto allows = [](int column, auto value) { return column == 0 || column == static_cast<int>(value) + 1; };
    // The Month column is matched with the season, not with the calendar month. An empty birthday
    // must be tested first, as it has no parts to split.
    return allows(line.Time, Halvery::TimeFormatter::GetTimeZone(now)) &&
           allows(line.Month, Halvery::TimeFormatter::GetSeason(now)) &&
           (line.Birthday.empty() || IsBeforeBirthday(line.Birthday, now));
}

Master::RecordList<Master::MasterRoomCharaSerifRecord> FindRoomLines(int charaId) {
    const DateTimeOffset now = TimeUtil::GetNowDateTime();
    return Tables().MasterRoomCharaSerif()->Where([&](const auto& line) {
        return line.CharaId == charaId && IsTimely(line, now) &&
               SoccerMangaCondition::Check(line.UnlockConditionId, line.UnlockConditionValue);
    });
}

template <class Line>
Shared<const Line> Draw(const Master::RecordList<Line>& lines) {
    return DrawByRate(lines, &Line::Rate, Runtime::Random());
}

}  // namespace

ClubroomChara::ClubroomChara(int charaId, int mainCharaId) : _charaId(charaId), _mainCharaId(mainCharaId) {
    const DateTimeOffset now = TimeUtil::GetNowDateTime();
    const int outfitId = OutfitId();
    for (const auto& line : Tables().MasterClubroomCharaSerif()->FindByCharaId(charaId)) {
        // A 0 in CostumeId suits every outfit, and a 0 in IsVoiceOpen skips the voice check.
        if (IsTimely(*line, now) && (line->CostumeId == 0 || line->CostumeId == outfitId) &&
            (line->IsVoiceOpen == 0 || SoccerMangaCondition::CheckVoice(line->SerifId)))
            _masterClubroomCharaSerifRecords.push_back(line);
    }
}

int ClubroomChara::OutfitId() const {
    if (_mainCharaId == 0) return Store().CharaList()->GetChara(_charaId)->CostumeId();
    const CostumeId worn(Store().CharaList()->GetChara(_mainCharaId)->CostumeId());
    // The partner's id is joined with the month and number of the main member's costume. The
    // partner's own costume is never looked up, so it need not be owned.
    return CostumeId(_charaId, worn.Month(), worn.No()).Id();
}

std::string ClubroomChara::GetRandomSerif() {
    const auto line = Draw(_masterClubroomCharaSerifRecords);
    // A draw without a line returns before the id is set, so NowSerifId keeps its value.
    if (!line) return "";
    _nowSerifId = line->SerifId;
    return line->Serif;
}

void RoomChara::UpdateCharaId(int charaId) {
    // The lines are found before the id changes, so the two still match if the search throws.
    _charaSerifRecords = FindRoomLines(charaId);
    _charaId = charaId;
}

void RoomChara::UpdateSubCharaId(int subCharaId) {
    _subCharaSerifRecords = FindRoomLines(subCharaId);
    _subCharaId = subCharaId;
}

std::string RoomChara::GetRandomSerif(int charaId) const {
    if (charaId != _subCharaId && charaId != _charaId) return "";
    // The partner is tested first, so its list is used when both ids are the same.
    const auto line = Draw(charaId == _subCharaId ? _subCharaSerifRecords : _charaSerifRecords);
    return line ? line->Serif : "";
}

}  // namespace Orvane::Domain
