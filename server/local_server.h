// The game, resource and HTML servers behind one loopback port, with faults on demand. It listens from construction to
// destruction, on threads of its own; every member may be called from any thread.
#pragma once

#include <memory>

#include "server/game_server.h"

namespace Orvane::Server {

// A request that is hit never reaches the rules. Stalls are made on the client's side, where game time is known.
struct Fault {
    enum class Kind {
        Http500,
        Garbage,  // A good status with a body that is neither cipher text nor the file.
        Code,     // The error code below; a file's download fails as with Http500.
        Reply,    // The text below, enciphered, is the whole reply; for a file, it is the content.
    };

    // Hits requests whose path ends with this, so the empty text hits all.
    std::string path;
    Kind kind = Kind::Http500;
    int code = 1;
    // The message of Code, or the reply of Reply.
    std::string text;
    // It lets `skip` matching requests pass, and then hits `times` of them.
    int times = 1;
    int skip = 0;

    // From "http500", "garbage" or "code=N". Throws on anything else.
    static Fault Parse(std::string path, std::string_view kind);
};

// One request to the game server, deciphered, with its secrets masked.
struct Exchange {
    // The endpoint's path, and the whole path of the address.
    std::string path, target;
    RequestHeaders headers;
    Json request;
    // The whole envelope; null when a fault spoilt it.
    Json reply;
};

class LocalServer {
public:
    // Port 0 takes a free one. Throws when the port is taken.
    explicit LocalServer(ServerOptions options, int port = 0);
    ~LocalServer();

    // "http://127.0.0.1:PORT/".
    const std::string& BaseUrl() const;
    // For making, reading and editing accounts.
    GameServer& Game();

    void Inject(Fault fault);
    void ClearFaults();

    // Both lists stay empty unless ServerOptions::isRecording is set.
    std::vector<Exchange> Traffic() const;
    // The files asked for, relative to the content folder.
    std::vector<std::string> Downloads() const;
    void ClearTraffic();
    // Lets go of all but the newest `kept` of each list.
    void KeepNewestTraffic(size_t kept);

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace Orvane::Server
