/*
 * Picks which variation of a line each balloon shows, and keeps the picks in PreferenceStore so
 * that later balloons and showings agree. Choose finds the partner, falls back to the line for any
 * partner, and draws a variation or reuses the stored one. Forget clears the three keys for a new
 * draw, while Preset fills them, after which nothing is drawn at random.
 */
#include "features/manga/manga_text_choice.h"

#include "config/define.h"
#include "engine/runtime/runtime.h"
#include "features/manga/soccer_manga.h"
#include "foundation/preference_store.h"

namespace Orvane::View::Manga {
namespace {

constexpr const char* TargetCommonKey = PreferenceKey::SoccerMangaTextTargetCommon;
constexpr const char* MainKey = PreferenceKey::SoccerMangaTextVariationMain;
constexpr const char* OtherKey = PreferenceKey::SoccerMangaTextVariationOther;
constexpr int CommonLinesPercent = 10;

MangaLine Common(MangaLine line) {
    line.targetId = 0;
    return line;
}

// Weighted 30 : 40 : 20.
int DrawAddressedVariation() {
    // The upper bound is exclusive: 0 to 29 give 1, 30 to 69 give 2, and 70 to 89 give 3.
    const int lot = Runtime::Random().Range(0, 90);
    return lot < 30 ? 1 : lot < 70 ? 2 : 3;
}

}  // namespace

void MangaTextChoice::Forget() {
    for (const char* key : {TargetCommonKey, MainKey, OtherKey}) PreferenceStore::DeleteKey(key);
}

void MangaTextChoice::Preset(bool isCommon, int variationMain, int variationOther) {
    PreferenceStore::SetInt(TargetCommonKey, isCommon);
    PreferenceStore::SetInt(MainKey, variationMain);
    PreferenceStore::SetInt(OtherKey, variationOther);
}

MangaTextChoice::Row MangaTextChoice::Choose(int speakerImageId, int cutNo, int messageNo) const {
    const int speaker = WithoutKeeperOffset(speakerImageId);
    MangaLine line{speaker, TargetOf(speaker), cutNo, messageNo};
    if (!_texts->IsMessageNoData(line)) line = Common(line);
    // Neither an addressed nor a common line exists; the caller then hides the balloon.
    if (!_texts->IsMessageNoData(line)) return nullptr;
    const bool isStar = speaker == _mainCharacterId || speaker == _subCharacterId;
    return checkGetPreferenceOfTextVariation(line, isStar ? MainKey : OtherKey, false);
}

int MangaTextChoice::TargetOf(int speaker) const {
    if (speaker >= Define::MOB_CHARACTER_START_ID) return 0;
    // Drawn once and stored, so all speakers share the outcome: 0 to 9 out of 100 choose the
    // common lines.
    if (!PreferenceStore::HasKey(TargetCommonKey))
        PreferenceStore::SetInt(TargetCommonKey, Runtime::Random().Range(0, 100) < CommonLinesPercent);
    if (PreferenceStore::GetInt(TargetCommonKey) != 0) return 0;
    const int main = WithoutKeeperOffset(_mainCharacterId);
    return speaker == main ? _subCharacterId : main;
}

MangaTextChoice::Row MangaTextChoice::checkGetPreferenceOfTextVariation(MangaLine line, const char* key,
                                                                        bool isFallback) const {
    const bool isAddressed = line.targetId > 0;
    if (PreferenceStore::HasKey(key)) {
        const Row row = FirstUnlockedFrom(line, PreferenceStore::GetInt(key));
        // The common line has target 0, so this recursion goes one level deep at most.
        return row || !isAddressed ? row : checkGetPreferenceOfTextVariation(Common(line), key, true);
    }

    Row row;
    if (!isAddressed) {
        row = AnyUnlocked(line);
    } else if (const int variationNo = DrawAddressedVariation(); _texts->IsMessageUnLock(line, variationNo)) {
        row = _texts->Find(line, variationNo);
    } else {
        row = checkGetPreferenceOfTextVariation(Common(line), key, true);
    }
    // The inner call only switches later lines to the common ones; the outer call then stores the
    // variation of the row it got back.
    if (isFallback) {
        PreferenceStore::SetInt(TargetCommonKey, 1);
    } else if (row) {
        PreferenceStore::SetInt(key, row->VariationNo);
    }
    return row;
}

MangaTextChoice::Row MangaTextChoice::FirstUnlockedFrom(const MangaLine& line, int variationNo) const {
    const int count = _texts->GetVariationNum(line);
    if (variationNo < 1 || variationNo > count) variationNo = 1;
    // Wraps round: with 3 variations and a start at 2 it tries 2, 3, 1. With none the loop never
    // runs, so nothing is divided by 0.
    for (int tried = 0; tried < count; ++tried, variationNo = variationNo % count + 1)
        if (_texts->IsMessageUnLock(line, variationNo)) return _texts->Find(line, variationNo);
    return nullptr;
}

MangaTextChoice::Row MangaTextChoice::AnyUnlocked(const MangaLine& line) const {
    std::vector<Row> unlocked;
    for (int variationNo = 1; variationNo <= _texts->GetVariationNum(line); ++variationNo)
        if (_texts->IsMessageUnLock(line, variationNo)) unlocked.push_back(_texts->Find(line, variationNo));
    return unlocked.empty() ? nullptr : unlocked.at(Runtime::Random().Range(0, static_cast<int>(unlocked.size())));
}

int VoiceNumberOf(const MasterSoccerMangaTextRecord& line) {
    constexpr int64_t VoicesPerSpeaker = 1000000;
    // Speaker 12 with voice 345 gives 12000345. The sum is made in 64 bits because a speaker of
    // 2148 already exceeds a 32-bit int; such a line counts as silent.
    const int64_t number = line.VoiceId + line.CharaId * VoicesPerSpeaker;
    const bool isVoiced = line.VoiceId > 0 && line.CharaId < Define::MOB_CHARACTER_START_ID;
    return isVoiced && std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

}  // namespace Orvane::View::Manga
