/*
 * Follows a match from its result through the remark, the user panel, the bond, the members'
 * growth and the rewards to the scene that comes after. One test plays its match on screen and
 * clicks through it all, while many others use EnterResult, which has the local server decide a
 * match and puts the reply, altered if need be, where the result scene looks for it. The panels
 * come in a fixed order, so a check on a later one needs the taps that leave the earlier ones.
 * Checks compare the screen with the reply, the server's account and the master tables.
 */
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/story/adv.h"
#include "domain/story/story_user.h"
#include "engine/widgets/slider.h"
#include "features/match/result/soccer_result_comment_view.h"
#include "foundation/preference_store.h"
#include "master/tables/all_tables.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/matches.h"

namespace Orvane::Testing {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalSoccerEnd;
using Domain::Store;
using Domain::Tables;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Reply = WebAPI::SoccerEndResponse;

constexpr int FirstRound = 1010101, MatchWithAnEnding = 10202;
constexpr const char* RewardsTitle = "以下のものを取得しました";

// Calls the server directly and not through the client, so the client's Store learns nothing of
// the outcome until the reply is handed over. Team and strategy are left at the request's
// defaults.
Reply Decide(Game& game, int storyId) {
    return game.LocalServer().Game().Call(game.UserId(), WebAPI::SoccerEndAPIRequest{.story_id = storyId});
}

// Straight to the result of a real match, whose reply the test may alter.
Reply EnterResult(Game& game, int storyId, const std::function<void(Reply&)>& alter = {}) {
    Reply reply = Decide(game, storyId);
    // Changes the client's view alone: the server's account keeps what the match really brought,
    // and may then differ from the altered reply.
    if (alter) alter(reply);
    // The story id and the result must be in place before the scene opens. Entered without a
    // result, the scene asks the server for one itself, as a later test shows.
    Store().StoryUser()->UpdateNowStoryId(storyId);
    GlobalSoccerEnd::CreateInstance()->CallbackSoccerEndAPI(reply);
    game.Goto(SceneName::SoccerResult);
    return reply;
}

// Returns only when the user panel's own button is there, so that the caller's next tap is not
// lost.
void GoToUserPanel(Game& game) {
    game.Tap("@Comment/ButtonNext");
    game.WaitFor("@User/ButtonNext");
}

// Compares whole entries, label included, so "@ButtonEnd おわる" is not met by a button of that name
// with another label.
void WaitForButton(Game& game, const std::string& button) {
    game.WaitUntil(button, [&] { return std::ranges::count(game.Buttons(), button) > 0; });
}

// Reads the slider as it stands in this frame. Gauges move over time, so the value depends on how
// many frames the caller has let pass.
float GaugeIn(const std::string& nodeName) {
    return Scenes::ActiveRoot().FindDescendant(nodeName)->FindInChildren<Slider>()->Value();
}

// One point of experience short of the next rank.
void StandOnTheThreshold(Server::Context& c) {
    // If the next rank needs 500, the account gets 499, and a single point from the match is
    // enough to rank up. The rank after the present one must exist in the table.
    c.account.user.exp = c.tables.MasterUserRank()->Find(c.account.user.rank + 1)->exp - 1;
}

// Tells whether a result is still open. The lesson test below finds the key before the result is
// closed and gone afterwards; its stored value plays no part.
bool HasResumeMarker() { return PreferenceStore::HasKey(PreferenceKey::GAME_SOCCER_RESULT_ID); }

TEST(MatchResult, AWinIsPlayedFromKickOffToTheClubRoomAndNotOfferedAgain) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      // The 777 is the starting point for "787(+10)" on the members panel: the win
                      // adds 10.
                      Server::WornCostume(c.account, 2) = {.costumeId = 20000, .lv = 1, .exp = 80, .orvane = 777};
                  }});
    game.StartMatch(FirstRound);
    KickOff(game);
    game.WaitFor("@ButtonExit");
    game.WaitFor("@ButtonRestart");
    game.Tap("@ButtonExit");
    game.WaitForScreen(SceneName::SoccerResult);
    // Fetched while the instance exists; once the club room has opened it is gone, as checked
    // further down.
    const auto result = GlobalSoccerEnd::Instance()->SoccerResultData();
    game.WaitForText("WIN!");
    game.Look("result-win");

    game.WaitFor("@Comment/ButtonNext");
    game.Look("result-comment");
    EXPECT_THAT(game.Sounds(), IsSupersetOf({"SE 50", "BGM 11"}));
    EXPECT_THAT(game.Texts(), IsSupersetOf({std::to_string(result->UserTotalPass()), std::string("4 - 0")}));
    // The overall total appears for the odd reply in a later test; here the single totals and the
    // score are shown instead.
    EXPECT_FALSE(game.Shows("総合力"));
    game.Tap({-200, 0});
    game.RunFrames(25);
    game.Look("result-heading");

    // A tap on a panel that is still coming in does nothing.
    game.WaitForText("監督ランク");
    game.Tap({-300, 0});
    game.WaitFor("@User/ButtonNext");
    const auto story = Tables().MasterEventStory()->Find(FirstRound);
    EXPECT_THAT(game.Texts(),
                IsSupersetOf({fmt::format("{} Exp.", story->GetEXP), fmt::format("{} Pt.", story->GetEMP)}));
    EXPECT_THAT(game.Sounds().back(), testing::StartsWith("VOICE 11400"));
    // The gauge needs frames to move before it can be seen above 0.
    game.RunFrames(60);
    EXPECT_GT(GaugeIn("Rank"), 0);
    game.Look("result-user");

    game.Tap("@User/ButtonNext");
    game.WaitForText("ふたりのオルヴァネが30深まった！");
    // The two characters in the match's manga are the pair whose bond has grown. The number on
    // screen must equal the bond that the server has stored for them.
    const auto& stars = result->SoccerMangaResponse()->charaDataList;
    EXPECT_THAT(game.Texts(),
                Contains(std::to_string(Server::PairBond(game.Account(), stars.at(0).charaId, stars.at(1).charaId))));
    game.Look("result-bond");
    game.Tap("@Bond/ButtonNext");
    // Checked straight after the tap, before the members' growth has played: no button may be
    // offered yet.
    EXPECT_THAT(game.Buttons(), testing::IsEmpty());
    game.WaitForText("Lv UP!");
    game.Look("result-members");
    EXPECT_THAT(game.Texts(), Contains("787(+10)"));
    EXPECT_EQ(GaugeIn("Member2"), 1);
    EXPECT_FALSE(game.Shows("練習する"));
    game.Tap("@Techniques/ButtonClose");

    game.Tap("@ButtonEnd");
    game.WaitForText(RewardsTitle);
    game.Look("result-rewards");
    game.Tap("試合結果をおわる");
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_TRUE(GlobalSoccerEnd::IsInstanceNull());

    // A result that still counted as open would show after a restart, so the way from the title
    // must lead straight to the club room.
    game.Restart();
    game.Tap("タップしてスタート");
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(MatchResult, AFirstWinBringsItsTitleToTheClubRoom) {
    // The beginner has not won before, which makes this the win that earns the title. The tutorial
    // has to be over, or the lesson would take the place of the normal course.
    Journey game({.player = StartAs::Beginner, .scene = "", .prepare = [](Server::Context& c) {
                      PastTheTutorial(c);
                      c.account.saveIds = {1, 3};
                  }});
    game.StartMatch(FirstRound);
    PlayMatch(game);
    game.WaitForText("はじめての勝利");
}

TEST(MatchResult, OnlyTheFirstLossShowsTheGuideAndALossOffersPractice) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      // With all four values at 1 the match is lost. Removing save id 4 marks the
                      // guide as unseen, and its showing puts the id back.
                      SetStatuses(c, 1, 1, 1, 1);
                      c.account.saveIds.erase(4);
                      c.account.teams.at(1).memberCharaId2 = 10000;
                  }});
    constexpr int Final = 1010103;
    EnterResult(game, Final);
    game.Look("result-lose");
    game.WaitForText("試合に勝てないときは");
    game.Look("result-guide");
    EXPECT_THAT(game.Account().saveIds, Contains(4));
    game.Tap("閉じる");
    game.WaitFor("@Comment/ButtonNext");
    game.Look("result-lose-comment");
    GoToUserPanel(game);
    game.Look("result-lose-user");
    EXPECT_THAT(game.Texts(), Contains("0 Pt.").Times(2));
    game.Tap("@User/ButtonNext");
    WaitForButton(game, "@ButtonEnd おわる");
    game.Look("result-lose-members");
    game.Tap("@ButtonEnd");
    game.WaitForText("取得した報酬はありません");
    game.Look("result-no-rewards");
    game.Tap("試合結果をおわる");
    game.WaitForScreen(SceneName::Clubroom);

    UseBareScenes(SceneName::SoccerResult);
    // The second loss finds id 4 already saved, so it must not send user/save again. The list is
    // emptied before the scene opens, or the first loss's request would fail that check.
    game.ClearRequests();
    EnterResult(game, Final);
    // An argument left over from the event map must be dropped on the way to practice.
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::EventMap_ChapterId, 1);
    GoToUserPanel(game);
    EXPECT_THAT(game.Requests(), Not(Contains("user/save")));
    game.Tap("@User/ButtonNext");
    WaitForButton(game, "@ButtonPractice 練習する");
    game.Tap("練習する");
    game.WaitForScreen(SceneName::Practice);
    EXPECT_FALSE(OrvaneSceneManager::Instance()->IsSceneArg(SceneArg::EventMap_ChapterId));
}

TEST(MatchResult, ARankUpOffersStrategyPoints) {
    Journey game({.scene = "", .prepare = StandOnTheThreshold});
    const int rank = game.Account().user.rank;
    EnterResult(game, FirstRound);
    GoToUserPanel(game);
    // The old rank stays on screen until the cut-in; the new one and an empty gauge follow it.
    EXPECT_TRUE(game.Shows(fmt::format("監督ランク {}", rank)));
    game.WaitForText("RANK UP!");
    game.RunFrames(20);
    game.Look("result-rank-up");
    EXPECT_TRUE(game.Shows(fmt::format("監督ランク {}", rank + 1)));
    EXPECT_EQ(GaugeIn("Rank"), 0) << "the gauge waits for the cut-in";

    const int before = game.Account().strategy.strategyPass;
    game.Tap("@Pass/ButtonValueUp");
    game.Look("result-strategy");
    game.Tap("決定");
    // The account read below is the server's, so the new value is there only after this request.
    game.WaitForRequest("strategy/update");
    EXPECT_EQ(game.Account().strategy.strategyPass, before + 1);
    game.Tap("@User/ButtonNext");
    game.WaitFor("@Bond/ButtonNext");
}

TEST(MatchResult, ATapSkipsToThePointsIfThereAreAny) {
    for (const bool hasPoints : {true, false}) {
        Journey game({.scene = "", .prepare = StandOnTheThreshold});
        // The flag becomes 1 or 0 points. The rank goes up in both rounds, so the points alone
        // decide whether the tap leads to their dialog or on to the next panel.
        const Reply reply =
            EnterResult(game, FirstRound, [&](Reply& r) { r.updateStrategy->strategyPoint = hasPoints; });
        GoToUserPanel(game);
        game.Tap("@User/ButtonNext");
        game.WaitForText(hasPoints ? "作戦ポイント" : "部員の成長");
        if (!hasPoints) continue;
        // Leaves the skipped part ample time to play on behind the dialog; the new rank must be
        // shown and SE 75 must still not have sounded.
        game.RunFrames(120);
        EXPECT_TRUE(game.Shows(fmt::format("監督ランク {}", reply.updateUser->rank)));
        EXPECT_THAT(game.Sounds(), Not(Contains("SE 75")));
    }
}

TEST(MatchResult, TheRemarkIsOnATurnThatWentTheWayOfTheMatch) {
    Journey game({.scene = ""});
    using Remarks = std::set<std::pair<int, int>>;
    // Each case holds the user's score against a target of 2, the four differences, and the turn
    // and kind of each possible remark. A win picks turns above 0, so 5 and 12 count but -3 and 0
    // do not. A loss or a draw picks those at 0 or below, and their kind grows with the gap: 0 and
    // -33 give 2, -34 and -88 give 3, -89 gives 4. A win without any turn above 0 may remark on
    // all four.
    const std::vector<std::tuple<int, std::array<int, 4>, Remarks>> cases{
        {3, {5, -3, 12, 0}, {{1, 1}, {3, 1}}},
        {1, {-33, -34, -89, 7}, {{1, 2}, {2, 3}, {3, 4}}},
        {2, {0, 9, 9, -88}, {{1, 2}, {4, 3}}},
        {3, {0, 0, 0, 0}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    };
    Reply reply = Decide(game, FirstRound);
    reply.targetScore = 2;
    for (const auto& [userScore, diffs, expected] : cases) {
        reply.userScore = userScore;
        // An array can't be assigned to std::tie, so tuple_cat first turns it into a tuple. Its
        // order fixes the turn numbers, 1 for shoot to 4 for defense.
        std::tie(reply.shootDiff, reply.dribbleDiff, reply.passDiff, reply.defenseDiff) = std::tuple_cat(diffs);
        const Domain::SoccerEnd result(reply);
        Remarks drawn;
        // The remark is drawn at random, so it takes many draws to see them all. With four equally
        // likely ones, the chance that 60 draws miss any is about one in eight million.
        for (int i = 0; i < 60; ++i) {
            const auto remark = View::Match::SoccerResultCommentView::GetSettingComment(result);
            drawn.emplace(remark->StatusType, remark->Kind);
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST(MatchResult, CopesWithAnOddReply) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) { SetStatuses(c, 9999, 9999, 1, 1); }});
    const Reply reply = EnterResult(game, 1010103, [](Reply& r) {
        r.beforeResultData = "";
        // The 0 must be left out and the buttons count from 0: 101 is then shown first and button
        // 5 gives 302. Were the 0 kept, button 5 would give 301. The empty bench list must leave
        // its button untappable.
        r.invokeFieldSkillIdList = {0, 101, 102, 201, 202, 301, 302, 401};
        r.invokeBenchSkillIdList = {};
        // Chara 10000 has no bond to show, so the panel must cope with one partner and give the
        // value of chara 3 alone.
        r.soccerManga->charaDataList = {{.affiliation = 1, .relation = 1, .charaId = 10000},
                                        {.affiliation = 1, .relation = 2, .charaId = 3}};
        // An opened square on the map adds one more dialog between the rewards and the club room.
        r.orvaneMapCharas = {{.charaId = 1, .targetCharaId = 2, .depthIndex = 1, .heightIndex = 1}};
    });
    game.WaitFor("@Comment/ButtonNext");
    game.Look("result-total");
    EXPECT_THAT(game.Texts(), IsSupersetOf({std::string("総合力"), std::to_string(reply.userAllTotalStatus)}));

    GoToUserPanel(game);
    EXPECT_TRUE(game.Shows(fmt::format("監督ランク {}", reply.updateUser->rank)));
    EXPECT_TRUE(game.Shows(Store().SkillList()->GetSkill(101)->SkillDescription()));
    game.Tap("@ButtonSkill5");
    EXPECT_TRUE(game.Shows(Store().SkillList()->GetSkill(302)->SkillDescription()));
    EXPECT_FALSE(game.CanTap("@ButtonBenchSkill"));

    game.Tap("@User/ButtonNext");
    game.WaitFor("@Bond/ButtonNext");
    game.Look("result-bond-alone");
    // WornCostume gives access that can also be written through, as in the first test, so it is
    // handed a named copy that is not const.
    Server::Account account = game.Account();
    EXPECT_THAT(game.Texts(), Contains(std::to_string(Server::WornCostume(account, 3).orvane)));
    game.Tap("@Bond/ButtonNext");
    game.Tap("@ButtonEnd");
    game.Tap("試合結果をおわる");
    game.WaitFor("@OpenedSquares/ButtonClose");
    game.Look("result-squares");
    game.Tap("@OpenedSquares/ButtonClose");
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(MatchResult, TheEndingFollowsAFirstWinOrARereadOpening) {
    Journey game(
        {.scene = "", .prepare = [](Server::Context& c) { Server::UnlockStory(c.account, MatchWithAnEnding); }});
    UseBareScenes(SceneName::SoccerResult);
    const auto play = [&](int userScore) {
        // Set anew for each round, because finishing a result puts the return scene back to the
        // club room.
        Store().StoryUser()->SetReturnSceneName(SceneName::EventMap);
        EnterResult(game, MatchWithAnEnding,
                    [=](Reply& r) { std::tie(r.userScore, r.targetScore) = std::pair(userScore, 2); });
        ReadMatchResult(game);
        EXPECT_EQ(Store().StoryUser()->ReturnSceneName(), SceneName::Clubroom);
        return Scenes::ActiveName();
    };
    constexpr int Win = 3, Draw = 2;
    EXPECT_EQ(play(Win), SceneName::Adv);
    EXPECT_EQ(Store().Adv()->AdvId(), Tables().MasterStory()->Find(MatchWithAnEnding)->EndScenarioId);
    EXPECT_EQ(Store().Adv()->NextSceneName(), SceneName::EventMap);

    // Marks the opening as read again. The draw leaves the mark in place and shows no ending; the
    // next win shows the ending and uses the mark up, so the win after it goes straight to the
    // event map.
    PreferenceStore::SetInt(PreferenceKey::MAIN_STORY_SCENARIO_READ, 1);
    EXPECT_EQ(play(Draw), SceneName::EventMap);
    EXPECT_EQ(play(Win), SceneName::Adv);
    EXPECT_EQ(play(Win), SceneName::EventMap);
}

TEST(MatchResult, AResultThatItAsksForItselfLeavesNoMarker) {
    // The scene is opened with no result at hand, so it has to ask for one, exactly once.
    Journey game({.scene = SceneName::SoccerResult});
    EXPECT_THAT(game.Requests(), Contains("soccer/end").Times(1));
    EXPECT_FALSE(HasResumeMarker());
}

TEST(MatchResult, TheLessonExplainsThePointsOnlyAfterARankUp) {
    for (const bool ranksUp : {true, false}) {
        Journey game({.scene = "", .prepare = [=](Server::Context& c) {
                          c.account.tutorialProgress = TutorialProgress::Soccer;
                          if (ranksUp) StandOnTheThreshold(c);
                      }});
        // Taps through the messages from the first index to the last, both included, waiting for
        // each text so that no tap falls on the message before.
        const auto read = [&](int from, int to) {
            for (int index = from; index <= to; ++index) {
                game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Soccer, index));
                game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
                game.Tap("@TapArea");
            }
        };
        EnterResult(game, FirstRound);
        read(1, 3);
        game.WaitFor("@Comment/ButtonNext");
        game.Look("result-lesson");
        GoToUserPanel(game);
        if (ranksUp) {
            // Messages 4 to 8 belong to the points of a rank-up. Without one they are skipped, and
            // the lesson goes on with message 9 on the bond panel.
            read(4, 8);
            game.Tap("@StrategyPoints/ButtonFalse");
        }
        game.Tap("@User/ButtonNext");
        read(9, 9);
        game.Tap("@Bond/ButtonNext");
        WaitForButton(game, "@ButtonEnd おわる");
        // The marker has to last until the very end of the result, so that a break before then can
        // be resumed; closing the result clears it.
        EXPECT_TRUE(HasResumeMarker());
        game.Tap("@ButtonEnd");
        game.Tap("試合結果をおわる");
        game.WaitForScreen(SceneName::Clubroom);
        EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::End);
        EXPECT_FALSE(HasResumeMarker());
    }
}

}  // namespace
}  // namespace Orvane::Testing
