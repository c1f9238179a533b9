// The API client against the real server, over real HTTP.
#include "api/account.h"
#include "api/api_services.h"
#include "api/system.h"
#include "config/application/application_config.h"
#include "foundation/net/network_manager.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "platform/opener/address_opener.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"
#include "server/local_server.h"
#include "tools/harness/lockstep/lockstep_http.h"
#include "tools/harness/player/player.h"

namespace Orvane::WebAPI {
namespace {

using Server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// The server's clock stands still at this value, so a later time on the client can only come from
// the client's own counting or from a frozen time set by a test.
constexpr int64_t ServerTime = 1'775'012'400;
// Title, message and then the buttons, in the order in which the player reads them from the
// screen. The last entry is therefore a button that can be tapped.
const Texts RetryDialog{"通信エラー", "通信に失敗しました\nリトライしますか？", "タイトルへ", "はい"};
const Texts CodeOneDialog{"通信エラー", "通信中にエラーが発生しました\nタイトルへ戻ります", "タイトルへ"};

// Stands for the layers above, and notes what is asked of them.
struct App : SceneAccess, CommonReceiver, WaitOverlay {
    std::string GetSceneName() const override { return scene; }
    void AddSceneArg(const std::string& key, int value) override { calls.push_back(fmt::format("{}={}", key, value)); }
    // The prefix lets a test tell a forced load from a plain one: the dialogs for error codes give
    // "force Title", leaving a retry dialog gives "load Title".
    void LoadScene(const std::string& name, bool force) override {
        calls.push_back((force ? "force " : "load ") + name);
    }
    void UpdateClubroomUpdateFlag(int flag) override { calls.push_back(fmt::format("flag {}", flag)); }
    void UpdateGlobalMenu(const std::string& data) override { calls.push_back("menu " + data); }
    // Each overlay is ended by the callback returned for it, so the count is of overlays still up.
    // A request that settles without running its callback leaves the count above 0.
    Callback<> Show() override {
        ++overlays;
        return {Owner::None(), [this] { --overlays; }};
    }

    std::string scene = "Clubroom";
    Texts calls;
    int overlays = 0;
};

// A screen that may be destroyed while its request is under way. Save resumes only with a good
// reply, while SaveAndWatch waits for the outcome and so also resumes when the request fails or is
// left for the title.
struct Screen : Component {
    Routine Save(Shared<App> app) {
        // Holds the app by value, because the reply can be applied after the screen and its
        // routine are gone.
        const auto apply = [app](const auto&) { app->calls.push_back("apply"); };
        const auto reply = co_await Send<UserSaveIdAPI>({.saveId = 6}, apply);
        app->calls.push_back(fmt::format("resumed with {}", reply.userSaveIdResponse->saveId));
    }
    Routine SaveAndWatch() { outcome = co_await Send<UserSaveIdAPI>({.saveId = 6}).Outcome(); }

    // Empty until the routine resumes, which tells a request still waiting in its dialog from one
    // that has ended.
    std::optional<RequestState> outcome;
};

// Runs the client against a server in the same process. Nothing moves between frames: a test
// sends, runs frames, then looks at the dialog texts, the calls noted by App and the traffic. The
// constructor installs the services and stores the account's id, key and IV, so requests go out
// under that account unless a test changes them.
class ApiClient : public testing::Test {
protected:
    ApiClient() {
        Platform::Settings settings(_server.BaseUrl());
        // Gives the second address a path of its own, so that Sends shows which of the two a
        // lookup went to.
        settings.domainServer2 += "second/";
        Runtime::State<Platform::Settings>() = settings;
        Runtime::Install<Platform::HttpClient>(_http);
        Runtime::Install<Platform::AddressOpener>(_opener);
        Runtime::Install<SceneAccess>(_app);
        Runtime::Install<CommonReceiver>(_app);
        Runtime::Install<WaitOverlay>(_app);
        Halvery::NetworkManager::CreateInstance();

        Runtime::State<Platform::Preferences>();
        PreferenceStore::SetInt(PreferenceKey::UserId, _me.userId);
        Runtime::State<Platform::ProtectedStorage>().Set(PreferenceKey::CryptKey, _me.key);
        Runtime::State<Platform::ProtectedStorage>().Set(PreferenceKey::CryptIV, _me.iv);
    }

    void RunSeconds(int seconds = 1) {
        // Thirty frames make a second. The transport steps before the player's frame, so a reply
        // it lets through can be handled in that same frame.
        for (int frame = 0; frame < seconds * 30; ++frame) {
            _http->Step();
            _player.RunFrames(1);
        }
    }
    void Tap(const std::string& text) {
        _player.Tap(text);
        RunSeconds();
    }
    // Sends, and gives the request and its dialog time to arrive.
    template <class API>
    SentRequest<API> Run(const typename API::Param& request = {}) {
        const auto sent = Send<API>(request);
        RunSeconds();
        return sent;
    }
    // Empties the list as it reads it, so each check sees only the calls made since the last one.
    Texts TakeCalls() { return std::exchange(_app->calls, {}); }
    // "path user counter auto-retries user-retries" of everything sent.
    Texts Sends() const {
        // Reads the transport's log, where each automatic or user retry is an entry of its own. A
        // request without one of the four headers makes at() throw and fails the test.
        Texts sends;
        for (const auto& [request, response] : _http->Traffic()) {
            std::string line = request.url.substr(_server.BaseUrl().size());
            for (const char* name :
                 {"X-ORVANE-USER-ID", "X-REQUEST-COUNTER", "X-AUTO-RETRY-COUNT", "X-USER-RETRY-COUNT"})
                line += " " + request.headers.at(name);
            sends.push_back(line);
        }
        return sends;
    }
    Screen& NewScreen() { return Scenes::ActiveRoot().AddChild("Screen").GetNode().Add<Screen>(); }

    // Must come before _me, whose account is created in this server's game, since members are
    // built in the order of their declaration.
    Server::LocalServer _server{
        {.contentFolder = ORVANE_CONTENT_DIR, .clock = [] { return ServerTime; }, .isRecording = true}};
    const Server::Credentials _me = _server.Game().CreateAccount(Server::AccountKind::New);
    const std::shared_ptr<App> _app = std::make_shared<App>();
    Testing::Sandbox _player;
    const std::shared_ptr<Testing::LockstepHttp> _http = std::make_shared<Testing::LockstepHttp>(1);
    const std::shared_ptr<Platform::RecordingOpener> _opener = std::make_shared<Platform::RecordingOpener>();
};

TEST_F(ApiClient, AGoodReplyIsAppliedAndThenHandedOver) {
    Screen& screen = NewScreen();
    screen.StartRoutine(screen.Save(_app));
    // No frame has run yet: the routine sends as soon as it is started, and the overlay is up from
    // that moment.
    EXPECT_EQ(_app->overlays, 1);
    RunSeconds();
    // The common part of the reply is handled first, then the request's own rule, and only then
    // does the waiting routine go on, so it finds the state already updated.
    EXPECT_THAT(TakeCalls(), ElementsAre("flag 0", "menu 0,0,-1,0", "apply", "resumed with 6"));
    EXPECT_EQ(_app->overlays, 0);
    EXPECT_EQ(Halvery::TimeUtil::GetNowUnixTime(), ServerTime);

    // The whole set is compared, so a header too many fails as surely as a missing one.
    const Platform::HttpHeaders expected{{"X-ORVANE-USER-ID", "1"},     {"X-ORVANE-PLATFORM-TYPE", "2"},
                                         {"X-ORVANE-APP-VER", "1.1.3"}, {"X-AUTO-RETRY-COUNT", "0"},
                                         {"X-USER-RETRY-COUNT", "0"},   {"X-REQUEST-COUNTER", "0"}};
    EXPECT_EQ(_http->Traffic().at(0).request.headers, expected);
    EXPECT_EQ(_server.Traffic().at(0).request.Dump(), R"({"saveId":6})");
}

// Whether it runs before the transport's routines or after them.
TEST_F(ApiClient, AWaitForAReplyOrAnOutcomeEndsInTheFrameInWhichTheReplyArrives) {
    _http->HoldRepliesFor(1);
    Screen& screen = NewScreen();
    screen.StartRoutine(screen.Save(_app));
    screen.StartRoutine(screen.SaveAndWatch());
    // One step and one frame make up a single turn of the loop in RunSeconds. A routine that
    // resumed a frame late would leave the outcome empty here.
    _http->Step();
    _player.RunFrames(1);
    EXPECT_THAT(TakeCalls(), Contains("resumed with 6"));
    EXPECT_EQ(screen.outcome, RequestState::Completed);
}

TEST_F(ApiClient, ALateReplyUpdatesTheStateButNotTheDeadScreen) {
    Screen& screen = NewScreen();
    screen.StartRoutine(screen.Save(_app));
    // The callback belongs to the screen, so it must not run once the screen is destroyed,
    // although the request itself still completes.
    const auto other = Send<AppliStateAPI>({}, {}, {&screen, [] { ADD_FAILURE(); }});
    Destroy(screen.GetNode());
    RunSeconds();
    // Two replies give the flag and the menu twice. The rule of the first still runs, but "resumed
    // with 6" is missing because its routine died with the screen. The order of the two replies is
    // left open.
    EXPECT_THAT(TakeCalls(),
                testing::UnorderedElementsAre("flag 0", "menu 0,0,-1,0", "apply", "flag 0", "menu 0,0,-1,0"));
    EXPECT_TRUE(other.IsCompleted());
}

TEST_F(ApiClient, TheServerCanFreezeTheClock) {
    _server.Game().FreezeTime(ServerTime + 500);
    Run<AppliStateAPI>();
    // Four seconds have run by now, and a frozen clock must not have moved at all.
    RunSeconds(3);
    EXPECT_EQ(Halvery::TimeUtil::GetNowUnixTime(), ServerTime + 500);
    _server.Game().FreezeTime(0);
    Run<AppliStateAPI>();
    RunSeconds(3);
    // The reply arrives within the first of four seconds, which leaves three whole ones. The
    // server's own clock has not moved, so they were counted by the client.
    EXPECT_EQ(Halvery::TimeUtil::GetNowUnixTime(), ServerTime + 3);
}

TEST_F(ApiClient, EachCodeHasItsDialogAndOutcome) {
    using enum RequestState;
    const std::string maintenance = "現在メンテナンス中です\nメンテナンスが終了するまでお待ちください",
                      newData = "データが更新されました\nタイトルより再度ログインをお願いします",
                      newApp = "新しいアプリケーションが公開されています\nストアへ移動しますか？";
    // Codes 2 and 4 also hand the title an argument before loading it; codes 1 and 5 only load it.
    const Texts forced{"force Title"}, withLookup{"Title_UpdateDomain=1", "force Title"};
    const struct {
        int code;
        // A message sent with the code takes the place of the client's own text, as だめです does. The
        // scene matters too: codes 2 and 4 lead to the title from the clubroom, but at the title
        // they only close with OK.
        std::string message, scene;
        Texts dialog, calls;
        RequestState outcome;
    } cases[] = {
        {1, "", "Clubroom", CodeOneDialog, forced, LeftForTitle},
        {1, "だめです", "Title", {"通信エラー", "だめです", "タイトルへ"}, forced, LeftForTitle},
        {2, "", "Clubroom", {"お知らせ", maintenance, "タイトルへ"}, withLookup, LeftForTitle},
        {2, "", "Title", {"お知らせ", maintenance, "OK"}, {}, Failed},
        {3, "", "Clubroom", {"お知らせ", newApp, "いいえ", "はい"}, {}, Failed},
        {4, "", "Clubroom", {"お知らせ", newData, "タイトルへ"}, withLookup, LeftForTitle},
        {4, "", "Title", {"お知らせ", newData, "OK"}, {}, Failed},
        {5,
         "",
         "Clubroom",
         {"認証エラー", "認証に失敗しました\nタイトルへ戻ります", "タイトルへ"},
         forced,
         LeftForTitle},
        {7, "", "Clubroom", {}, {}, Failed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("code {} at {}", each.code, each.scene));
        _app->scene = each.scene;
        _server.Inject({.kind = Fault::Kind::Code, .code = each.code, .text = each.message});
        Screen& screen = NewScreen();
        screen.StartRoutine(screen.SaveAndWatch());
        RunSeconds();
        // Stops the test on a mismatch, because the tap below needs the expected button.
        ASSERT_EQ(_player.Texts(), each.dialog);
        // While a dialog is up the request stays unsettled, and the tap on the last button ends
        // it. Code 7 shows no dialog, so its outcome must be there already.
        if (!each.dialog.empty()) {
            EXPECT_FALSE(screen.outcome);
            Tap(each.dialog.back());
        }
        EXPECT_EQ(screen.outcome, each.outcome);
        EXPECT_EQ(TakeCalls(), each.calls);
        EXPECT_EQ(_app->overlays, 0);
    }
}

TEST_F(ApiClient, OnlyAWebAddressIsOpenedAsTheStore) {
    // Three of the four are answered with yes, yet only the https address may reach the opener.
    // The second is a web address too, but the player declines it.
    for (const auto& [url, answer] : {std::pair{"https://store.example/app", "はい"},
                                      {"https://declined.example/", "いいえ"},
                                      {"mailto:a@b.example", "はい"},
                                      {"file:///etc/passwd", "はい"}}) {
        ApplicationConfig::SetStoreUrl(url);
        _server.Inject(Fault::Parse("", "code=3"));
        Run<AppliStateAPI>();
        Tap(answer);
    }
    EXPECT_THAT(_opener->Opened(), ElementsAre("https://store.example/app"));
}

TEST_F(ApiClient, AnUnreadableReplyIsCodeOneAndAppliesNothing) {
    // The replies break at different depths: no JSON at all, a text cut short, an array for the
    // envelope, one half of the envelope missing, and a wrong type in the common part, in "ret" or
    // inside a record.
    std::vector faults{Fault::Parse("", "garbage")};
    for (const char* text : {"", R"({"common":{"errorCode":0},"ret":{"sta)", "[]", R"({"ret":{}})", R"({"common":{}})",
                             R"({"common":{"time":"noon"},"ret":{}})", R"({"common":{},"ret":7})",
                             R"({"common":{},"ret":{"userSaveIdResponse":{"saveId":"6"}}})"})
        faults.push_back({.kind = Fault::Kind::Reply, .text = text});
    for (const Fault& fault : faults) {
        _server.Inject(fault);
        Screen& screen = NewScreen();
        screen.StartRoutine(screen.Save(_app));
        RunSeconds();
        ASSERT_EQ(_player.Texts(), CodeOneDialog) << fault.text;
        Tap("タイトルへ");
        // Neither the flag, the menu nor the rule was noted, so the whole reply is read before
        // anything of it is applied.
        EXPECT_THAT(TakeCalls(), ElementsAre("force Title")) << fault.text;
    }
    // A bad reply is an expected outcome with a dialog of its own, not a fault for the log.
    EXPECT_THAT(Faults::Logged(), IsEmpty());

    // A null member counts as absent, so this reply completes where "noon" in the same place did
    // not.
    _server.Inject({.kind = Fault::Kind::Reply, .text = R"({"common":{"time":null},"ret":{}})"});
    EXPECT_TRUE(Run<UserSaveIdAPI>().IsCompleted());
}

// A compact string in a record is read only as the reply is applied.
TEST_F(ApiClient, AReplyThatCannotBeAppliedIsCodeOneToo) {
    // An exception from the rule must end in the dialog and not escape into the frame loop.
    const auto sent = Send<UserSaveIdAPI>({.saveId = 6}, [](const auto&) { Throw("\"t\" is not a 32-bit integer"); });
    RunSeconds();
    ASSERT_EQ(_player.Texts(), CodeOneDialog);
    EXPECT_FALSE(sent.IsCompleted());
    Tap("タイトルへ");
    // The envelope was readable, and its common part stands.
    EXPECT_THAT(TakeCalls(), ElementsAre("flag 0", "menu 0,0,-1,0", "force Title"));
    EXPECT_THAT(Faults::Logged(), IsEmpty());
}

TEST_F(ApiClient, AUserRetryRepeatsBytesAndCounterAndRunsTheRuleOnce) {
    // Five lost replies use up the first attempt and its four automatic retries, so the dialog
    // appears and the sixth attempt is the player's.
    _http->LoseNextReply("migration/create", 5);
    const auto sent = Send<MigrationCreateAPI>({.pass = "secret"});
    RunSeconds(53);
    ASSERT_EQ(_player.Texts(), RetryDialog);
    EXPECT_EQ(sent.State(), RequestState::InDialog);
    EXPECT_EQ(_app->overlays, 0);
    // The client never saw this reply, so the code is taken from the server's own record.
    const std::string firstCode = _server.Traffic().at(0).reply["ret"]["migration"]["code"].AsString();

    Tap("はい");
    Run<AppliStateAPI>();
    // The same code shows that the server knew the repeated request and did not create a second
    // one.
    EXPECT_EQ(sent.GetReply().migration->code, firstCode);
    // All six attempts keep counter 0, and the next new request takes 1. The player's retry raises
    // the last number and leaves the automatic count at 4.
    EXPECT_THAT(Sends(), ElementsAre("migration/create 1 0 0 0", "migration/create 1 0 1 0", "migration/create 1 0 2 0",
                                     "migration/create 1 0 3 0", "migration/create 1 0 4 0", "migration/create 1 0 4 1",
                                     "appli/state 1 1 0 0"));
    EXPECT_EQ(_http->Traffic().at(5).request.body, _http->Traffic().at(0).request.body);
    EXPECT_EQ(_app->overlays, 0);
}

TEST_F(ApiClient, ARetryDialogCanBeLeftOrLostWithItsScene) {
    // One fault for each of the two requests below; a single one is enough here to raise the
    // dialog.
    _server.Inject({.times = 2});
    const auto left = Run<AppliStateAPI>();
    Tap("タイトルへ");
    EXPECT_THAT(TakeCalls(), ElementsAre("load Title"));
    EXPECT_EQ(left.State(), RequestState::LeftForTitle);

    const auto lost = Run<AppliStateAPI>();
    EXPECT_FALSE(lost.IsSettled());
    // Loading a scene in single mode takes the dialog away with the old one. The request must then
    // settle as failed, or whoever awaits it would wait forever.
    const auto load = Scenes::Load("Next", [](Node&) {}, SceneMode::Single);
    RunSeconds();
    EXPECT_EQ(lost.State(), RequestState::Failed);
}

TEST_F(ApiClient, TheLookupFallsBackInSilenceAndARetryStartsOver) {
    // Two faults fail the first and second address and raise the dialog. After the tap the third
    // fails the first address again, and the second one answers.
    _server.Inject({.path = "domain/get", .times = 3});
    const auto lookup = Run<DomainGetAPI>({.env = 10});
    ASSERT_EQ(_player.Texts(), RetryDialog);
    Tap("はい");
    EXPECT_THAT(_player.Texts(), IsEmpty());
    EXPECT_EQ(lookup.GetReply().resServerUrl, _server.BaseUrl() + "resources/");
    // The last number rises with each send, whether the player or the fallback caused it, and the
    // lookup carries neither a user id nor a counter above 0.
    EXPECT_THAT(Sends(), ElementsAre("orvane_server/domain/get 0 0 0 0", "second/orvane_server/domain/get 0 0 0 1",
                                     "orvane_server/domain/get 0 0 0 2", "second/orvane_server/domain/get 0 0 0 3"));
    EXPECT_EQ(_app->overlays, 0);
}

TEST_F(ApiClient, ACrashReportTakesNoNumberAndFailsUnseen) {
    _server.Inject({.path = "crashreport/regist"});
    const auto report = Send<CrashReportRegistAPI>({});
    // An ordinary request would show its overlay at once, before any frame.
    EXPECT_EQ(_app->overlays, 0);
    Run<AppliStateAPI>();
    EXPECT_THAT(_player.Texts(), IsEmpty());
    EXPECT_EQ(report.State(), RequestState::Failed);
    // Both carry counter 0: the report did not use one up.
    EXPECT_THAT(Sends(), ElementsAre("crashreport/regist 1 0 0 0", "appli/state 1 0 0 0"));
}

TEST_F(ApiClient, RequestsInFlightKeepTheirOwnKeysAndTheLogHoldsNone) {
    const std::string code = Run<MigrationCreateAPI>({.pass = "secret"}).GetReply().migration->code;
    // Both requests are under way together, and the second brings the client a new key. The reply
    // to the first must still be read with the key it was sent under.
    const auto signIn = Send<UserSigninAPI>({});
    const auto takeOver = Run<MigrationExecuteAPI>({.code = code, .pass = "secret"});
    EXPECT_EQ(signIn.GetReply().user->viewId, _me.viewId);
    // The new device's own pair.
    const std::string newKey = takeOver.GetReply().key;
    EXPECT_NE(newKey, _me.key);
    EXPECT_EQ(newKey, _server.Game().ReadAccount(_me.userId).auth.key);
    // The take-over goes out under user id 0 although an id is stored. Its counter is 2, after the
    // creation with 0 and the sign-in with 1.
    EXPECT_EQ(Sends().back(), "migration/execute 0 2 0 0");

    for (const auto& exchange : _server.Traffic())
        for (const std::string& secret : {_me.key, _me.iv, newKey, signIn.GetReply().su_key, std::string("secret")})
            EXPECT_THAT(exchange.request.Dump() + exchange.reply.Dump(), testing::Not(testing::HasSubstr(secret)));
}

TEST_F(ApiClient, TheDefaultPairServesWithoutAUserIdOrAWholeOwnPair) {
    PreferenceStore::DeleteKey(PreferenceKey::UserId);
    // A device that has no account yet must be able to register.
    EXPECT_TRUE(Run<UserRegisterAPI>().IsCompleted());

    PreferenceStore::SetInt(PreferenceKey::UserId, _me.userId);
    // The id is back but the pair is no longer whole, so the default pair is used. The client can
    // read the server's refusal as an ordinary error code.
    Runtime::State<Platform::ProtectedStorage>().Set(PreferenceKey::CryptIV, "");
    EXPECT_EQ(Run<UserSigninAPI>().GetErrorCode(), ErrorCode::AUTH_ERROR);
}

}  // namespace
}  // namespace Orvane::WebAPI
