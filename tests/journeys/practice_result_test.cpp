// The practice match's result screen: a win that ranks the coach up and brings rewards, and a first loss that
// points to practice.
#include "api/account.h"
#include "api/records/soccer_game.h"
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/match/soccer_game_end.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "foundation/preference_store.h"
#include "master/tables/user_tables.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
// The id in the account's saveIds that keeps the guide from showing. The first-loss test erases
// it, which brings the guide up again.
constexpr int GuideSeen = 4;
// The tests wait for this text before they tap the close button of the rewards, so it has to match
// the screen's wording to the letter.
constexpr const char* RewardsTitle = "以下のものを取得しました　(所持数が限界を超えた場合EMP以外はポストに送られます)";

// Starts a match against the rival who waits for good and, when `offenseScore` is given, ends it on the server as
// if the reply had been lost on the way back.
void PlayOnTheServer(Game& game, std::optional<int> offenseScore) {
    // If several encounters are without a limit, the last one is taken. If there is none, manId
    // stays 0, the value that the lesson's match is started with further down.
    int manId = 0;
    for (const auto& encounter : Store().EncounterList()->GetEncounters(true))
        if (encounter->GetLimitTime() == Domain::Encounter::NoLimit) manId = encounter->ManId();
    auto& server = game.LocalServer().Game();
    // The calls go to the server directly, past the game's own HTTP, so CountOf does not count
    // them. That is why the tests can still expect a single "soccer_game/end" from the screen
    // itself.
    server.Call(game.UserId(), WebAPI::SoccerGameStartAPIRequest{.teamId = 1, .encounterManId = manId, .costCp = 5});
    // Without a score the match stays begun but not ended. The result screen's own request then
    // ends it, or the test calls the end itself to get a reply that it can alter.
    if (offenseScore)
        server.Call(game.UserId(), WebAPI::SoccerGameEndAPIRequest{.scoreId = 1, .offenseScore = *offenseScore});
}

Server::ById<int> ItemsOnServer(Game& game) {
    Server::ById<int> items;
    game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) { items = context.account.items; });
    return items;
}

// A panel takes its taps once it has come in.
void GoOn(Game& game, const std::string& button) {
    game.WaitFor(button);
    // The wait is counted from the moment the button is found. A tap before these frames have
    // passed would be ignored, and the journey would stay on the same panel.
    game.RunFrames(Scene::SoccerGameResultScene::PanelStartFrames);
    game.Tap(button);
}

// One point of experience short of the next rank.
void NearlyRankUp(Server::Context& context) {
    auto& user = context.account.user;
    // The table's exp is the total at which a rank begins. If the next rank begins at 500, the
    // user gets 499 and a gain of 1 is enough. The rank itself is left alone, and a row for rank +
    // 1 must exist, so this does not suit a user at the top rank.
    user.exp = context.tables.MasterUserRank()->Find(user.rank + 1)->exp - 1;
}

// The match has already ended on the server when the screen opens, so the screen's request gets
// the kept end. The steps then come in a fixed order: banner, rank-up, coach panel, bond, rows,
// rewards, event rewards, clubroom. Each has to be closed or passed before the next can be tapped.
TEST(PracticeResult, AWinCountsTheRankUpAndEndsWithTheRewards) {
    Journey game({.scene = "", .prepare = NearlyRankUp});
    Scenes::Register<BareScene>(SceneName::Clubroom);
    // Read before the match, because the store holds the new rank by the time the banner shows.
    const int rankBefore = Store().User()->Rank();
    PlayOnTheServer(game, 900);
    // Taken after the first end, so the rewards are already in it. The comparison at the close of
    // the test therefore fails if the screen's second request grants them again.
    const auto granted = ItemsOnServer(game);

    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerGameResult);
    game.WaitForText("WIN!");
    game.Look("practice-result-banner");
    EXPECT_GT(Store().User()->Rank(), rankBefore);
    // The rank-up names what the new rank raised.
    game.WaitForText("最大CPが「");
    EXPECT_TRUE(game.Shows(fmt::format("監督ランク {0}", Store().User()->Rank())));
    game.Look("practice-result-coach");
    game.Tap("@RankUp/ButtonClose");
    EXPECT_TRUE(game.Shows("練習試合が終了しました。晴原高校の勝利。"));
    // The match's scores, beside the heading, are not under its bar.
    game.WaitFor("@User/Panel/ButtonNext");
    EXPECT_TRUE(game.Shows("900 Pt."));
    const Node& scores = *Scenes::FindNode("Scores");
    EXPECT_THAT(DrawnOver(scores), testing::IsEmpty());
    for (const char* score : {"Offense", "Defense"}) {
        const Node& pill = *scores.FindChild(score);
        const Rect bounds = LocalToScreen(pill).Bounds(pill.LocalRect());
        // The intersection equals the bounds only when the whole pill lies within the canvas; a
        // pill cut off at an edge gives a smaller rectangle.
        EXPECT_EQ(bounds.Intersection(CanvasRect), bounds) << score << " is on the screen whole";
    }
    game.Look("practice-result-scores");
    GoOn(game, "@User/Panel/ButtonNext");

    // The bond of the two who played, then the rows.
    game.WaitFor("@Bond/ButtonNext");
    game.Look("practice-result-bond");
    GoOn(game, "@Bond/ButtonNext");
    game.WaitUntil("the rows to finish", [&] { return game.CanPress("@ButtonEnd"); });
    EXPECT_FALSE(game.CanTap("@ButtonPractice")) << "only a loss leads to practice";
    game.Look("practice-result-members");
    game.Tap("@ButtonEnd");
    game.WaitForText(RewardsTitle);
    game.Look("practice-result-rewards");
    game.Tap("@Rewards/ButtonClose");
    // The rival was the event's.
    game.WaitForText("以下の達成報酬が受け取りポストに送られました");
    game.Tap("@EventRewards/ButtonClose");
    game.WaitForScene(SceneName::Clubroom);

    EXPECT_EQ(game.Http().CountOf("soccer_game/end"), 1);
    EXPECT_EQ(ItemsOnServer(game), granted) << "the kept end grants nothing again";
    // The end is held in a global instance, which must be gone once the screen has been left.
    EXPECT_TRUE(Domain::GlobalSoccerGameEnd::IsInstanceNull());
}

// The band over the two players tells of their bond only when it grew.
TEST(PracticeResult, TheBondBandTellsOnlyOfABondThatGrew) {
    // Each gain gets a Journey of its own, since the match is started and ended anew on the server
    // for each.
    for (const int gain : {0, 3}) {
        SCOPED_TRACE(gain);
        Journey game({.scene = ""});
        Scenes::Register<BareScene>(SceneName::Clubroom);
        PlayOnTheServer(game, std::nullopt);
        auto reply = game.LocalServer().Game().Call(game.UserId(),
                                                    WebAPI::SoccerGameEndAPIRequest{.scoreId = 1, .offenseScore = 900});
        // The gain is overwritten in the reply, so the test does not depend on what the server
        // would grant for this match.
        reply.addCharaOrvane = gain;
        // The altered reply has to be in the global instance before the scene loads, for that is
        // where the screen finds the end to show.
        Domain::GlobalSoccerGameEnd::CreateInstance()->CallbackSoccerGameEndAPI(reply);
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerGameResult);
        game.WaitForText("WIN!");
        game.RunFrames(90);
        // The account is not prepared for a rank-up here, so the popup may or may not come. If it
        // does, it has to be closed before the coach panel can be passed.
        if (game.CanPress("@RankUp/ButtonClose")) game.Tap("@RankUp/ButtonClose");
        GoOn(game, "@User/Panel/ButtonNext");
        game.WaitFor("@Bond/ButtonNext");
        game.RunFrames(25);
        // One check covers both runs: with a gain of 3 the line must show, with 0 it must not. The
        // next check rules out a line that tells of a growth of 0.
        EXPECT_EQ(game.Shows("ふたりのオルヴァネが3深まった！"), gain == 3);
        EXPECT_FALSE(game.Shows("ふたりのオルヴァネが0深まった！"));
    }
}

TEST(PracticeResult, AFirstLossShowsTheGuideOnceAndLeadsToPractice) {
    Journey game({.scene = "", .prepare = [](Server::Context& context) { context.account.saveIds.erase(GuideSeen); }});
    Scenes::Register<BareScene>(SceneName::Practice);
    // No end is sent here, so the loss comes from the end that the screen asks for itself.
    PlayOnTheServer(game, std::nullopt);
    game.Goto(SceneName::SoccerGameResult);
    game.WaitForText("練習試合に勝てないときは");
    // Checked while the guide is still open: the save goes out when the guide is shown, not when
    // it is closed.
    EXPECT_EQ(game.Http().CountOf("user/save"), 1);
    game.Look("practice-result-guide");
    game.Tap("@PracticeGuide/ButtonClose");
    EXPECT_TRUE(game.Shows("練習試合が終了しました。晴原高校の敗北。"));

    GoOn(game, "@User/Panel/ButtonNext");
    game.WaitUntil("the rows to finish", [&] { return game.CanPress("@ButtonPractice"); });
    EXPECT_FALSE(game.CanTap("@Bond/ButtonNext")) << "a loss has no bond step";
    game.Tap("@ButtonPractice");
    game.WaitForScene(SceneName::Practice);
}

TEST(PracticeResult, TheWayBackIsPracticeWhenTheMatchBeganThere) {
    Journey game({.scene = ""});
    Scenes::Register<BareScene>(SceneName::Practice);
    PlayOnTheServer(game, 900);
    // Set before the result scene opens. This key makes the screen return to practice where the
    // other wins return to the clubroom.
    PreferenceStore::SetInt(PreferenceKey::PRACTICE_SOCCER_GAME, 1);
    game.Goto(SceneName::SoccerGameResult);
    GoOn(game, "@User/Panel/ButtonNext");
    GoOn(game, "@Bond/ButtonNext");
    game.WaitUntil("the rows to finish", [&] { return game.CanPress("@ButtonEnd"); });
    game.Tap("@ButtonEnd");
    game.WaitForText(RewardsTitle);
    game.Tap("@Rewards/ButtonClose");
    game.Tap("@EventRewards/ButtonClose");
    game.WaitForScene(SceneName::Practice);
    // The key has to be used up on the way out; left behind, it would send a later match's result
    // to practice as well.
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::PRACTICE_SOCCER_GAME));
}

// At the top rank nothing counts up, so the first tap on the coach panel moves on.
void AtTheTopRank(Server::Context& context) {
    // The number of rows serves as the top rank, which holds as long as the ranks are numbered
    // from 1 without gaps.
    const auto ranks = context.tables.MasterUserRank();
    context.account.user.rank = ranks->GetCountRecords();
    context.account.user.exp = ranks->Find(context.account.user.rank)->exp;
}

TEST(PracticeResult, EachPanelTakesTapsFourSecondsAfterItCameIn) {
    Journey game({.scene = "", .prepare = AtTheTopRank});
    Scenes::Register<BareScene>(SceneName::Clubroom);
    PlayOnTheServer(game, 900);
    game.Goto(SceneName::SoccerGameResult);
    const std::string coachNext = "@User/Panel/ButtonNext", bondNext = "@Bond/ButtonNext";
    // The panel has slid in by now, half a second after the banner.
    game.WaitFor(coachNext);
    // After 95 frames the first tap still falls within the wait. The 2 and 20 frames that follow
    // make it 117 since the button was found, and together with the time the panel had already
    // been in, that is past the wait.
    game.RunFrames(95);
    game.Tap(coachNext);
    game.RunFrames(2);
    EXPECT_TRUE(game.CanTap(coachNext)) << "a tap during the wait is ignored";
    game.RunFrames(20);
    game.Tap(coachNext);
    game.RunFrames(2);
    EXPECT_FALSE(game.CanTap(coachNext)) << "and one after it moves on";

    // With the 2 frames already run, this makes 112 since the tap, short of the 120; the next 15
    // make it 127.
    game.RunFrames(110);
    EXPECT_FALSE(game.CanTap(bondNext)) << "the member panel begins 120 frames after the tap";
    game.RunFrames(15);
    EXPECT_TRUE(game.CanTap(bondNext));
}

// What the reply says before the match and of the skills that fired, when it is more than the panel can show or
// names nothing: a rank of 0, seven field entries, a bench entry without a skill.
TEST(PracticeResult, TheCoachPanelShowsWhatItCanOfAnOddReply) {
    // An empty beforeUser keeps what the server replied. fieldButtons lists the field slots whose
    // buttons must show, and selected is the slot of the one pointer that must be active.
    struct Case {
        std::string beforeUser, skills;
        std::vector<int> fieldButtons;
        bool hasBench;
        int selected;
    };
    // Slots 0 to 5 are the field buttons and 6 is the bench, so the pointers can be checked in one
    // run from 0 to 6.
    constexpr int Bench = 6;
    // An entry begins with 0 for the field or 1 for the bench and ends with the skill, 0 meaning
    // none. In the second case only 0,2,1401 names a field skill, so button 1 shows while 0 and 2
    // stay hidden. In the first, the seventh skill finds no button, and the bench stays hidden
    // although a second bench entry has a skill. The pointer starts on the first field button
    // shown, or on the bench when there is none.
    const std::vector<Case> cases{
        {"0|",
         "0,1,0|0,1,101|0,2,102|0,3,1401|0,4,1402|0,5,1501|0,6,1502|0,7,1601|1,9,0|1,10,103",
         {0, 1, 2, 3, 4, 5},
         false,
         0},
        {"", "0,1,0|0,2,1401|0,3,0|1,4,103", {1}, true, 1},
        {"", "1,4,103", {}, true, Bench},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.skills);
        Journey game({.scene = "", .prepare = AtTheTopRank});
        Scenes::Register<BareScene>(SceneName::Clubroom);
        PlayOnTheServer(game, std::nullopt);
        auto reply = game.LocalServer().Game().Call(game.UserId(), WebAPI::SoccerGameEndAPIRequest{.scoreId = 1});
        if (!each.beforeUser.empty()) reply.beforeUserData = each.beforeUser;
        reply.invokeSkillListString = each.skills;
        Domain::GlobalSoccerGameEnd::CreateInstance()->CallbackSoccerGameEndAPI(reply);
        game.Goto(SceneName::SoccerGameResult);
        game.WaitFor("@User/Panel/ButtonNext");

        const Node& skills = *Scenes::ActiveRoot().FindDescendant("User")->FindDescendant("Skills");
        // Every slot is checked in both directions, so a button or pointer that shows without
        // cause fails just as a missing one does.
        for (int slot = 0; slot <= Bench; ++slot) {
            const bool isField = slot < Bench;
            const bool shown = isField ? std::ranges::count(each.fieldButtons, slot) > 0 : each.hasBench;
            const std::string button = isField ? fmt::format("ButtonSkill{}", slot) : "ButtonBenchSkill";
            EXPECT_EQ(skills.FindChild(button)->IsActiveInHierarchy(), shown) << button;
            EXPECT_EQ(skills.FindChild(fmt::format("Pointer{}", slot))->IsActiveInHierarchy(), slot == each.selected)
                << "pointer " << slot;
        }
        if (each.beforeUser == "0|")
            EXPECT_TRUE(game.Shows(fmt::format("監督ランク {0}", Store().User()->Rank())))
                << "an unknown rank before is read as the present one";
    }
}

TEST(PracticeResult, TheFooterNamesTheOutcome) {
    using Scene = Scene::SoccerGameResultScene;
    EXPECT_EQ(Scene::InfomationScore(4), "練習試合が終了しました。引き分け。");
    EXPECT_EQ(Scene::InfomationScore(3), "練習試合が終了しました。晴原高校の完全勝利。");
    // An id that stands for no outcome leaves the sentence open after the school's name.
    EXPECT_EQ(Scene::InfomationScore(-1), "練習試合が終了しました。晴原高校の");
}

TEST(PracticeResult, TheLessonWithoutAKeptEndReportsItsStepAndGoesOn) {
    // No match is played and no end is put into the global instance, so the screen has nothing to
    // show. It still has to report the step, or the lesson would stop here.
    Journey game({.scene = "", .prepare = [](Server::Context& context) {
                      context.account.tutorialProgress = TutorialProgress::SoccerGameResult;
                  }});
    Scenes::Register<BareScene>(SceneName::OrvaneMap);
    game.Goto(SceneName::SoccerGameResult);
    game.WaitForScene(SceneName::OrvaneMap);
    EXPECT_EQ(game.Http().CountOf("soccer_game/end"), 0) << "nothing is shown, so nothing is asked for";
    EXPECT_EQ(game.LastRequest("tutorial/update").request["progress"].AsInt(), TutorialProgress::SoccerGameResult);
}

// At the top rank the lesson's match ranks nobody up: the guide's words on a new rank are passed over.
TEST(PracticeResult, TheLessonWithoutARankUpSpeaksOfTheBondAfterTheResult) {
    Journey game({.scene = "", .prepare = [](Server::Context& context) {
                      context.account.tutorialProgress = TutorialProgress::SoccerGame;
                      AtTheTopRank(context);
                  }});
    Scenes::Register<BareScene>(SceneName::OrvaneMap);
    // The lesson's match, played to its end and reported as its scene would.
    auto& server = game.LocalServer().Game();
    server.Call(game.UserId(), WebAPI::SoccerGameStartAPIRequest{.teamId = 1, .encounterManId = 0, .costCp = 1});
    const auto end = Domain::GlobalSoccerGameEnd::CreateInstance();
    end->RequestSoccerGameEndAPI(1, 0, 500, "");
    // The request is answered only as frames run, and the result screen needs the finished end.
    game.WaitUntil("the end", [&] { return end->IsEndAPI(); });
    // The update reports the step just finished, SoccerGame. As the call bypasses the client, the
    // store is then moved by hand to the step that follows, so that both sides agree before the
    // screen opens.
    server.Call(game.UserId(), WebAPI::TutorialUpdateAPIRequest{.progress = TutorialProgress::SoccerGame});
    Store().UpdateUserTutorial(WebAPI::TutorialResponse{.progress = TutorialProgress::SoccerGameResult});
    const int rank = game.Account().user.rank;
    game.Goto(SceneName::SoccerGameResult);

    const auto messages = Domain::Tables().MasterTutorialMessage();
    std::vector<std::string> heard;
    // Notes which of the step's seven messages is on the screen, then taps it away. The frames
    // after the tap give the guide time to change; otherwise the next round could note the same
    // message twice.
    const auto read = [&] {
        game.WaitUntil("the guide", [] {
            const auto guide = Scenes::ActiveRoot().FindInChildren<View::TutorialCharaView>();
            return guide && guide->IsEnable();
        });
        for (int index = 1; index <= 7; ++index)
            if (game.Shows(messages->FindMessage(TutorialProgress::SoccerGameResult, index)))
                heard.push_back(std::to_string(index));
        game.RunFrames(10);
        game.Tap("@TapArea");
        game.RunFrames(10);
    };
    game.WaitForText(messages->FindMessage(TutorialProgress::SoccerGameResult, 1));
    // These three rounds hear messages 1 to 3, before the coach panel. The last round comes after
    // the rewards are closed and hears 7, so 4 to 6 must never turn up in the list.
    for (int i = 0; i < 3; ++i) read();
    GoOn(game, "@User/Panel/ButtonNext");
    GoOn(game, "@Bond/ButtonNext");
    game.WaitUntil("the rows to finish", [&] { return game.CanPress("@ButtonEnd"); });
    game.Tap("@ButtonEnd");
    game.WaitForText(RewardsTitle);
    game.Tap("@Rewards/ButtonClose");
    read();
    EXPECT_THAT(heard, testing::ElementsAre("1", "2", "3", "7"));
    EXPECT_EQ(game.Account().user.rank, rank);
    game.Tap("@OpenedSquares/ButtonOrvaneMap");
    game.WaitForScene(SceneName::OrvaneMap);
    // Reporting SoccerGameResult moves the account on to the next step, OrvaneMap.
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::OrvaneMap);
}

}  // namespace
}  // namespace Orvane::Testing
