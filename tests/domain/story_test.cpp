// The story trees, scenarios, maps, events and the result of a match.
#include "domain/story/story.h"

#include "domain/chara/chara.h"
#include "domain/clubroom/global_menu.h"
#include "domain/event/event_map.h"
#include "domain/event/event_special.h"
#include "domain/event/master_event.h"
#include "domain/match/soccer_end.h"
#include "domain/social/emblem.h"
#include "domain/story/cg.h"
#include "domain/story/event_story.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "domain/user/user.h"
#include "foundation/preference_store.h"
#include "master/master_data_manager.h"
#include "tests/domain/signed_in.h"

namespace Orvane::Domain {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The fixture fills the tables from which the trees are built. A story row begins with its id,
// part, chapter and episode. The next two numbers are the CP cost before and after clearing, and
// the ninth is the opposing team, so 10102 costs 6, then 3, and is played against team 31. The
// tests rely on these exact numbers, so changing a row changes the expected outlines, costs and
// requests.
struct Stories : SignedIn {
    Stories() {
        SetTable("story", {
                              "0 0 1 1 0 0 0 0 0 0 0 0 0 _ _ _ _ _", "10101 1 1 1 5 2 0 0 0 0 0 0 0 _ _ _ _ _",
                              "10201 1 2 1 5 2 0 0 0 0 0 0 0 _ _ _ 2017-06-03T00:00:00 _",  // opens tomorrow
                              "10202 1 2 2 5 2 0 0 0 0 0 0 0 _ _ _ _ _", "10102 1 1 2 6 3 0 0 31 0 0 0 0 _ _ _ _ _",
                              "10103 1 1 3 5 2 0 0 0 0 0 0 0 _ _ _ _ _",  // the user has no record
                              "10301 1 3 1 5 2 0 0 0 0 0 0 0 _ _ _ _ _",  // its chapter has no title
                          });
        SetTable("story_part", {"0 序", "1 一部 4"});
        // Titles are joined by part, chapter and episode number. Chapter 3 has no row here, which
        // keeps episode f out of the outlines.
        SetTable("story_chapter", {"0 1 序 0", "1 1 一章 1", "1 2 二章 2"});
        SetTable("story_episode",
                 {"0 1 1 序 0", "1 1 1 a 0", "1 1 2 b 0", "1 1 3 c 0", "1 2 1 d 0", "1 2 2 e 0", "1 3 1 f 0"});
        // An event row holds its opposing team one column later than a story row does, in the
        // tenth, which is where the 41 expected further down comes from.
        SetTable("event_story",
                 {"1010101 1 1 1 0 0 0 0 0 41 0 0 0 0 _ _ _ _ _", "1010102 1 1 2 0 0 0 0 0 0 0 0 0 0 _ _ _ _ _",
                  "1020101 2 1 1 0 0 0 0 0 0 0 0 0 0 _ _ _ _ _"});
        SetTable("event_story_part", {"1 夏", "2 冬"});
        SetTable("event_story_chapter", {"1 1 夏 0", "2 1 冬 0"});
        SetTable("event_story_episode", {"1 1 1 a 0", "1 1 2 b 0", "2 1 1 c 0"});
    }

    // "part[chapter(episodes)...]", with "x" after what is closed.
    static std::string Outline(const auto& tree) {
        std::string text;
        // Each node is marked by its own state, so a closed chapter can still show an open
        // episode, as in 二章x(dxe).
        const auto title = [](const auto& node) { return node->Title() + (node->IsNowOpen() ? "" : "x"); };
        for (const auto& part : tree.GetPartList()) {
            text += title(part) + "[";
            for (const auto& chapter : part->GetChapterList()) {
                text += title(chapter) + "(";
                for (const auto& episode : chapter->GetEpisodeList()) text += title(episode);
                text += ")";
            }
            text += "]";
        }
        return text;
    }
};

// A chapter is as open as its first listed episode, and a part as its first listed chapter: d is
// still closed, which closes 二章 although e is open, while 一部 is open through 一章. Story(false)
// lists the prologue here, and Story(true) leaves it out until story 0 has a record.
TEST_F(Stories, TheTreeListsWhatHasARecordAndOpensWithItsFirstEpisode) {
    EXPECT_EQ(Outline(Story(false)), "序[序(序)]一部[一章(ab)二章x(dxe)]");
    // The opening time is inclusive: at exactly midnight d opens, and 二章 with it. One second
    // earlier, below, both are closed.
    SetClock("2017-06-03 00:00:00");
    EXPECT_EQ(Outline(Story(true)), "一部[一章(ab)二章(de)]");

    SetClock("2017-06-02 23:59:59");
    // This replaces the whole record list, so a and e disappear. The tree follows the order of the
    // records, not of the ids: 10201 comes before 10102, so 二章 is listed first and its closed d
    // closes 一部 as well, although b is open.
    _store->StoryUser()->UpdateStoryUserAll({{.storyId = 0}, {.storyId = 10201}, {.storyId = 10102}});
    EXPECT_EQ(Outline(Story(true)), "序[序(序)]一部x[二章x(dx)一章(b)]");
}

TEST_F(Stories, LookupsThatFindNothingGivePlaceholders) {
    Story story(true);
    // An unknown part yields a closed placeholder with the id -1 instead of a null pointer, so the
    // calls below can be chained without checks.
    story.SetNowPart(9);
    EXPECT_THAT(std::tuple(story.NowPart()->PartId(), story.GetChapter(1)->ChapterId(), story.GetEpisode(1)->StoryId()),
                FieldsAre(-1, -1, -1));
    EXPECT_FALSE(story.NowPart()->IsNowOpen() || story.GetChapter(1)->IsNowOpen() || story.GetEpisode(1)->IsNowOpen());

    story.SetNowPart(1);
    story.NowPart()->SetNowChapter(1);
    // Choosing a chapter that does not exist leaves chapter 1 in use. The cost of 6 below shows
    // it, because that number belongs to 10102, and no row of chapter 2 has it.
    story.NowPart()->SetNowChapter(9);
    EXPECT_EQ(story.GetEpisode(1)->ConsumeCp(), 2);  // cleared
    EXPECT_EQ(story.GetEpisode(2)->ConsumeCp(), 6);
    EXPECT_EQ(story.GetEpisode(3)->EpisodeId(), -1);
}

// Both trees are built for part 1, so 冬 of part 2 appears in neither. The birthday tree shows a
// alone, the map tree a and b.
TEST_F(Stories, AnEventTreeAdmitsItsOwnEpisodesWithoutARecord) {
    const EventStory birthday(EventStoryType::Birthday, 1, true);
    EXPECT_EQ(Outline(birthday), "夏[夏(a)]");
    EXPECT_EQ(birthday.GetEpisode(1)->EventStoryId(), -1);
    EXPECT_EQ(Outline(EventStory(EventStoryType::EventMap, 1, false)), "夏[夏(ab)]");

    const auto user = _store->StoryUser();
    EXPECT_EQ(user->GetUnLockEventStoryId(), 1010102);
    user->UpdateStoryUser({.storyId = 1010101, .clearFlag = 1});
    // The current story may be an event story, in which case the opposing team is read from its
    // event_story row. The newest story is still an id of the story table, although the event
    // record was updated last.
    user->UpdateNowStoryId(1010101);
    EXPECT_EQ(user->GetNowStoryTargetTeamId(), 41);
    EXPECT_EQ(user->GetNewestStoryId(), 10101);
}

TEST_F(Stories, AScenarioRecordIsReplacedWhole) {
    const auto scenario = _store->ScenarioList()->GetScenario(100010200);
    EXPECT_TRUE(scenario->GetSelectedFlag(0) && !scenario->GetSelectedFlag(1) && scenario->GetSelectedFlag(2));
    // The scenario fetched earlier must show the new state, since callers keep such objects. The
    // new record has no selection fields, and flag 0 goes from set to unset: what a record leaves
    // out is reset, not kept.
    _store->ScenarioList()->UpdateScenarios({"100010200,1", "5,0"});
    EXPECT_FALSE(scenario->GetSelectedFlag(0));
    // Having a record is what unlocks a scenario. The 0 after the id means that it is unread.
    EXPECT_TRUE(_store->ScenarioList()->IsUnlockScenario(5));
    EXPECT_FALSE(_store->ScenarioList()->IsRead(5));
}

TEST_F(Stories, AfterAStoryTheNewMemberAndTheLastOtherRewardAreNoted) {
    SetTable("chara", {"5 ルカ ルカ 0 0 0 0 0"});
    const auto user = _store->StoryUser();
    user->NoteRewards("4,12");
    EXPECT_FALSE(user->GetRewardFlag()) << "an entry that names nothing is no reward";
    EXPECT_EQ(user->AddCharacterId(), -1);

    // Bars separate the entries and commas their fields. Type 2 is a new member, so 2,5,1 adds
    // character 5. Among the other entries the last valid one wins, so 5,0,20 gives MP and
    // replaces 1,0,50.
    user->NoteRewards("2,5,1|1,0,50|4,12|5,0,20");
    EXPECT_EQ(user->AddCharacterId(), 5);
    EXPECT_EQ(user->AddCharacterName(), "ルカ");
    EXPECT_TRUE(user->GetRewardFlag());
    EXPECT_EQ(user->AddRewardItemName(), "MP");
}

// The leading digits select how the rest is split, and the separators in the literals mark the
// fields. A field that a type does not have stays 0.
TEST(Ids, ScenariosAndStillsAreDecodedByTheirDigits) {
    const auto decoded = [](int number) {
        const ScenarioId id(number);
        return std::vector{id.ScnearioType(), id.Part(),          id.Chapter(),   id.Episode(), id.Half(),
                           id.CharaId(),      id.TargetCharaId(), id.CostumeId(), id.EventId(), id.PromotionType()};
    };
    EXPECT_THAT(decoded(1'04'01'02'03), ElementsAre(1, 4, 1, 2, 3, 0, 0, 0, 0, 0));
    // The 99 ends up in no field. The last pair is the episode, as it is for types 3 and 4.
    EXPECT_THAT(decoded(2'05'99'07'03), ElementsAre(2, 0, 0, 3, 0, 5, 7, 0, 0, 0));
    // The six middle digits fill two fields: the costume is 50102, and its leading pair is the
    // character, 5.
    EXPECT_THAT(decoded(3'050102'01), ElementsAre(3, 0, 0, 1, 0, 5, 0, 50102, 0, 0));
    EXPECT_THAT(decoded(4'0012'08'02), ElementsAre(4, 0, 0, 2, 0, 8, 0, 0, 12, 0));
    EXPECT_THAT(decoded(5'12'03'0104), ElementsAre(5, 0, 0, 104, 0, 12, 0, 0, 0, 3));
    // Of this ten-digit number just the type is decoded, and a negative number gives 0 even for
    // the type.
    EXPECT_THAT(decoded(10'01'01'01'01), ElementsAre(10, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(decoded(-1), testing::Each(0));
    EXPECT_EQ(CGId(CG::CreateCGId(1, 2, 3, 4)).ThumbnailName(), "thumb_01_02_03_04");
}

TEST_F(Stories, ASquareFollowsItsTrunkSquare) {
    SetTable("orvane_map_chara2", {"1 2 0 0 4 1 0 0 0 0", "1 2 1 1 4 1 0 0 0 0", "1 2 2 0 4 1 0 0 0 0"});
    const auto pairs = _store->OrvaneMapCharaList();
    _store->UpdateEventMapList({});
    // The square (2,0) is applied twice to show that a repeated record does no harm: the open rate
    // below still counts it once.
    for (const auto [depth, height] : {std::pair(1, 1), {2, 0}, {2, 0}}) {
        pairs->UpdateOrvaneMapChara({.charaId = 1, .targetCharaId = 2, .depthIndex = depth, .heightIndex = height});
        _store->EventMapList()->Apply({.charaId = 1, .depthIndex = depth, .heightIndex = height});
    }
    // (0,0) is the start and needs nothing before it. (3,0) follows the opened (2,0), and (2,5)
    // branches off that same trunk square. (1,0), (1,2) and (3,1) are refused because (0,0), (1,0)
    // and (3,0) were not opened. Both lists must agree on every case.
    const std::tuple<int, int, bool> cases[] = {{0, 0, true}, {1, 0, false}, {1, 1, true}, {1, 2, false},
                                                {2, 5, true}, {3, 0, true},  {3, 1, false}};
    for (const auto& [depth, height, isSelectable] : cases) {
        EXPECT_EQ(pairs->IsSelectableNode(1, 2, depth, height), isSelectable) << depth << "," << height;
        EXPECT_EQ(_store->EventMapList()->IsSelectableNode(1, depth, height), isSelectable) << depth << "," << height;
    }
    EXPECT_FALSE(pairs->IsSelectableNode(1, 3, 3, 0));
    // Two of the three squares are open, and 66.7 is cut to 66. A pair without squares has a rate
    // of 0.
    EXPECT_EQ(pairs->GetOpenRate(1, 2), 66);
    EXPECT_EQ(pairs->GetOpenRate(1, 3), 0);
}

TEST_F(Stories, OnlyRunningEventsGiveBonuses) {
    const int64_t now = Time("2017-06-02 12:00:00");
    // The end time is exclusive: event 1 ends exactly now and no longer runs, while event 2 has
    // one more unit of time left.
    _store->UpdateMasterEventList({{.eventId = 1, .eventType = 1, .endTime = now, .resultEndTime = now},
                                   {.eventId = 2,
                                    .eventType = 3,
                                    .unlockConditionStoryId = 10102,
                                    .endTime = now + 1,
                                    .resultEndTime = now + 9}});
    _store->UpdateMasterSkillSpecialList(
        {{.eventId = 1, .skillId = 5}, {.eventId = 2, .skillId = 5, .value = 10, .maxValue = 30, .maxDuplicate = 4}});
    // All three rows name costume 9, but event 1 is over and event 3 has no event row, so one
    // result remains.
    _store->UpdateMasterCostumeSpecialList(
        {{.eventId = 1, .costumeId = 9}, {.eventId = 2, .costumeId = 9}, {.eventId = 3, .costumeId = 9}});

    // Each duplicate adds (30 - 10) / 4 = 5, so one gives 15. Six are capped at the maximum of 4,
    // which gives 30.
    const auto special = _store->MasterSkillSpecialList()->GetNowEventSkillSpecial(5);
    EXPECT_THAT((std::vector{special->SkillValue(0), special->SkillValue(1), special->SkillValue(6)}),
                ElementsAre(10, 15, 30));
    EXPECT_THAT(
        Each(_store->MasterCostumeSpecialList()->GetNowEventCostumeSpecialList(9), &MasterCostumeSpecial::EventId),
        ElementsAre(2));
    // A running event can still be closed to the user: this one asks for story 10102, which is not
    // cleared.
    EXPECT_FALSE(_store->MasterEventList()->GetEvent(2)->canJoinEvent());

    SetTable("ev002_map", {"4 0 0 4 1 0 0"});
    EXPECT_THAT(Master::MasterDataManager::Instance()->MasterEventMap()->FindCharaIds(), ElementsAre(4));
}

TEST_F(Stories, AMatchIsRequestedAndAppliedOnce) {
    const auto user = _store->StoryUser();
    user->UpdateNowStoryId(10102);
    user->UpdateNowSoccerResultId(55);
    // The second text holds the values common to replies. They reach the store as soon as the
    // reply arrives, while the match result waits for UpdateGlobal. The empty entries between bars
    // are deliberate and must be passed over.
    AnswerNext("soccer/end", R"({
        "soccerResultId": 55, "strategy": 3, "teamId": 2, "userScore": 2, "targetScore": 1, "isReadScenario": 1,
        "getReward": "2,4,1||4,10,3", "beforeResultData": "|12,340|1,5,20,1,0,15||2,5", "beforeTeamData": {"formationId": 1},
        "updateUser": {"rank": 2}, "sstarResponse": {"freeSStar": 1}, "emblems": [{"emblemId": 2, "newFlag": 1}],
        "updateCostumes": ["30000,1,0,0,20,0,0,0,0,0"], "updateCharas": [{"charaId": 3, "costumeId": 30000}],
        "updateStories": [{"storyId": 10102, "clearFlag": 1}, {"storyId": 10103}]})",
               R"({"clubroomUpdateFlag": 1, "globalMenuData": "-1,1"})");
    const auto match = GlobalSoccerEnd::CreateInstance();
    match->RequestSoccerEndAPI(3);
    _client.WaitUntil("the result", [&] { return match->IsEndAPI(); });
    EXPECT_EQ(LastRequest(),
              Json::Parse(
                  R"({"story_id": 10102, "team_id": 1, "target_team_id": 31, "soccer_result_id": 55, "strategy": 3})"));
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKey::GAME_SOCCER_RESULT_ID), 55);
    EXPECT_EQ(_store->ClubroomUpdateFlag(), 1);
    EXPECT_EQ(_store->GlobalMenu()->GetChallengeNumText(), "6");

    const auto result = match->SoccerResultData();
    result->UpdateGlobal();
    match->RequestSoccerEndAPI(3);
    // The frames give a second request time to show up in the count, which must stay at 1.
    _client.RunFrames(30);
    EXPECT_EQ(_client.Http().CountOf("soccer/end"), 1);
    EXPECT_TRUE(result->isWin() && result->IsPlayingEndAdv());
    EXPECT_EQ(result->BeforeUserExp(), 340);
    // Just the entry with six fields becomes a character, and its last field is the 15. The empty
    // entry and 2,5 add none.
    EXPECT_THAT(Each(result->ResultCharacters(), &ResultCharacter::CostumeBeforeOrvane), ElementsAre(15));
    // The reply raises the rank to 2, while PrevUser keeps the state from before the match for
    // comparison.
    EXPECT_EQ(_store->PrevUser()->Rank(), 1);
    EXPECT_EQ(_store->SStar()->GetBalance(), 42);
    EXPECT_EQ(_store->CharaList()->GetChara(3)->Shoot(), 10);
    EXPECT_THAT(Each(_store->EmblemList()->GetNoticeEmblemList(), &Emblem::Name), ElementsAre("初勝利"));
    // The played story stays current, and the newly added 10103 becomes the one to display. The
    // result id returns to 0 once the result has been applied.
    EXPECT_THAT(std::tuple(user->NowStoryId(), user->DisplayStoryId(), user->NewStoryFlag(), user->SelectTeamId(),
                           user->NowSoccerResultId(), user->AddCharacterName()),
                FieldsAre(10102, 10103, true, 2, 0, "四"));
}

TEST_F(Stories, ADebugMangaReplacesOnlyTheNextMatchsAndShortResultDataIsSkipped) {
    const auto reply =
        Read<WebAPI::SoccerEndResponse>(R"({"beforeTeamData": {"formationId": 1}, "soccerManga": {"mangaType": 1}})");
    // The debug manga is used up by the first SoccerEnd built after it, so the second one shows
    // the manga of the reply. The text variation 2 is stored, whereas a 0 leaves its key unset.
    _store->StoryUser()->SetDebugManga({.mangaType = 4}, 2, 0, 0, 0, 0);
    EXPECT_EQ(SoccerEnd(reply).SoccerMangaResponse()->mangaType, 4);
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKey::SoccerMangaTextVariationMain), 2);
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::SoccerMangaTextTargetCommon));
    EXPECT_EQ(SoccerEnd(reply).SoccerMangaResponse()->mangaType, 1);
    EXPECT_THAT(SoccerEnd(reply).ResultCharacters(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane::Domain
