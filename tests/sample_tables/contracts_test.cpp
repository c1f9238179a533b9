// What the screens take for granted of the tables, checked on the packed ones through the game's own code.
#include "base/files.h"
#include "config/define.h"
#include "master/tables/all_tables.h"

namespace Orvane::Master {
namespace {

// Each test gets its own instance, so tables loaded by one test do not carry over to the next. The
// folder must stay declared before the tables, since members are initialised in that order and the
// tables are built from it.
struct SampleTableContracts : testing::Test {
    const std::filesystem::path folder = ORVANE_CONTENT_DIR "/resources/master";
    const MasterTables tables{folder};
};

TEST_F(SampleTableContracts, EveryTableLoads) {
    tables.LoadAll();
    EXPECT_TRUE(tables.MasterTips());
    EXPECT_GT(tables.ReadEventMap(1)->GetCountRecords(), 0);
    EXPECT_GT(MasterPracticeMessage(ReadFile(folder / MasterPracticeMessage::FileName)).GetCountRecords(), 0);
}

// Follows each playable member into the tables that the screens look up by member id, so a new
// member must be entered in all of them.
TEST_F(SampleTableContracts, EveryMemberIsComplete) {
    const auto members = tables.MasterChara()->FindPlayableCharaList();
    EXPECT_EQ(members.size(), 17u);
    std::set<int> years;
    for (const auto& member : members) {
        const int id = member->CharaId;
        SCOPED_TRACE(id);
        years.insert(tables.MasterCharaProfile()->GetCharaYear(id));
        EXPECT_TRUE(tables.MasterCharaParameter()->Contains(id));
        EXPECT_TRUE(
            tables.MasterWaza()->Contains(tables.MasterCostume()->Find(MasterCostume::GeneratKey(id, 0, 0))->wazaId));
        // A skill that exists but is of the wrong kind fails here as well: the first field skill
        // must be a field skill and the bench skill a bench skill.
        EXPECT_TRUE(tables.MasterSkill()->Find(member->FieldSkillId1)->IsFieldSkill());
        EXPECT_TRUE(tables.MasterSkill()->Find(member->BenchSkillId)->IsBenchSkill());
        EXPECT_FALSE(tables.MasterClubroomCharaSerif()->FindByCharaId(id).empty());
        EXPECT_NO_THROW(tables.MasterRoomCharaSerif()->FindByCharaId(id));
        for (const auto& other : members)
            if (id < other->CharaId) {
                // Each pair is looked up once, with the smaller id first; 17 members give 136
                // pairs.
                EXPECT_TRUE(tables.MasterOrvaneMapChara()->Find(id, other->CharaId, 0, 0));
            }
    }
    // The set is sorted and free of duplicates, so this asks that each of the years 1 to 3 has a
    // member and that no other year occurs.
    EXPECT_THAT(years, testing::ElementsAre(1, 2, 3));
}

TEST_F(SampleTableContracts, EveryCostumeHasAMapAndCutInLinesWithoutGaps) {
    for (const auto& costume : tables.MasterCostume()->FindAll()) {
        const int id = costume->costumeId;
        SCOPED_TRACE(id);
        // A costume's id must be the key made from its member, month and number, because other
        // code finds costumes by building that key.
        EXPECT_EQ(id, MasterCostume::GeneratKey(costume->charaId, costume->month, costume->no));
        EXPECT_TRUE(tables.MasterOrvaneMapCostume()->Find(costume->charaId, id, 0, 0));
        // Lines are numbered from 1. A count of 3 looks up 1, 2 and 3; a count of 0 still looks up
        // 1, so a costume without lines of its own must get an answer too.
        for (const auto& lines : {tables.MasterSoccerCutInTextStart(), tables.MasterSoccerCutInTextWin(),
                                  tables.MasterSoccerCutInTextLose(), tables.MasterSoccerCutInTextDraw()})
            for (int index = 1; index <= std::max(1, lines->CountIndex(id)); ++index)
                EXPECT_NO_THROW(lines->Find(id, index));
    }
}

TEST_F(SampleTableContracts, RanksBandsAndCommentsHaveNoGaps) {
    const auto ranks = tables.MasterUserRank();
    // Rank 1 starts at 0 and each later rank needs strictly more, so an amount of experience
    // belongs to one rank. Ranks must run from 1 to the record count without a gap.
    EXPECT_EQ(ranks->Find(1)->exp, 0);
    for (int rank = 2; rank <= ranks->GetCountRecords(); ++rank)
        EXPECT_GT(ranks->Find(rank)->exp, ranks->Find(rank - 1)->exp);

    const auto rates = tables.MasterCostumeOrvaneRate();
    // Walks from band to band: if one ends at 9, the next lookup is for 10, up to the cap. ASSERT,
    // not EXPECT, because the loop's step reads the end of the band just looked up.
    for (int bond = 0; bond <= Define::PARAM_CAP_ORVANE; bond = rates->Find(bond)->end_orvane + 1)
        ASSERT_TRUE(rates->Find(bond)) << bond;

    const auto strategies = tables.MasterStrategy();
    const auto comments = tables.MasterSoccerResultComment();
    for (int status = 1; status <= 4; ++status) {
        // The same walk as for the rates, once for each status and starting at 1. The comments
        // below are numbered from 0, unlike the cut-in lines.
        for (int points = 1; points <= Define::PARAM_CAP_STATUS;
             points = strategies->Find(status, points)->end_value + 1)
            ASSERT_TRUE(strategies->Find(status, points)) << points;
        for (int kind = 1; kind <= 4; ++kind)
            for (int index = 0; index < comments->GetRecordCounter(status, kind); ++index)
                EXPECT_NO_THROW(comments->Find(status, kind, index));
    }
}

TEST_F(SampleTableContracts, EveryStoryHasItsPlaceInTheMenu) {
    EXPECT_GT(tables.MasterStory()->Find(Define::OPENING_STORY_ID)->TargetTeamId, 0);
    for (const auto& story : tables.MasterStory()->FindAll()) {
        SCOPED_TRACE(story->StoryId);
        EXPECT_TRUE(tables.MasterStoryPart()->IsExist(story->PartId));
        EXPECT_TRUE(tables.MasterStoryChapter()->IsExist(story->PartId, story->ChapterId));
        EXPECT_TRUE(tables.MasterStoryEpisode()->IsExist(story->PartId, story->ChapterId, story->EpisodeId));
    }
    // Event stories hang on the event's id where the main ones hang on a part: event, chapter and
    // episode together make the key.
    for (const auto& story : tables.MasterEventStory()->FindAll()) {
        SCOPED_TRACE(story->EventStoryId);
        EXPECT_GE(story->EventStoryId, Define::EVENT_STORY_ID);
        EXPECT_TRUE(tables.MasterEventStoryPart()->IsExist(story->EventId));
        EXPECT_TRUE(tables.MasterEventStoryChapter()->IsExist(story->EventId, story->ChapterId));
        EXPECT_TRUE(tables.MasterEventStoryEpisode()->IsExist(story->EventId, story->ChapterId, story->EpisodeId));
    }
}

// The resource server serves the packed tree whole, so nothing of the build may lie in it.
TEST(PackedTree, HoldsNothingButWhatThePackerWrote) {
    int files = 0;
    // Covers the whole content folder, not just the tables. Folders are entries too, so a build
    // folder such as CMakeFiles is caught by its own name, and folders add to the count.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ORVANE_CONTENT_DIR)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.starts_with("CMake") || name.starts_with("cmake") || name.ends_with(".ninja") ||
                     name == "Makefile")
            << entry.path();
        ++files;
    }
    // Without this an empty tree would pass, as the loop would have nothing to look at.
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace Orvane::Master
