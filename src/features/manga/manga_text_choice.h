// Picks the line of each balloon. The first choices of a manga are kept in the preferences and the later ones follow
// them, so that its balloons read as one conversation.
#pragma once

#include "features/manga/manga_tables.h"

namespace Orvane::View::Manga {

class MangaTextChoice {
public:
    // Before every manga.
    static void Forget();
    // Settles the choices of the next manga in advance.
    static void Preset(bool isCommon, int variationMain, int variationOther);

    // The main character's id may carry the keeper's offset; a sub character of 0 is nobody.
    MangaTextChoice(int mainCharacterId, int subCharacterId, Shared<const MasterSoccerMangaText> texts)
        : _mainCharacterId(mainCharacterId), _subCharacterId(subCharacterId), _texts(std::move(texts)) {}

    // Empty when the speaker has nothing unlocked to say there.
    Shared<const MasterSoccerMangaTextRecord> Choose(int speakerImageId, int cutNo, int messageNo) const;

private:
    using Row = Shared<const MasterSoccerMangaTextRecord>;

    int TargetOf(int speaker) const;
    Row checkGetPreferenceOfTextVariation(MangaLine line, const char* key, bool isFallback) const;
    Row FirstUnlockedFrom(const MangaLine& line, int variationNo) const;
    Row AnyUnlocked(const MangaLine& line) const;

    int _mainCharacterId, _subCharacterId;
    Shared<const MasterSoccerMangaText> _texts;
};

// The cue number of a line's voice, or 0. Mobs have none.
int VoiceNumberOf(const MasterSoccerMangaTextRecord& line);

}  // namespace Orvane::View::Manga
