// The testers' commands that set up the club: members, costumes, presents, rivals and the gachas' state.
#include "api/records/debug_club.h"
#include "config/object_type.h"
#include "server/shared/encounters.h"
#include "server/shared/gachas.h"
#include "tests/server/server_fixture.h"
#include "util/cipher/cipher.h"

namespace Orvane::Server {
namespace {

using Halvery::Cipher::DecryptRJ256;
using Halvery::Cipher::EncryptRJ256;

// A new account lacks member 15 and costume 10401 but owns costume 10000; the tests rely on all
// three.
constexpr int Taiga = 15, HirotoUniform = 10000, HirotoUniformSchool = 10401;

// Runs the whole server in debug mode within the test, with a new account for each test. Requests
// go in through Handle, encrypted, and the outcome is read both from the reply and from the stored
// account.
class DebugClubRules : public testing::Test {
protected:
    // The body is encrypted with the account's own key and iv, and the answer is decrypted with
    // the same pair. The parsed reply carries the result under ret and the error code under
    // common. The default body is an empty object, for commands that take no parameters.
    Json Post(std::string path, std::string_view body = "{}") {
        const Answer answer = server.Handle({std::move(path), {me.userId}, EncryptRJ256(me.key, me.iv, body)});
        return Json::Parse(DecryptRJ256(me.key, me.iv, answer.body));
    }
    // Zero means that the command was answered without an error, which need not mean that it
    // changed anything.
    int ErrorOf(const Json& reply) { return reply["common"]["errorCode"].AsInt(); }
    // Returns the account by value, as it is at this moment, so a test has to read again after a
    // post to see its effect.
    Account Read() { return server.ReadAccount(me.userId); }

    // Members are initialised in the order they are declared, and each of these needs the one
    // before: the server's clock reads now, and the server makes the account. The clock looks at
    // now on each call, so a test moves time by changing it.
    int64_t now = 1'775'012'400;
    GameServer server{{.contentFolder = ORVANE_CONTENT_DIR, .clock = [this] { return now; }, .isDebug = true}};
    Credentials me = server.CreateAccount(AccountKind::New);
};

TEST_F(DebugClubRules, AMemberJoinsWithHisCostumeAndSkillsOnceOnly) {
    // If he were in the club already, the command would answer with empty lists and the sizes
    // below could not be checked.
    ASSERT_FALSE(Read().charas.contains(Taiga));
    const Json joined = Post("debug/add_chara", R"({"charaId":15})")["ret"];
    ASSERT_EQ(joined["charaResponses"].AsArray().size(), 1u);
    EXPECT_EQ(joined["charaResponses"].AsArray()[0]["charaId"].AsInt(), Taiga);
    EXPECT_EQ(joined["costumeResponses"].AsArray().size(), 1u);
    EXPECT_EQ(joined["skillResponses"].AsArray().size(), 3u);
    EXPECT_TRUE(Read().charas.contains(Taiga));
    EXPECT_TRUE(Read().costumes.contains(150000));

    // A member of the club already, or one that there is not, is answered without an error and with nothing.
    for (const char* body : {R"({"charaId":15})", R"({"charaId":1})", R"({"charaId":99})"}) {
        const Json again = Post("debug/add_chara", body);
        EXPECT_EQ(ErrorOf(again), 0) << body;
        EXPECT_TRUE(again["ret"]["charaResponses"].AsArray().empty()) << body;
        EXPECT_TRUE(again["ret"]["costumeResponses"].AsArray().empty()) << body;
    }
}

TEST_F(DebugClubRules, CostumeCopiesStopAtTheDuplicateCapWithoutFillingThePresentBox) {
    ASSERT_FALSE(Read().costumes.contains(HirotoUniformSchool));
    const size_t posts = Read().posts.size();
    const Json added = Post("debug/add_costume", R"({"charaId":1,"costumeId":10401,"addNum":3})")["ret"];
    // The first of the three copies is the costume itself, so only two count as duplicates.
    EXPECT_EQ(added["duplicateCount"].AsInt(), 2);
    EXPECT_EQ(added["costumeId"].AsInt(), HirotoUniformSchool);
    CostumeResponse costume;
    // The costume travels as one string, and reading it back checks that form along with the
    // separate duplicateCount.
    costume.SetFromStrResponse(added["costume"].AsString());
    EXPECT_EQ(costume.costumeId, HirotoUniformSchool);
    EXPECT_EQ(costume.duplicateCount, 2);

    // Fifty more on top of 2 would pass the cap, so the count stops there and the rest is dropped.
    EXPECT_EQ(
        Post("debug/add_costume", R"({"charaId":1,"costumeId":10401,"addNum":50})")["ret"]["duplicateCount"].AsInt(),
        Limits::CostumeDuplicates);
    EXPECT_EQ(Read().costumes.at(HirotoUniformSchool).duplicateCount, Limits::CostumeDuplicates);
    // The copies past the cap were not turned into presents either.
    EXPECT_EQ(Read().posts.size(), posts);

    // Another member's costume, or none at all.
    EXPECT_NE(ErrorOf(Post("debug/add_costume", R"({"charaId":2,"costumeId":10401,"addNum":1})")), 0);
    EXPECT_NE(ErrorOf(Post("debug/add_costume", R"({"charaId":1,"costumeId":10499,"addNum":1})")), 0);
}

TEST_F(DebugClubRules, BondsAndCostumeGrowthGoToOwnedOnes) {
    const Json bond = Post("debug/add_orvane", R"({"charaId":5,"targetCharaId":2,"addOrvane":40})")["ret"];
    // The reply names the pair the other way round: asked for 5 towards 2, it answers with 2 as
    // the member and 5 as the target.
    EXPECT_EQ(bond["charaOrvane"]["charaId"].AsInt(), 2);
    EXPECT_EQ(bond["charaOrvane"]["targetCharaId"].AsInt(), 5);
    EXPECT_EQ(bond["charaOrvane"]["orvane"].AsInt(), 40);

    CostumeResponse costume;
    costume.SetFromStrResponse(
        Post("debug/add_costume_exp", R"({"charaId":1,"costumeId":10000,"addExp":100})")["ret"]["costume"].AsString());
    // The 100 points are enough to bring the costume to its highest level.
    EXPECT_EQ(costume.lv, Limits::CostumeLevel);
    costume.SetFromStrResponse(
        Post("debug/add_costume_orvane", R"({"charaId":1,"costumeId":10000,"addOrvane":7})")["ret"]["costume"]
            .AsString());
    EXPECT_EQ(costume.orvane, Read().costumes.at(HirotoUniform).orvane);
    // At least 7 and not exactly 7, so that the check holds whatever bond the costume had before.
    EXPECT_GE(costume.orvane, 7);
    // The costume and the member in these two requests exist, as other tests here add them, but
    // this account does not own them, and growth is refused.
    EXPECT_NE(ErrorOf(Post("debug/add_costume_exp", R"({"charaId":1,"costumeId":10401,"addExp":1})")), 0);
    EXPECT_NE(ErrorOf(Post("debug/add_chara_exp", R"({"charaId":15,"addExp":1})")), 0);
    EXPECT_GT(Post("debug/add_chara_exp", R"({"charaId":1,"addExp":500})")["ret"]["chara"]["lv"].AsInt(), 1);
}

TEST_F(DebugClubRules, PresentsArriveOneByOneAndWhatCannotBeOneIsRefused) {
    const size_t before = Read().posts.size();
    const Json sent =
        Post("debug/add_post", R"({"objectType":1,"objectId":0,"objectNum":1000,"isPaySStarBuy":1,"postNum":3})");
    EXPECT_EQ(ErrorOf(sent), 0);
    const auto posts = Read().posts;
    // A postNum of 3 makes three presents of 1000 each, not one of 3000.
    ASSERT_EQ(posts.size(), before + 3);
    for (const auto& [no, post] : posts) {
        // The box may hold presents of other kinds from the start, and those are passed over.
        if (post.objectType != static_cast<int>(ObjectType::SStar)) continue;
        EXPECT_EQ(post.objectNum, 1000);
        EXPECT_EQ(post.isPaySStarBuy, 1);
    }

    // Each row has one thing wrong with it, so that a refusal points to one rule.
    const char* refused[] = {
        R"({"objectType":4,"objectId":99999,"objectNum":1,"isPaySStarBuy":0,"postNum":1})",   // no such gift
        R"({"objectType":6,"objectId":0,"objectNum":1,"isPaySStarBuy":0,"postNum":1})",       // EMP
        R"({"objectType":42,"objectId":1,"objectNum":1,"isPaySStarBuy":0,"postNum":1})",      // no such kind
        R"({"objectType":5,"objectId":0,"objectNum":0,"isPaySStarBuy":0,"postNum":1})",       // nothing in it
        R"({"objectType":5,"objectId":0,"objectNum":10,"isPaySStarBuy":0,"postNum":0})",      // no present
        R"({"objectType":5,"objectId":0,"objectNum":10,"isPaySStarBuy":0,"postNum":100000})"  // past the box
    };
    for (const char* body : refused) EXPECT_NE(ErrorOf(Post("debug/add_post", body)), 0) << body;
    // The count is still that of the first command: a refused one leaves no part of its presents
    // behind.
    EXPECT_EQ(Read().posts.size(), before + 3);
}

TEST_F(DebugClubRules, GiftsAreFilledToTheirCapAndAnOffersCountIsReset) {
    const Json full = Post("debug/add_item_full")["ret"]["itemResponses"];
    ASSERT_FALSE(full.AsArray().empty());
    // Each gift in the reply is compared with the stored one too, so a reply that was not saved
    // would be noticed.
    for (const Json& item : full.AsArray()) {
        EXPECT_EQ(item["itemNum"].AsInt(), Limits::Item);
        EXPECT_EQ(Read().items.at(item["itemId"].AsInt()), Limits::Item);
    }

    // The counts are written straight into the account, with no exchange made. Two offers are
    // needed: one to be reset, and one to show that the others keep their count.
    server.RunAs(me.userId, [&](Context& context) {
        context.account.exchangeTaken[2] = {.num = 3, .takenAt = now};
        context.account.exchangeTaken[1] = {.num = 1, .takenAt = now};
    });
    // The reply lists the counts of all offers, the one reset no longer among them.
    const Json counts = Post("debug/exchange_reset_exchange_num", R"({"exchangeId":2})")["ret"]["exchangeNums"];
    ASSERT_EQ(counts.AsArray().size(), 1u);
    EXPECT_EQ(counts.AsArray()[0]["exchangeId"].AsInt(), 1);
    EXPECT_FALSE(Read().exchangeTaken.contains(2));
    // An offer that does not exist is an error, unlike one that merely has a count to clear.
    EXPECT_NE(ErrorOf(Post("debug/exchange_reset_exchange_num", R"({"exchangeId":9999})")), 0);
}

TEST_F(DebugClubRules, ARivalIsAddedUntilTheStockIsFull) {
    const int team = 1;
    // The same team is added each time, so a rival already in stock does not stop another of the
    // same team. Each one gets its own time limit, counted from now.
    for (int i = 0; i < EncounterStock; ++i) {
        const Json reply = Post("debug/soccer_game_start", fmt::format(R"({{"enemyTeamId":{}}})", team));
        ASSERT_TRUE(reply["ret"].Has("encounter")) << i;
        EXPECT_EQ(reply["ret"]["encounter"]["encounterEnemyId"].AsInt(), team);
        EXPECT_EQ(reply["ret"]["encounter"]["soccerGameLimitTime"].AsLong(), now + EncounterLimitSeconds);
    }
    // Once the stock is full, a known team and an unknown one are answered alike, with no error
    // and no rival.
    for (const int id : {team, 987654}) {
        const Json full = Post("debug/soccer_game_start", fmt::format(R"({{"enemyTeamId":{}}})", id));
        EXPECT_EQ(ErrorOf(full), 0);
        // A missing encounter and a null one both count as none.
        EXPECT_FALSE(full["ret"].Has("encounter") && !full["ret"]["encounter"].IsNull()) << id;
    }
    EXPECT_EQ(Read().encounters.size(), static_cast<size_t>(EncounterStock));
}

TEST_F(DebugClubRules, TheGachaCommandsReportTheirStatus) {
    const Json loaded = Post("debug/load_gacha")["ret"]["masterGachaResponses"];
    EXPECT_EQ(loaded.AsArray().size(), SampleGachas().size());

    // The status tells the outcome while the error code stays 0: 0 is done, 1 is a gacha that is
    // not known, and 2 is a known gacha that is not a box. The rows share one account and run in
    // this order, which matters for the two box rows at the end.
    const struct {
        const char* path;
        int gachaId, status;
    } cases[] = {{"debug/reset_gacha_daily", 777, 1},
                 {"debug/reset_gacha_daily", GachaIds::Daily, 0},
                 {"debug/reset_boxgacha", 777, 1},
                 {"debug/reset_boxgacha", GachaIds::Daily, 2},
                 {"debug/to_reset_boxgacha", 777, 1},
                 {"debug/to_reset_boxgacha", GachaIds::Daily, 2},
                 {"debug/to_reset_boxgacha", GachaIds::Box, 0},
                 {"debug/reset_boxgacha", GachaIds::Box, 0}};
    for (const auto& [path, gachaId, status] : cases) {
        const Json reply = Post(path, fmt::format(R"({{"gachaId":{}}})", gachaId));
        EXPECT_EQ(ErrorOf(reply), 0) << path << " " << gachaId;
        EXPECT_EQ(reply["ret"]["status"].AsInt(), status) << path << " " << gachaId;
    }
    // The two box commands at the end of the table count as one reset together.
    EXPECT_EQ(Read().gachas.at(GachaIds::Box).resetCount, 1);
}

TEST_F(DebugClubRules, TheDailyResetLetsTheDailyGachaBeDrawnAgainAndTheBoxCanBeResetByThePlayer) {
    Post("debug/skip_tutorial");
    const std::string daily = fmt::format(R"({{"gachaId":{},"rollCount":1,"selectIndex":0}})", GachaIds::Daily);
    ASSERT_EQ(ErrorOf(Post("gacha/execute", daily)), 0);
    // The clock does not move in this test, so the second draw falls on the same day and is
    // refused. When the third one succeeds, that is the work of the reset command and not of a new
    // day.
    ASSERT_NE(ErrorOf(Post("gacha/execute", daily)), 0);
    Post("debug/reset_gacha_daily", fmt::format(R"({{"gachaId":{}}})", GachaIds::Daily));
    EXPECT_EQ(ErrorOf(Post("gacha/execute", daily)), 0);

    // The box may not be reset by the player before its reset slot is emptied.
    const std::string box = fmt::format(R"({{"gachaId":{}}})", GachaIds::Box);
    EXPECT_NE(ErrorOf(Post("gacha/reset", box)), 0);
    Post("debug/to_reset_boxgacha", box);
    // This is the same request that was refused above; only the command in between has made the
    // box ready for it.
    EXPECT_EQ(ErrorOf(Post("gacha/reset", box)), 0);
}

}  // namespace
}  // namespace Orvane::Server
