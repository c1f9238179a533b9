/*
 * Parses the two tables of a manga into maps for lookup by key. Each constructor reads rows up to
 * the first blank one and also gathers a list of distinct values, balloon shapes or image paths.
 * The text table counts the variations of each line as well, and its lookups build on Find and
 * that count.
 */
#include "features/manga/manga_tables.h"

#include "base/strings.h"
#include "domain/story/soccer_manga_condition.h"
#include "master/tables/row.h"

namespace Orvane::View::Manga {
namespace {

using Master::Row;
using Master::RowRule;

template <class T>
void AddDistinct(std::vector<T>& list, const T& value) {
    // A linear search that keeps the values in the order of their first appearance.
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

MasterSoccerMangaTextRecord ReadText(Row& row) {
    MasterSoccerMangaTextRecord text;
    std::string voice;
    row.Read(text.CharaId, text.TargetCharaId, text.CutNo, text.MessageNo, text.VariationNo, text.MessageType,
             Master::Lines{text.message}, voice, text.UnlockConditionId, text.UnlockConditionValue);
    // The voice is read as text because it may hold underscores: "12_03" becomes 1203, and a text
    // that is no number becomes 0.
    text.VoiceId = TryParseInt(ReplaceAll(voice, "_", "")).value_or(0);
    return text;
}

}  // namespace

MasterSoccerMangaText::MasterSoccerMangaText(std::string_view text) {
    Master::ForEachRow(text, RowRule::StopAtBlankRow, [this](Row& row) {
        const auto record = MakeShared<MasterSoccerMangaTextRecord>(ReadText(row));
        const MangaLine line{record->CharaId, record->TargetCharaId, record->CutNo, record->MessageNo};
        // A repeated row leaves before the count, so _variationNumDic matches the rows kept. The
        // count is not the highest number: variations 1 and 3 give 2, so callers that walk from 1
        // to the count need numbering without gaps.
        if (!_records.emplace(std::pair(line, record->VariationNo), record).second) return;
        ++_variationNumDic[line];
        AddDistinct(_messageTypeList, record->MessageType);
    });
}

Shared<const MasterSoccerMangaTextRecord> MasterSoccerMangaText::Find(const MangaLine& line, int variationNo) const {
    const auto found = _records.find({line, variationNo});
    return found == _records.end() ? nullptr : found->second;
}

int MasterSoccerMangaText::GetVariationNum(const MangaLine& line) const {
    // The check comes first because at() throws for an unknown line.
    return IsMessageNoData(line) ? _variationNumDic.at(line) : 0;
}

bool MasterSoccerMangaText::IsMessageUnLock(const MangaLine& line, int variationNo) const {
    const auto record = Find(line, variationNo);
    return record && Domain::SoccerMangaCondition::Check(record->UnlockConditionId, record->UnlockConditionValue);
}

MasterMangaImage::MasterMangaImage(std::string_view text) {
    Master::ForEachRow(text, RowRule::StopAtBlankRow, [this](Row& row) {
        const auto record = MakeShared<MasterMangaImageRecord>();
        row.Read(record->CutName, record->ObjectName, record->ImagePath);
        _records.emplace(record->CutName + "/" + record->ObjectName, record);
        AddDistinct(_imagePathList, record->ImagePath);
    });
}

Shared<const MasterMangaImageRecord> MasterMangaImage::Find(const std::string& cutName,
                                                            const std::string& objectName) const {
    const auto found = _records.find(cutName + "/" + objectName);
    return found == _records.end() ? nullptr : found->second;
}

std::optional<std::string> MasterMangaImage::FindName(const std::string& cutName, const std::string& objectName) const {
    const auto record = Find(cutName, objectName);
    if (!record) return std::nullopt;
    // "a/b/c.png" gives "c.png". Without a "/", npos + 1 wraps to 0 and the whole path is
    // returned.
    return record->ImagePath.substr(record->ImagePath.rfind('/') + 1);
}

std::optional<std::string> MasterMangaImage::FindPath(const std::string& cutName, const std::string& objectName) const {
    const auto record = Find(cutName, objectName);
    if (!record) return std::nullopt;
    // Keeps the last "/": "a/b/c.png" gives "a/b/", and a path without one gives an empty text.
    return record->ImagePath.substr(0, record->ImagePath.rfind('/') + 1);
}

}  // namespace Orvane::View::Manga
