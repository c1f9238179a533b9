/*
 * Loads accounts on first use, keeps them in a map, and writes them back on Save. Find looks in
 * the map first, so changes made through its pointer are seen by later lookups.
 */
#include "server/store.h"

#include "api/records/serializer.h"
#include "server/database.h"

namespace Orvane::Server {

Store::Store(Database& database) : _database(database), _world(FromJson<World>(database.FindWorld().value_or("{}"))) {}

Account* Store::Find(int userId) {
    if (const auto loaded = _accounts.find(userId); loaded != _accounts.end()) return &loaded->second;
    const auto json = _database.FindAccount(userId);
    return json ? &_accounts.emplace(userId, FromJson<Account>(*json)).first->second : nullptr;
}

Account* Store::FindIf(const std::function<bool(const Account&)>& test) {
    for (int userId = 1; userId <= _world.lastUserId; ++userId)
        if (Account* account = Find(userId); account && test(*account)) return account;
    return nullptr;
}

Account& Store::Create() {
    const int userId = ++_world.lastUserId;
    // A std::map leaves its elements in place, so this reference survives later insertions.
    Account& account = _accounts[userId];
    account.user.userId = userId;
    return account;
}

void Store::Save() {
    _database.PutWorld(ToJson(_world));
    // Accounts that were not loaded keep their rows untouched.
    for (const auto& [userId, account] : _accounts) _database.PutAccount(userId, ToJson(account));
}

}  // namespace Orvane::Server
