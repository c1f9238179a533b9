/*
 * Turns the members' flags into one stored text and back. Nothing is cached: each lookup parses
 * the text again, and each update parses it, changes the entries and writes the whole text back.
 */
#include "features/practice/practice_chara_list_preference.h"

#include "config/preference_key.h"
#include "foundation/preference_store.h"

namespace Orvane::View::Practice {
namespace {

constexpr auto Key = PreferenceKey::PRACTICE_CHARA_LIST;

// Accepts only text that is a number from end to end: \"12a\", \" 4\", an empty text and a value
// too large for int all give nullopt.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

// Only this file writes the text; an entry that does not read is passed over rather than trusted.
std::vector<PracticeCharaListEntry> ParsePracticeCharaList(std::string_view text) {
    std::vector<PracticeCharaListEntry> entries;
    // \"|1,1|4,0|\" splits into an empty piece, \"1,1\", \"4,0\" and another empty piece; the
    // outer bars cause the empty ones, which are skipped.
    for (const auto piece : std::views::split(text, '|')) {
        const std::string_view entry(piece.begin(), piece.end());
        const size_t comma = entry.find(',');
        if (entry.empty() || comma == std::string_view::npos) continue;
        const auto charaId = Integer(entry.substr(0, comma)), flag = Integer(entry.substr(comma + 1));
        if (charaId && flag) entries.push_back({*charaId, *flag});
    }
    return entries;
}

std::string PracticeCharaListText(const std::vector<PracticeCharaListEntry>& entries) {
    std::string text;
    // Each entry brings its own leading bar, so an empty list becomes \"|\", which parses back to
    // no entries.
    for (const auto& [charaId, flag] : entries) text += fmt::format("|{},{}", charaId, flag);
    return text + "|";
}

// Replaces whatever was stored, so earlier flags of 0 are lost.
void CreatePreferencePracticeCharaList(const std::vector<int>& charaIds) {
    std::vector<PracticeCharaListEntry> entries;
    for (const int charaId : charaIds) entries.push_back({charaId, 1});
    PreferenceStore::SetString(Key, PracticeCharaListText(entries));
}

void UpdatePreferencePracticeCharaList(int charaId, bool isActive) {
    if (!PreferenceStore::HasKey(Key)) return;
    std::vector<PracticeCharaListEntry> entries = ParsePracticeCharaList(PreferenceStore::GetString(Key));
    bool isFound = false;
    // Runs on after a match, so repeated entries for one id all get the same flag.
    for (PracticeCharaListEntry& entry : entries) {
        if (entry.charaId != charaId) continue;
        entry.flag = isActive ? 1 : 0;
        isFound = true;
    }
    if (!isFound) entries.push_back({charaId, isActive ? 1 : 0});
    PreferenceStore::SetString(Key, PracticeCharaListText(entries));
}

bool IsPreferencePracticeCharaList(int charaId) {
    if (!PreferenceStore::HasKey(Key)) return true;
    for (const auto& [id, flag] : ParsePracticeCharaList(PreferenceStore::GetString(Key)))
        if (id == charaId) return flag == 1;
    return true;
}

}  // namespace Orvane::View::Practice
