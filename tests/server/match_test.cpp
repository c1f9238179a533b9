/*
 * Plays matches through the server and checks that the figures in each reply agree with one
 * another, with the master tables and with the stored account. Tests set the squad's statuses
 * first, which makes a result certain or leaves it open. Play sends a whole match request, while
 * WinsAgainst runs the battle alone to measure how often a team wins. Replay rebuilds the totals
 * from the show's steps, and the two Expect functions hold the rest of the reply against them.
 */
#include "api/records/serializer.h"
#include "base/strings.h"
#include "master/tables/all_tables.h"
#include "server/match/battle.h"
#include "server/match/event_bonus.h"
#include "server/shared/members.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

// Story ids of the sample cup, from the weakest opponent to the strongest.
constexpr int Easy = 1010101, Middling = 1010102, Hard = 1010103;

// Keeps the master tables at hand, so that expected prices, rewards and opponents come from the
// data and not from numbers in the tests.
class MatchTest : public ServerTest {
protected:
    // Fills the CP before each match, so a test can play many in a row without being refused for
    // want of it. The CP left afterwards is therefore the maximum less one match's cost.
    SoccerEndResponse Play(int storyId, int strategy = 1) {
        Edit([](Account& account) { account.user.cp = account.user.maxCP; });
        return Call(SoccerEndAPIRequest{.story_id = storyId, .strategy = strategy});
    }
    // Gives every member the same value in all four statuses, so one number sets the strength of
    // the whole squad.
    void SetEveryStatus(int value) {
        Edit([=](Account& account) {
            for (auto& [id, chara] : account.charas) chara.shoot = chara.dribble = chara.pass = chara.defense = value;
        });
    }
    // Of a hundred matches, none of which changes the account.
    int WinsAgainst(int enemyTeamId) {
        int wins = 0;
        RunAsMe([&](Context& context) {
            // Both sides are built once and reused, since only the battle itself differs between
            // the hundred runs.
            const Side user = UserSide(context, context.account.teams.at(1));
            const Side opponent = OpponentSide(context, enemyTeamId);
            // The fourth argument goes through the four statuses in turn, 25 matches for each, so
            // no single one decides the count.
            for (int match = 0; match < 100; ++match)
                wins += PlayBattle(user, opponent, context.account.strategy, AllStatuses.at(match % 4), context.random)
                            .IsWon();
        });
        return wins;
    }

    Master::MasterTables tables{ORVANE_CONTENT_DIR "/resources/master"};
};

// Follows the steps as the client's show does, and gives the two sides' last totals by turn.
std::array<std::pair<int, int>, 4> Replay(const SoccerEndGameDataResponse& show) {
    // Each turn sets a status of the user against its counterpart: shoot against defense, dribble
    // against pass, and the other way round. The array's order is that of paramType.
    std::array<std::pair<int, int>, 4> turns{{{show.beforeUserTotalShoot, show.beforeTargetTotalDefense},
                                              {show.beforeUserTotalDribble, show.beforeTargetTotalPass},
                                              {show.beforeUserTotalPass, show.beforeTargetTotalDribble},
                                              {show.beforeUserTotalDefense, show.beforeTargetTotalShoot}}};
    // The lists must be followed in this order, strategies, then skills, then waza, with the
    // user's before the opponent's. Each step's before values already hold the sums of the earlier
    // ones.
    for (const auto& steps : {{*show.strategyData},
                              {*show.targetStrategyData},
                              show.skillDataList,
                              show.targetSkillDataList,
                              show.wazaDataList,
                              show.targetWazaDataList}) {
        // Begun afresh for each list, so the same turn may come up again in a later list but not
        // twice in one.
        std::set<int> seen;
        for (const SoccerEndSkillDataResponse& step : steps) {
            // A paramType of 0 belongs to no turn, and would give the index -1 below.
            if (step.paramType == 0) continue;
            EXPECT_TRUE(seen.insert(step.paramType).second) << "the client keeps one step of a kind per turn";
            auto& [user, opponent] = turns.at(step.paramType - 1);
            // The step must start where the last one for this turn ended. From 800 against 820, a
            // step of +50 and -20 must end at 850 against 800, where the next one starts.
            EXPECT_EQ(std::pair(step.beforeUserParam, step.beforeTargetParam), std::pair(user, opponent));
            user += step.userParamValue;
            opponent += step.targetParamValue;
            EXPECT_EQ(std::pair(step.afterUserParam, step.afterTargetParam), std::pair(user, opponent));
        }
    }
    return turns;
}

// Takes the replayed totals as the truth and works out the differences, sums and score from them
// again.
void ExpectFiguresAgree(const SoccerEndResponse& reply) {
    const auto turns = Replay(*reply.soccerEndGameData);
    EXPECT_EQ(turns, (std::array{std::pair(reply.userTotalShoot, reply.enemyTotalDefense),
                                 std::pair(reply.userTotalDribble, reply.enemyTotalPass),
                                 std::pair(reply.userTotalPass, reply.enemyTotalDribble),
                                 std::pair(reply.userTotalDefense, reply.enemyTotalShoot)}));
    // Listed in the same order as the turns, as the loop below pairs them by index.
    const std::array diffs{reply.shootDiff, reply.dribbleDiff, reply.passDiff, reply.defenseDiff};
    int userSum = 0, opponentSum = 0, won = 0;
    for (size_t turn = 0; const auto& [user, opponent] : turns) {
        EXPECT_EQ(diffs.at(turn++), user - opponent);
        userSum += user;
        opponentSum += opponent;
        // A level turn is not won by the user, so it goes to the opponent.
        won += user > opponent;
    }
    EXPECT_THAT((std::array{reply.userAllTotalStatus, reply.soccerEndGameData->afterUserTotalStatus}),
                testing::Each(userSum));
    EXPECT_THAT((std::array{reply.enemyAllTotalStatus, reply.soccerEndGameData->afterTargetTotalStatus}),
                testing::Each(opponentSum));
    EXPECT_EQ(reply.allDiff, userSum - opponentSum);
    // At two turns each the higher sum earns one more goal: 3 to 2 for the user if his is greater,
    // otherwise 2 to 3, also when the sums are equal.
    EXPECT_EQ(reply.userScore, won + (won == 2 && userSum > opponentSum));
    // The deciding goal makes five in all. Any other split, such as 3 to 1, keeps the four goals
    // of the four turns.
    EXPECT_EQ(reply.userScore + reply.targetScore, won == 2 ? 5 : 4);
}

// Checks that the manga shown fits the result, the waza used and the row of the master table it
// was chosen from.
void ExpectMangaFits(const SoccerEndResponse& reply, const Master::MasterTables& tables) {
    const SoccerMangaResponse& manga = *reply.soccerManga;
    const bool isWon = reply.userScore > reply.targetScore;
    EXPECT_EQ(manga.isFailed, !isWon);
    // Ordered by mangaType, which differs from the order of the turns: pass, shoot, dribble,
    // defense. Types 4 and 5 both show the defense, hence the clamp to 4 below.
    const std::array leadOfType{reply.passDiff, reply.shootDiff, reply.dribbleDiff, reply.defenseDiff};
    // The turn shown must have gone the same way as the match, so a won match never shows a turn
    // that was lost or level.
    EXPECT_EQ(leadOfType.at(std::min(manga.mangaType, 4) - 1) > 0, isWon);
    if (manga.wazaId != 0) EXPECT_THAT(reply.invokeWazaList, testing::Contains(manga.wazaId));

    // Counts the players for each pair of affiliation and relation, to be compared with the cast
    // the table asks for.
    std::map<std::pair<int, int>, int> cast;
    std::set<int> members;
    for (const auto& player : manga.charaDataList) {
        ++cast[{player.affiliation, player.relation}];
        // No member of the user's side may appear twice in one manga.
        if (player.affiliation == 1) EXPECT_TRUE(members.insert(player.charaId).second);
        // The lead on the user's side is the member in the team's first slot for the two defense
        // types, and must be someone else for the others.
        if (player.affiliation == 1 && player.relation == 1)
            EXPECT_EQ(player.charaId == reply.beforeTeamData->memberCharaId1,
                      manga.mangaType == 4 || manga.mangaType == 5);
    }
    // Written the way the table writes its parts: two players of affiliation 1 and relation 2
    // become "1,2,2". The order of the parts does not matter.
    std::vector<std::string> entries;
    for (const auto& [part, count] : cast) entries.push_back(fmt::format("{},{},{}", part.first, part.second, count));
    const auto row =
        tables.MasterMangaPerformance()->Find(manga.mangaType, manga.isFailed, manga.kind, manga.variation);
    EXPECT_THAT(entries, testing::UnorderedElementsAreArray(Split(row->CharaData, '|')));
}

TEST_F(MatchTest, EverythingInAReplyAgreesWithTheRest) {
    BecomeVeteran();
    // Restored before each match, so that bonds, points and clears from one do not carry into the
    // next.
    const Account veteran = Stored();
    std::set<std::pair<int, int>> scores;
    int wazaMangas = 0;
    // Stops after the first match with a failure, so that the log is not flooded by later ones.
    for (int match = 0; match < 60 && !HasFailure(); ++match) {
        // From hopeless to certain, by way of many close matches.
        Edit([&](Account& account) { account = veteran; });
        // Runs from 750 in the first match to 750 + 12 × 59 = 1458 in the last.
        SetEveryStatus(750 + 12 * match);
        const SoccerEndResponse reply = Play(Hard, match % 5);
        ExpectFiguresAgree(reply);
        ExpectMangaFits(reply, tables);
        EXPECT_EQ(reply.soccerEndGameData->strategyData->paramType, match % 5);
        EXPECT_EQ(reply.updateStories.at(0).storyId, Hard);
        scores.emplace(reply.userScore, reply.targetScore);
        wazaMangas += reply.soccerManga->wazaId != 0;
    }
    // Both clean results and both narrow ones must turn up, or the sweep has missed the deciding
    // goal.
    EXPECT_THAT(scores, testing::IsSupersetOf({std::pair(0, 4), std::pair(2, 3), std::pair(3, 2), std::pair(4, 0)}));
    EXPECT_GT(wazaMangas, 0);
}

TEST_F(MatchTest, ABetterTeamWinsMoreOften) {
    std::vector<int> wins;
    for (const int status : {400, 720, 820, 1200}) {
        SetEveryStatus(status);
        wins.push_back(WinsAgainst(5));
    }
    EXPECT_EQ(wins.front(), 0);
    EXPECT_EQ(wins.back(), 100);
    // Looks for a neighbour that does not rise, so finding none means strictly rising wins. With
    // 0, 30, 30, 100 it would stop at the first 30.
    EXPECT_EQ(std::ranges::adjacent_find(wins, std::greater_equal()), wins.end()) << testing::PrintToString(wins);
}

TEST_F(MatchTest, TheSampleCupHasASureWinAndAContestForEitherAccount) {
    // Finds the opponent through the story's row, so the test follows the sample data if a story
    // gets another team.
    const auto winsIn = [&](int storyId) {
        return WinsAgainst(tables.MasterEventStory()->Find(storyId)->TargetTeamId);
    };
    // From 11 to 74 wins in a hundred, wide enough for chance but far from certain either way.
    const auto isContest = testing::AllOf(testing::Gt(10), testing::Lt(75));
    EXPECT_EQ(winsIn(Easy), 100);
    EXPECT_THAT(winsIn(Middling), isContest);
    EXPECT_EQ(winsIn(Hard), 0);
    BecomeVeteran();
    EXPECT_EQ(winsIn(Middling), 100);
    EXPECT_THAT(winsIn(Hard), isContest);
}

TEST(BattleTest, TiesGoToTheOpponent) {
    // Two identical sides of default players, so all four turns are level and the opponent takes
    // each of them.
    const Side nobody{.players = std::vector<Player>(Master::TeamSlotCount), .skillSlots = {1, 2, 3}};
    RandomSource random;
    EXPECT_EQ(PlayBattle(nobody, nobody, {}, Status::Shoot, random).targetScore, 4);
}

TEST_F(MatchTest, AFirstWinClearsAndPaysAndALaterOneOnlyPays) {
    // High enough to make the win over the weakest team certain, which everything below relies on.
    SetEveryStatus(2000);
    const auto row = tables.MasterEventStory()->Find(Easy);
    const Account before = Stored();
    const SoccerEndResponse first = Play(Easy);
    Account after = Stored();
    EXPECT_EQ(first.isReadScenario, 1);
    EXPECT_EQ(first.updateStories.at(0).clearFlag, 1);
    EXPECT_EQ(first.getReward, row->FirstReward);
    EXPECT_EQ(after.user.cp, before.user.maxCP - row->ConsumeCp);
    EXPECT_EQ(std::pair(first.addMp, first.addExp), std::pair(row->GetMP, row->GetEXP));
    EXPECT_EQ(std::pair(first.updateUser->mp, first.updateUser->exp), std::pair(row->GetMP, row->GetEXP));
    const EventMapPointResponse points = first.addEventPoints.at(0);
    // The event points are the row's own plus what the squad's skills add, and the stored balance
    // matches because this is the account's first gain.
    EXPECT_EQ(points.eventPoint, row->GetEMP + points.skillEffectPoint);
    EXPECT_EQ(after.eventPoints.at(row->EventId), points.eventPoint);
    EXPECT_THAT(first.beforeResultData, testing::StartsWith("|1,0|"));
    EXPECT_THAT(first.beforeResultData, testing::HasSubstr("|1,1,0,1,0,0"));
    EXPECT_GE(WornCostume(after, 1).orvane, first.addOrvane);

    // A second win opens no scenario but pays the same event points again. The rank and the
    // strategy point checked here are those reached after two matches.
    const SoccerEndResponse second = Play(Easy);
    EXPECT_EQ(second.isReadScenario, 0);
    EXPECT_EQ(second.addEventPoints.at(0).eventPoint, points.eventPoint);
    EXPECT_EQ(second.updateUser->rank, 2);
    EXPECT_EQ(second.updateStrategy->strategyPoint, 1);

    // The third win releases a waza for member 1. The fourth must not report it again.
    EXPECT_THAT(Play(Easy).releaseWazaCharaIdList, testing::Contains(1));
    EXPECT_THAT(Play(Easy).releaseWazaCharaIdList, testing::IsEmpty());
}

TEST_F(MatchTest, ALossCostsTheCpAndClearsNothing) {
    // Too weak to win, so the loss is certain.
    SetEveryStatus(1);
    const SoccerEndResponse reply = Play(Middling);
    EXPECT_LT(reply.userScore, reply.targetScore);
    EXPECT_LT(reply.updateUser->cp, reply.updateUser->maxCP);
    ASSERT_EQ(reply.updateStories.size(), 1u);
    EXPECT_EQ(reply.updateStories[0].clearFlag, 0);
    EXPECT_EQ(reply.getReward, "");
    // A loss brings no MP, scenario or bond, so the sum is zero. It includes the MP balance
    // itself, and so relies on the account starting with none.
    EXPECT_EQ(reply.updateUser->mp + reply.addMp + reply.isReadScenario + reply.addCharaOrvane, 0);
    EXPECT_THAT(Stored().eventPoints, testing::IsEmpty());
}

TEST_F(MatchTest, AStoredIdReplaysTheMatchAndGrantsNothing) {
    // Only the latest match can be shown again, so this id stops working once the next one is
    // played.
    const int olderId = Play(Easy).soccerResultId;
    const SoccerEndResponse played = Play(Easy, 3);
    // A snapshot of the whole account, as a replay must not change any part of it, CP included.
    const Json before = ToJsonValue(Stored());
    const SoccerEndResponse replayed =
        Call(SoccerEndAPIRequest{.story_id = 0, .soccer_result_id = played.soccerResultId});
    EXPECT_EQ(ToJson(replayed), ToJson(played));
    EXPECT_TRUE(ToJsonValue(Stored()) == before);
    EXPECT_THROW(Call(SoccerEndAPIRequest{.story_id = 0, .soccer_result_id = olderId}), Refusal);
    // An id of -1 asks for no stored match, and the reply carries a newer id than the last one
    // played.
    EXPECT_GT(Call(SoccerEndAPIRequest{.story_id = 0, .soccer_result_id = -1}).soccerResultId, played.soccerResultId);
}

TEST_F(MatchTest, RefusesWhatCannotBePlayed) {
    using Request = SoccerEndAPIRequest;
    // The new account cannot play Hard yet, although the veteran above can. Strategies run from 0
    // to 4, so 5 is refused.
    for (const Request& request : {Request{.story_id = 10101}, Request{.story_id = Hard},
                                   Request{.story_id = Easy, .team_id = 9}, Request{.story_id = Easy, .strategy = 5}})
        EXPECT_THROW(Call(request), Refusal) << ToJson(request);
    Edit([](Account& account) { account.user.cp = 0; });
    // Sent directly, because Play would fill the CP again first.
    EXPECT_THROW(Call(Request{.story_id = Easy}), Refusal);
}

TEST(EventBonusTest, SumsTheSquadsSkillsAndRoundsUpOnce) {
    // The account is built by hand with just the fields the sum needs: member 1 has a field and a
    // bench skill, and member 2 a field skill with two duplicates.
    Account account;
    account.charas = {{1, {.fieldSkillId1 = 11, .benchSkillId = 12}}, {2, {.fieldSkillId2 = 13}}};
    account.skills = {{11, {}}, {12, {}}, {13, {.duplicateCount = 2}}};
    // The first row belongs to another event and must be left out, or its 99 would swamp the
    // result.
    const std::vector<MasterSkillSpecialResponse> specials{
        {.eventId = 2, .skillId = 11, .status = 1, .value = 99, .calcType = 1},
        {.eventId = 1, .skillId = 11, .status = 1, .value = 5, .calcType = 2},
        {.eventId = 1, .skillId = 12, .status = 1, .value = 4, .calcType = 2},
        {.eventId = 1, .skillId = 13, .status = 1, .value = 10, .maxValue = 20, .maxDuplicate = 4, .calcType = 1}};
    // 5 and 4 percent of 30 come to 2.7, which rounds up to 3. Rounding each skill by itself would
    // give 2 + 2 = 4.
    EXPECT_EQ(SkillBonusEmp(account, specials, 1, std::array{1}, 30), 3);
    // Two of four duplicates bring the third skill halfway from 10 to 20, a flat 15. With the 2.7
    // that makes 17.7, rounded up to 18.
    EXPECT_EQ(SkillBonusEmp(account, specials, 1, std::array{1, 2}, 30), 18);
}

}  // namespace
}  // namespace Orvane::Server
