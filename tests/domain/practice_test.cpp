// The practice's reply: what the panels read, and the one application of it to the user's state.
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/practice/practice_execute.h"
#include "domain/story/scenario.h"
#include "domain/user/user.h"
#include "tests/domain/signed_in.h"

namespace Orvane::Domain {
namespace {

using testing::ElementsAre;

// Reply builds the record straight from JSON without a request, so a test decides itself when the
// reply is applied to the store.
struct Practice : SignedIn {
    static PracticeExecute Reply(std::string_view json) {
        return PracticeExecute(Read<WebAPI::PracticeExecuteResponse>(json));
    }
};

// Made to differ from the sign-in account: pass rises from 30 to 39 for member 2 and from 100 to
// 109 for member 1, experience from 25 to 125 and the rank from 1 to 2. Member 2 comes first, so
// the order of the reply can be told from the order of ids.
constexpr std::string_view TwoMembers = R"({
  "cp": 1, "cpRecoveryTime": 1496372400, "addExp": 20, "addOrvane": 5,
  "updateCharas": [{"charaId": 2, "shoot": 55, "dribble": 20, "pass": 39, "defense": 40, "costumeId": 20000},
                   {"charaId": 1, "shoot": 900, "dribble": 100, "pass": 109, "defense": 100, "costumeId": 10401}],
  "updateCharaOrvanes": [{"charaId": 1, "targetCharaId": 2, "orvane": 5}],
  "scenarios": ["201000201,1,0"],
  "updateUser": {"userId": 7, "rank": 2, "exp": 125, "cp": 1, "maxCP": 12}})";

TEST_F(Practice, TheReplyIsAppliedOnceAndRemembersTheCoachBefore) {
    PracticeExecute practice = Reply(TwoMembers);
    EXPECT_EQ(practice.NumberPeople(), 2);
    EXPECT_THAT(practice.CharaIdList(), ElementsAre(2, 1));
    EXPECT_EQ(practice.GetUpdateCharaResponseFromCharaId(1)->pass, 109);
    EXPECT_EQ(practice.GetUpdateCharaResponseFromCharaId(3), nullptr);
    // The level before is unknown until UpdateGlobal, which reads it from the store just before it
    // overwrites the user.
    EXPECT_EQ(practice.BeforeUserLv(), 0);

    practice.UpdateGlobal();
    // Changes made after the first call are not undone or repeated by the later ones.
    _store->CharaOrvaneList()->UpdateCharaOrvane({.charaId = 1, .targetCharaId = 2, .orvane = 8});
    // A repeated application would put the orvane of 8 back to the reply's value and would record
    // rank 2 as the level before.
    practice.UpdateGlobal();
    practice.UpdateGlobal();

    EXPECT_EQ(practice.BeforeUserLv(), 1);
    // The experience of the sign-in reply, not the 125 that is in the store by now.
    EXPECT_EQ(practice.BeforeUserExp(), 25);
    EXPECT_EQ(_store->User()->Rank(), 2);
    EXPECT_EQ(_store->User()->CP(), 1);
    EXPECT_EQ(_store->CharaOrvaneList()->GetOrvane(1, 2), 8);
    EXPECT_EQ(_store->CharaList()->GetChara(2)->BasePass(), 39);
    EXPECT_TRUE(_store->ScenarioList()->GetScenario(201000201));
}

TEST_F(Practice, ReadsAnEmptyOrOddReplyWithoutGuessing) {
    const PracticeExecute empty = Reply(R"({"isSuccess": 1, "encounters": []})");
    EXPECT_EQ(empty.NumberPeople(), 0);
    EXPECT_TRUE(empty.CharaIdList().empty());
    EXPECT_FALSE(empty.IsEncount());
    EXPECT_FALSE(Reply("{}").IsEncount());
    // A success that names no readable story plays none.
    EXPECT_EQ(empty.GetScenarioId(), std::nullopt);
    // An empty first entry gives no story even with an id after it. In the next case "201000201,1"
    // is enough, without the third number that TwoMembers carries.
    EXPECT_EQ(Reply(R"({"scenarios": ["", "201000201"]})").GetScenarioId(), std::nullopt);
    EXPECT_EQ(Reply(R"({"scenarios": ["201000201,1"]})").GetScenarioId(), 201000201);

    const PracticeExecute met = Reply(R"({"encounters": [{"manId": 4, "encounterEnemyId": 2}], "isEncountMax": 1})");
    EXPECT_TRUE(met.IsEncount());
    EXPECT_EQ(met.Encounter().manId, 4);
    EXPECT_TRUE(met.IsEncountMax());
    // A list that is present but empty opens nothing; it takes at least one entry, here a costume.
    EXPECT_FALSE(Reply(R"({"orvaneMapCharas": []})").IsOrvaneMapAutoOpen());
    EXPECT_TRUE(Reply(R"({"orvaneMapCostumes": [{"costumeId": 1}]})").IsOrvaneMapAutoOpen());
}

// The screen shows nothing but a reply about the members that it sent.
TEST_F(Practice, AReplyMustBeAboutTheMembersThatWereSent) {
    // The 0 is no member: a reply about id 0 is refused although 0 is among the ids sent. A reply
    // may cover only some of the members, but it must name at least one, no strangers and none
    // twice.
    const std::vector<int> sent{2, 0, 1};
    const struct {
        std::string_view charas;
        bool isForThem;
    } cases[] = {
        {R"([{"charaId": 2}, {"charaId": 1}])", true},
        {R"([{"charaId": 1}])", true},
        {R"([])", false},
        {R"([{"charaId": 3}])", false},
        {R"([{"charaId": 2}, {"charaId": 2}])", false},
        {R"([{"charaId": 0}])", false},
        {R"([{"charaId": 1}, {"charaId": 2}, {"charaId": 1}, {"charaId": 2}])", false},
    };
    // The doubled braces are fmt's way to write a literal one; the inner pair takes the list of
    // the case.
    for (const auto& [charas, isForThem] : cases)
        EXPECT_EQ(Reply(fmt::format(R"({{"updateCharas": {}}})", charas)).IsForMembers(sent), isForThem) << charas;
}

TEST_F(Practice, AHolderWhoseReplyHasComeSendsNoMore) {
    SetTable("story", {});
    const auto holder = GlobalPracticeExecute::CreateInstance();
    AnswerNext("practice/execute2", TwoMembers);
    holder->RequestPracticeExecute2API(2, 1, 0, 3);
    _client.WaitUntil("the reply", [&] { return holder->IsEndAPI(); });
    EXPECT_EQ(LastRequest()["status"].AsInt(), 3);
    EXPECT_EQ(holder->PracticeResultData()->NumberPeople(), 2);
    // Nothing was applied yet: the panels read the members as they were.
    EXPECT_EQ(_store->User()->Rank(), 1);

    // Counted after the first reply has come, so any growth from here on belongs to the second
    // call.
    const auto requests = _client.Http().Traffic().size();
    holder->RequestPracticeExecute2API(2, 1, 0, 1);
    // The frames give a request that is merely delayed the time to show up in the traffic.
    _client.RunFrames(5);
    EXPECT_EQ(_client.Http().Traffic().size(), requests);
    // The holder is global and keeps its reply, and one with a reply sends nothing. Left alive, it
    // could silence a later test that asks for an instance.
    GlobalPracticeExecute::DestroyInstance();
}

}  // namespace
}  // namespace Orvane::Domain
