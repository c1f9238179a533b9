// A practice match's state and records, and the end of it.
#include "domain/match/soccer_game_data.h"

#include "api/records/serializer.h"
#include "domain/match/soccer_game_end.h"
#include "domain/story/story_user.h"
#include "domain/user/user.h"
#include "tests/domain/signed_in.h"

namespace Orvane::Domain::SoccerGame {
namespace {

using testing::ElementsAre;

// Covers the running state of one match. Results start at ResultNone, and a game that was never
// saved reads the same way, so callers need no separate check for it.
TEST(SoccerGameData, KeepsResultsScoresAndItems) {
    SoccerGameData data;
    EXPECT_EQ(data.GetGameResult(SoccerGameType::SHOOT_PHASE), ResultNone);
    EXPECT_EQ(data.GetDribblePhaseResult(DribblePhaseType::PHASE3), ResultNone);

    // Phase results are kept apart from game results, so saving PHASE1 leaves BeforeGameType at
    // NONE.
    data.SaveDribblePhaseResult(DribblePhaseType::PHASE1, ResultCleared);
    EXPECT_EQ(data.BeforeGameType(), SoccerGameType::NONE) << "a phase is not a game";
    data.SaveGameResult(SoccerGameType::PASS_PHASE, ResultFailed);
    // A second save for the same game replaces the first: Failed, then Cleared, reads back as
    // Cleared.
    data.SaveGameResult(SoccerGameType::PASS_PHASE, ResultCleared);
    EXPECT_EQ(data.GetGameResult(SoccerGameType::PASS_PHASE), ResultCleared);
    EXPECT_EQ(data.BeforeGameType(), SoccerGameType::PASS_PHASE);

    // Scores add up to one total, 120 + 30 = 150, but the getters give it out by result. The
    // offense score is 0 while SHOOT_PHASE is unplayed and also after it failed, and the defense
    // score is the full 150 once DEFENSE_PHASE is cleared.
    data.AddScore(120);
    data.AddScore(30);
    EXPECT_EQ(data.GetOffenseScore(), 0) << "the shot is unplayed";
    data.SaveGameResult(SoccerGameType::SHOOT_PHASE, ResultFailed);
    EXPECT_EQ(data.GetOffenseScore(), 0);
    data.SaveGameResult(SoccerGameType::DEFENSE_PHASE, ResultCleared);
    EXPECT_EQ(data.GetDefenseScore(), 150);

    // Each entry brings its own bar at both ends, so two neighbours meet in a double bar. The
    // entries stand in the order in which they were added.
    for (const RewardObject& item : {RewardObject(4, 100, 1), RewardObject(4, 101, 2)})
        data.AddItemData(SoccerGameData::ItemEntry(item));
    EXPECT_EQ(data.ItemStringData(), "|4,100,1||4,101,2|");
}

TEST(SoccerGameRecords, ReadTheReplyAndThePositionRows) {
    // Four enemies against a position row with three places, so that the last one shows what
    // happens when the row runs out.
    const auto pass = WebAPI::FromJson<WebAPI::SoccerGamePassResponse>(
        R"({"defenseEnemyDataList": [{"enemyCharaId": 1}, {"enemyCharaId": 2}, {"enemyCharaId": 3}, {"enemyCharaId": 4}]})");
    PassData passData(pass);
    // Places are matched to enemies by list index: Enemy3 goes to index 2 and its pair becomes x
    // and y, with z at 0. The fourth enemy keeps the zero vector.
    passData.SetMasterPassPosition({.Enemy1 = {10, 20}, .Enemy2 = {30, 40}, .Enemy3 = {50, 60}});
    EXPECT_EQ(passData.EnemyDataList().at(2).InitPosition(), Vec3(50, 60, 0));
    EXPECT_EQ(passData.EnemyDataList().at(3).InitPosition(), Vec3(0)) << "only three places";
    PassData twoDefenders(WebAPI::FromJson<WebAPI::SoccerGamePassResponse>(
        R"({"defenseEnemyDataList": [{"enemyCharaId": 1}, {"enemyCharaId": 2}]})"));
    // The opposite mismatch: Enemy3 has a place but there is no third defender. The place is
    // ignored, and the list is neither grown nor read past its end.
    twoDefenders.SetMasterPassPosition({.Enemy3 = {50, 60}});
    EXPECT_EQ(twoDefenders.EnemyDataList().size(), 2u);

    // The reply gives the rate in hundredths and the record keeps whole units, rounding down: 250
    // becomes 2 and 99 becomes 0.
    ShootData shoot(WebAPI::FromJson<WebAPI::SoccerGameShootResponse>(
        R"({"enemyDefenseStatus": 300, "shootCharaList": [{"penetrateRate": 250}, {"penetrateRate": 99}]})"));
    EXPECT_EQ(shoot.ShootCharaList().at(0).PenetrateRate(), 2);
    EXPECT_EQ(shoot.ShootCharaList().at(1).PenetrateRate(), 0);
    // The difference is enemyDefenseStatus minus the argument, held at 0 from below: 300 - 420
    // gives 0. Each call starts again from 300, so the next one gives 300 - 100 = 200.
    shoot.SetDiffStatus(420);
    EXPECT_EQ(shoot.StatusDiff(), 0) << "never below 0";
    shoot.SetDiffStatus(100);
    EXPECT_EQ(shoot.StatusDiff(), 200);

    DefenseData defense(
        WebAPI::FromJson<WebAPI::SoccerGameDefenseResponse>(R"({"defenseStatusAfter": 100, "enemyShootStatus": 160})"));
    // A part that is not a number is dropped and the rest still read, so later ids move up: 9
    // stands at index 2, not 3.
    defense.SetMasterDefense({.enemyBallPosition = "5,1,x,9"});
    EXPECT_THAT(defense.PositionIdList(), ElementsAre(5, 1, 9));
    // Here the difference comes from the reply alone: enemyShootStatus 160 minus
    // defenseStatusAfter 100.
    EXPECT_EQ(defense.StatusDiff(), 60);

    DribbleData dribble(WebAPI::FromJson<WebAPI::SoccerGameDribbleResponse>(
        R"({"dribbleFirstCharaId": 7, "dribbleCharaList": [{"dribbleCharaId": 7, "wazaId": 3}],
            "defenseEnemyDataList3": [{"enemyCharaId": 20003, "dribbleStatus": 80}]})"));
    EXPECT_EQ(dribble.GetCharaData(7)->WazaId(), 3);
    EXPECT_EQ(dribble.GetCharaData(8), nullptr);
    EXPECT_EQ(dribble.GetEnemyDataList(DribblePhaseType::PHASE3)->at(0).DribbleStatus(), 80.0f);
    // A phase value outside the known ones gives a null list, so a caller that computes the phase
    // has to check before it dereferences.
    EXPECT_EQ(dribble.GetEnemyDataList(DribblePhaseType(3)), nullptr);
    Master::MasterSoccerGameDribblePositionRecord positions;
    // The row's Phases count from 0, so index 1 is what PHASE2 reads.
    positions.Phases.at(1).Target2 = {1, 2};
    dribble.SetMasterDribblePosition(positions);
    EXPECT_EQ(dribble.GetMasterDribblePosition(DribblePhaseType::PHASE2).Target2Position, Vec2(1, 2));
}

TEST(SoccerGameRecords, NameTheShooterAndTheLeaderOfTheFirstGames) {
    const auto shoot = [](std::string_view json) {
        return ShootData(WebAPI::FromJson<WebAPI::SoccerGameShootResponse>(json));
    };
    // PickShooter keeps the wanted member if the reply lists it, falls back to the first one
    // listed (9 is absent, so 3), and gives 0 when the list is empty.
    EXPECT_EQ(shoot(R"({"shootCharaList": [{"shootCharaId": 3}, {"shootCharaId": 7}]})").PickShooter(7), 7);
    EXPECT_EQ(shoot(R"({"shootCharaList": [{"shootCharaId": 3}, {"shootCharaId": 7}]})").PickShooter(9), 3);
    EXPECT_EQ(shoot("{}").PickShooter(7), 0);

    const DribbleData dribble(WebAPI::FromJson<WebAPI::SoccerGameDribbleResponse>(
        R"({"dribbleFirstCharaId": 7, "dribbleCharaList": [{"dribbleCharaId": 7}]})"));
    const DribbleData noDribbler(WebAPI::FromJson<WebAPI::SoccerGameDribbleResponse>(R"({"dribbleFirstCharaId": 7})"));
    const PassData passers(
        WebAPI::FromJson<WebAPI::SoccerGamePassResponse>(R"({"passCharacterList": [{"charaId": 3}, {"charaId": 7}]})"));
    const PassData others(
        WebAPI::FromJson<WebAPI::SoccerGamePassResponse>(R"({"passCharacterList": [{"charaId": 3}]})"));
    // Kick-off needs the first dribbler, 7, in both replies: with an entry in the dribble list and
    // among the passers. Naming 7 in dribbleFirstCharaId without an entry is not enough.
    EXPECT_TRUE(CanKickOff(dribble, passers));
    EXPECT_FALSE(CanKickOff(noDribbler, passers));
    EXPECT_FALSE(CanKickOff(dribble, others));
}

struct PracticeMatchEnd : SignedIn {};

TEST_F(PracticeMatchEnd, ReadsShortEntriesAsNothing) {
    // The first number of a skill entry picks the list, 0 for the field and 1 for the bench, and
    // the other two are kept. "0,4" and "junk" are too short and are dropped without harm to their
    // neighbours. "12|" still gives the level, with the missing experience read as 0.
    const SoccerGameEnd end(Read<WebAPI::SoccerGameEndAPIResponse>(
        R"({"beforeUserData": "12|", "invokeSkillListString": "0,3,501|1,7,602|0,4|junk",
            "getReward": "2,5,1|2,6,1"})"));
    EXPECT_EQ(end.BeforeUserLv(), 12);
    EXPECT_EQ(end.BeforeUserExp(), 0);
    EXPECT_THAT(end.InvokeFieldSkillIdList(), ElementsAre(ElementsAre(3, 501)));
    EXPECT_THAT(end.InvokeBenchSkillIdList(), ElementsAre(ElementsAre(7, 602)));
    EXPECT_EQ(end.AddRewardList().size(), 2u);
    const SoccerGameEnd empty(Read<WebAPI::SoccerGameEndAPIResponse>("{}"));
    EXPECT_EQ(empty.BeforeUserLv(), 0);
}

TEST_F(PracticeMatchEnd, IsSentOnceAndAppliedOnce) {
    const auto end = GlobalSoccerGameEnd::CreateInstance();
    // The instance is global, so the test starts it from a known state.
    end->Reset();
    // A refused end leaves the match to be ended by the next call.
    AnswerNext("soccer_game/end", "{}", R"({"errorCode": 9})");
    end->RequestSoccerGameEndAPI(1, 300, 0, "");
    // Waits for the connection to fall idle, because a refused end never makes IsEndAPI true.
    _client.WaitUntil("the refusal", [&] { return _client.Http().IsIdle(); });
    EXPECT_FALSE(end->IsEndAPI());
    // The refused request is already counted. Taking 1 off keeps it in the later differences:
    // refusal and accepted end make 2, and the match after the reset makes 3.
    const int before = _client.Http().CountOf("soccer_game/end") - 1;
    AnswerNext("soccer_game/end", R"({"gameResult": 2, "updateUser": {"userId": 1, "rank": 9},
                                     "getReward": "2,3,1|2,4,1"})");
    end->RequestSoccerGameEndAPI(1, 300, 0, "|4,100,1|");
    // Sent while the first call still waits for its reply, so this checks the guard in flight. The
    // call after the reply checks the finished state.
    end->RequestSoccerGameEndAPI(1, 300, 0, "|4,100,1|");
    _client.WaitUntil("the end reply", [&] { return end->IsEndAPI(); });
    end->RequestSoccerGameEndAPI(1, 300, 0, "");
    EXPECT_EQ(_client.Http().CountOf("soccer_game/end") - before, 2) << "one request per match, even in flight";
    // The later call passed an empty item list, so finding the items here also shows that it was
    // not sent.
    EXPECT_EQ(LastRequest()["itemList"].AsString(), "|4,100,1|");
    EXPECT_EQ(end->SoccerResultData()->GameResult(), static_cast<int>(GameResultType::BIGVICTORY));
    EXPECT_EQ(_store->User()->Rank(), 9);
    // Both rewards, "2,3,1" and "2,4,1", bring a member, and the second number of the last one is
    // kept.
    EXPECT_EQ(_store->StoryUser()->AddCharacterId(), 4) << "the last member who joins is announced";

    end->Reset();
    AnswerNext("soccer_game/end", "{}");
    // The request is counted as soon as it is made, so there is no wait for its reply.
    end->RequestSoccerGameEndAPI(1, 0, 0, "");
    EXPECT_EQ(_client.Http().CountOf("soccer_game/end") - before, 3) << "a new match after a reset";
}

}  // namespace
}  // namespace Orvane::Domain::SoccerGame
