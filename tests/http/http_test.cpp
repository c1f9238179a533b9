/*
 * Sends real requests through the HTTP client to servers on the loopback address and compares both
 * ends: the response that the client gives and the request that the server saw. Most tests share a
 * LoopbackServer and a client from the fixture; the header order is read from a bare socket
 * instead. Failures come back as text in the response's error, so the tests read that field and
 * expect no exception.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "base/files.h"
#include "base/strings.h"
#include "tests/support/loopback/loopback_server.h"

namespace Orvane::Testing {
namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::HasSubstr;

struct Http : testing::Test {
    LoopbackServer server;
    std::shared_ptr<HttpClient> client = MakeHttpClient();

    // Waits for the whole transfer, since asking for the response blocks until there is one.
    HttpResponse Fetch(HttpRequest request) { return client->Send(std::move(request))->Response(); }
};

TEST_F(Http, CarriesBytesAndHeadersBothWays) {
    // The space and the letters outside ASCII have to survive the way into the address, and the
    // zero byte must not end the body.
    server.Serve("部室 1.bin", {"a\0b"s});
    const std::string url = server.Url("部室 1.bin?v=3");
    const HttpResponse got = Fetch({url});
    EXPECT_EQ(std::tie(got.url, got.body, got.error), std::tuple(url, "a\0b"s, ""));

    Fetch({url, "x\0y"s, {{"X-Count", "4"}}});
    // An empty body is not the same as none: the first request must arrive without a body, this
    // one with a body of no bytes.
    Fetch({url, ""});
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].body);
    EXPECT_EQ(requests[1].body, "x\0y"s);
    EXPECT_EQ(requests[1].headers.at("X-Count"), "4");
    EXPECT_EQ(requests[2].body, "");
}

// One request as it came over the wire, read by hand from a loopback socket: a server library would hand over its
// headers sorted.
class RawCapture {
public:
    // Port 0 lets the system choose a free port, which getsockname then reads back. The socket
    // listens before the constructor returns, so a client may connect at once, even if the thread
    // has not reached accept yet.
    RawCapture() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_socket, 1) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no loopback socket");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { _text = Accept(); });
    }
    // Joins only if Text has not done so. The thread ends after it has served one connection, so
    // each capture needs a request sent to it.
    ~RawCapture() {
        if (_thread.joinable()) _thread.join();
        close(_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/raw", _port); }
    // Waits for the thread, which makes the text complete before it is read. Call it once: a
    // thread cannot be joined twice.
    std::string Text() {
        _thread.join();
        return _text;
    }

private:
    std::string Accept() const {
        const int peer = accept(_socket, nullptr, nullptr);
        std::string text;
        char bytes[4096];
        // One read may bring only part of the headers, so it goes on until the blank line that
        // ends them, or until the other side closes.
        for (ssize_t count;
             text.find("\r\n\r\n") == std::string::npos && (count = read(peer, bytes, sizeof(bytes))) > 0;)
            text.append(bytes, static_cast<size_t>(count));
        constexpr std::string_view Answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        if (write(peer, Answer.data(), Answer.size()) < 0) text += "(no answer)";
        close(peer);
        return text.substr(0, text.find("\r\n\r\n"));
    }

    int _socket;
    int _port = 0;
    std::thread _thread;
    std::string _text;
};

TEST_F(Http, SendsHeadersInTheOrderTheyWereAdded) {
    RawCapture capture;
    HttpHeaders headers{{"X-Zulu", "1"}, {"X-Alpha", "2"}, {"X-Mike", "3"}};
    // Setting a header that is already there changes its value and keeps its place: X-Alpha stays
    // second.
    headers["X-Alpha"] = "4";
    Fetch({capture.Url(), "", headers});

    std::vector<std::string> sent;
    for (std::string line : Split(capture.Text(), '\n')) {
        if (line.ends_with('\r')) line.pop_back();
        // Leaves out the headers that the client adds of its own accord.
        if (line.starts_with("X-")) sent.push_back(line);
    }
    EXPECT_THAT(sent, testing::ElementsAre("X-Zulu: 1", "X-Alpha: 4", "X-Mike: 3"));
}

TEST_F(Http, FollowsARedirectButNeverOutOfTheWeb) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "secret", "secret");
    const std::string local = "file://" + (folder.Path() / "secret").string();
    server.Serve("file", {"here"});
    server.Serve("moved", {.status = 302, .headers = {{"Location", "/file"}}});
    server.Serve("escape", {.status = 302, .headers = {{"Location", local}}});

    EXPECT_EQ(Fetch({server.Url("moved")}).body, "here");
    // A local file, a redirect to one, a path that is not served and two texts that are no
    // address: each has to give an error and no body.
    for (const std::string& url : {local, server.Url("escape"), server.Url("missing"), "no address"s, ""s}) {
        const HttpResponse response = Fetch({url});
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, RefusesAHeaderThatWouldSplitTheRequest) {
    // Sent as it is, the value would end its line and put X-Admin on a line of its own. The client
    // reports an error, and nothing reaches the server.
    EXPECT_NE(Fetch({server.Url("a"), "", {{"X-Id", "1\r\nX-Admin: 1"}}}).error, "");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Http, RefusesAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.Serve("signin", {"welcome"});
    EXPECT_THAT(Fetch({impostor.Url("signin"), "password"}).error, HasSubstr("certificate"));
    // The connection fails before the request is sent, so the server never sees the password.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Http, ReportsProgressAndHangsUpWhenTheTransferIsDropped) {
    // The server stops halfway and keeps the connection open, so the progress reaches 0.5 while
    // the transfer cannot finish.
    server.Serve("movie", {.body = std::string(1000, 'm'), .stallsHalfway = true});
    auto transfer = client->Send({server.Url("movie")});
    while (transfer->Progress() < 0.5f) std::this_thread::yield();
    EXPECT_FALSE(transfer->IsDone());
    // Letting go of the transfer must close its connection; the server waits for that.
    transfer.reset();
    server.AwaitHangUp();

    transfer = client->Send({server.Url("movie")});
    // With the client gone the open transfer ends with an error, so that asking for its response
    // does not wait forever.
    client.reset();
    EXPECT_NE(transfer->Response().error, "");
}

}  // namespace
}  // namespace Orvane::Testing
