// A game server in memory, with the sample tables, a clock that the test moves and one new account.
#pragma once

#include "server/game_server.h"

namespace Orvane::Server {

class ServerTest : public testing::Test {
protected:
    // 2026-04-01 12:00:00 in Japan.
    static constexpr int64_t Start = 1'775'012'400;
    static constexpr int64_t Day = 86'400;

    template <class Request>
    typename Request::Reply Call(const Request& request) {
        return server.Call(me.userId, request);
    }
    Account Stored() { return server.ReadAccount(me.userId); }
    void Edit(const std::function<void(Account&)>& edit) { server.EditAccount(me.userId, edit); }
    void RunAsMe(const std::function<void(Context&)>& action) { server.RunAs(me.userId, action); }
    void BecomeVeteran() { me = server.CreateAccount(AccountKind::Veteran); }

    int64_t now = Start;
    GameServer server{{.contentFolder = ORVANE_CONTENT_DIR, .clock = [this] { return now; }}};
    Credentials me = server.CreateAccount(AccountKind::New);
};

}  // namespace Orvane::Server
