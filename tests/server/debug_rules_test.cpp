// The testers' commands: answered only in debug mode, and a clock of the account's own.
#include "api/records/debug.h"
#include "api/records/system.h"
#include "config/object_type.h"
#include "tests/server/server_fixture.h"
#include "util/cipher/cipher.h"

namespace Orvane::Server {
namespace {

using Halvery::Cipher::DecryptRJ256;
using Halvery::Cipher::EncryptRJ256;
using testing::HasSubstr;

class DebugRules : public testing::Test {
protected:
    static constexpr int64_t Start = 1'775'012'400;

    Json Post(std::string path, std::string_view body = "{}") {
        const Answer answer = server.Handle({std::move(path), {me.userId}, EncryptRJ256(me.key, me.iv, body)});
        return Json::Parse(DecryptRJ256(me.key, me.iv, answer.body));
    }
    // Gives the time that the rules see for this account, offset and freeze included, while now is
    // the bare clock of the server.
    int64_t RuleNow() {
        int64_t seen = 0;
        server.RunAs(me.userId, [&](Context& context) { seen = context.now; });
        return seen;
    }

    int64_t now = Start;
    GameServer server{{.contentFolder = ORVANE_CONTENT_DIR, .clock = [this] { return now; }, .isDebug = true}};
    Credentials me = server.CreateAccount(AccountKind::New);
};

// Uses a server of its own, because the fixture's runs in debug mode. A path that does not exist
// gets the same error as the real commands, so the refusal does not depend on which command is
// named.
TEST(DebugMode, WithoutItEveryDebugPathIsRefused) {
    GameServer server{{.contentFolder = ORVANE_CONTENT_DIR}};
    const Credentials me = server.CreateAccount(AccountKind::New);
    for (const char* path : {"debug/add_mp", "debug/set_timeoffset", "debug/skip_tutorial", "debug/no_such"}) {
        const Answer answer = server.Handle({path, {me.userId}, EncryptRJ256(me.key, me.iv, R"({"addNum":5})")});
        const Json reply = Json::Parse(DecryptRJ256(me.key, me.iv, answer.body));
        EXPECT_EQ(reply["common"]["errorCode"].AsInt(), static_cast<int>(DEBUG_NOT_SERVED)) << path;
        EXPECT_THAT(reply["common"]["errorMessage"].AsString(), HasSubstr(path));
        EXPECT_FALSE(reply.Has("ret"));
    }
    // The request for mp was refused before it could change the account.
    EXPECT_EQ(server.ReadAccount(me.userId).user.mp, 0);
}

TEST_F(DebugRules, TheOffsetAndTheFreezeMoveThisAccountsClockInRulesAndCommonBlocks) {
    // A second account on the same server shows that neither setting leaks into the others.
    const Credentials other = server.CreateAccount(AccountKind::New);
    const auto otherNow = [&] {
        int64_t seen = 0;
        server.RunAs(other.userId, [&](Context& context) { seen = context.now; });
        return seen;
    };

    const Json offset = Post("debug/set_timeoffset", R"({"setOffset":90})");
    EXPECT_EQ(offset["ret"]["setOffset"].AsDouble(), 90.0);
    EXPECT_EQ(offset["common"]["timeOffset"].AsInt(), 90);
    now += 10;
    // The 90 seconds of offset and the 10 that have passed add up for this account; the other one
    // sees only the 10.
    EXPECT_EQ(RuleNow(), Start + 100);
    EXPECT_EQ(otherNow(), Start + 10);
    // Set again, it replaces the offset rather than adding to it.
    Post("debug/set_timeoffset", R"({"setOffset":30})");
    // Ten seconds passed plus the new 30 make 40; added to the old offset it would have been 130.
    EXPECT_EQ(RuleNow(), Start + 40);

    const int64_t frozen = Start + 5 * 86'400;
    EXPECT_EQ(
        Post("debug/set_timefreeze", fmt::format(R"({{"setTimeFreeze":{}}})", frozen))["ret"]["setTimeFreeze"].AsLong(),
        frozen);
    now += 1000;
    // While frozen, the account stands at the given moment: neither the 1000 seconds that pass nor
    // the offset of 30 shifts it.
    EXPECT_EQ(RuleNow(), frozen);
    const Json later = Post("appli/state");
    EXPECT_EQ(later["common"]["timeFreeze"].AsLong(), frozen);
    EXPECT_EQ(later["common"]["timeOffset"].AsInt(), 30);
    // The common block gives the server's clock unchanged, with the offset and the freeze beside
    // it as separate values.
    EXPECT_EQ(later["common"]["time"].AsLong(), now);

    const Json released = Post("debug/set_timefreeze", R"({"setTimeFreeze":0})");
    EXPECT_EQ(released["ret"]["setTimeFreeze"].AsLong(), 0);
    EXPECT_EQ(released["common"]["timeFreeze"].AsLong(), 0);
    // Zero ends the freeze, and the offset, kept all along, applies again.
    EXPECT_EQ(RuleNow(), now + 30);
    EXPECT_EQ(otherNow(), now);
}

TEST_F(DebugRules, TheOffsetReachesTheLoginBonusDueTime) {
    Post("loginbonus/execute");
    const int64_t next = server.ReadAccount(me.userId).loginBonusNextTime;
    ASSERT_GT(next, now);
    Post("loginbonus/execute");
    // Before the due time a second visit leaves the date alone, so the change further down can
    // only come from the offset.
    ASSERT_EQ(server.ReadAccount(me.userId).loginBonusNextTime, next);
    // A day on: the next bonus is due at once, on this account's clock.
    Post("debug/set_timeoffset", fmt::format(R"({{"setOffset":{}}})", next - now));
    Post("loginbonus/execute");
    EXPECT_GT(server.ReadAccount(me.userId).loginBonusNextTime, next);
}

TEST_F(DebugRules, AmountsAreAddedWithinTheirCaps) {
    EXPECT_EQ(Post("debug/add_mp", R"({"addNum":1500})")["ret"]["mp"].AsInt(), 1500);
    EXPECT_EQ(Post("debug/add_mp", R"({"addNum":-1})")["common"]["errorCode"].AsInt(), 1);

    const Json item = Post("debug/add_item", R"({"itemId":2,"addNum":7})");
    EXPECT_EQ(item["ret"]["itemResponse"]["itemId"].AsInt(), 2);
    EXPECT_EQ(item["ret"]["itemResponse"]["itemNum"].AsInt(), 7);
    // On top of the 7 already there, 999 more are refused outright and not cut to what fits, so
    // the count stays at 7. Exchange points below behave differently.
    EXPECT_EQ(Post("debug/add_item", R"({"itemId":2,"addNum":999})")["common"]["errorCode"].AsInt(), 1);
    EXPECT_EQ(Post("debug/add_item", R"({"itemId":99999,"addNum":1})")["common"]["errorCode"].AsInt(), 1);
    EXPECT_EQ(server.ReadAccount(me.userId).items.at(2), 7);

    // CP may pass its maximum, and then does not recover further.
    const int cp = server.ReadAccount(me.userId).user.cp;
    const Json added = Post("debug/add_cp", R"({"addCP":50})");
    EXPECT_EQ(added["ret"]["cp"].AsInt(), cp + 50);
    // The recovery time is set to the present, as the CP now stands above its maximum.
    EXPECT_EQ(added["ret"]["cpRecoveryTime"].AsLong(), now);

    // Points past the cap are dropped without an error, and adding 5 more to a full count changes
    // nothing.
    EXPECT_EQ(Post("debug/exchange_add_exchange_point", R"({"exchangePoint":99999})")["ret"]["exchangePoint"].AsInt(),
              Limits::ExchangePoint);
    EXPECT_EQ(Post("debug/exchange_add_exchange_point", R"({"exchangePoint":5})")["ret"]["exchangePoint"].AsInt(),
              Limits::ExchangePoint);

    EXPECT_EQ(Post("debug/skip_tutorial")["ret"]["tutorial"]["progress"].AsInt(), TutorialProgress::End);
    EXPECT_EQ(server.ReadAccount(me.userId).tutorialProgress, TutorialProgress::End);
}

TEST_F(DebugRules, OpeningTitlesGivesEveryTitleInItsPeriodAndRepliesWithAllOwned) {
    const Json reply = Post("debug/open_emblem");
    // Both sides are gathered into sets of ids, so the order of the titles in the reply does not
    // matter.
    std::set<int> replied;
    for (const Json& title : reply["ret"]["emblems"].AsArray()) replied.insert(title["emblemId"].AsInt());
    std::set<int> owned;
    for (const auto& [id, title] : server.ReadAccount(me.userId).emblems) owned.insert(id);
    EXPECT_EQ(replied, owned);
    // Guards against the comparison above passing with next to nothing on both sides.
    EXPECT_GT(owned.size(), 3u);
    // Its period is long over.
    EXPECT_FALSE(owned.contains(201));
}

}  // namespace
}  // namespace Orvane::Server
