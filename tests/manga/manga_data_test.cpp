// The manga's model, its tables and the choice of its lines.
#include "base/strings.h"
#include "config/define.h"
#include "engine/core/scenes.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/image.h"
#include "features/manga/soccer_manga_info.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/preference_store.h"
#include "tests/support/journey/journey.h"

namespace Orvane::View::Manga {
namespace {

using namespace PreferenceKey;
using Testing::Journey;

// Added to a character's id to get the id he has as a keeper. The tests below expect it on the way
// out, in the image id of a main character, and take it off again when a keeper looks for his
// lines.
constexpr int KeeperOffset = Define::MANGA_KEEPER_CHARACTER_START_ID;

struct Line {
    int speaker, target, variation;
    bool isLocked = false;
};

// All in the first balloon of the first cut; each says "target/variation".
Shared<const MasterSoccerMangaText> Texts(const std::vector<Line>& lines) {
    // The first row is a header that the parser skips. The arguments are positional because target
    // and variation are each written twice, as columns and again as the message: {1, 2, 3} gives
    // the message "2/3", so a test can read from the words alone which row was chosen. A locked
    // line has 3 in the column where an open one has 0.
    std::string table = "header\n";
    for (const auto& [speaker, target, variation, isLocked] : lines)
        table += fmt::format("{0}\t{1}\t1\t1\t{2}\t1\t{1}/{2}\t1_002\t{3}\t999\n", speaker, target, variation,
                             isLocked ? 3 : 0);
    return MakeShared<MasterSoccerMangaText>(table);
}

// Choose gives null when no line can be said, and that becomes "nothing", which no row's message
// can equal.
std::string Said(const MangaTextChoice& choice, int speaker) {
    const auto row = choice.Choose(speaker, 1, 1);
    return row ? row->message : "nothing";
}

TEST(MangaData, NamesAndPlayersFollowTheChoice) {
    const Journey game({.scene = ""});
    // The sub is character 2 throughout and there is no enemy, so the lookups for an enemy or for
    // a second main character below must come back as 0.
    const auto manga = [](int type, int main) {
        return SoccerManga({.mangaType = type,
                            .isFailed = 1,
                            .kind = 1,
                            .variation = 12,
                            .charaDataList = {{.affiliation = 1, .relation = 1, .charaId = main},
                                              {.affiliation = 1, .relation = 2, .charaId = 2}}},
                           false);
    };
    // The digits are 1 and 1 for the failure and the kind, then 12 for the variation. Type 8 has
    // no word to put before them.
    EXPECT_EQ(manga(2, 1).MangaSceneName(), "Shoot_1112");
    EXPECT_EQ(manga(8, 1).MangaSceneName(), "_1112");
    EXPECT_EQ(manga(2, 1).TextTablePath(), "LocalData/Download/master/m_soccer_manga_text_shoot_ng.tsv");
    EXPECT_EQ(manga(2, 4).CharaImageId(Affiliation::User, RelationType::Main, 1), 4);
    // Only the main character of a type 5 manga is shifted to a keeper's id; his sub keeps his
    // own.
    EXPECT_EQ(manga(5, 4).CharaImageId(Affiliation::User, RelationType::Main, 1), 4 + KeeperOffset);
    EXPECT_EQ(manga(5, 4).CharaImageId(Affiliation::User, RelationType::Sub, 1), 2);
    EXPECT_EQ(manga(5, 4).CharaImageId(Affiliation::User, RelationType::Main, 2), 0);
    EXPECT_EQ(manga(5, 4).CharaImageId(Affiliation::Enemy, RelationType::Enemy, 1), 0);
    EXPECT_EQ(manga(2, 18).WazaCostumeId(), 180000) << "nobody owns the commentator";
    EXPECT_EQ(manga(2, 10003).WazaCostumeId(), 0);
}

TEST(MangaData, TablesKeepTheFirstRowOfAKeyAndStopAtABlankOne) {
    // The second row repeats the key Cut1/A, so lookups ignore it, yet its path is still listed.
    // The path shared by A and B is listed once, and Cut2 lies beyond the blank row.
    const MasterMangaImage images("h\nCut1\tA\tx/y/a.png\nCut1\tA\tz/b.png\nCut1\tB\tx/y/a.png\n\nCut2\tA\tc.png\n");
    EXPECT_EQ(images.FindPath("Cut1", "A"), "x/y/");
    EXPECT_EQ(images.FindName("Cut1", "A"), "a.png");
    EXPECT_FALSE(images.isExistenceKey("Cut2", "A"));
    EXPECT_THAT(images.getImagePathList(), testing::ElementsAre("x/y/a.png", "z/b.png"));

    const auto texts = Texts({{3, 0, 1}, {3, 0, 1}, {10003, 0, 1}});
    EXPECT_EQ(texts->GetVariationNum({3, 0, 1, 1}), 1);
    // Speaker 3 with voice 1_002 gives 3 * 1000000 + 1 * 1000 + 2. Speaker 10003 has no voice
    // number, whatever his row says.
    EXPECT_EQ(VoiceNumberOf(*texts->Find({3, 0, 1, 1}, 1)), 3001002);
    EXPECT_EQ(VoiceNumberOf(*texts->Find({10003, 0, 1, 1}, 1)), 0);
}

TEST(MangaData, PresetLinesFallBackWithoutLooping) {
    const Journey game({.scene = ""});
    struct Case {
        const char* what;
        int main, speaker;
        std::vector<Line> lines;
        const char* said;
    };
    // The stars' variation is 3, and everybody else's 2.
    for (const auto& [what, main, speaker, lines, said] :
         std::vector<Case>{{"to the partner", 1, 1, {{1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {1, 0, 1}}, "2/3"},
                           {"round to the first", 1, 2, {{2, 1, 1}, {2, 1, 2}, {2, 1, 3, true}}, "1/1"},
                           {"no line for him", 1, 1, {{1, 5, 1}, {1, 0, 1}}, "0/1"},
                           {"all his are locked", 1, 1, {{1, 2, 1, true}, {1, 0, 1}}, "0/1"},
                           {"all are locked", 1, 1, {{1, 2, 1, true}, {1, 0, 1, true}}, "nothing"},
                           {"no line at all", 1, 1, {{2, 0, 1}}, "nothing"},
                           {"a keeper", 4 + KeeperOffset, 4 + KeeperOffset, {{4, 2, 1}, {4, 2, 2}, {4, 2, 3}}, "2/2"},
                           {"a mob", 1, 10001, {{10001, 1, 1}, {10001, 0, 1}, {10001, 0, 2}}, "0/2"}}) {
        // The choice lives in the preferences, not in the MangaTextChoice, so each case has to set
        // it again.
        MangaTextChoice::Preset(false, 3, 2);
        EXPECT_EQ(Said({main, 2, Texts(lines)}, speaker), said) << what;
        // A fallback to another line, such as from 3 round to 1, leaves the preset variation as it
        // was.
        EXPECT_EQ(PreferenceStore::GetInt(SoccerMangaTextVariationMain), 3) << what;
    }
}

TEST(MangaData, TheFirstDrawSettlesTheRest) {
    const Journey game({.scene = ""});
    const MangaTextChoice open(1, 2, Texts({{1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {1, 0, 1}}));
    std::map<std::string, int> counts;
    for (int manga = 0; manga < 500; ++manga) {
        MangaTextChoice::Forget();
        const std::string first = Said(open, 1);
        ++counts[first];
        ASSERT_EQ(Said(open, 1), first);
    }
    // Out of 500 draws, a tenth go to the common line; the partner's three variations take 30, 40
    // and 20 percent.
    for (const auto& [said, share] : {std::pair("0/1", 50), {"2/1", 150}, {"2/2", 200}, {"2/3", 100}})
        EXPECT_NEAR(counts[said], share, 30) << said;

    // A locked line for the partner turns the whole manga to common ones.
    MangaTextChoice::Forget();
    // Fixes the target on the partner, since a draw could pick common lines by itself and the
    // switch would go untested.
    PreferenceStore::SetInt(SoccerMangaTextTargetCommon, 0);
    const auto locked = Texts({{1, 2, 1, true}, {1, 2, 2, true}, {1, 2, 3, true}, {1, 0, 1, true}, {1, 0, 2}});
    EXPECT_EQ(Said({1, 2, locked}, 1), "0/2");
    EXPECT_EQ(PreferenceStore::GetInt(SoccerMangaTextTargetCommon), 1);
    // Common variation 1 is locked, so 2 is said, and that is also what is stored for the lines
    // that follow.
    EXPECT_EQ(PreferenceStore::GetInt(SoccerMangaTextVariationMain), 2);

    MangaTextChoice::Forget();
    EXPECT_EQ(Said({1, 2, Texts({{1, 0, 1, true}})}, 1), "nothing");
}

TEST(MangaData, AuthoringListsTheImagesOfEachCut) {
    const Journey game({.scene = ""});
    Node& comic = Scenes::ActiveRoot().AddChild("Comic");
    Node& cut = comic.AddChild("Cut1").With<SoccerMangaCutInfo>(1);
    const auto ball = cut.AddChild("Ball").With<Image>();
    // The image list is keyed by the sprite's name, "ball", while the table's row carries the
    // node's name, "Ball".
    ball->SetSprite(MakeShared<Sprite>(Sprite{.name = "ball"}));
    auto& info = comic.Add<SoccerMangaInfo>();
    info.entryAll();
    info.OutPutImageList({{"ball", "effect/ball.png"}});
    const std::string table =
        fmt::format("output/manga_image_table/m_manga_{}_fixed.tsv", ToLower(Scenes::ActiveName()));
    EXPECT_EQ(Halvery::LocalFileManager::Instance()->readFileString(table),
              "CutName\tObjectName\tImagePath\nCut1\tBall\teffect/ball.png\n");
    // Comes after the table is written, because the row's path is found through the sprite.
    info.RemoveImageSprite();
    EXPECT_FALSE(ball->GetSprite());
}

}  // namespace
}  // namespace Orvane::View::Manga
