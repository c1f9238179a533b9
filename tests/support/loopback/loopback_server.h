// A real HTTP server on a free loopback port whose replies a test dictates.
#pragma once

#include <vector>

#include "platform/http/http_client.h"

namespace Orvane::Testing {

class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };
    struct Reply {
        std::string body;
        int status = 200;
        Platform::HttpHeaders headers;
        // Sends half of the body and then nothing more, until the client hangs up.
        bool stallsHalfway = false;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    std::string Url(std::string_view path = {}) const;
    // Answers GET and POST. The path has no leading "/"; any other gets status 404.
    void Serve(const std::string& path, Reply reply);
    // What has arrived, oldest first; `url` is the path with its query, as sent.
    std::vector<Platform::HttpRequest> Requests() const;
    // Blocks until a client has hung up on a stalled reply.
    void AwaitHangUp() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Orvane::Testing
