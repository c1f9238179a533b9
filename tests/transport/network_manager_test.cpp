/*
 * Sends requests through a transport that can stall, lose replies or go offline, and counts frames
 * to check time-outs, resends and alerts. Replies and errors both go into outcomes, so its
 * contents show which callback ran and how often. A post carries its resend number in a header map
 * shared with the caller, and the loopback server's record shows the numbers that arrived.
 */
#include "foundation/net/network_manager.h"

#include "tests/support/connected/connected_sandbox.h"
#include "tests/support/loopback/loopback_server.h"

namespace Orvane::Halvery {
namespace {

using Platform::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto RetryHeader = NetworkManager::HEADER_AUTO_RETRY_COUNT;
// Ten seconds, one frame to exceed them, and one for the transport to notice.
constexpr int DefaultTimeOutFrames = 302;

struct Transport : testing::Test, Testing::ConnectedSandbox {
    Testing::LoopbackServer server;
    Ref<NetworkManager> network = NetworkManager::CreateInstance();
    Shared<Platform::HttpHeaders> headers = MakeShared<Platform::HttpHeaders>();
    std::vector<std::string> outcomes;
    Callback<const HttpResponse&> noteReply{network, [this](const HttpResponse& got) { outcomes.push_back(got.body); }};
    Callback<> noteError{network, [this] { outcomes.push_back("error"); }};

    Transport() { server.Serve("api", {"reply"}); }
    void TearDown() override { EXPECT_THAT(Faults::Logged(), IsEmpty()); }

    // Resets the number on each call because the map is shared and a resend leaves its own number
    // there.
    void Post(const std::string& url) {
        (*headers)[RetryHeader] = "0";
        network->RequestPost(url, "body", headers, noteReply, noteError);
    }
    Routine Get(bool retryFlag, float timeOutSec) {
        return network->Request(server.Url("api"), {network, [this](const HttpResponse& got, auto) { noteReply(got); }},
                                {}, retryFlag, noteError, timeOutSec);
    }
    void AwaitOutcome() {
        WaitUntil("an outcome", [&] { return !outcomes.empty(); });
    }
    std::vector<std::string> RetryCountsReceived() const {
        std::vector<std::string> counts;
        for (const auto& request : server.Requests()) counts.push_back(request.headers.at(RetryHeader));
        return counts;
    }
};

TEST_F(Transport, AStalledPostIsSentFiveTimesAndThenFailsOnce) {
    // Nine lost replies are more than the five sends allowed, so each send times out. The server
    // still receives them, which lets the test read their numbers. Five time-outs of 302 frames
    // end in frame 1510.
    Http().LoseNextReply("api", 9);
    Post(server.Url("api"));
    AwaitOutcome();
    EXPECT_EQ(Time::Frame(), 5 * DefaultTimeOutFrames);
    // Long enough for a sixth send or a second error to show itself.
    RunFrames(2 * DefaultTimeOutFrames);
    EXPECT_THAT(outcomes, ElementsAre("error"));
    EXPECT_THAT(RetryCountsReceived(), ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_EQ(server.Requests().back().body, "body");
}

TEST_F(Transport, AResendThatSucceedsLeavesItsNumberInTheCallersHeaders) {
    // Sends 0 and 1 stall and send 2 gets the reply, so the shared map ends at "2".
    Http().StallNext("api", 2);
    Post(server.Url("api"));
    AwaitOutcome();
    EXPECT_THAT(outcomes, ElementsAre("reply"));
    EXPECT_EQ(headers->at(RetryHeader), "2");
}

TEST_F(Transport, AFailedReplyOrAnUntrustedServerFailsAtOnceWithoutAResend) {
    Testing::LoopbackServer impostor(Testing::LoopbackServer::Security::SelfSigned);
    impostor.Serve("api", {"forged"});
    server.Serve("api", {.status = 500});
    Post(server.Url("api"));
    Post(impostor.Url("api"));
    // Far less than a time-out would need, so both errors must come from the failures themselves.
    // The longer run below then shows that neither post is sent again.
    RunFrames(Testing::LockstepHttp::MaxHeldFrames);
    EXPECT_THAT(outcomes, ElementsAre("error", "error"));
    RunFrames(2 * DefaultTimeOutFrames);
    EXPECT_EQ(Http().CountOf("api"), 2);
}

TEST_F(Transport, OfflineAPostWaitsBehindAnAlertThatKeepsComingBack) {
    Http().SetOffline(true);
    Post(server.Url("api"));
    // Still offline, so the tap only closes the alert for a while before it returns.
    Tap("リトライ");
    RunFrames(20);
    EXPECT_FALSE(Shows("通信エラー"));
    WaitForText("通信環境をご確認ください。");

    Scenes::Load("Elsewhere", [](Node&) {}, SceneMode::Single);
    WaitForScene("Elsewhere");
    WaitForText("通信環境をご確認ください。");
    Http().SetOffline(false);
    // Being online again sends nothing by itself; the post waits for the tap. Its number is then
    // still "0", so the waiting has used up no resends.
    RunFrames(60);
    EXPECT_THAT(Http().Traffic(), IsEmpty());

    Tap("リトライ");
    AwaitOutcome();
    EXPECT_THAT(RetryCountsReceived(), ElementsAre("0"));
}

TEST_F(Transport, AGetTimesOutAsItWasTold) {
    const struct {
        bool retryFlag;
        float timeOutSec;
        int sends, frames, errors;
    } cases[] = {{false, -1, 1, DefaultTimeOutFrames, 0}, {false, 30, 1, 902, 0}, {true, 1, 5, 5 * 32, 1}};
    Http().StallNext("api", 99);
    for (const auto& [retryFlag, timeOutSec, sends, frames, errors] : cases) {
        const int64_t start = Time::Frame();
        Http().ClearTraffic();
        Complete(Get(retryFlag, timeOutSec));
        EXPECT_EQ(Time::Frame() - start, frames);
        EXPECT_EQ(Http().CountOf("api"), sends);
        EXPECT_EQ(std::ssize(outcomes), errors);
    }
}

// Its wait outlasts any time-out, and ends, silently, only once nothing has arrived for the stall's time.
TEST_F(Transport, APlainGetEndsSilentlyOnAFailureAndNeverTimesOutButGivesUpAStall) {
    // The server has nothing at this path, and the failure adds no outcome; the single "reply"
    // comes from the second request.
    Complete(network->Request(server.Url("missing"), noteReply));
    Complete(network->Request(server.Url("api"), noteReply));
    EXPECT_THAT(outcomes, ElementsAre("reply"));

    Http().StallNext("api");
    const RoutineHandle stalled = Start(network->Request(server.Url("api"), noteReply));
    constexpr int StallFrames = static_cast<int>(WebRequest::StallTimeoutSec * Time::FramesPerSecond);
    // Checks both sides of the limit: still running one frame before it, and over at most two
    // frames after it.
    RunFrames(StallFrames - 1);
    EXPECT_TRUE(stalled.IsRunning());
    RunFrames(3);
    EXPECT_FALSE(stalled.IsRunning());
    EXPECT_THAT(outcomes, ElementsAre("reply"));
}

TEST_F(Transport, AReplyInTheFrameOfTheTimeOutStillCounts) {
    const auto request = MakeShared<WebRequest>(network, server.Url("api"));
    // Zero seconds expire at the first check. The transport is stepped alone, without a frame, so
    // the following Step finds the reply and the expired time together, and the reply must win.
    request->SetTimeoutSec(0);
    request->SetOnDone(noteReply);
    request->SetOnCancel(noteError);
    request->Send();
    while (!Http().IsIdle()) Http().Step();
    Step();
    EXPECT_THAT(outcomes, ElementsAre("reply"));
}

}  // namespace
}  // namespace Orvane::Halvery
