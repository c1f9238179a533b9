/*
 * Drives the club room by taps, typing and waits, then checks the screen, the sound log, the
 * request log and the server account. A journey's prepare callback puts the account into the state
 * under test, and the save ids in it decide which one-time steps still come. The voice is the
 * usual meeting point: it is heard once the last window is closed, so HearLine both waits for a
 * settled room and checks the spoken line. Tests that must set the client's store beforehand start
 * with an empty scene name and enter the room themselves.
 */
#include "config/scene_name.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "engine/widgets/text.h"
#include "features/clubroom/hub/hub_pop_ups.h"
#include "master/tables/voice_tables.h"
#include "server/shared/members.h"
#include "server/shared/rewards.h"
#include "tests/journeys/practice_lesson_moves.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using Server::Context;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Ids kept in the account's saveIds. A missing id lets its step come up on a visit, and the step
// then adds it; erasing one id in a prepare callback therefore brings back that step alone.
constexpr int NameMark = 1, GuideMark = 3, ReviewMark = 5;

// With no ids at all the name and guide steps are both due. The review mark is missing too, yet
// the first visit ends without it, so that question waits for a later visit.
void BeforeTheFirstVisit(Context& context) { context.account.saveIds = {}; }

// The cue numbers.
std::vector<int> Voices(Game& game) {
    std::vector<int> numbers;
    // The log also holds entries such as "SE 1" and "BGM 2". The prefix "VOICE " is six characters
    // long, so "VOICE 12" leaves "12" to be read as the number 12.
    for (const std::string& sound : game.Sounds())
        if (sound.starts_with("VOICE ")) numbers.push_back(std::stoi(sound.substr(6)));
    return numbers;
}

// Waits for a voice, and expects its line in the balloon. Gives the speaker.
int HearLine(Game& game) {
    game.WaitUntil("a voice", [&] { return !Voices(game).empty(); });
    const int cue = Voices(game).back();
    // Without this the next call would be satisfied at once by the voice just heard. It drops
    // music and effects as well, so later checks of the log cover only what sounds from here on.
    game.Sounds().clear();
    // The cue number is also the line's SerifId in the master table, which gives both the text to
    // expect and the member who speaks. The row is used without a check, so the cue must have one.
    const auto line =
        Domain::Tables().MasterClubroomCharaSerif()->FirstWhere([=](const auto& row) { return row.SerifId == cue; });
    EXPECT_TRUE(game.Shows(line->Serif)) << line->Serif;
    return line->CharaId;
}

void TypeName(Game& game, const std::string& name) {
    game.Tap("@InputName");
    // The field may already hold a name. Ten backspaces clear up to ten characters, which covers
    // the longest name typed here, and the newline ends the input.
    game.Type(std::string(10, '\b') + name + "\n");
}

TEST(Clubroom, TheFirstVisitAsksForANameAndPointsAtTheStory) {
    // News is unread as well, but on this visit the steps run from name to guide to voice with no
    // news window to close between them.
    Journey game({.prepare = BeforeTheFirstVisit, .hasUnreadNews = true});
    TypeName(game, "<b>晴</b>子");
    game.Look("hub_name");
    game.Tap("決定");
    game.WaitForText("名前を変更しました");
    game.Look("hub_name_changed");
    // Markup is taken out before the name is stored: "<b>晴</b>子" becomes "晴子".
    EXPECT_EQ(game.Account().user.name, "晴子");

    game.Tap("閉じる");
    game.WaitForText("まずはストーリーへ！");
    game.Look("hub_guide");
    // While the guide's window is up the menu cannot be reached and nobody speaks; both come only
    // after it is answered.
    EXPECT_FALSE(game.CanTap("@ButtonPractice"));
    EXPECT_THAT(Voices(game), IsEmpty());
    game.Tap("わかった");
    EXPECT_EQ(HearLine(game), 1);
    EXPECT_THAT(game.Account().saveIds, ElementsAre(NameMark, GuideMark));
    EXPECT_TRUE(game.CanTap("@ButtonPractice"));
}

TEST(Clubroom, KeepingTheNameEndsTheNameStepForGood) {
    // Confirming the unchanged name and cancelling must end alike: the step is saved with
    // user/save, no change_name request goes out, and a restart does not ask again.
    for (const char* answer : {"決定", "キャンセル"}) {
        Journey game({.prepare = [](Context& c) { c.account.saveIds.erase(NameMark); }});
        game.Tap(answer);
        game.WaitForRequest("user/save");
        game.WaitFor("@ButtonPractice");
        EXPECT_THAT(game.Requests(), Not(Contains("user/change_name")));
        game.RestartIn(SceneName::Clubroom);
        HearLine(game);
        EXPECT_FALSE(game.Shows("監督の名前"));
    }
}

TEST(Clubroom, ALaterVisitTellsItsNoticesInTurnAndOnlyOnce) {
    // The journey starts outside the room because the store's flags below have to be set before
    // the room is entered; it reads them on the way in.
    Journey game({.scene = "",
                  .prepare =
                      [](Context& c) {
                          Server::AddMember(c, 17);
                          c.account.charas.at(17).benchSkillId = 999'999;
                          c.account.emblems.erase(2);
                          // Six visited days and no emblem 2 are the state from which this visit
                          // hands out the title 部室の常連, the last notice in the row.
                          c.account.visitedDays = 6;
                          c.account.saveIds.erase(ReviewMark);
                      },
                  .hasUnreadNews = true});
    Store().StoryUser()->SetAddCharacterId(17);
    Store().StoryUser()->SetNewStoryFlag(true);
    game.Goto(SceneName::Clubroom);
    game.WaitForText("着任祝いのシリアルコード");
    game.Look("hub_news");
    game.Tap("閉じる");

    game.WaitFor("いまいち");
    // The mark is already in the account while the question is still unanswered, so leaving at
    // this point does not bring the question back.
    EXPECT_THAT(game.Account().saveIds, Contains(ReviewMark));
    game.Tap("いまいち");
    game.Look("hub_review");
    game.Tap("はい");
    game.WaitForText("ちあきがサッカー部に入部しました！");
    EXPECT_THAT(game.OpenedAddresses(), ElementsAre(EndsWith("/contact/feedback?platformId=2")));
    game.Look("hub_member_join");
    game.Tap("閉じる");

    game.WaitForText("部室の常連");
    game.Look("hub_title");
    // The voice is held back until the last notice is closed. A voice in the log here would mean
    // that the room had started speaking behind a window.
    EXPECT_THAT(Voices(game), IsEmpty());
    game.Tap("閉じる");
    HearLine(game);

    // The flag doubles as the expected number of clubroom/load requests: 0 enters without a load,
    // 1 with exactly one. Requests are cleared on each pass so that earlier visits do not count.
    // No notice is closed in either pass, so a repeated one would hold back the voice that
    // HearLine waits for.
    for (const int updateFlag : {0, 1}) {
        game.ClearRequests();
        Store().UpdateClubroomUpdateFlag(updateFlag, false);
        game.Goto(SceneName::Clubroom);
        HearLine(game);
        game.RunFrames(30);
        EXPECT_TRUE(game.CanTap("@ButtonPractice"));
        EXPECT_THAT(game.Requests(), Contains("clubroom/load").Times(updateFlag));
        EXPECT_THAT(game.Sounds(), Not(Contains("BGM 2")));
    }
}

TEST(Clubroom, AHappyPlayerIsLedToTheStore) {
    Journey game({.prepare = [](Context& c) { c.account.saveIds.erase(ReviewMark); }});
    game.Tap("楽しんでる");
    game.Tap("レビューする");
    HearLine(game);
    // ElementsAre asks for exactly one opened address, so the happy answer leads to the store page
    // and not to the contact form as well.
    EXPECT_THAT(game.OpenedAddresses(), ElementsAre(testing::HasSubstr("store")));
}

TEST(Clubroom, ALaunchLinksCodeSendsItsRewardsOnce) {
    Journey game({.launchLink = "orvane://code?id=1&param=HARUHARA"});
    game.WaitForText("着任祝いの特典");
    game.Look("hub_code");
    game.Tap("閉じる");
    HearLine(game);
    // The code's rewards arrive as presents in the post. Their number must also stand on the
    // screen, so the badge counts them without the room being entered again.
    const size_t presents = game.Account().posts.size();
    EXPECT_GE(presents, 2);
    EXPECT_THAT(game.Texts(), Contains(std::to_string(presents)));

    game.Goto(SceneName::Clubroom);
    HearLine(game);
    // The request log is not cleared in this test, so the single load covers both visits. The
    // second visit shows no code window either, since HearLine gets its voice with nothing closed.
    EXPECT_THAT(game.Requests(), Contains("clubroom/load").Times(1));
}

TEST(Clubroom, ARefusedCodeIsExplained) {
    Journey game({.launchLink = "orvane://code?id=1&param=WRONG"});
    game.WaitForText("シリアルコードが正しくありません");
    game.Look("hub_code_refused");
    game.Tap("閉じる");
    HearLine(game);
}

TEST(Clubroom, AMalformedLaunchLinkIsIgnored) {
    // One link has an id that is no number, the other lacks its param. Neither may open a window,
    // which would hold back the voice, and neither may mark a code as used.
    for (const char* link : {"orvane://code?id=one&param=HARUHARA", "orvane://code?id=1"}) {
        Journey game({.launchLink = link});
        HearLine(game);
        EXPECT_THAT(game.Account().usedCodeIds, IsEmpty());
    }
}

TEST(Clubroom, WhoeverIsTouchedSpeaks) {
    Journey game({.prepare = [](Context& c) {
        c.account.user.clubroomCharaId = 4;
        c.account.user.partnerCharaId = 16;
        c.account.dailyGachaTime = 0;
    }});
    EXPECT_EQ(HearLine(game), 4);
    game.Look("hub_pair");
    // Each point lies on one of the two members standing in the room: this one on the partner, 16,
    // and the one further left on member 4. As HearLine empties the log, each answer can only come
    // from the tap before it.
    game.Tap({-40, 40});
    EXPECT_EQ(HearLine(game), 16);
    game.Look("hub_partner");
    game.Tap({-340, 40});
    EXPECT_EQ(HearLine(game), 4);
}

TEST(Clubroom, EveryLineFitsTheBalloonOfAClubWithoutTeamOrTitle) {
    Journey game({.prepare = [](Context& c) {
        c.account.teams.erase(1);
        c.account.user.clubroomCharaId = 0;
        c.account.shownEmblemId = 0;
    }});
    // With clubroomCharaId 0 nobody is chosen, and member 1 speaks instead.
    EXPECT_EQ(HearLine(game), 1);
    game.Look("hub");
    Text& serif = Scenes::ActiveRoot().FindDescendant("Serif")->Get<Text>();
    // Each line of the table is put straight into the balloon's text, without its voice. The
    // preferred width is what the text would take up unwrapped, so it must not exceed the width of
    // the node.
    for (const auto& line : Domain::Tables().MasterClubroomCharaSerif()->FindAll()) {
        serif.SetText(line->Serif);
        EXPECT_LE(serif.PreferredWidth(), serif.GetNode().Size().x) << line->Serif;
        EXPECT_THAT(game.Blemishes(), IsEmpty());
    }
    game.Tap("@ButtonUserRank");
    game.WaitForText("ベテラン監督");
    EXPECT_FALSE(Scenes::ActiveRoot().FindDescendant("Medal")->IsActiveSelf());
}

TEST(Clubroom, TheBadgesCountWaitingPresentsAndChallenges) {
    // Gives an empty string for a hidden badge and otherwise the number in its dot. It reads the
    // active scene, not a given journey, so the quiet journey is checked before the second one is
    // built.
    const auto badge = [](const char* name) {
        Node& node = *Scenes::ActiveRoot().FindDescendant(name);
        return node.IsActiveInHierarchy() ? node.FindDescendant("Dot")->Get<Text>().GetText() : "";
    };
    Journey quiet;
    HearLine(quiet);
    EXPECT_EQ(badge("PostBadge"), "");
    EXPECT_EQ(badge("ChallengeBadge"), "");

    Journey game({.prepare = [](Context& c) {
        for (int i = 0; i < 5; ++i) Server::SendPresent(c, {.type = ObjectType::MP, .num = 100}, "着任祝い");
        for (const int id : {1, 2})
            c.account.challenges[id] = {.challengeId = id, .value = 999, .nextTime = c.now + 86400};
    }});
    HearLine(game);
    game.Look("hub_badges");
    EXPECT_EQ(badge("PostBadge"), "5");
    EXPECT_EQ(badge("ChallengeBadge"), "2");
}

TEST(Clubroom, EachButtonOpensItsScreen) {
    Journey game({.scene = ""});
    UseBareScenes(SceneName::Clubroom);
    for (const char* scene : {SceneName::Practice, SceneName::TeamEdit, SceneName::ClubMemberList, SceneName::OrvaneMap,
                              SceneName::Gacha, SceneName::Post, SceneName::Album, SceneName::Challenge}) {
        game.Goto(SceneName::Clubroom);
        // The button nodes carry the name of the scene they open, so one path serves the whole
        // list. The MainMenu part keeps the search to the menu.
        game.Tap(fmt::format("@MainMenu/Button{}", scene));
        game.WaitForScreen(scene);
    }
}

// Its loads go side by side and each wait ends in the frame in which what it waits for is in, so with its pictures
// here from an earlier visit the room lets its overlay go, whole, in the frame after the one in which it starts.
TEST(Clubroom, ARoomWhosePicturesAreHereIsWholeOnceItsMusicIsRegistered) {
    Journey game({.scene = ""});
    UseBareScenes(SceneName::Clubroom);
    game.Goto(SceneName::Clubroom);
    game.Goto(SceneName::Post);
    // The load is started by hand so that frames can be counted from the moment the room becomes
    // the active scene. The earlier visit and the trip to the post have left its pictures loaded.
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
    game.WaitUntil("the room's start", [] { return Scenes::ActiveName() == SceneName::Clubroom; });
    int frames = 0;
    // Runs single frames until IsFade reports true: false at 0, 1 and 2 and true at 3 gives the
    // expected count. An overlay that never goes stops the loop at 60, and the comparison fails.
    for (; frames < 60 && !Core::Loading::Instance()->IsFade(); ++frames) game.RunFrames(1);
    // It waits for its music, which is here too: its cue sheet and its stream bank take a frame each.
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(MissingPictures(game), IsEmpty());
}

// A coach at the challenge lesson whose first visit's dialogs are answered.
GameOptions AtTheChallengeLesson() {
    return {.player = StartAs::Beginner, .scene = "", .prepare = [](Context& c) {
                c.account.tutorialProgress = TutorialProgress::ChallengeButton;
                c.account.saveIds = {NameMark, GuideMark};
            }};
}

// In the club room, once the guide has spoken.
void EnterTheChallengeLesson(Journey& game) {
    UseBareScenes(SceneName::Clubroom);
    game.Goto(SceneName::Clubroom);
    Read(game, TutorialProgress::ChallengeButton, 1, 2);
}

// At the challenge step the guide points at the challenge button, the one way on. Every other screen would lead back
// to the room: their buttons are shut, and the story can be looked through, but it starts no episode, which would be
// paid for and not shown.
TEST(Clubroom, TheChallengeLessonLeadsToTheChallengesAlone) {
    Journey game(AtTheChallengeLesson());
    EnterTheChallengeLesson(game);
    game.RunFrames(10);
    game.Look("hub_challenge_lesson");
    ExpectArrowOn(*Scenes::ActiveRoot().FindDescendant("ButtonChallenge"), "the challenge button");
    for (const char* button : {"@ButtonPractice", "@ButtonGacha", "@ButtonAlbum", "@ButtonOrvaneMap", "@ButtonTeamEdit",
                               "@ButtonClubMemberList", "@ButtonPost", "@Banner1"})
        EXPECT_FALSE(game.CanPress(button)) << button;
    EXPECT_TRUE(game.CanPress("@Banner2")) << "an event's story opens in the menu itself";

    // A copy, not a reference, so the points and stories compared below are those from before the
    // taps.
    const Server::Account before = game.Account();
    game.Tap("ストーリー");
    game.Tap("ストーリー第1部");
    game.Tap("第1章");
    game.WaitForText("第1話");
    const Node& arrow = *Scenes::ActiveRoot().FindDescendant("TutorialChara")->FindDescendant("SupportIcon");
    EXPECT_FALSE(arrow.IsActiveInHierarchy()) << "the lists cover the button";
    EXPECT_FALSE(game.CanPress("第1話"));
    // The row cannot be pressed by its name, so the tap goes to its place on the screen, as a
    // finger would. The frames after it leave time for a request that must not come.
    const Vec2 episode = *game.Locate("第1話");
    game.Tap({episode.x, episode.y});
    game.RunFrames(30);
    EXPECT_THAT(game.Requests(), Not(Contains("story/story_scenario")));
    EXPECT_EQ(game.Account().user.cp, before.user.cp);
    EXPECT_EQ(game.Account().stories.size(), before.stories.size());
    // The levels are closed from the innermost outwards, episode, chapter, part, because each lies
    // over the one before it.
    for (const char* level : {"@EpisodeLevel", "@ChapterLevel", "@PartLevel"})
        game.Tap(std::string(level) + "/ButtonReturn");
    game.RunFrames(10);
    ExpectArrowOn(*Scenes::ActiveRoot().FindDescendant("ButtonChallenge"), "the challenge button, in reach again");

    game.Tap("@ButtonChallenge");
    game.WaitForScreen(SceneName::Challenge);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::Challenge);
}

// The menu's own start of an episode, the action of its row, sends nothing while a lesson holds the game, even with no
// shut button in its way.
TEST(Clubroom, TheStoryMenuStartsNoEpisodeWhileALessonHoldsTheGame) {
    Journey game(AtTheChallengeLesson());
    EnterTheChallengeLesson(game);
    game.Tap("ストーリー");
    game.Tap("ストーリー第1部");
    game.Tap("第1章");
    game.WaitForText("第1話");
    // The label is only a text inside the row. The loop below climbs to the nearest ancestor with
    // a button, and ends with null if there is none.
    Node* row = Scenes::FindNode([](Node& node) {
        const auto* text = node.Find<Text>();
        return text && node.IsActiveInHierarchy() && text->GetText() == "第1話";
    });
    while (row && !row->Find<Button>()) row = row->Parent();
    ASSERT_TRUE(row);
    const Server::Account before = game.Account();
    // Fetches the button's handler and calls it directly, past any check of what lies on top, so
    // only the menu's own rule can stop the episode.
    row->Get<Button>().OnClick()();
    game.RunFrames(30);
    EXPECT_THAT(game.Requests(), Not(Contains("story/story_scenario")));
    EXPECT_EQ(game.Account().user.cp, before.user.cp);
    EXPECT_FALSE(game.Shows("シナリオを再生しますか？"));
    EXPECT_FALSE(game.Shows("CPが足りません"));
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Clubroom);
}

TEST(Clubroom, TheStatusPanelShowsTheCoachAndRenames) {
    // Each value has its text below: an account 36 hours old reads "2日", 12,345 free and 1,000
    // paid make the total "13345", and 100 strategy points are capped to "99+".
    Journey game({.prepare = [](Context& c) {
        c.account.user.createdAt = c.now - 36 * 60 * 60;
        c.account.user.exp += 120;
        c.account.sstar = {.freeSStar = 12'345, .paySStar = 1'000};
        c.account.strategy.strategyPoint = 100;
    }});
    game.Tap("@ButtonUserRank");
    game.Look("hub_status");
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"2026年4月14日", "2日", "12,345", "13345", "99+", "新米監督"}));
    game.Tap("割り振る");
    game.Look("hub_strategy");
    game.Tap("@StrategyParamPopUp/ButtonFalse");

    game.Tap("名前変更");
    // Neither the unchanged name nor one that is empty once its markup is gone may send a change.
    // The window stays open after both, so the next name can be typed straight away.
    game.Tap("決定");
    TypeName(game, "<b></b>");
    game.Tap("決定");
    game.RunFrames(30);
    EXPECT_THAT(game.Requests(), Not(Contains(StartsWith("user/change"))));
    TypeName(game, "うみかぜの名将ですよ");
    game.Tap("決定");
    game.Tap("@UserNameChange/ButtonClose");
    game.Look("hub_status_renamed");
    EXPECT_TRUE(game.Shows("うみかぜの名将ですよ"));
}

TEST(Clubroom, TheNewMembersNameReplacesRunsOfCircles) {
    // A lone circle stays, while a run of two or more becomes the name once, whatever its length:
    // two circles and five both give "ルカ". The written backslash and n turn into a real line
    // break.
    EXPECT_EQ(View::Clubroom::MemberJoinPopUpWindowView::ReplaceInfoValueText("○ ○○\\n○○○○○", "ルカ"), "○ ルカ\nルカ");
}

}  // namespace
}  // namespace Orvane::Testing
