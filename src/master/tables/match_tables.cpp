/*
 * Builds the keys of the match texts and manga scenes from the records' own fields, through the
 * functions that `Find` uses, and counts the lines that belong together.
 */
#include "master/tables/match_tables.h"

namespace Orvane::Master {

TableKey MasterSoccerCutInTextRecord::Key() const {
    return MasterSoccerCutInText::GenerateKey(CostumeId, MessageIndex);
}

TableKey MasterSoccerResultCommentRecord::Key() const {
    return MasterSoccerResultComment::GenerateKey(StatusType, Kind, Index);
}

TableKey MasterSoccerResultCommentStatusRecord::Key() const {
    return MasterSoccerResultCommentStatus::GenerateKey(StatusType, IsWin, Index);
}

TableKey MasterMangaPerformanceRecord::Key() const {
    return MasterMangaPerformance::GenerateKey(MangaType, IsFailed, Kind, Variation);
}

// An unknown costume gives 0. As the indexes run from 1 without gaps, the count is also the last
// valid index: three rows mean 1 to 3.
int MasterSoccerCutInText::CountIndex(int costumeId) const {
    return static_cast<int>(std::ranges::count(_records, costumeId, &MasterSoccerCutInTextRecord::CostumeId));
}

int MasterSoccerResultComment::GetRecordCounter(int statusType, int kind) const {
    const auto group =
        Where([=](const auto& comment) { return comment.StatusType == statusType && comment.Kind == kind; });
    // The error names the group's key: status 2 with kind 3 gives 2 * 100 + 3 = 203.
    if (group.empty())
        ThrowMissingRow(typeid(MasterSoccerResultCommentRecord), GenerateRecordCounterKey(statusType, kind));
    return static_cast<int>(group.size());
}

}  // namespace Orvane::Master
