/*
 * Loads the clubroom on a test server with present codes and over a run of days, and checks the
 * replies and the stored presents.
 */
#include "api/records/clubroom.h"

#include <gmock/gmock.h>

#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using ClubroomRules = ServerTest;

TEST_F(ClubroomRules, OnlyARightAndUnusedCodeSendsPresents) {
    // The rows share one account, so their order counts: the fourth uses up the code of id 1, in
    // small letters, and the fifth gets 2 for the same code.
    const struct {
        ClubroomLoadAPIRequest request;
        int result;
        size_t presents;
    } cases[] = {
        {{}, -1, 0},
        {{.codeId = 1, .code = "UMIKAZE"}, 1, 0},
        {{.codeId = 9, .code = "HARUHARA"}, 1, 0},
        {{.codeId = 1, .code = "haruhara"}, 0, 2},
        {{.codeId = 1, .code = "HARUHARA"}, 2, 0},
        {{.codeId = 2, .code = "UMIKAZE"}, 0, 2},
    };
    for (const auto& [request, result, presents] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", request.codeId, request.code));
        const size_t before = Stored().posts.size();
        const auto reply = Call(request);
        EXPECT_EQ(reply.codeResult, result);
        EXPECT_EQ(reply.codeRewardObjects.size(), presents);
        EXPECT_EQ(Stored().posts.size() - before, presents);
    }
}

TEST_F(ClubroomRules, TheSeventhDayBringsItsTitleOnce) {
    // Two days pass between visits, so days visited count, not days in a row: the seventh comes
    // twelve days after the first.
    for (int day = 1; day <= 8; ++day, now += 2 * Day) {
        EXPECT_THAT(Call(ClubroomLoadAPIRequest{}).emblems, testing::SizeIs(day == 7 ? 1 : 0)) << day;
        EXPECT_THAT(Call(ClubroomLoadAPIRequest{}).emblems, testing::IsEmpty()) << day;
    }
}

}  // namespace
}  // namespace Orvane::Server
