/*
 * Drives login bonuses, the present box, challenges and story episodes through the API. The tests
 * prepare an account with Edit or RunAsMe, send a request and check both the reply and what is
 * stored afterwards. The game day turns at 04:00, and some tests move now up to or past that
 * moment to see what resets and what carries on. Login bonuses and challenges pay by putting posts
 * into the present box, whose own tests cover receiving them.
 */
#include "api/records/story.h"
#include "server/shared/challenges.h"
#include "server/shared/rewards.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RewardsRules : public ServerTest {
protected:
    // 2026-04-02 04:00:00, the first change of day after the start.
    static constexpr int64_t NextMorning = Start + 16 * 3600;
};

// Keeps the order of the posts, so that ElementsAre can compare their numbers in sequence.
std::vector<int> Nos(const std::vector<PostResponse>& posts) {
    std::vector<int> nos;
    for (const PostResponse& post : posts) nos.push_back(post.no);
    return nos;
}

TEST_F(RewardsRules, TheLoginBonusComesOncePerGameDayAndMovesItsTimeOn) {
    const auto first = Call(LoginBonusExecuteAPIRequest{});
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.loginBonusNextTime, NextMorning);
    EXPECT_EQ(first.tutorial->progress, 0);
    // Two bonuses run side by side, one of 7 days and one of 20. That is also why the reply lists
    // 7 + 20 rows of contents.
    ASSERT_THAT(first.updateLoginBonusResponses, SizeIs(2));
    EXPECT_EQ(first.updateLoginBonusResponses[0].loginDay, 1);
    EXPECT_EQ(first.updateLoginBonusResponses[0].isMember, 1);
    EXPECT_THAT(first.masterLoginBonusContentResponses, SizeIs(7 + 20));
    // Day 1 of each went to the present box.
    EXPECT_THAT(Stored().posts, SizeIs(2));

    // The last second of the same game day. The call is accepted but answers with status 0, adds
    // no post and leaves the next time where it was.
    now = NextMorning - 1;
    const auto again = Call(LoginBonusExecuteAPIRequest{});
    EXPECT_EQ(again.status, 0);
    EXPECT_THAT(again.updateLoginBonusResponses, IsEmpty());
    EXPECT_EQ(again.loginBonusNextTime, NextMorning);
    EXPECT_THAT(Stored().posts, SizeIs(2));

    now = NextMorning;
    const auto next = Call(LoginBonusExecuteAPIRequest{});
    EXPECT_EQ(next.updateLoginBonusResponses.at(0).loginDay, 2);
    // The next time moves on by a whole day from 04:00, not from the moment of the call.
    EXPECT_EQ(next.loginBonusNextTime, NextMorning + Day);
    // The login challenge counts days, not calls.
    EXPECT_EQ(Stored().challenges.at(201).value, 2);
}

TEST_F(RewardsRules, TheLongBonusEndsAfterItsDaysAndTheWeeklyOneGoesRound) {
    // Both bonuses stand on their last day. The next login takes the weekly one to day 8 and has
    // nothing more to give for the long one, hence a single entry in the reply.
    Edit([](Account& account) {
        account.loginBonuses[1] = {.loginBonusId = 1, .loginDay = 7};
        account.loginBonuses[2] = {.loginBonusId = 2, .loginDay = 20};
    });
    const auto reply = Call(LoginBonusExecuteAPIRequest{});
    ASSERT_THAT(reply.updateLoginBonusResponses, SizeIs(1));
    // The stored day keeps counting and does not go back to 1.
    EXPECT_EQ(reply.updateLoginBonusResponses[0].loginDay, 8);
    // The eighth day is the first of the next round: 10 S-stars.
    EXPECT_EQ(Stored().posts.begin()->second.ToStrResponse().substr(0, 9), "1,1,0,10,");
}

TEST_F(RewardsRules, ThePresentBoxSendsOnlyWhatTheClientLacksAndNamesWhatIsGone) {
    RunAsMe([](Context& context) {
        // These three keep the default lifetime, while the fourth gets one day and has run out
        // when the clock moves on by two.
        for (int num = 1; num <= 3; ++num) SendPresent(context, {ObjectType::MP, 0, num}, "テスト");
        SendPresent(context, {ObjectType::MP, 0, 9}, "期限切れ", 1);
    });
    now += 2 * Day;
    // The client says it holds 1, 3, 4 and 77. Post 2 is the one it lacks; 4 has expired and 77
    // never existed, so both are named as gone; x is not a number and is passed over.
    const auto reply = Call(PostLoadAPIRequest{.exclusionPostNos = "1,3,4,77,x"});
    EXPECT_THAT(reply.postResponses, ElementsAre(Stored().posts.at(2).ToStrResponse()));
    EXPECT_THAT(reply.deletedPostNos, ElementsAre(4, 77));
}

TEST_F(RewardsRules, ReceivingAllLeavesWhatWouldPassACapAndTellsTotals) {
    RunAsMe([](Context& context) {
        // There is room for one more of item 1, so the present of five does not fit. It stays in
        // the box whole and is not received in part.
        context.account.items[1] = Limits::Item - 1;
        SendPresent(context, {ObjectType::MP, 0, 100}, "MP");
        SendPresent(context, {ObjectType::Item, 1, 5}, "多すぎる");
        SendPresent(context, {ObjectType::SStar, 0, 30, true}, "有償", 0);
    });
    const int mp = Stored().user.mp;
    const auto reply = Call(PostReceiveAllAPIRequest{});
    EXPECT_THAT(reply.receivedNos, ElementsAre(1, 3));
    EXPECT_THAT(reply.notReceivedNos, ElementsAre(2));
    EXPECT_EQ(reply.userMP, mp + 100);
    EXPECT_EQ(reply.updateSStar, 1);
    EXPECT_EQ(reply.sstarResponse->paySStar, 30);
    // Unchanged tells the client that a total did not move, as opposed to a new total, which is
    // sent as the plain number.
    EXPECT_EQ(reply.updateExchangePoint, Unchanged);
    EXPECT_THAT(reply.itemResponses, IsEmpty());
    EXPECT_THAT(reply.addPostHistoryResponses, SizeIs(2));
    EXPECT_THAT(Nos(Values(Stored().posts)), ElementsAre(2));

    // Receiving a single post follows the same rule: what does not fit is named in notReceivedNos
    // and the call still succeeds.
    const auto one = Call(PostReceiveAPIRequest{.no = 2});
    EXPECT_THAT(one.notReceivedNos, ElementsAre(2));
    EXPECT_EQ(one.userMP, Unchanged);
    EXPECT_EQ(one.updateSStar, 0);

    // Already received (here, or on another device): no refusal, which would send the player to the title.
    const auto gone = Call(PostReceiveAPIRequest{.no = 1});
    EXPECT_THAT(gone.receivedNos, IsEmpty());
    EXPECT_THAT(gone.notReceivedNos, ElementsAre(1));
    EXPECT_EQ(gone.userMP, Unchanged);
}

TEST_F(RewardsRules, MatchesCountForTheDayAndTheWeekAndTheDayStartsAfreshAtFour) {
    RunAsMe([](Context& context) {
        // One counted match raises the daily challenge 2 and the weekly challenge 101 alike.
        for (int match = 0; match < 3; ++match) CountMatch(context);
    });
    auto challenges = Call(ChallengeListAPIRequest{}).challenges;
    // Captures challenges by reference, so after the list is fetched again below it reads the new
    // values. It gives -1 for a challenge that is not listed, which cannot be mistaken for a count
    // of 0.
    const auto value = [&](int id) {
        const auto found = std::ranges::find(challenges, id, &ChallengeResponse::challengeId);
        return found == challenges.end() ? -1 : found->value;
    };
    EXPECT_EQ(value(2), 3);
    EXPECT_EQ(value(101), 3);
    // The time sent is the last second of the running game day, one before the change.
    EXPECT_EQ(std::ranges::find(challenges, 1, &ChallengeResponse::challengeId)->nextTime, NextMorning - 1);

    const auto received = Call(ChallengeReceiveAPIRequest{.challengeId = 2});
    EXPECT_EQ(received.rewardObject->objectNum, 5);
    EXPECT_EQ(received.challenge->receiveFlg, 1);
    // A single challenge that cannot be received is a refusal, unlike in the request for several,
    // which passes over it.
    EXPECT_THROW(Call(ChallengeReceiveAPIRequest{.challengeId = 2}), Refusal);
    EXPECT_THROW(Call(ChallengeReceiveAPIRequest{.challengeId = 3}), Refusal);
    EXPECT_EQ(Stored().posts.rbegin()->second.objectType, static_cast<int>(ObjectType::SStar));

    now = NextMorning;
    challenges = Call(ChallengeListAPIRequest{}).challenges;
    // The daily count and its received flag start again at 04:00, while the weekly count keeps its
    // 3.
    EXPECT_EQ(value(2), 0);
    EXPECT_EQ(value(101), 3);
    EXPECT_EQ(std::ranges::find(challenges, 2, &ChallengeResponse::challengeId)->receiveFlg, 0);
}

// A story episode with a match plays it in its scenario: reading it is playing the match, and only that counts.
TEST_F(RewardsRules, AStoryEpisodeCountsAsAMatchOnlyWhenItHasOneAndIsPlayed) {
    constexpr int Talk = 10101, Match = 10202;
    BecomeVeteran();
    // The episode with the match is unlocked directly, so that the refusals and counts below do
    // not depend on reading what comes before it.
    Edit([&](Account& account) { account.stories[Match] = {.storyId = Match, .unlockFlag = 1}; });
    const auto matches = [&] {
        // Copied into a local, as the iterator found next has to outlive the Account that Stored
        // returns. A missing record counts as 0.
        const auto challenges = Stored().challenges;
        const auto found = challenges.find(101);
        return found == challenges.end() ? 0 : found->second.value;
    };
    struct Case {
        int storyId, cp, counted;
    };
    // The match needs CP: with none, reading the episode does not count. Reading it again with CP
    // counts again.
    for (const Case& read : {Case{Talk, 99, 0}, Case{Match, 0, 0}, Case{Match, 99, 1}, Case{Match, 99, 1}}) {
        SCOPED_TRACE(fmt::format("story {} with {} CP", read.storyId, read.cp));
        Edit([&](Account& account) { account.user.cp = read.cp; });
        // The challenge adds up over the cases, so the difference made by each call is checked.
        const int before = matches();
        Call(StoryScenarioAPIRequest{.story_id = read.storyId});
        EXPECT_EQ(matches() - before, read.counted);
    }
}

TEST_F(RewardsRules, ReceivingAllPassesOverWhatCannotBeReceived) {
    RunAsMe([](Context& context) { CountMatch(context); });
    // Challenge 1 is named twice and granted once. One match is not enough for 2, 999 does not
    // exist and x is not a number, and none of these spoils the rest.
    const auto reply = Call(ChallengeReceiveAllAPIRequest{.challengeIds = "1,1,2,999,x"});
    ASSERT_THAT(reply.challenges, SizeIs(1));
    EXPECT_EQ(reply.challenges[0].challengeId, 1);
    EXPECT_EQ(reply.rewardObjects.at(0).objectType, static_cast<int>(ObjectType::Item));
    EXPECT_THAT(Stored().posts, SizeIs(1));
}

}  // namespace
}  // namespace Orvane::Server
