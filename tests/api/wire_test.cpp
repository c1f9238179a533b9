// Client and server share the records, so a misspelt key would pass every other test. The tables in wire/ pin each
// endpoint's path, its request's keys and presets, and its reply's keys, order and types. A record is spelt out once;
// elsewhere {} stands for it.
#include "api/account.h"
#include "api/bond_map.h"
#include "api/clubroom.h"
#include "api/collection.h"
#include "api/debug.h"
#include "api/debug_club.h"
#include "api/debug_progress.h"
#include "api/friends.h"
#include "api/gacha.h"
#include "api/match.h"
#include "api/practice.h"
#include "api/rewards.h"
#include "api/room.h"
#include "api/shop.h"
#include "api/soccer_game.h"
#include "api/story.h"
#include "api/system.h"
#include "base/files.h"

namespace Orvane::WebAPI {
namespace {

// `written`, with {} wherever the literal has it.
Json Abridged(const Json& written, const Json& literal) {
    // Follows both values down together. With {"user":{"id":0}} written and {"user":{}} in the
    // table the result is {"user":{}}, so the comparison passes without spelling the user out
    // again.
    Json result = written;
    // Lists are followed only when both hold exactly one element; otherwise the written list stays
    // whole and has to match in full.
    if (written.IsArray() && literal.IsArray() && written.AsArray().size() == 1 && literal.AsArray().size() == 1)
        return Json().Append(Abridged(written.AsArray()[0], literal.AsArray()[0]));
    if (!written.IsObject() || !literal.IsObject()) return result;
    // An empty object in the table accepts whatever record was written in its place, which is why
    // each record has to be spelt out in some other row.
    if (literal.AsObject().empty()) return literal;
    // Members are taken from what was written and in that order, so the dump shows the records'
    // own keys and not the table's.
    for (const auto& [key, member] : written.AsObject()) result.Set(key, Abridged(member, literal[key]));
    return result;
}

// A row holds the path, the request and the reply. The dumps are compared as text, so the order of
// keys and the form of numbers count, and a missing column makes at() throw.
void CheckRow(const std::vector<std::string>& row, std::string_view path, const Json& request, const Json& reply) {
    EXPECT_EQ(path, row.at(0));
    EXPECT_EQ(request.Dump(), row.at(1)) << path;
    EXPECT_EQ(Abridged(reply, Json::Parse(row.at(2))).Dump(), row.at(2)) << path;
}

// Checks one table against the listed requests. Each request is built with its presets and written
// out; each reply is read from the table and written again, so a key the record spells differently
// does not survive the round trip.
template <class... API>
void CheckGroup(std::string_view group) {
    const auto lines = Split(Trim(ReadFile(fmt::format("{}/{}.tsv", WIRE_DIR, group))), '\n');
    // The extra line is the heading. This has to stop the function on a mismatch, since the rows
    // below are read without a range check.
    ASSERT_EQ(lines.size(), 1 + sizeof...(API));
    // Starts after the heading and moves on with each check. The fold below runs from left to
    // right, so the requests must be listed in the order of the table's rows.
    size_t next = 1;
    // A template, so that each request's type gives its path and the type of its reply.
    const auto check = [&]<class Request>(const Request& request) {
        const auto row = Split(lines[next++], '\t');
        CheckRow(row, Request::Path, ToJsonValue(request), ToJsonValue(FromJson<typename Request::Reply>(row.at(2))));
    };
    (check(typename API::Param{}), ...);
}

// The argument names the table: system.tsv needs a heading and four rows. A new request needs a
// row in the table and a place at the same position in the list.
TEST(Wire, System) { CheckGroup<DomainGetAPI, CrashReportRegistAPI, UserCacheClearLogAPI, AppliStateAPI>("system"); }
TEST(Wire, Account) {
    CheckGroup<MigrationExecuteAPI, UserRegisterAPI, UserSigninAPI, UserConfigAPI, UserChangeNameAPI, UserSaveIdAPI,
               UserSetClubroomCharaIdAPI, UserRecoveryCpAPI, MigrationCreateAPI, TutorialUpdateAPI>("account");
}
TEST(Wire, Clubroom) { CheckGroup<ClubroomLoadAPI, EventBannerTapAPI, NewsLoadAPI>("clubroom"); }
TEST(Wire, Story) { CheckGroup<StoryScenarioAPI, StoryChapterKeyOpenAPI, ScenarioReadAPI>("story"); }
TEST(Wire, Match) {
    CheckGroup<SoccerStartAPI, SoccerEndAPI, EventSoccerStartAPI, StrategyUpdateAPI, TeamEditAPI>("match");
}
TEST(Wire, SoccerGame) {
    CheckGroup<SoccerGameStartAPI, SoccerGameSaveAPI, SoccerGameEndAPI, SoccerGameEncounterRejectAPI>("soccer_game");
}
TEST(Wire, Practice) {
    CheckGroup<PracticeExecute2API, PracticeExecuteAPI, PracticeLittlePresentAPI, PracticeLittlePresent2API,
               CharaChangeCostumeAPI, CharaChangeLeaderSkillAPI>("practice");
}
TEST(Wire, Room) { CheckGroup<RoomLoadAPI, RoomUpdateAPI, RoomEvolveItemAPI>("room"); }
TEST(Wire, Gacha) { CheckGroup<GachaLoadAPI, GachaExecuteAPI, GachaExecutePayAPI, GachaResetAPI>("gacha"); }
TEST(Wire, Shop) {
    CheckGroup<ShopListAPI, ShopCheckPurchaseAPI, ShopPurchaseAPI, ShopRegisterBirthdayAPI, ExchangeLoadAPI,
               ExchangeConvertAPI, ExchangeExecuteAPI>("shop");
}
TEST(Wire, Rewards) {
    CheckGroup<PostLoadAPI, PostReceiveAPI, PostReceiveAllAPI, PostHistoryAPI, LoginBonusExecuteAPI, ChallengeListAPI,
               ChallengeReceiveAPI, ChallengeReceiveAllAPI>("rewards");
}
TEST(Wire, BondMap) {
    CheckGroup<OrvaneMapOpenCharaAPI, OrvaneMapOpenCostumeAPI, EventMapLoadAPI, EventMapOpenAPI, EventRankingLoadAPI>(
        "bond_map");
}
TEST(Wire, Collection) {
    CheckGroup<EmblemLoadAPI, EmblemNewLookAPI, EmblemSetUserAPI, AlbumLoadEventAPI>("collection");
}
TEST(Wire, Friends) {
    CheckGroup<FriendLoadAPI, FriendLoadDetailAPI, FriendSearchViewIdAPI, FriendSearchCharaIdAPI, FriendRequestAPI,
               FriendRequestCancelAPI, FriendAcceptAPI, FriendRejectAPI, FriendRemoveAPI, FriendGreetAPI,
               FriendGreetAllAPI>("friends");
}
TEST(Wire, Debug) {
    CheckGroup<DebugAddMpApi, DebugAddItemApi, DebugSetTimeOffsetApi, DebugSetTimeFreezeApi, DebugSkipTutorialAPI,
               DebugOpenEmblemAPI, DebugAddCPAPI, DebugExchangeAddExchangePointAPI>("debug");
}
TEST(Wire, DebugClub) {
    CheckGroup<DebugAddCharaAPI, DebugAddCharaExpAPI, DebugAddOrvaneApi, DebugAddCostumeApi, DebugAddCostumeExpAPI,
               DebugAddCostumeOrvaneAPI, DebugAddPostAPI, DebugSoccerGameStartAPI, DebugAddItemFullAPI,
               DebugExchangeResetExchangeNumAPI, DebugLoadGachaAPI, DebugResetGachaDailyAPI, DebugResetBoxGachaAPI,
               DebugToResetBoxGachaAPI>("debug_club");
}
TEST(Wire, DebugProgress) {
    CheckGroup<DebugAddAllDataAPI, DebugClearStoryApi, DebugReleaseCGAPI, DebugDeleteCGAPI, DebugOpenScenarioAPI,
               DebugOrvaneMapCharaOpenAPI, DebugOrvaneMapCostumeOpenAPI, DebugAddEMPAPI, DebugLoadLoginBonusAPI,
               DebugDeleteLoginBonusAPI, DebugReceiveAgainLoginBonusAPI, DebugRoomItemAddAPI, DebugRoomItemAddFullAPI,
               DebugAddSkillAPI, DebugSetUserRankAPI>("debug_progress");
}

TEST(Wire, NestedRequestRecords) {
    // Members left unset are written with their presets. Floats keep a decimal point, as in
    // 2500.0, and 0.667f must come out as 0.667, not with the digits it gains when widened to a
    // double.
    EXPECT_EQ(ToJson(RoomUpdateAPIRequest{.room = RoomRequest{.roomId = 2, .roomName = "部屋"},
                                          .roomPlaces = {{.serialId = 1, .x = 2500, .y = 0.667f}}}),
              R"({"room":{"userId":0,"roomId":2,"charaId":0,"roomName":"部屋","floorRoomItemId":0,"wallRoomItemId":0,)"
              R"("windowRoomItemId":0,"bgId":0},"roomPlaces":[{"userId":0,"roomId":0,"serialId":1,"surfaceType":0,)"
              R"("x":2500.0,"y":0.667,"dir":0,"roomItemId":0,"parentSerialId":0}]})");
}

TEST(Wire, AbsentAndNullMembersKeepTheirPresets) {
    // A missing member and a null one both leave the preset of -1, and an unknown key is ignored.
    for (const char* text : {"{}", R"({"rejectManId":null,"unknown":[1]})"})
        EXPECT_EQ(FromJson<SoccerGameEncounterRejectAPIResponse>(text).rejectManId, -1);

    const auto reply = FromJson<UserRecoveryCpAPIResponse>(R"({"user":{},"sstar":null})");
    // An empty object still counts as a present record, while null leaves the member absent.
    EXPECT_TRUE(reply.user);
    EXPECT_FALSE(reply.sstar);
    // Reading an absent record throws, where a plain std::optional would be undefined behaviour.
    EXPECT_THROW(*reply.sstar, std::exception);
    EXPECT_TRUE(reply.recoveryItems.empty());
}

TEST(Wire, AWrongTypeThrows) {
    // Unlike null, a wrong type never falls back to the preset. 2147483648 is one more than a
    // 32-bit integer can hold, and a bad element spoils the whole list.
    for (const char* text : {"[]", R"({"user":3})", R"({"updateSStar":"1"})", R"({"updateSStar":2147483648})",
                             R"({"recoveryItems":{}})", R"({"recoveryItems":[7]})", R"({"user":{"name":5}})"})
        EXPECT_THROW(FromJson<UserRecoveryCpAPIResponse>(text), std::exception) << text;
}

// Reads a compact string and writes it back, so that presets and derived parts show in the result.
// A text that cannot be read gives a word of its own, which lets good and bad cases share one
// table.
template <class Record>
std::string Reread(std::string_view text) {
    const auto record = ReadCompact<Record>(text);
    return record ? record->ToStrResponse() : "unreadable";
}

TEST(CompactStrings, PartsAreReadByPosition) {
    // Ten parts are read and an eleventh is ignored.
    EXPECT_EQ(ToJson(*ReadCompact<CostumeResponse>("10401,2,90,4,5,6,7,8,9,10,ignored")),
              R"({"costumeId":10401,"lv":2,"exp":90,"orvane":4,"shoot":5,"dribble":6,"pass":7,"defense":8,)"
              R"("percent":9,"duplicateCount":10})");
    // Spaces around a number and a leading plus sign are accepted.
    EXPECT_EQ(ToJson(*ReadCompact<SkillResponse>(" +101 ,3")), R"({"skillId":101,"duplicateCount":3})");
    EXPECT_EQ(ToJson(*ReadCompact<ScenarioResponse>("2000000001,1,2")),
              R"({"scenarioId":2000000001,"readFlag":1,"selectFlag":2})");
    // Times need 64 bits: 5000000000 is beyond even an unsigned 32-bit number. The spaces around
    // the message are kept, unlike those around numbers.
    EXPECT_EQ(ToJson(*ReadCompact<PostResponse>("7,4,12,3, お礼 ,1,0,5000000000,5000000001")),
              R"({"no":7,"objectType":4,"objectId":12,"objectNum":3,"message":" お礼 ","isPaySStarBuy":1,)"
              R"("isRetentionLimit":0,"createdAt":5000000000,"limitTime":5000000001})");
    const auto menu = *ReadCompact<GlobalMenuResponse>("1,2,5000000000,4");
    EXPECT_EQ(std::tuple(menu.postNum, menu.challengeNum, menu.dailyGachaTime, menu.friendNewNum),
              std::tuple(1, 2, 5000000000, 4));
}

TEST(CompactStrings, OptionalPartsAndUnreadableTexts) {
    // Menus need two parts and fill the others with -1, while costumes need all ten. A post of
    // eight parts has no retention flag, so it is derived from the limit time: 200 gives 1 and 0
    // gives 0. A comma in a message would add a part, so it is written as the full-width ，.
    const std::pair<std::string, const char*> cases[] = {
        {Reread<GlobalMenuResponse>("3,0"), "3,0,-1,-1"},
        {Reread<GlobalMenuResponse>("3,-1,77"), "3,-1,77,-1"},
        {Reread<GlobalMenuResponse>("3"), "unreadable"},
        {Reread<ScenarioResponse>("5,1"), "5,1,0"},
        {Reread<SkillResponse>("5,x"), "unreadable"},
        {Reread<CostumeResponse>("1,2,3,4,5,6,7,8,9,10"), "1,2,3,4,5,6,7,8,9,10"},
        {Reread<CostumeResponse>("1,2,3,4,5,6,7,8,9"), "unreadable"},
        {Reread<PostResponse>("1,2,3,4,m,0,100,200"), "1,2,3,4,m,0,1,100,200"},
        {Reread<PostResponse>("1,2,3,4,m,0,100,0"), "1,2,3,4,m,0,0,100,0"},
        {Reread<PostResponse>("1,2,3,4,a,b,0,1,100,200"), "unreadable"},
        {PostResponse{.message = "1,000"}.ToStrResponse(), "0,0,0,0,1，000,0,0,0,0"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Entries that cannot be read are left out, and the rest of the list is kept.
    EXPECT_EQ(ReadCompactList<SkillResponse>({"1,0", "", "bad", "2,0"}).size(), 2);
}

}  // namespace
}  // namespace Orvane::WebAPI
