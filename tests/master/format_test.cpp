#include "master/tables/all_tables.h"

namespace Orvane::Master {
namespace {

using testing::StartsWith;

// The ids that load, or the error.
template <RowRule Rule>
std::string Load(std::string_view text) try {
    std::string ids;
    const Table<MasterTipsRecord, Rule> table(text);
    // The ids run together in file order, so "21" means row 2 and then row 1.
    for (const auto& tip : table.FindAll()) ids += std::to_string(tip->TipsId);
    return ids;
} catch (const std::exception& error) {
    return std::string(error.what()).substr(0, std::string(error.what()).find(':'));
}

TEST(TableFormat, RowRules) {
    const struct {
        const char *text, *allRows, *skipping, *stopping;
    } cases[]{
        {"", "", "", ""},
        {"header only", "", "", ""},
        {"9\tthe header is never a row\n2\ta\n1\tb", "21", "21", "21"},
        {"\n1\tan empty header is the header still", "1", "1", "1"},
        {"h\n1\ta\n\n\n", "1", "1", "1"},
        {"h\n1\ta\n\n2\tb\n", "line 3, column 1", "12", "1"},
        {"h\n1\ta\n\nbroken\n", "line 3, column 1", "line 4, column 1", "1"},
        {"h\r\n1\ta\r\n\r\n", "line 3, column 1", "line 3, column 1", "line 3, column 1"},
        {"h\n1\t\n2\tb\textra", "12", "12", "12"},
        {"h\n1\ta\n2", "line 3, column 2", "line 3, column 2", "line 3, column 2"},
        {"h\n1\ta\n01\tsame key", "line 3, column 1", "line 3, column 1", "line 3, column 1"},
    };
    for (const auto& [text, allRows, skipping, stopping] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Load<RowRule::AllRows>(text), allRows);
        EXPECT_EQ(Load<RowRule::SkipBlankRows>(text), skipping);
        EXPECT_EQ(Load<RowRule::StopAtBlankRow>(text), stopping);
    }
}

TEST(TableFormat, IntegersAreStrict) {
    const auto read = [](std::string_view cell) { return RecordFromCells<MasterTipsRecord>({cell, ""})->TipsId; };
    const std::pair<const char*, int> good[]{{"7", 7},   {"+7", 7},   {"-7", -7},
                                             {"007", 7}, {" 7\r", 7}, {"2147483647", 2147483647}};
    for (const auto& [cell, value] : good) EXPECT_EQ(read(cell), value) << cell;
    for (const char* cell : {"", " ", "-", "+-7", "7.0", "1e2", "0x10", "1,000", "7 7", "７", "7a", "2147483648"})
        EXPECT_ANY_THROW(read(cell)) << cell;
}

TEST(TableFormat, TextsStandAsWrittenUnlessTheirColumnHasLineBreaks) {
    EXPECT_EQ(MasterStoryEpisode("h\n1\t1\t1\ta\\nb\t1").Find(1, 1, 1)->Title, "a\nb");
    EXPECT_EQ(MasterStoryChapter("h\n1\t1\t\"a\\nb\" \t1").Find(1, 1)->Title, "\"a\\nb\" ");
    // With CRLF line ends the "\r" stays in a last text column, while an integer cell such as "
    // 7\r" accepts and drops it.
    EXPECT_EQ(MasterCueDataSE("h\r\n1\tsheet\thash\r\n").Find(1)->UpdateDate, "hash\r");
}

TEST(TableFormat, OptionalColumnsMayBeAbsentButNotMalformed) {
    const auto read = [](const std::string& tail) {
        // The row has ten cells, so the tail supplies columns 11 and 12. The record is read after
        // its temporary table is gone, so it must not depend on the table's life.
        const auto item = MasterRoomItem("h\n1\t1\tn\td\t0\t0\t0\t0\t0\t0" + tail).Find(1);
        return std::pair<int, int64_t>(item->CharaId, item->BookOpenTime);
    };
    EXPECT_THAT(read(""), testing::Pair(0, 0));
    EXPECT_THAT(read("\t3"), testing::Pair(3, 0));
    EXPECT_THAT(read("\t3\t\r"), testing::Pair(3, 0));
    // Times are read as Japan time: nine in the morning there is midnight UTC, 86400 seconds after
    // the epoch.
    EXPECT_THAT(read("\t3\t1970-01-02 09:00:00"), testing::Pair(3, 86400));
    EXPECT_THAT([&] { read("\t3\tsoon"); }, testing::ThrowsMessage<std::exception>(StartsWith("line 2, column 12")));
    // A cell that is there but empty is malformed, unlike one that is absent.
    EXPECT_ANY_THROW(read("\t"));
}

TEST(TableFormat, PointsAreTwoIntegers) {
    EXPECT_EQ(GetTypePositionFromString(" -120 , 40"), Vec2(-120, 40));
    EXPECT_EQ(GetTypePositionFromString("1,2,junk"), Vec2(1, 2));
    for (const char* cell : {"", "120", "120,", "1.5,2"}) EXPECT_ANY_THROW(GetTypePositionFromString(cell)) << cell;
}

TEST(TableFormat, PaddedKeysKeepEveryDigit) {
    EXPECT_EQ(MasterOrvaneMapChara::GenerateKey(3, 12, 5, 0), 312050);
    // The parts stand side by side as 17, 170801, 03 and 1. The result is beyond 2147483647, so
    // this key does not fit 32 bits.
    EXPECT_EQ(MasterOrvaneMapCostume::GenerateKey(17, 170801, 3, 1), 17170801031);
    EXPECT_EQ(MasterEventStoryChapter::GetIndex(4, 100), 4100);
    EXPECT_EQ(MasterMangaPerformance::GenerateKey(2, 0, 1, 3), 200103);
    // The second number counts away from zero: -1 * 100 - 7 = -107, where adding 7 would give -93.
    EXPECT_EQ(MasterTutorialMessage::GetKey(-1, 7), -107);

    // Numbers that make no key fail a table, but only miss in a lookup.
    EXPECT_ANY_THROW(MasterStoryEpisode("h\n300000\t1\t1\tt\t1"));
    EXPECT_FALSE(MasterStoryEpisode("h\n1\t1\t1\tt\t1").IsExist(1, -1, 1));
    EXPECT_FALSE(MasterOrvaneMapCostume("").Find(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
}

}  // namespace
}  // namespace Orvane::Master
