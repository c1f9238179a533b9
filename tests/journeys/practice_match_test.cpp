// Practice matches: the start that charges once, the match scene's road to the end, and an end that is granted once.
#include "api/soccer_game.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/match/soccer_game_end.h"
#include "domain/user/user.h"
#include "features/minigame/soccer_game_scene.h"
#include "foundation/preference_store.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using StartRequest = WebAPI::SoccerGameStartAPIRequest;
using EndRequest = WebAPI::SoccerGameEndAPIRequest;

// A snapshot of the account numbers that a match can change. Tests take one before and one after
// and compare the differences, so they don't depend on what the starting account happens to own.
struct Held {
    int cp = 0, mp = 0, encounters = 0;
};

// Reads the account on the server through RunAs, not the client's Store, so a charge or grant is
// judged by what the server recorded. The numbers are copied out inside the callback, and the
// snapshot doesn't follow later changes.
Held HeldBy(Game& game) {
    Held held;
    game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) {
        held = {context.account.user.cp, context.account.user.mp, static_cast<int>(context.account.encounters.size())};
    });
    return held;
}

// Searches the client's list and gives the manId of the first encounter whose limit isn't NoLimit,
// or 0 when there is none. Call it before the match is played, because the client drops the
// encounter afterwards.
int LimitedEncounter() {
    for (const auto& encounter : Store().EncounterList()->GetEncounters(true))
        if (encounter->GetLimitTime() != Domain::Encounter::NoLimit) return encounter->ManId();
    return 0;
}

TEST(PracticeMatch, TheVeteranWaitsForThreeRivals) {
    Journey game({.scene = ""});
    const auto encounters = Store().EncounterList()->GetEncounters(true);
    ASSERT_EQ(encounters.size(), 3u);
    // A result of 0 would mean that no encounter has a limit, and the other tests here would then
    // start against nobody.
    EXPECT_GT(LimitedEncounter(), 0);
    EXPECT_TRUE(std::ranges::all_of(encounters, [](const auto& encounter) { return encounter->ManId() >= 1; }));
}

TEST(PracticeMatch, PlaysFromTheStartToTheResultChargingOnce) {
    Journey game({.scene = "", .isMiniGameSkipped = true});
    // With a bare scene under the result's name, the match can arrive there without the result
    // being shown, which is why the stored result id can still be checked at the end.
    Scenes::Register<BareScene>(SceneName::SoccerGameResult);
    // Both the snapshot and the manId are taken before Goto, as entering the match charges the
    // cost and playing it uses up the encounter.
    const Held before = HeldBy(game);
    const int manId = LimitedEncounter();
    const auto scenes = Core::OrvaneSceneManager::Instance();
    // The three arguments carry the choice of team, rival and cost into the match scene, so they
    // are added before Goto.
    scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, 1);
    scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, manId);
    scenes->AddSceneArg(SceneArg::SoccerGame_Cost, 3);
    game.Goto(SceneName::SoccerGame);
    game.WaitForScene(SceneName::SoccerGameResult);

    const Held after = HeldBy(game);
    // The cost passed above is 3, so a second charge would show here as 6.
    EXPECT_EQ(before.cp - after.cp, 3);
    EXPECT_EQ(after.encounters, before.encounters - 1);
    EXPECT_FALSE(Store().EncounterList()->GetEncounter(manId)) << "the client drops it too";
    EXPECT_EQ(game.Http().CountOf("soccer_game/start"), 1);
    EXPECT_EQ(game.Http().CountOf("soccer_game/end"), 1);
    const auto end = Domain::GlobalSoccerGameEnd::Instance();
    ASSERT_TRUE(end && end->IsEndAPI());
    EXPECT_EQ(end->SoccerResultData()->GameResult(), static_cast<int>(Domain::GameResultType::LOSE));
    // The default of 0 makes a missing key fail the check, as the expected value is 1.
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKey::MINI_GAME_SOCCER_RESULT_ID, 0), 1) << "until the result is seen";
}

TEST(PracticeMatch, OpensWithTheSkillCardsAndWaitsForTheTouch) {
    Journey game({.scene = ""});
    Scenes::Register<BareScene>(SceneName::SoccerGameResult);
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, 1);
    scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, LimitedEncounter());
    scenes->AddSceneArg(SceneArg::SoccerGame_Cost, 1);
    game.Goto(SceneName::SoccerGame);
    game.WaitFor("@SkillCutIn0");
    game.RunFrames(12);
    game.Look("practice-match-skill-cards");
    game.WaitForText("タップでスタート");
    game.Look("practice-match-touch");
    // The bare result scene is registered as in the test before, but this match must still be
    // waiting at its prompt.
    EXPECT_EQ(game.Http().CountOf("soccer_game/end"), 0) << "nothing ends before the touch";
    // A game reports once per play; one that reports while none is played tells the server nothing.
    auto* scene = Scenes::ActiveRoot().FindInChildren<Scene::SoccerGameScene>();
    // Called by hand while the touch is still awaited, so no game is being played yet. The frames
    // that follow give a wrongly sent request time to reach the count.
    scene->SaveGameData(scene->GetGameData(), false);
    game.RunFrames(5);
    EXPECT_EQ(game.Http().CountOf("soccer_game/save"), 0);
    game.Tap("タップでスタート");
    game.WaitForText("相手をかわして、ゴール前まで運ぼう！");
    // Half a minute's worth isn't needed: these frames only let the dribble run on without input,
    // to see that it reports nothing by itself.
    game.RunFrames(30);
    EXPECT_EQ(game.Http().CountOf("soccer_game/save"), 0) << "the dribble waits for its path";
}

// The shoot game's line of instructions across the top of the field leaves the whole goal, its bar too, in sight.
TEST(PracticeMatch, TheShootGamesInstructionsLeaveTheGoalInSight) {
    // Beginning with mini game 3 brings the shoot game up right after the touch, with no dribble
    // or pass to play through first.
    Journey game({.scene = "", .firstMiniGame = 3});
    Scenes::Register<BareScene>(SceneName::SoccerGameResult);
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, 1);
    scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, LimitedEncounter());
    scenes->AddSceneArg(SceneArg::SoccerGame_Cost, 1);
    game.Goto(SceneName::SoccerGame);
    game.WaitForText("タップでスタート");
    game.Tap("タップでスタート");
    game.WaitForText("キーパーのすきを狙って、シュート！");
    game.RunFrames(10);
    game.Look("practice-match-shoot");
    const Node* goal = Scenes::FindNode("GoalFrame");
    ASSERT_TRUE(goal);
    // Each part is checked on its own, so a failure names the part that is covered.
    for (const char* part : {"Crossbar", "LeftPost", "RightPost", "Net"}) {
        SCOPED_TRACE(part);
        std::vector<std::string> over = DrawnOver(*goal->FindChild(part));
        // Only nodes under Description count against the goal. Whatever else is drawn over it is
        // dropped from the list, so the check is about the instructions alone.
        std::erase_if(over, [](const std::string& path) { return path.find("/Description/") == std::string::npos; });
        EXPECT_THAT(over, testing::IsEmpty());
    }
}

TEST(PracticeMatch, AKillDuringTheMatchResumesFromTheTitleWithOneCharge) {
    // The defense alone, which ends by itself when nobody swipes.
    Journey game({.scene = "", .firstMiniGame = 4});
    // Taken before the first start, so the difference at the end spans both the interrupted run
    // and the resumed one.
    const Held before = HeldBy(game);
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, 1);
    scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, LimitedEncounter());
    scenes->AddSceneArg(SceneArg::SoccerGame_Cost, 3);
    game.Goto(SceneName::SoccerGame);
    // The prompt shows that the match has been entered, so the restart falls inside a match and
    // not before it.
    game.WaitForText("タップでスタート");

    game.Restart();
    game.WaitFor("タップしてスタート");
    game.Tap("タップしてスタート");
    game.WaitForText("練習試合中です。\n試合に戻りますか？");
    game.Tap("はい");
    game.WaitForScene(SceneName::SoccerGame);
    game.WaitForText("タップでスタート");
    game.Tap("タップでスタート");
    game.WaitForScene(SceneName::SoccerGameResult);
    // The real result screen is used here, unlike in the tests with a bare scene. Its next button
    // is awaited first because the stored id is expected to be gone once the result has been
    // shown.
    game.WaitFor("@User/Panel/ButtonNext");
    const Held after = HeldBy(game);
    EXPECT_EQ(before.cp - after.cp, 3) << "charged once";
    EXPECT_EQ(game.Http().CountOf("soccer_game/end"), 1);
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::MINI_GAME_SOCCER_RESULT_ID)) << "the result has been seen";
}

// Talks to the server directly, without the match scene, so that the same start and end can be
// sent repeatedly and the replies compared whole.
TEST(PracticeMatch, AResumeNeitherChargesNorGrantsAgain) {
    Journey game({.scene = ""});
    Server::GameServer& server = game.LocalServer().Game();
    const int user = game.UserId(), manId = LimitedEncounter();
    const Held before = HeldBy(game);

    const auto started = server.Call(user, StartRequest{.teamId = 1, .encounterManId = manId, .costCp = 5});
    // A fresh start answers 0; the same field answers 99 once the match has ended, as checked
    // further down.
    EXPECT_EQ(started.startGame, 0);
    const auto& dribble = *started.dribbleData;
    ASSERT_EQ(dribble.dribbleCharaList.size(), 3u);
    EXPECT_EQ(dribble.dribbleCharaList.front().dribbleCharaId, dribble.dribbleFirstCharaId);
    // Whoever can receive a pass must also be able to shoot, so each passer's id has to appear
    // among the shooters.
    for (const auto& passer : started.passData->passCharacterList)
        EXPECT_TRUE(std::ranges::any_of(started.shootData->shootCharaList,
                                        [&](const auto& shooter) { return shooter.shootCharaId == passer.charaId; }));
    EXPECT_EQ(started.passData->defenseEnemyDataList.size(), 2u);
    EXPECT_LE(started.skillDataList.size(), 6u);

    // Two ways to ask again: the zeroed request, which names no team or rival, and an exact repeat
    // of the first. Both must return the match already laid out, and cp must be down by 5, not by
    // 10 or 15.
    for (const StartRequest& again : {StartRequest{.teamId = 0, .encounterManId = 0, .costCp = 0},
                                      StartRequest{.teamId = 1, .encounterManId = manId, .costCp = 5}})
        EXPECT_EQ(ToJson(server.Call(user, again)), ToJson(started));
    EXPECT_EQ(before.cp - HeldBy(game).cp, 5) << "charged once";

    // Every item laid out, one of them twice, and one that was never there.
    std::string items = "|4,999,9|";
    // Each item is written as |type,id,number| and the whole text is sent twice below, so every
    // entry, the invented 999 included, appears two times.
    for (const auto* list : {&dribble.itemDataList1, &dribble.itemDataList2, &dribble.itemDataList3})
        for (const auto& item : *list) items += fmt::format("|{},{},{}|", item.objectType, item.itemId, item.itemNum);
    const auto first = server.Call(user, EndRequest{.scoreId = 1, .offenseScore = 900, .itemList = items + items});
    EXPECT_EQ(first.gameResult, static_cast<int>(Domain::GameResultType::WIN));
    const Held ended = HeldBy(game);
    // The item list differs from the first end's, yet the reply must be identical: the ended match
    // answers with its first result and doesn't work out a new one.
    const auto repeat = server.Call(user, EndRequest{.scoreId = 1, .offenseScore = 900, .itemList = items});
    EXPECT_EQ(ToJson(repeat), ToJson(first));
    EXPECT_EQ(HeldBy(game).mp, ended.mp) << "granted once";
    EXPECT_EQ(server.Call(user, StartRequest{.teamId = 0, .encounterManId = 0, .costCp = 0}).startGame, 99)
        << "after the end the scene goes straight to it";
    EXPECT_EQ(first.playCharaIdList.size(), 2u);
}

TEST(PracticeMatch, TheItemsAreLaidWhereTheirPicturesAreSeenWholeOnTheCourse) {
    Journey game({.scene = ""});
    Server::GameServer& server = game.LocalServer().Game();
    const int user = game.UserId(), manId = LimitedEncounter();
    // Kept aside so that each round below can put the same encounters back and start against the
    // same manId.
    std::vector<WebAPI::SoccerGameEncounterResponse> encounters;
    server.RunAs(user, [&](Server::Context& context) { encounters = context.account.encounters; });
    // A picture is 56 across; its middle keeps that far inside the dribbler's area, above the panel at the lower left.
    constexpr int HalfWidth = 380, HalfHeight = 160 - 28;
    int laid = 0;
    for (int start = 0; start < 40; ++start) {
        // Without clearing practiceMatch, a further start would return the match already running
        // and the same items would be measured 40 times. The encounters and cp are refilled so
        // that no round is refused for want of them.
        server.RunAs(user, [&](Server::Context& context) {
            context.account.encounters = encounters;
            context.account.practiceMatch = {};
            context.account.user.cp = 99;
        });
        // The list data is copied out, since the reply it belongs to is a temporary that ends with
        // this statement.
        const auto dribble =
            *server.Call(user, StartRequest{.teamId = 1, .encounterManId = manId, .costCp = 1}).dribbleData;
        for (const auto* list : {&dribble.itemDataList1, &dribble.itemDataList2, &dribble.itemDataList3})
            for (const auto& item : *list) {
                ++laid;
                EXPECT_LE(std::abs(item.positionX), HalfWidth);
                EXPECT_LE(std::abs(item.positionY), HalfHeight) << "at " << item.positionX;
            }
    }
    // The bounds above hold trivially when nothing is laid, so the total must show that items
    // really were measured.
    EXPECT_GT(laid, 40) << "one to four a match";
}

TEST(PracticeMatch, TheStartRefusesWhatIsNotTheCallers) {
    Journey game({.scene = ""});
    Server::GameServer& server = game.LocalServer().Game();
    const int user = game.UserId(), manId = LimitedEncounter();
    // Each request has one thing wrong and the rest valid: an unknown rival, a cost of 2, or an
    // unknown team. A refusal can therefore be put down to that one value.
    for (const StartRequest& request : {StartRequest{.teamId = 1, .encounterManId = 999, .costCp = 1},
                                        StartRequest{.teamId = 1, .encounterManId = manId, .costCp = 2},
                                        StartRequest{.teamId = 99, .encounterManId = manId, .costCp = 1}})
        EXPECT_THROW(server.Call(user, request), std::exception);
    EXPECT_EQ(HeldBy(game).encounters, 3) << "nothing was used";

    // A limit that passed while the cost was chosen is let go for a few minutes.
    game.LocalServer().Game().RunAs(user, [&](Server::Context& context) {
        // The chosen rival's limit passed one minute ago and the others' ten minutes ago, one on
        // each side of the allowance.
        for (auto& encounter : context.account.encounters) {
            if (encounter.manId == manId)
                encounter.soccerGameLimitTime = static_cast<int>(context.now - 60);
            else
                encounter.soccerGameLimitTime = static_cast<int>(context.now - 600);
        }
    });
    EXPECT_EQ(server.Call(user, StartRequest{.teamId = 1, .encounterManId = manId, .costCp = 1}).startGame, 0);
    // Read after the successful start, from the list as the server holds it then; the rivals other
    // than manId carry the limit of ten minutes ago.
    int late = 0;
    game.LocalServer().Game().RunAs(user,
                                    [&](Server::Context& context) { late = context.account.encounters.front().manId; });
    EXPECT_THROW(server.Call(user, StartRequest{.teamId = 1, .encounterManId = late, .costCp = 1}), std::exception);
}

}  // namespace
}  // namespace Orvane::Testing
