#include <thread>

#include "base/files.h"
#include "tests/support/loopback/loopback_server.h"

namespace Orvane::Testing {
namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::HasSubstr;

struct Http : testing::Test {
    LoopbackServer server;
    std::shared_ptr<HttpClient> client = MakeHttpClient();

    HttpResponse Fetch(HttpRequest request) { return client->Send(std::move(request))->Response(); }
};

TEST_F(Http, CarriesBytesAndHeadersBothWays) {
    server.Serve("部室 1.bin", {"a\0b"s});
    const std::string url = server.Url("部室 1.bin?v=3");
    const HttpResponse got = Fetch({url});
    EXPECT_EQ(std::tie(got.url, got.body, got.error), std::tuple(url, "a\0b"s, ""));

    Fetch({url, "x\0y"s, {{"X-Count", "4"}}});
    Fetch({url, ""});
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].body);
    EXPECT_EQ(requests[1].body, "x\0y"s);
    EXPECT_EQ(requests[1].headers.at("X-Count"), "4");
    EXPECT_EQ(requests[2].body, "");
}

TEST_F(Http, FollowsARedirectButNeverOutOfTheWeb) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "secret", "secret");
    const std::string local = "file://" + (folder.Path() / "secret").string();
    server.Serve("file", {"here"});
    server.Serve("moved", {.status = 302, .headers = {{"Location", "/file"}}});
    server.Serve("escape", {.status = 302, .headers = {{"Location", local}}});

    EXPECT_EQ(Fetch({server.Url("moved")}).body, "here");
    for (const std::string& url : {local, server.Url("escape"), server.Url("missing"), "no address"s, ""s}) {
        const HttpResponse response = Fetch({url});
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, RefusesAHeaderThatWouldSplitTheRequest) {
    EXPECT_NE(Fetch({server.Url("a"), "", {{"X-Id", "1\r\nX-Admin: 1"}}}).error, "");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Http, RefusesAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.Serve("signin", {"welcome"});
    EXPECT_THAT(Fetch({impostor.Url("signin"), "password"}).error, HasSubstr("certificate"));
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Http, ReportsProgressAndHangsUpWhenTheTransferIsDropped) {
    server.Serve("movie", {.body = std::string(1000, 'm'), .stallsHalfway = true});
    auto transfer = client->Send({server.Url("movie")});
    while (transfer->Progress() < 0.5f) std::this_thread::yield();
    EXPECT_FALSE(transfer->IsDone());
    transfer.reset();
    server.AwaitHangUp();

    transfer = client->Send({server.Url("movie")});
    client.reset();
    EXPECT_NE(transfer->Response().error, "");
}

}  // namespace
}  // namespace Orvane::Testing
