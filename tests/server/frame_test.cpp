// What every request goes through: keys, transactions, re-sends, the common block, and HTTP.
#include "api/records/system.h"
#include "base/files.h"
#include "platform/http/http_client.h"
#include "server/local_server.h"
#include "server/shared/badges.h"
#include "server/shared/rewards.h"
#include "tests/server/server_fixture.h"
#include "util/cipher/cipher.h"

namespace Orvane::Server {
namespace {

using Halvery::Cipher::DecryptRJ256;
using Halvery::Cipher::EncryptRJ256;
using testing::HasSubstr;

// The key pair for requests with user id 0, made before a device has an account of its own.
const Credentials Anonymous{.key = Platform::Settings().cipherKey, .iv = Platform::Settings().cipherIV};

class FrameTest : public ServerTest {
protected:
    // The reply is deciphered with the keys that enciphered the request, so each test that reads a
    // reply through here also checks that the sender can read it, refusals included.
    Json Post(const Credentials& keys, RequestHeaders headers, std::string path, std::string_view body = "{}") {
        const Answer answer = server.Handle({std::move(path), headers, EncryptRJ256(keys.key, keys.iv, body)});
        return Json::Parse(DecryptRJ256(keys.key, keys.iv, answer.body));
    }
    static int CodeOf(const Json& reply) { return reply["common"]["errorCode"].AsInt(); }
};

TEST_F(FrameTest, TheHeaderChoosesTheKeyPair) {
    // The whole text is compared, so a new, renamed or reordered field in the common block fails
    // here.
    EXPECT_EQ(Post(me, {me.userId}, "appli/state").Dump(),
              R"({"common":{"errorCode":0,"errorMessage":"","time":1775012400,"timeOffset":0,"timeFreeze":0,)"
              R"("clubroomUpdateFlag":0,"globalMenuData":"0,0,-1,0"},"ret":{"state":1}})");
    EXPECT_EQ(CodeOf(Post(Anonymous, {0}, "appli/state")), 0);

    EXPECT_EQ(CodeOf(Post(Anonymous, {me.userId}, "appli/state")), 5);
    EXPECT_EQ(CodeOf(Post(Anonymous, {77}, "appli/state")), 5);
    // Id 0 may ask for the state but not sign in: a path that needs an account refuses the shared
    // keys.
    EXPECT_EQ(CodeOf(Post(Anonymous, {0}, "user/signin")), 5);
    const Credentials other = server.CreateAccount(AccountKind::New);
    // These bodies are enciphered with another account's keys or not at all, so the code is taken
    // from the reply before encryption.
    for (const std::string& body : {EncryptRJ256(other.key, other.iv, "{}"), std::string("?"), std::string()})
        EXPECT_EQ(CodeOf(server.Handle({"appli/state", {me.userId}, body}).reply), 5);
}

TEST_F(FrameTest, BadRequestsGetCodeOneAndNoRet) {
    const Json unknown = Post(me, {me.userId}, "no/such_path");
    EXPECT_EQ(CodeOf(unknown), 1);
    EXPECT_THAT(unknown["common"]["errorMessage"].AsString(), HasSubstr("no/such_path"));
    EXPECT_FALSE(unknown.Has("ret"));
    // A field of the wrong type is answered like an unknown path, with code 1.
    EXPECT_EQ(CodeOf(Post(me, {me.userId}, "user/save", R"({"saveId":"x"})")), 1);
}

TEST_F(FrameTest, ARefusalChangesNothing) {
    const auto changeAndRefuse = [](Context& context) {
        context.account.user.mp = 5;
        // A new account is created as well, to show that the rollback covers the whole store and
        // not just the caller's account. The next account gets me.userId + 1, as if this one had
        // never been.
        context.store.Create();
        Require(false, "no");
    };
    EXPECT_THROW(RunAsMe(changeAndRefuse), Refusal);
    EXPECT_EQ(Stored().user.mp, 0);
    EXPECT_EQ(server.CreateAccount(AccountKind::New).userId, me.userId + 1);
}

TEST_F(FrameTest, OnlyATrueResendGetsTheKeptAnswer) {
    // Every run of this rule makes another code.
    const auto create = [&](RequestHeaders headers, std::string_view body = R"({"pass":"a"})") {
        // The code is the mark of a run: the same code means a kept answer, another code means
        // that the rule ran again.
        return Post(me, headers, "migration/create", body)["ret"]["migration"]["code"].AsString();
    };
    const int id = me.userId;
    const std::string first = create({id, 4});
    // The header holds the user id, the request number and two values that mark a re-send. Either
    // of them is enough.
    EXPECT_EQ(create({id, 4, 1, 0}), first);
    EXPECT_EQ(create({id, 4, 0, 1}), first);
    EXPECT_EQ(Stored().migration.code, first);

    now += 60;
    // Only the result is kept. The common block is made anew, so its time is the present one.
    EXPECT_EQ(Post(me, {id, 4, 1, 0}, "migration/create", R"({"pass":"a"})")["common"]["time"].AsLong(), now);
    // A crash report has the number of the request after it.
    Post(me, {id, 4}, "crashreport/regist");
    EXPECT_EQ(create({id, 4, 2, 0}), first);

    // Each of the next requests differs from a true re-send in one way: another number, another
    // body, or no mark. Each runs the rule and replaces the kept answer, so the order of these
    // steps matters.
    EXPECT_NE(create({id, 5, 1, 0}), first);
    const std::string otherBody = create({id, 4, 1, 0}, R"({"pass":"b"})");
    EXPECT_NE(otherBody, first);
    const std::string noRetry = create({id, 4}, R"({"pass":"b"})");
    EXPECT_NE(noRetry, otherBody);
    // Signing in drops the kept answer, so the marked request after it runs the rule again.
    Post(me, {id, 0}, "user/signin");
    EXPECT_NE(create({id, 4, 1, 0}, R"({"pass":"b"})"), noRetry);

    // Registering is never answered from what was kept: both calls carry the same number and the
    // mark, yet each makes another user. Callers with id 0 share that id, so a kept answer could
    // hand one device the account of another.
    const auto registerAgain = [&] { return Post(Anonymous, {0, 1, 1, 0}, "user/register")["ret"]["user"].Dump(); };
    EXPECT_NE(registerAgain(), registerAgain());
}

TEST_F(FrameTest, ATakeOverGivesTheNewDeviceItsOwnKeysAndLocksTheOldOneOut) {
    const std::string code =
        Post(me, {me.userId, 1}, "migration/create", R"({"pass":"p"})")["ret"]["migration"]["code"].AsString();
    const std::string execute = fmt::format(R"({{"code":"{}","pass":"p"}})", code);
    const Json taken = Post(Anonymous, {0, 3}, "migration/execute", execute)["ret"];
    const Credentials newDevice{
        .userId = taken["userId"].AsInt(), .key = taken["key"].AsString(), .iv = taken["iv"].AsString()};
    ASSERT_EQ(newDevice.userId, me.userId);
    EXPECT_NE(newDevice.key, me.key);

    // Its reply was lost: the re-send finds the same pair, where a fresh try finds the code used up.
    EXPECT_EQ(Post(Anonymous, {0, 3, 1, 0}, "migration/execute", execute)["ret"], taken);
    // Another number without a mark runs the rule, and the code has been used, so there is a
    // refusal and no keys.
    const Json again = Post(Anonymous, {0, 4}, "migration/execute", execute);
    EXPECT_EQ(CodeOf(again), static_cast<int>(INPUT_REFUSED));
    EXPECT_FALSE(again.Has("ret"));

    EXPECT_EQ(CodeOf(Post(newDevice, {me.userId, 0}, "user/signin")), 0);
    EXPECT_EQ(CodeOf(Post(newDevice, {me.userId, 1}, "post/load")), 0);
    const std::string oldDevice = EncryptRJ256(me.key, me.iv, "{}");
    // Handled directly, since both the plain reply and the enciphered body are checked.
    const Answer refused = server.Handle({"post/load", {me.userId, 7}, oldDevice});
    EXPECT_EQ(CodeOf(refused.reply), 5);
    // In words that the old device can still decipher, so that it shows why.
    EXPECT_EQ(CodeOf(Json::Parse(DecryptRJ256(me.key, me.iv, refused.body))), 5);
}

TEST_F(FrameTest, TheChallengeCountIsAChangeExceptAtSignIn) {
    Edit([](Account& account) { account.challenges[1] = {.challengeId = 1, .value = 999, .nextTime = Start + Day}; });
    RunAsMe([](Context& context) {
        // Challenge 1 was there when the request began, so it is no change.
        EXPECT_EQ(BadgeChanges(context).challengeNum, 0);
        EXPECT_FALSE(IsClubroomChanged(context));
        context.account.challenges[2] = {.challengeId = 2, .value = 999, .nextTime = Start + Day};
        SendPresent(context, {ObjectType::MP}, "for a day", 1);
        SendPresent(context, {ObjectType::MP}, "for ever", 0);
        // The first number counts presents and the second the challenges added in this request:
        // two presents, and one challenge though the account now has two.
        EXPECT_EQ(BadgeChanges(context).ToStrResponse(), "2,1,-1,0");
        EXPECT_TRUE(IsClubroomChanged(context));
    });

    const Json signIn = Post(me, {me.userId}, "user/signin");
    // The sign-in result gives the full count of two challenges, while the common block beside it
    // still gives changes, here none.
    EXPECT_EQ(signIn["ret"]["globalMenuResponse"].AsString(), "2,2,-1,0");
    EXPECT_EQ(signIn["common"]["globalMenuData"].AsString(), "2,0,-1,0");
    EXPECT_EQ(signIn["common"]["clubroomUpdateFlag"].AsInt(), 1);

    now += Day + 1;
    // After a day and a second both challenges are past their nextTime and the one-day present has
    // run out. The present without a limit is left.
    EXPECT_EQ(Call(UserSigninAPIRequest{}).globalMenuResponse, "1,0,-1,0");
}

TEST(ServerStorage, AccountsOutliveTheServerInAPrivateFile) {
    const TemporaryFolder folder;
    const ServerOptions options{.contentFolder = ORVANE_CONTENT_DIR, .databaseFile = folder.Path() / "state.sqlite"};
    const auto summary = [](const Account& account) {
        return ToJson(account.charas) + ToJson(account.items) + account.auth.key + account.user.name;
    };
    std::string before;
    {
        // The inner block ends this server before the next one opens the same file, so what is
        // read afterwards must have come from the disk.
        GameServer first(options);
        before = summary(first.ReadAccount(first.CreateAccount(AccountKind::Veteran).userId));
    }
    EXPECT_EQ(summary(GameServer(options).ReadAccount(1)), before);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(options.databaseFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST(ServerStorage, AnOlderRowGetsThePresetsOfNewFields) {
    // A field missing from the stored JSON keeps the initial value of its member, so the initial
    // value of a new field must suit accounts saved before it existed.
    const auto account = FromJson<Account>(R"({"exchangePoint":3})");
    EXPECT_EQ(account.exchangePoint, 3);
    EXPECT_EQ(account.dailyGachaTime, Unchanged);
}

TEST(LocalServerTest, ServesTheContentFolderAndNothingOutside) {
    const TemporaryFolder folder;
    const auto content = folder.Path() / "content";
    WriteFile(folder.Path() / "secret", "secret");
    WriteFile(content / "resources/a.txt", "a");
    WriteFile(content / "pages/help/top.html", "top");
    // The link lies inside the folder but leads out of it, so checking the requested name alone
    // would not be enough.
    std::filesystem::create_symlink(folder.Path() / "secret", content / "link");
    LocalServer server({.contentFolder = content});
    const auto client = Platform::MakeHttpClient();
    const auto get = [&](const std::string& name) {
        return client->Send({.url = server.BaseUrl() + name})->Response();
    };

    // The query is not part of the file name, and the page below is found without its .html
    // ending.
    EXPECT_EQ(get("resources/a.txt?v=1").body, "a");
    EXPECT_EQ(get("pages/help/top?uid=1").body, "top");
    // Once decoded, %2e%2e%2f is ../ and %00 is a null character. Names that lead outside get the
    // same 404 as a missing file.
    for (const std::string& name :
         std::vector<std::string>{"", "missing", "link", "%2e%2e%2fsecret", "resources/a.txt%00",
                                  "pages%2f..%2f..%2fsecret", folder.Path() / "secret"})
        EXPECT_EQ(get(name).status, 404) << name;

    // The failure lets one matching request through, hits the second and is then used up, which
    // gives 200, 500, 200.
    server.Inject({.path = "a.txt", .skip = 1});
    for (const int status : {200, 500, 200}) EXPECT_EQ(get("resources/a.txt").status, status);
}

TEST(LocalServerTest, APortServesOneServer) {
    const LocalServer first({});
    // The final slash is cut off so that the part after the last colon is the port number alone.
    const std::string address = first.BaseUrl().substr(0, first.BaseUrl().size() - 1);
    EXPECT_THROW(LocalServer({}, ParseInt(Split(address, ':').back())), std::exception);
}

}  // namespace
}  // namespace Orvane::Server
