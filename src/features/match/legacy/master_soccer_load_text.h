// The lines that members call out while a match loads. Some are drawn at random; the others only answer those.
#pragma once

#include <map>

#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterSoccerLoadTextRecord {
    int CharaId = 0, MessageIndex = 0;
    int MessageType = 0;  // the balloon's style, 1 or 2
    std::string Message;
    int RundomChoice = 0;    // 0: only an answer
    std::string Connection;  // the answers: "member,index" entries joined by "|"
    int UnlockConditionId = 0, UnlockConditionValue = 0;

    void Read(Row& row) {
        row.Read(CharaId, MessageIndex, MessageType, Lines{Message}, RundomChoice, Connection, UnlockConditionId,
                 UnlockConditionValue);
    }
};

class MasterSoccerLoadText {
public:
    using Record = Shared<const MasterSoccerLoadTextRecord>;

    // Without any line.
    MasterSoccerLoadText() = default;
    // Of two rows with one key, the first holds.
    explicit MasterSoccerLoadText(std::string_view text);

    // Up to `choiceNum` different unlocked lines of the member. The last unlocked answer to them becomes
    // ConectionRecord; without one, an earlier answer stays.
    std::vector<Record> ChoiceRandom(int charaId, int choiceNum);
    Record ConectionRecord() const { return _conectionRecord; }
    bool IsConectionRecord() const { return static_cast<bool>(_conectionRecord); }
    void resetConectionRecord() { _conectionRecord = nullptr; }
    // The answer, if it is this member's.
    Record FindConection(int charaId) const;

    // A random line before a fixed one; none when there is neither.
    Record Find(int charaId, int index) const;
    // False for a line that is not there.
    bool IsRandomMessageUnLock(int charaId, int index) const { return IsMessageUnLock(charaId, index, _randomRecords); }
    bool IsSpecifyMessageUnLock(int charaId, int index) const {
        return IsMessageUnLock(charaId, index, _specifyRecords);
    }

private:
    using Records = std::map<std::pair<int, int>, Record>;

    static bool IsMessageUnLock(int charaId, int messageIndex, const Records& records);
    void ChooseAnswer(std::string_view connection);

    Records _randomRecords, _specifyRecords;
    // By member, in file order.
    std::map<int, std::vector<Record>> _charaRandomMessageData;
    Record _conectionRecord;
};

using MasterSoccerLoadTextStart = MasterSoccerLoadText;
using MasterSoccerLoadTextPlaying = MasterSoccerLoadText;
using MasterSoccerLoadTextEnd = MasterSoccerLoadText;

}  // namespace Orvane::Master
