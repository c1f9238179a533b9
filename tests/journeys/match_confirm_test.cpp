/*
 * Plays the screen that stands between choosing a match and its kick-off, from the team tabs and
 * info dialogs to the choice of strategy. A test sets up the server's account in its prepare step,
 * enters the screen, and taps its way on by visible text or by node name. Expected values come
 * largely from the master tables, the client's Store and the server's account, so the screen is
 * held against its own sources. A kick-off is recognised by the strategy argument that is handed
 * to the next scene.
 */
#include "api/records/match.h"
#include "config/define.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "domain/user/account.h"
#include "master/tables/all_tables.h"
#include "server/shared/members.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Core::OrvaneSceneManager;
using Domain::Store;
using Domain::Tables;
using testing::Contains;
using testing::Not;

constexpr int FirstRound = 1010101, Final = 1010103;

// Gives the strategy that the match scene is handed.
int WaitForKickOff(Game& game) {
    // The wait has to come before the read: GetSceneArg falls back to 0 for a missing argument,
    // and a read made too early would return that 0 instead of the chosen strategy.
    game.WaitUntil("kick-off",
                   [] { return OrvaneSceneManager::Instance()->IsSceneArg(SceneArg::SoccerLoad_Strategy); });
    return OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::SoccerLoad_Strategy, 0);
}

// Names the slot that bears the leader's mark on one side, by going from the mark up to its
// parent. Both the side and a mark below it must exist in the active scene.
std::string LeaderSlot(const std::string& side) {
    return Scenes::ActiveRoot().FindDescendant(side)->FindDescendant("LeaderMark")->Parent()->Name();
}

TEST(MatchConfirm, TipsOpenByThemselvesOnlyOnce) {
    // Save id 2 records that the tips have been seen; with it erased they open on entry, and by
    // the time they are closed the id is back in the account.
    Journey game({.scene = "", .prepare = [](Server::Context& c) { c.account.saveIds.erase(2); }});
    game.StartMatch(FirstRound);
    game.WaitForText("試合のヒント");
    game.Look("confirm-tips");
    game.Tap("閉じる");
    EXPECT_THAT(game.Account().saveIds, Contains(2));

    // The first visit has already sent its requests, so they are dropped here; otherwise the check
    // for user/save below would see the old one.
    game.ClearRequests();
    game.StartMatch(FirstRound);
    // Gives the tips time to open if they were going to; checked at once, their absence would
    // prove nothing.
    game.RunFrames(30);
    EXPECT_FALSE(game.Shows("試合のヒント"));
    EXPECT_THAT(game.Requests(), Not(Contains("user/save")));
    game.Tap("@ButtonTips");
    game.WaitForText("試合のヒント");
}

TEST(MatchConfirm, ShowsBothTeamsAndTheirDetails) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      // Team 2 gets chara 10000 and an empty bench for the last check of this
                      // test, which counts the text "10" exactly four times in that team's dialog.
                      Server::TeamResponse& second = c.account.teams.at(2);
                      second.memberCharaId2 = 10000;
                      second.benchCharaId1 = second.benchCharaId2 = second.benchCharaId3 = 0;
                  }});
    game.StartMatch(Final);
    game.Look("confirm");
    const auto story = Tables().MasterEventStory()->Find(Final);
    const Domain::TeamEnemy enemy(story->TargetTeamId);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({enemy.TeamName(), fmt::format("消費CP {}", story->ConsumeCp)}));
    EXPECT_TRUE(game.Shows("タイプ：パス"));
    // The last two digits of the enemy's id are its slot, without a leading zero: an id ending in
    // 03 would give "Slot3".
    EXPECT_EQ(LeaderSlot("EnemyTeam"), fmt::format("Slot{}", enemy.LeaderChara()->EnemyCharaId % 100));

    // Opens a dialog, takes its picture and closes it again, so that the next button can be
    // tapped. The texts are collected before the closing tap and returned for checks afterwards.
    const auto open = [&](const char* button, const std::string& title, const std::string& picture) {
        game.Tap(button);
        game.WaitForText(title);
        game.Look(picture);
        const auto texts = game.Texts();
        game.Tap("閉じる");
        return texts;
    };
    open("@ButtonTeamInfo", "チーム 1 キャラクター情報", "confirm-members");
    EXPECT_THAT(open("@ButtonEnemyInfo", "チーム " + enemy.TeamName() + " キャラクター情報", "confirm-enemy"),
                Not(Contains("ベンチ")));
    open("@ButtonSkillInfo", "チーム 1 スキル情報", "confirm-skills");
    // The line about a fixed chance is what the next test expects of a cleared match, so it must
    // be missing here.
    EXPECT_THAT(open("@ButtonReward", "報酬情報", "confirm-rewards"), Not(Contains(testing::HasSubstr("一定確率"))));

    game.Tap("@TabTeam2");
    // Waiting for the total of team 2, as the Store works it out, shows that the tab has really
    // changed before the dialog is opened.
    game.WaitForText(std::to_string(Store().TeamList()->GetTeamByTeamId(2)->GetTeamTotalStatusData().TotalStatus()));
    game.Look("confirm-team2");
    EXPECT_THAT(open("@ButtonTeamInfo", "チーム 2 キャラクター情報", "confirm-members-mob"), Contains("10").Times(4));
}

TEST(MatchConfirm, AClearedMatchListsWhatItMayBring) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      c.account.stories[FirstRound] = {.storyId = FirstRound, .unlockFlag = 1, .clearFlag = 1};
                  }});
    game.StartMatch(FirstRound);
    game.Tap("@ButtonReward");
    game.WaitForText("下記アイテムのいずれかを一定確率で入手します(入手できない場合もあります)");
    game.Look("confirm-rewards-again");
}

TEST(MatchConfirm, KicksOffWithTheChosenTeamAndStrategy) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      // A rate of 10 has to read "10%" and 12.5 has to keep its decimal. The 25
                      // defense points also choose the name of strategy 4, which is looked up
                      // below with the same 25.
                      c.account.strategy.strategyShootRate = 10;
                      c.account.strategy.strategyDefense = 25;
                      c.account.strategy.strategyDefenseRate = 12.5f;
                  }});
    game.StartMatch(FirstRound);
    game.Tap("@TabTeam3");
    game.Tap("試合開始");
    game.Tap("キャンセル");
    // Neither the tab nor the cancelled dialog stores the team: it is still 1 here, and becomes 3
    // once a strategy has been chosen.
    EXPECT_EQ(Store().StoryUser()->SelectTeamId(), 1);

    game.Tap("試合開始");
    game.Look("confirm-strategy");
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf<std::string>({"(シュート値10%UP)", "(ディフェンス値12.5%UP)",
                                                                  Tables().MasterStrategy()->Find(4, 25)->name}));
    game.Tap("作戦D");
    game.WaitUntil("the leader's voice", [&] { return game.Sounds().back().starts_with("VOICE 107000"); });
    EXPECT_EQ(WaitForKickOff(game), 4);
    EXPECT_EQ(Store().StoryUser()->SelectTeamId(), 3);
}

// The leader's cut-in is hidden until kick-off, and a tap then cuts it short.
TEST(MatchConfirm, ATapCutsTheLeaderShort) {
    Journey game({.scene = ""});
    game.StartMatch(FirstRound);
    const Node& leader = *Scenes::ActiveRoot().FindDescendant("LeaderCutIn");
    EXPECT_FALSE(leader.IsActiveSelf());
    game.Tap("試合開始");
    game.Tap("作戦A");
    game.WaitUntil("the leader's voice", [&] { return game.Sounds().back().starts_with("VOICE"); });
    EXPECT_TRUE(leader.IsActiveSelf());
    // Taken before the tap, so that frames spent on the tap itself count towards the limit of 8.
    const auto tapped = Time::Frame();
    game.Tap({0, -250});
    EXPECT_EQ(WaitForKickOff(game), 1);
    EXPECT_LT(Time::Frame() - tapped, 8);
}

// The screen and the server each work the totals out on their own.
TEST(MatchConfirm, TheServerPlaysWithTheTotalsThatTheScreenShows) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      // Spreads the duplicate counts over 0, 1 and 2: skill 101 gets 2 and skill
                      // 102 gets 0. With the item and map bonuses below, several sources feed the
                      // totals, and both sides must add them up alike.
                      for (auto& [id, skill] : c.account.skills) skill.duplicateCount = id % 3;
                      c.account.itemCharaStatuses[1] = {.charaId = 1, .shoot = 9000, .pass = 7};
                      c.account.orvaneMapCharaStatuses[2] = {.charaId = 2, .dribble = 33};
                      for (auto& [id, team] : c.account.teams)
                          for (const auto slot : Server::BenchSlots) team.*slot = 0;
                  }});
    const Server::Account signedIn = game.Account();
    for (const auto& team : Store().TeamList()->GetTeams()) {
        Server::GameServer& server = game.LocalServer().Game();
        // The end of a match changes the account, so each team starts from the state at sign-in,
        // which is also what the totals in the Store were built from.
        server.EditAccount(game.UserId(), [&](Server::Account& account) { account = signedIn; });
        const auto reply = server.Call(
            game.UserId(), WebAPI::SoccerEndAPIRequest{.story_id = Final, .team_id = team->TeamId(), .strategy = 0});
        std::array played{reply.userTotalShoot, reply.userTotalDribble, reply.userTotalPass, reply.userTotalDefense};
        // The reply's totals include what each waza added during play, which the screen can't know
        // beforehand, so it is taken off again. The paramType runs from 1 to 4 in the order of the
        // array: type 3 with a value of 50 lowers the pass total, at index 2, by 50. Any other
        // type makes at() throw.
        for (const auto& waza : reply.soccerEndGameData->wazaDataList)
            played.at(waza.paramType - 1) -= waza.userParamValue;
        const auto shown = team->GetTeamTotalStatusData();
        EXPECT_THAT(played, testing::ElementsAre(shown.TotalShoot(), shown.TotalDribble(), shown.TotalPass(),
                                                 shown.TotalDefense()));
    }
}

TEST(MatchConfirm, TooLittleCpGetsNoFurther) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) { c.account.user.cp = 1; }});
    game.StartMatch(Final);
    EXPECT_NE(Scenes::ActiveName(), SceneName::SoccerConfirm);
    EXPECT_EQ(game.Account().user.cp, 1);

    const int cost = Tables().MasterEventStory()->Find(Final)->ConsumeCp;
    // The account holds 1 CP and gains one per recovery time, so a cost of 10 would need 9 of
    // them. That lands exactly on the cost, the least that lets the match start.
    game.SetClock(game.Now() + (cost - 1) * Define::CP_RECOVERY_TIME);
    game.StartMatch(Final);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SoccerConfirm);
    EXPECT_EQ(game.Account().user.cp, cost) << "a start only checks the CP";
}

TEST(MatchConfirm, EditingKeepsTheTeamAndBackLeaves) {
    Journey game({.scene = ""});
    game.StartMatch(FirstRound);
    game.Tap("@TabTeam2");
    game.Tap("@ButtonEdit");
    EXPECT_EQ(OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::TeamEdit_BackScene, ""), SceneName::SoccerConfirm);
    // Goes back to the scene directly instead of through the editor; the title below shows that
    // team 2 is still the chosen one.
    game.Goto(SceneName::SoccerConfirm);

    game.Tap("@ButtonTeamInfo");
    game.WaitForText("チーム 2 キャラクター情報");
    game.Tap("閉じる");
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(MatchConfirm, PointsInNoBandLeadBackToTheTitle) {
    // One bad value among the strategy's points is enough to stop the screen with an error number,
    // whose dialog leads to the title.
    Journey game({.scene = "", .prepare = [](Server::Context& c) { c.account.strategy.strategyDribble = -1; }});
    game.StartMatch(FirstRound);
    game.WaitForText("10000037");
    game.Tap("タイトルに戻る");
    game.WaitForScene(SceneName::Title);
}

TEST(MatchConfirm, TheLessonLeadsToKickOffAndNowhereElse) {
    // The scene is opened directly, without StartMatch, and the soccer/start request must be sent
    // all the same.
    Journey game({.scene = SceneName::SoccerConfirm,
                  .prepare = [](Server::Context& c) { c.account.tutorialProgress = TutorialProgress::Soccer; }});
    EXPECT_THAT(game.Requests(), Contains("soccer/start"));
    // Reads the lesson's messages from the first index to the last, both included. Each must be on
    // screen before the tap that leads to the next, and only the first of a run is pictured.
    const auto read = [&](int from, int to) {
        for (int index = from; index <= to; ++index) {
            game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Soccer, index));
            if (index == from) game.Look(fmt::format("confirm-lesson{}", index));
            game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
            game.Tap("@TapArea");
        }
    };
    read(1, 4);
    game.Look("confirm-lesson-arrow");
    // Entries in the button list can carry a label after the node name, so a locked button is
    // looked for as part of an entry; a comparison with the bare name could miss it.
    for (const char* locked : {"@ButtonBack", "@ButtonMenu", "@ButtonEdit", "@TabTeam2", "@ButtonReward"})
        EXPECT_THAT(game.Buttons(), Not(Contains(testing::HasSubstr(locked))));
    game.Tap("試合開始");
    read(5, 7);
    EXPECT_FALSE(game.Shows("キャンセル"));
    game.Tap("作戦B");
    EXPECT_EQ(WaitForKickOff(game), 2);
    // The test taps nothing more after kick-off: the lesson has to reach the club room from here
    // and count as ended in the client's Store.
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_TRUE(Store().UserTutorial()->IsTutorialEnd());
}

}  // namespace
}  // namespace Orvane::Testing
