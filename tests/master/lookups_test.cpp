/*
 * Builds small master tables from literal rows and checks what their lookups return beyond a plain
 * key match: filtered and ordered lists, bands, ranges, unlocked entries and random texts. Tsv
 * turns the rows into table text, and Column pulls one field out of a record list so that its
 * order can be compared. What a missing key gives differs from table to table: a null result, an
 * exception, an empty record, a zero count or an empty text, and callers have to know which.
 */
#include "base/strings.h"
#include "master/tables/all_tables.h"

namespace Orvane::Master {
namespace {

using testing::ElementsAre;

// Cells are parted by spaces here.
std::string Tsv(std::initializer_list<std::string_view> rows) {
    std::string text = "header\n";
    // Each space becomes a tab, so two in a row or one at the end make an empty cell, and no text
    // in a row can contain a space.
    for (const std::string_view row : rows) text += ReplaceAll(row, " ", "\t") + '\n';
    return text;
}

template <class Record, class Field>
std::vector<int> Column(const RecordList<Record>& records, Field field) {
    std::vector<int> values;
    for (const auto& record : records) values.push_back((*record).*field);
    return values;
}

// The start of 2 January 1970 in Japan.
constexpr int64_t SecondDay = 15 * 3600;

TEST(Lookups, MobsAndPlayableMembers) {
    const MasterChara table(
        Tsv({"10001 a a 0 0 0 0 0", "2 b b 0 3 0 0 0", "9999 c c 0 0 0 0 0", "10000 d d 0 0 0 0 0"}));
    // Row 9999 lands in neither list: it is below 10000, the lowest mob here, and unlike row 2 it
    // has 0 in its fifth cell. The mobs keep their file order, 10001 before 10000.
    EXPECT_THAT(Column(table.GetMobCharacterIdList(), &MasterCharaRecord::CharaId), ElementsAre(10001, 10000));
    EXPECT_THAT(Column(table.FindPlayableCharaList(), &MasterCharaRecord::CharaId), ElementsAre(2));
    EXPECT_ANY_THROW(table.Find(3));
}

// Both result screens fill their rank gauges from this, also for a rank that the table does not know.
TEST(Lookups, ARankGaugeBeyondTheTableReadsTheRowAtItsEnd) {
    const MasterUserRank ranks(Tsv({"1 0 10 5", "2 100 12 5", "3 250 14 6"}));
    using Range = std::pair<int, int>;
    EXPECT_EQ(ranks.GetLevelExpMinAndMax(1), Range(0, 100));
    EXPECT_EQ(ranks.GetLevelExpMinAndMax(2), Range(100, 250));
    // A range runs from the rank's own second cell to that of the next row. The last row has no
    // next one, so it closes on itself at 250, and rank 7 falls back to it as rank 0 does to the
    // first row.
    EXPECT_EQ(ranks.GetLevelExpMinAndMax(3), Range(250, 250));
    EXPECT_EQ(ranks.GetLevelExpMinAndMax(7), Range(250, 250));
    EXPECT_EQ(ranks.GetLevelExpMinAndMax(0), Range(0, 100));
    EXPECT_EQ(MasterUserRank("header\n").GetLevelExpMinAndMax(1), Range(0, 0));
}

TEST(Lookups, OnlyLaterProfileEntriesCanBeLocked) {
    const MasterCharaProfile table(
        Tsv({"1 2 kana 5 5 ", "1 7 tall 0 0 ", "1 13 family 5 0 ", "1 14 hobby 0 6 ", "1 15 food 0 0 1970-01-02"}));
    // SecondDay is 54000, because Japan is nine hours ahead and its 2 January starts 24 - 9 = 15
    // hours after the epoch. One second earlier the dated entry is still locked. The other two
    // entries each wait for a different one of the predicates.
    const UserProgress fresh{[](int) { return false; }, [](int) { return false; }, SecondDay - 1};
    const UserProgress advanced{[](int id) { return id == 5; }, [](int id) { return id == 6; }, SecondDay};

    EXPECT_EQ(table.GetCharaNameKana(1), "kana");
    for (const auto kind : {MasterCharaProfile::Family, MasterCharaProfile::Hobby, MasterCharaProfile::FavoriteFood}) {
        EXPECT_EQ(table.GetEntry(1, kind, fresh), std::nullopt) << kind;
        EXPECT_EQ(table.GetEntry(1, kind, advanced), table.Find(1, kind)->Content) << kind;
    }
    EXPECT_FALSE(table.Find(2, 2));
    EXPECT_ANY_THROW(table.GetCharaNameKana(2));
    EXPECT_ANY_THROW(table.GetCharaHeight(1));
}

TEST(Lookups, TheBookListsWhatHasOpenedInEachTablesOrder) {
    const MasterCostume costumes(
        Tsv({"4 1 12 0 0 n d 0 0 0 0 0 0 0 0 0 0 0", "1 1 5 0 0 n d 0 0 0 0 0 0 0 0 0 0 0 1970-01-02",
             "3 1 5 0 0 n d 0 0 0 0 0 0 0 0 0 0 0", "2 1 5 0 0 n d 0 0 0 0 0 0 0 0 0 0 0"}));
    EXPECT_THAT(Column(costumes.FindBook(false, SecondDay - 1), &MasterCostumeRecord::costumeId), ElementsAre(4, 3, 2));
    // Passing true gives the reverse of the order for false, and costume 1 joins at the very
    // second of its date. Rows without a date are listed at either time.
    EXPECT_THAT(Column(costumes.FindBook(true, SecondDay), &MasterCostumeRecord::costumeId), ElementsAre(2, 3, 1, 4));

    const MasterSkill skills(
        Tsv({"0 1 1 1 n d 0 0 0 0 0 0 0 0 0", "1 1 1 2 n d 0 0 0 0 0 0 0 0 0", "2 2 1 1 n d 0 0 0 0 0 0 0 0 0",
             "3 1 2 1 n d 0 0 0 0 0 0 0 0 0", "4 1 1 1 n d 0 0 0 0 0 0 0 0 0"}));
    // Skill 0 matches skill 4 in all but its id, yet it is left out of the book.
    EXPECT_THAT(Column(skills.FindBook(true, 0), &MasterSkillRecord::SkillId), ElementsAre(4, 3, 2, 1));

    const MasterItem items(Tsv({"1 1 n d 0 0 0 0 0 0 0 1970-01-02", "3 1 n d 0 0 0 0 0 0 0", "2 1 n d 0 0 0 0 0 0 0"}));
    EXPECT_THAT(Column(items.FindBook(true, SecondDay), &MasterItemRecord::item_id), ElementsAre(2, 3, 1));
}

TEST(Lookups, BandsIncludeBothEndsAndTheEarlierRowWins) {
    const MasterCostumeOrvaneRate rates(Tsv({"0 99 10", "90 199 20"}));
    // 99 lies in both 0 to 99 and 90 to 199, and the first row answers with 10.
    EXPECT_EQ(rates.Find(99)->rate, 10);
    EXPECT_EQ(rates.Find(100)->rate, 20);
    EXPECT_FALSE(rates.Find(200));

    const MasterStrategy strategies(Tsv({"1 0 9 low", "1 10 19 high"}));
    EXPECT_EQ(strategies.Find(1, 9)->name, "low");
    EXPECT_EQ(strategies.Find(1, 10)->name, "high");
    EXPECT_FALSE(strategies.Find(2, 5));
}

TEST(Lookups, AbsentSkillsAndMovesAreTheEmptyRecord) {
    const auto skill = MasterSkill("").Find(7);
    // The result is a shared empty record rather than null, so it can be asked for its flags
    // without a check first.
    EXPECT_EQ(skill, MasterSkillRecord::NullMasterSkillRecord());
    EXPECT_FALSE(skill->IsFieldSkill() || skill->IsBenchSkill() || skill->IsValueUp() || skill->IsValueDown());
    EXPECT_EQ(MasterWaza("").Find(7)->WazaId, 0);
}

TEST(Lookups, ARoomItemsIdGivesItsInstallType) {
    // The base type is the id divided by ten million: 60000001 gives 6 and 9999999 gives 0. Type 6
    // is then installed as 2 and type 7 as 1, while 0, 2 and 12 stay as they are.
    const std::tuple<int, int, int> cases[]{
        {9999999, 0, 0}, {20000001, 2, 2}, {60000001, 6, 2}, {70000001, 7, 1}, {120000000, 12, 12}};
    for (const auto& [id, baseType, type] : cases) {
        const auto item = MasterRoomItem(Tsv({fmt::format("0{} 1 n d 0 0 0 0 0 0", id)})).Find(id);
        EXPECT_EQ(item->InstallBaseType, INSTALL_TYPE{baseType}) << id;
        EXPECT_EQ(item->InstallType, INSTALL_TYPE{type}) << id;
    }
    for (const INSTALL_TYPE unnamed : {INSTALL_TYPE::CG, INSTALL_TYPE::FLOOR_OBJECT_NO_SD_HIT})
        EXPECT_EQ(INSTALL_TYPEExt::DisplayName(unnamed), "不明");
}

TEST(Lookups, ARecoveryItemRestoresItsShareOfTheMaximum) {
    const MasterRecoveryItem table(Tsv({"1 fixed d 25 0", "2 full d -1 0", "3 half d -2 0", "4 broken d 0 0"}));
    // id, missing CP, maximum CP, CP per item, items that fill the gap
    const std::tuple<int, int, int, int, int> cases[]{
        {1, 30, 50, 25, 2}, {1, 25, 50, 25, 1}, {2, 49, 50, 50, 1}, {3, 75, 75, 37, 3}, {4, 30, 50, 0, 1}};
    for (const auto& [id, missing, maxCP, each, count] : cases) {
        EXPECT_EQ(table.Find(id)->RecoveryAt(maxCP), each) << id;
        // The count rounds up: half of 75 is 37, two items restore 74, so a third is needed. An
        // item that restores 0 counts as 1 instead of dividing by zero.
        EXPECT_EQ(table.Find(id)->CountToFill(missing, maxCP), count) << id << " " << missing;
    }
}

TEST(Lookups, OnlyTheCostumeMapForgivesARepeatedSquare) {
    const std::string squares = Tsv({"3 12 0 0 4 first 0 0 0 0", "3 12 0 0 4 second 0 0 0 0"});
    EXPECT_ANY_THROW(MasterOrvaneMapChara{squares});
    const MasterOrvaneMapCostume map(squares);
    EXPECT_EQ(map.Find(3, 12, 0, 0)->space_effect, "first");
    // The second row is dropped from the list as well, not only from the lookup by key.
    EXPECT_EQ(map.FindCharaIdAndTargetCharaId(3, 12).size(), 1u);
    EXPECT_TRUE(map.FindCharaIdAndTargetCharaId(12, 3).empty());
}

TEST(Lookups, EventMapMembersComeInTheOrderOfTheirFirstSquares) {
    const MasterEventMap map(Tsv({"7 0 0 4 1 0 0", "3 0 0 4 1 0 0", "7 1 0 4 1 0 0", "5 0 0 4 1 0 0"}));
    // Member 7 has two squares but is listed once, at the place of the first.
    EXPECT_THAT(map.FindCharaIds(), ElementsAre(7, 3, 5));
    EXPECT_FALSE(map.Find(3, 1, 0));
}

TEST(Lookups, LinesAreCountedWhereverTheyStand) {
    const MasterSoccerCutInText cutIns(Tsv({"10000 1 a 0 0", "100000000 1 b 0 0", "10000 2 c 0 0"}));
    EXPECT_EQ(cutIns.CountIndex(10000), 2);
    EXPECT_EQ(cutIns.CountIndex(20000), 0);
    EXPECT_EQ(cutIns.Find(100000000, 1)->Message, "b");

    const MasterSoccerResultComment comments(Tsv({"2 3 0 0 a", "2 4 0 0 b", "2 3 1 0 c"}));
    EXPECT_EQ(comments.GetRecordCounter(2, 3), 2);
    // A pair with no rows throws here, while CountIndex above gives 0.
    EXPECT_ANY_THROW(comments.GetRecordCounter(3, 3));
}

TEST(Lookups, PracticeMessagesAreDrawnFromTheCommonPoolAndTheKindsOwn) {
    const MasterPracticeMessage table(Tsv({"0 1 #NAME#+#NAME#", "1 1 shoot", "5 1 stray", "999 1 success"}));
    const auto draws = [&](auto getter) {
        RandomSource random;
        std::set<std::string> seen;
        // The set drops repeats, so fifty draws show which texts can come up at all. Row 5 belongs
        // to none of the kinds asked for and must never appear.
        for (int draw = 0; draw < 50; ++draw) seen.insert((table.*getter)("れん", random));
        return seen;
    };
    EXPECT_THAT(draws(&MasterPracticeMessage::GetShootMessage), ElementsAre("shoot", "れん+れん"));
    EXPECT_THAT(draws(&MasterPracticeMessage::GetPassMessage), ElementsAre("れん+れん"));
    // Success messages come from their own rows alone, without the common pool of kind 0.
    EXPECT_THAT(draws(&MasterPracticeMessage::GetSuccessMessage), ElementsAre("success"));
}

TEST(Lookups, AMissingTextIsEmpty) {
    RandomSource random;
    EXPECT_EQ(MasterPracticeMessage("").GetSuccessMessage("れん", random), "");
    EXPECT_EQ(MasterTips("").GetMessageRandom(random), "");
    EXPECT_EQ(MasterTutorialMessage("").FindMessage(41, 7), "");
}

TEST(Lookups, TablesWithTwoKeys) {
    const MasterSkillSpecial bonuses(Tsv({"5 10 1 1 2 4 1", "5 11 1 3 6 4 2"}));
    EXPECT_EQ(bonuses.Find(5, 11)->value, 3);
    EXPECT_FALSE(bonuses.Find(6, 10));

    const MasterRoomCharaSerif lines(Tsv({"1 1 0 0  1 0 0 a", "2 1 0 0  1 0 0 b"}));
    EXPECT_EQ(lines.Find(2, 1)->Serif, "b");
    EXPECT_ANY_THROW(lines.FindByCharaId(3));

    const MasterVoice voices(Tsv({"1 1 5 3 1 0 d 0", "2 1 5 0 1 0 d 0", "3 1 3 0 1 0 d 0"}));
    // Voice 1 has the 3 in its fourth cell and voice 3 has it in its third, so a match in either
    // is enough.
    EXPECT_THAT(Column(voices.Finds(3), &MasterVoiceRecord::voice_id), ElementsAre(1, 3));
}

}  // namespace
}  // namespace Orvane::Master
