// The accounts and the world as one request sees them: read when first asked for, and written back together.
#pragma once

#include <functional>

#include "server/account.h"

namespace Orvane::Server {

class Database;

// The accounts that it gives out stay valid as long as it does.
class Store {
public:
    explicit Store(Database& database);

    World& GetWorld() { return _world; }

    Account* Find(int userId);
    // The first account that passes the test. It reads them all, which a local server can afford.
    Account* FindIf(const std::function<bool(const Account&)>& test);
    // A blank account with the next user id.
    Account& Create();

    void Save();

private:
    Database& _database;
    World _world;
    ById<Account> _accounts;
};

}  // namespace Orvane::Server
