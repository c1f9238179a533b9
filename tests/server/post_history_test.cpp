/*
 * Records two more receipts than the history keeps, reads it back through the API and checks which
 * survive and how they are numbered.
 */
#include "server/shared/rewards.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using PostHistory = ServerTest;

TEST_F(PostHistory, KeepsTheLatestReceiptsUnderIdsThatNeverRepeat) {
    EXPECT_TRUE(Call(PostHistoryAPIRequest{}).postHistoryResponses.empty());
    RunAsMe([](Context& context) {
        // Numbers 1 and 2 are pushed out, so the front holds objectNum 3, while historyId counts
        // on to PostHistoryMax + 2.
        for (int num = 1; num <= PostHistoryMax + 2; ++num)
            RecordReceipt(context, {.objectType = 5, .objectNum = num, .createdAt = Start - Day});
    });

    const auto history = Call(PostHistoryAPIRequest{}).postHistoryResponses;
    ASSERT_EQ(std::ssize(history), PostHistoryMax);
    EXPECT_EQ(history.front().objectNum, 3);
    EXPECT_EQ(history.back().historyId, PostHistoryMax + 2);
    EXPECT_EQ(history.back().postTime, Start - Day);
    EXPECT_EQ(history.back().receiveTime, Start);
}

}  // namespace
}  // namespace Orvane::Server
