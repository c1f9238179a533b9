// The testers' commands for the story, stills, bond maps, events, login bonuses, rooms, skills, the rank and all data.
#include "base/strings.h"
#include "config/object_type.h"
#include "master/tables/all_tables.h"
#include "server/shared/bond_maps.h"
#include "tests/server/server_fixture.h"
#include "util/cipher/cipher.h"

namespace Orvane::Server {
namespace {

using Halvery::Cipher::DecryptRJ256;
using Halvery::Cipher::EncryptRJ256;

class DebugProgressRules : public testing::Test {
protected:
    Json Post(std::string path, std::string_view body = "{}") {
        const Answer answer = server.Handle({std::move(path), {me.userId}, EncryptRJ256(me.key, me.iv, body)});
        return Json::Parse(DecryptRJ256(me.key, me.iv, answer.body));
    }
    static int Code(const Json& reply) { return reply["common"]["errorCode"].AsInt(); }
    Account Mine() { return server.ReadAccount(me.userId); }
    // Runs the function as the account, inside the server, and hands its result out. The result is
    // created empty first and assigned in the callback, so the function has to return a value, of
    // a type that can be default-constructed and assigned; one that returns nothing does not
    // compile.
    template <class Function>
    auto WithTables(Function function) {
        std::invoke_result_t<Function, const Master::MasterTables&, Context&> result{};
        server.RunAs(me.userId, [&](Context& context) { result = function(context.tables, context); });
        return result;
    }

    // The server's clock reads this member and the account is made by the server, so the three
    // have to stay in this order.
    int64_t now = 1'775'012'400;
    GameServer server{{.contentFolder = ORVANE_CONTENT_DIR, .clock = [this] { return now; }, .isDebug = true}};
    Credentials me = server.CreateAccount(AccountKind::New);
};

TEST_F(DebugProgressRules, ClearingTheStoryClearsEveryEpisodeUpToTheOneNamedAndRepliesWithAllStories) {
    // A story id is built from the three numbers as part, chapter and episode with two digits each
    // for the last two: part 1, chapter 2, episode 1 is 10201.
    const Json reply = Post("debug/clear_story", R"({"partId":1,"chapterId":2,"episodeId":1})");
    ASSERT_EQ(Code(reply), 0);
    const Account account = Mine();
    // The lookup throws if a story is missing, so this checks both that each one exists and that
    // it is cleared.
    for (const int storyId : {10101, 10102, 10103, 10201}) EXPECT_EQ(account.stories.at(storyId).clearFlag, 1);
    // The next episode is reached, as new, and not cleared.
    ASSERT_TRUE(account.stories.contains(10202));
    EXPECT_EQ(account.stories.at(10202).clearFlag, 0);
    EXPECT_FALSE(account.stories.contains(10203));
    // The reply lists the reached but uncleared 10202 too, not just the stories that this command
    // cleared.
    EXPECT_EQ(reply["ret"]["stories"].AsArray().size(), account.stories.size());

    EXPECT_EQ(Code(Post("debug/clear_story", R"({"partId":1,"chapterId":9,"episodeId":1})")), 1);
}

TEST_F(DebugProgressRules, StillsAreReleasedAndTakenBackWithAStatusForEachCase) {
    // The column holds a list of ids separated by commas, and the first one will do. Taking it
    // from the tables keeps the test from depending on a fixed id.
    const int cgId = WithTables([](const Master::MasterTables& tables, Context&) {
        return ParseInt(Split(tables.MasterScenarioCG()->FindAll().at(0)->release_cg, ',').at(0));
    });
    // Even a still that does not exist is answered without an error code; what happened is told by
    // the status alone.
    const auto status = [&](const char* path, int id) {
        const Json reply = Post(path, fmt::format(R"({{"cgId":{}}})", id));
        EXPECT_EQ(Code(reply), 0) << path;
        return reply["ret"]["status"].AsInt();
    };
    // A status of 2 means that there was nothing to change: here the still is not held yet, and
    // further down it is released a second time. 0 is a change made, and 1 is an unknown still.
    EXPECT_EQ(status("debug/delete_cg", cgId), 2);
    EXPECT_EQ(status("debug/release_cg", cgId), 0);
    EXPECT_TRUE(Mine().cgIds.contains(cgId));
    EXPECT_EQ(status("debug/release_cg", cgId), 2);
    EXPECT_EQ(status("debug/delete_cg", cgId), 0);
    EXPECT_FALSE(Mine().cgIds.contains(cgId));
    EXPECT_EQ(status("debug/release_cg", 99'999'999), 1);
    EXPECT_EQ(status("debug/delete_cg", 99'999'999), 1);
}

TEST_F(DebugProgressRules, ASquareOpensWhateverItAsksButAnUnknownOrOpenedOneIsRefused) {
    // A pair square that is neither open nor next in line.
    const auto square = WithTables([](const Master::MasterTables& tables, Context& context) {
        for (const auto& row : tables.MasterOrvaneMapChara()->FindAll())
            if (!IsOpened(context.account, *row) && !IsReachable(context.account, *row) &&
                context.account.charas.contains(row->chara_id) && context.account.charas.contains(row->target_chara_id))
                return std::optional(*row);
        // Both returns must have the same type for the lambda to compile, so the empty one names
        // it in full. The found row is returned as a copy.
        return std::optional<PairSquare>();
    });
    // Stops the test here if no such square was found, as the lines below read from it.
    ASSERT_TRUE(square);
    const std::string body =
        fmt::format(R"({{"charaId":{},"targetCharaId":{},"depthIndex":{},"heightIndex":{}}})", square->chara_id,
                    square->target_chara_id, square->depth_index, square->height_index);
    const int mp = Mine().user.mp;
    EXPECT_EQ(Code(Post("debug/orvane_map_chara_open", body)), 0);
    const Account account = Mine();
    EXPECT_TRUE(IsOpened(account, *square));
    // Opening by command costs no mp.
    EXPECT_EQ(account.user.mp, mp);
    // The same body again: the square is open now, and that alone makes it refused.
    EXPECT_EQ(Code(Post("debug/orvane_map_chara_open", body)), 1);
    EXPECT_EQ(
        Code(Post("debug/orvane_map_chara_open", R"({"charaId":1,"targetCharaId":2,"depthIndex":99,"heightIndex":0})")),
        1);
    EXPECT_EQ(Code(Post("debug/orvane_map_costume_open",
                        R"({"charaId":1,"costumeId":99999,"depthIndex":0,"heightIndex":0})")),
              1);
}

TEST_F(DebugProgressRules, ALoginBonusGivenAgainRepeatsItsDayAtTheNextClubroom) {
    ASSERT_EQ(Code(Post("loginbonus/execute")), 0);
    const Account taken = Mine();
    const int day = taken.loginBonuses.at(1).loginDay;
    // The bonus has been taken and the next one is not due, so without the command a second visit
    // would bring nothing.
    ASSERT_GT(taken.loginBonusNextTime, now);

    const Json again = Post("debug/receive_again_loginbonus", R"({"loginBonusId":1})");
    EXPECT_EQ(again["ret"]["status"].AsInt(), 0);
    // The due time is set back to the present moment, and so the very next execute gives a bonus.
    EXPECT_EQ(again["ret"]["loginBonusNextTime"].AsLong(), now);
    ASSERT_EQ(Code(Post("loginbonus/execute")), 0);
    // The day has not moved on: if the first visit gave day 1, this one gave day 1 again, not day
    // 2.
    EXPECT_EQ(Mine().loginBonuses.at(1).loginDay, day);

    const Json cleared = Post("debug/delete_loginbonus", R"({"loginBonusId":1})");
    EXPECT_EQ(cleared["ret"]["status"].AsInt(), 0);
    EXPECT_FALSE(Mine().loginBonuses.contains(1));
    // With the record deleted, both commands answer 1, as there is nothing left to delete or
    // repeat. An id that no bonus has gets 2 instead, also without an error code.
    EXPECT_EQ(Post("debug/delete_loginbonus", R"({"loginBonusId":1})")["ret"]["status"].AsInt(), 1);
    EXPECT_EQ(Post("debug/receive_again_loginbonus", R"({"loginBonusId":1})")["ret"]["status"].AsInt(), 1);
    const Json unknown = Post("debug/delete_loginbonus", R"({"loginBonusId":999})");
    EXPECT_EQ(Code(unknown), 0);
    EXPECT_EQ(unknown["ret"]["status"].AsInt(), 2);

    const Json loaded = Post("debug/load_loginbonus");
    EXPECT_FALSE(loaded["ret"]["masterLoginBonusResponses"].AsArray().empty());
}

TEST_F(DebugProgressRules, RoomItemsAndSkillsAreAddedWithinTheirCaps) {
    const auto [roomItemId, skillId, charaId, maxDuplicate] =
        WithTables([](const Master::MasterTables& tables, Context& context) {
            const auto skills = tables.MasterSkill()->FindAll();
            // The skill must not be owned yet, or the first copy below would already count as a
            // duplicate. It must allow two duplicates, so that three copies fit.
            const auto skill = std::ranges::find_if(skills, [&](const auto& row) {
                return row->SkillId != 0 && row->MaxDuplicate >= 2 && !context.account.skills.contains(row->SkillId);
            });
            return std::tuple(tables.MasterRoomItem()->FindAll().at(0)->RoomItemId, (*skill)->SkillId,
                              (*skill)->CharaId, (*skill)->MaxDuplicate);
        });
    const Json added = Post("debug/room_item_add", fmt::format(R"({{"roomItemId":{},"addNum":5000}})", roomItemId));
    // The 5000 asked for are enough to reach the cap, and the count stops there without an error.
    EXPECT_EQ(added["ret"]["roomItem"]["roomItemNum"].AsInt(), Limits::Item);
    EXPECT_EQ(Code(Post("debug/room_item_add", R"({"roomItemId":-1,"addNum":1})")), 1);
    const Json full = Post("debug/room_item_add_full");
    for (const Json& item : full["ret"]["roomItems"].AsArray()) EXPECT_EQ(item["roomItemNum"].AsInt(), Limits::Item);

    const std::string skillBody = fmt::format(R"({{"charaId":{},"skillId":{},"addNum":3}})", charaId, skillId);
    const Json first = Post("debug/add_skill", skillBody);
    ASSERT_EQ(Code(first), 0);
    // The first copy is the skill itself.
    EXPECT_EQ(first["ret"]["duplicateCount"].AsInt(), std::min(2, maxDuplicate));
    // The skill is sent as its id and its duplicates with a comma between: skill 7 with two
    // duplicates would be 7,2.
    EXPECT_EQ(first["ret"]["skill"].AsString(), fmt::format("{},{}", skillId, std::min(2, maxDuplicate)));
    const Json more =
        Post("debug/add_skill", fmt::format(R"({{"charaId":{},"skillId":{},"addNum":999}})", charaId, skillId));
    // The limit here is the skill's own MaxDuplicate from the tables, not one shared by all
    // skills.
    EXPECT_EQ(more["ret"]["duplicateCount"].AsInt(), maxDuplicate);
    // The skill exists but belongs to another member than the one named, so it is refused.
    EXPECT_EQ(
        Code(Post("debug/add_skill", fmt::format(R"({{"charaId":{},"skillId":{},"addNum":1}})", charaId + 1, skillId))),
        1);
}

TEST_F(DebugProgressRules, TheRankComesWithItsExperienceAndCpMaximumInTheWholeUserRecord) {
    // The expected values come from the row of rank 10, so the test follows the tables when they
    // change.
    const auto [exp, maxCP] = WithTables([](const Master::MasterTables& tables, Context&) {
        const auto rank = tables.MasterUserRank()->Find(10);
        return std::pair(rank->exp, rank->max_cp);
    });
    const Json reply = Post("debug/set_user_rank", R"({"userRank":10})");
    EXPECT_EQ(reply["ret"]["user"]["rank"].AsInt(), 10);
    EXPECT_EQ(reply["ret"]["user"]["exp"].AsInt(), exp);
    EXPECT_EQ(reply["ret"]["user"]["maxCP"].AsInt(), maxCP);
    // The id was not touched by the command; finding it in the reply shows that the whole record
    // is sent.
    EXPECT_EQ(reply["ret"]["user"]["userId"].AsInt(), me.userId);
    EXPECT_EQ(Mine().user.maxCP, maxCP);
    EXPECT_EQ(Code(Post("debug/set_user_rank", R"({"userRank":9999})")), 1);
}

TEST_F(DebugProgressRules, AllDataGivesEveryMemberCostumeAndItemButPassesNoCap) {
    // Item 2 starts three below its cap and the exchange points at theirs, so that any larger gift
    // would go past them.
    server.EditAccount(me.userId, [](Account& account) {
        account.items[2] = Limits::Item - 3;
        account.exchangePoint = Limits::ExchangePoint;
    });
    ASSERT_EQ(Code(Post("debug/add_all_data")), 0);
    const Account account = Mine();
    WithTables([&](const Master::MasterTables& tables, Context&) {
        for (const auto& chara : tables.MasterChara()->FindPlayableCharaList()) {
            EXPECT_TRUE(account.charas.contains(chara->CharaId)) << chara->CharaId;
            // Each playable member must have a room of his own as well, whatever id the room has.
            EXPECT_TRUE(std::ranges::any_of(account.rooms, [&](const auto& room) {
                return room.second.charaId == chara->CharaId;
            })) << chara->CharaId;
        }
        for (const auto& costume : tables.MasterCostume()->FindAll())
            if (account.charas.contains(costume->charaId))
                EXPECT_TRUE(account.costumes.contains(costume->costumeId)) << costume->costumeId;
        for (const auto& item : tables.MasterItem()->FindAll()) EXPECT_GT(account.items.at(item->item_id), 0);
        // The value is not used; WithTables needs one to be returned.
        return 0;
    });
    EXPECT_EQ(account.items.at(2), Limits::Item);
    EXPECT_EQ(account.exchangePoint, Limits::ExchangePoint);
    // Again, nothing passes a cap either.
    ASSERT_EQ(Code(Post("debug/add_all_data")), 0);
    EXPECT_EQ(Mine().items.at(2), Limits::Item);
}

TEST_F(DebugProgressRules, EventPointsAndScenariosRefuseAnUnknownId) {
    const Json emp = Post("debug/add_emp", R"({"eventId":1,"addNum":250})");
    EXPECT_EQ(emp["ret"]["emp"].AsInt(), 250);
    // The points are kept for each event by its id, and the reply gives the total of the one
    // named.
    EXPECT_EQ(Mine().eventPoints.at(1), 250);
    EXPECT_EQ(Code(Post("debug/add_emp", R"({"eventId":999,"addNum":1})")), 1);

    const Json opened = Post("debug/open_scenario", R"({"scenarioId":101010100})");
    ASSERT_EQ(Code(opened), 0);
    EXPECT_TRUE(Mine().scenarios.contains(101010100));
    EXPECT_EQ(opened["ret"]["scenarios"].AsArray().size(), 1u);
    // No scenario has this id, and the command answers with an error instead of opening it.
    EXPECT_EQ(Code(Post("debug/open_scenario", R"({"scenarioId":5})")), 1);
}

}  // namespace
}  // namespace Orvane::Server
