/*
 * Reads the table of lines and draws from it. The constructor sorts rows into random lines and
 * fixed answers, both keyed by member and message index, and also lists the random ones by member.
 * ChoiceRandom draws from that list and, through ChooseAnswer, remembers a single answer, which
 * stays until another replaces it or it is reset.
 */
#include "features/match/legacy/master_soccer_load_text.h"

#include "base/log.h"
#include "base/strings.h"
#include "domain/story/soccer_manga_condition.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Master {

MasterSoccerLoadText::MasterSoccerLoadText(std::string_view text) {
    ForEachRow(text, RowRule::StopAtBlankRow, [this](Row& row) {
        const Record line = ReadRecord<MasterSoccerLoadTextRecord>(row);
        const bool isRandom = line->RundomChoice != 0;
        Records& records = isRandom ? _randomRecords : _specifyRecords;
        const bool isNew = records.try_emplace({line->CharaId, line->MessageIndex}, line).second;
        // Skips repeated keys, which would otherwise give one line a double chance of being drawn.
        if (isNew && isRandom) _charaRandomMessageData[line->CharaId].push_back(line);
    });
}

std::vector<MasterSoccerLoadText::Record> MasterSoccerLoadText::ChoiceRandom(int charaId, int choiceNum) {
    // Works on a copy, so that the removals below leave the table whole. An unknown member has no
    // candidates and gets an empty result.
    std::vector<Record> candidates = _charaRandomMessageData[charaId], drawn;
    std::erase_if(candidates, [&](const Record& line) { return !IsRandomMessageUnLock(charaId, line->MessageIndex); });
    while (std::ssize(drawn) < choiceNum && !candidates.empty()) {
        const auto chosen = candidates.begin() + Runtime::Random().Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(*chosen);
        // Removing the drawn line keeps the draws different; with fewer candidates than asked for,
        // the result is shorter.
        candidates.erase(chosen);
        ChooseAnswer(drawn.back()->Connection);
    }
    return drawn;
}

void MasterSoccerLoadText::ChooseAnswer(std::string_view connection) {
    for (const std::string& entry : Split(connection, '|')) {
        if (entry.empty()) continue;
        const auto numbers = Split(entry, ',');
        // An entry without a comma has no second number, and at() throws.
        const int charaId = ParseInt(numbers.at(0)), index = ParseInt(numbers.at(1));
        if (!_specifyRecords.contains({charaId, index}))
            Log::Warning("chara_id : message_index = {}_{}\nこの組み合わせのデータがありません。", charaId, index);
        // The test is also false for a missing line, so the lookup after it cannot fail on the key
        // just warned about.
        if (IsSpecifyMessageUnLock(charaId, index)) _conectionRecord = _specifyRecords.at({charaId, index});
    }
}

MasterSoccerLoadText::Record MasterSoccerLoadText::FindConection(int charaId) const {
    return _conectionRecord && _conectionRecord->CharaId == charaId ? _conectionRecord : nullptr;
}

MasterSoccerLoadText::Record MasterSoccerLoadText::Find(int charaId, int index) const {
    for (const Records* records : {&_randomRecords, &_specifyRecords})
        if (const auto found = records->find({charaId, index}); found != records->end()) return found->second;
    return nullptr;
}

bool MasterSoccerLoadText::IsMessageUnLock(int charaId, int messageIndex, const Records& records) {
    const auto found = records.find({charaId, messageIndex});
    return found != records.end() &&
           Domain::SoccerMangaCondition::Check(found->second->UnlockConditionId, found->second->UnlockConditionValue);
}

}  // namespace Orvane::Master
