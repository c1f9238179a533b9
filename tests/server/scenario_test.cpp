/*
 * Reads scenarios through the API and checks what a first reading releases, how choices are
 * remembered and rewarded, and what is refused.
 */
#include "api/records/story.h"
#include "server/shared/rewards.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using ScenarioRules = ServerTest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Opening = 100010100, Comment = 501010001;

TEST_F(ScenarioRules, ReadingMarksTheScenarioAndReleasesItsStillsOnce) {
    const auto reply = Call(ScenarioReadAPIRequest{.scenarioId = Opening});
    EXPECT_THAT(reply.scenarios, ElementsAre(testing::StartsWith("100010100,1")));
    EXPECT_THAT(reply.releaseCGIds, ElementsAre(1040100));
    EXPECT_EQ(reply.selectRewardFlag, 0);
    EXPECT_THAT(Call(ScenarioReadAPIRequest{.scenarioId = Opening}).releaseCGIds, IsEmpty());
}

TEST_F(ScenarioRules, ChoicesAddUpWithoutARecordAndEachIsRewardedOnce) {
    const size_t presents = Stored().posts.size();
    const auto rewardFor = [&](int index) {
        return Call(ScenarioReadAPIRequest{.scenarioId = Comment, .selectIndex = index}).selectRewardFlag;
    };
    // Choice i sets bit i of selectFlag: 2 and 0 give 0b100 | 0b001 = 0b101. The second 2 finds
    // its bit set and earns nothing. The braces make the calls run from left to right.
    EXPECT_THAT((std::vector{rewardFor(2), rewardFor(0), rewardFor(2)}), ElementsAre(1, 1, 0));
    EXPECT_EQ(Stored().scenarios.at(Comment).selectFlag, 0b101);
    EXPECT_EQ(Stored().posts.size(), presents + 2);

    // An index past the last choice, a negative one and an unknown scenario are all refused.
    EXPECT_THROW(rewardFor(3), Refusal);
    EXPECT_THROW(rewardFor(-2), Refusal);
    EXPECT_THROW(Call(ScenarioReadAPIRequest{.scenarioId = 7}), Refusal);
}

}  // namespace
}  // namespace Orvane::Server
