// Which members the coach keeps on the practice ground, as the text that survives restarts: "|" + id + "," + flag for
// each member, then a closing "|"; flag 1 shows the member, 0 keeps him off. A member missing from it is shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::View::Practice {

struct PracticeCharaListEntry {
    int charaId = 0;
    int flag = 1;
};

std::vector<PracticeCharaListEntry> ParsePracticeCharaList(std::string_view text);
std::string PracticeCharaListText(const std::vector<PracticeCharaListEntry>& entries);

// The three operations on the stored preference.
void CreatePreferencePracticeCharaList(const std::vector<int>& charaIds);
// Nothing without the preference; else the member's flag is set, and a member it lacks is added at the end.
void UpdatePreferencePracticeCharaList(int charaId, bool isActive);
bool IsPreferencePracticeCharaList(int charaId);

}  // namespace Orvane::View::Practice
