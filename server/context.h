// What a rule works with, and how it says no.
#pragma once

#include <stdexcept>

#include "api/records/envelope.h"
#include "base/random.h"
#include "master/tables/master_tables.h"
#include "server/store.h"

namespace Orvane::Server {

struct Context {
    // The sender's account, to be changed in place. For user 0 it is a blank one that is not stored.
    Account& account;
    // The same as the request found it; see changes.h.
    const Account& before;
    // The other accounts, and the world.
    Store& store;
    const Master::MasterTables& tables;
    RandomSource& random;
    // Unix seconds; the same throughout the request.
    const int64_t now;
    // The address under which the server is reached, ending in "/".
    const std::string& baseUrl;
    // Makes the club room load its data again. A change of challenges or titles does that by itself.
    bool isClubroomChanged = false;
    // Practice matches start at their end, for a client without the mini-games.
    bool isMiniGameSkipped = false;
    // The game that practice matches start with; 0 opens with the skill cards and the dribble.
    int firstMiniGame = 0;
};

// Ends a request with an error code, and undoes all that it did.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, ErrorCode code = ErrorCode::SERVER_ERROR)
        : std::runtime_error(message), _code(code) {}

    ErrorCode Code() const { return _code; }

private:
    ErrorCode _code;
};

// The player reads the message in the error dialog.
inline void Require(bool condition, const char* message) {
    if (!condition) throw Refusal(message);
}

// The entry with that id, or a refusal.
template <class T>
T& RequireOwned(ById<T>& entries, int id, const char* message) {
    const auto found = entries.find(id);
    Require(found != entries.end(), message);
    return found->second;
}

template <class T>
std::vector<T> Values(const ById<T>& entries) {
    std::vector<T> values;
    for (const auto& [id, value] : entries) values.push_back(value);
    return values;
}

}  // namespace Orvane::Server
