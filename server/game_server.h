// The game server without its HTTP: it deciphers a request, runs its rule in one transaction and enciphers the reply.
// Calls from several threads take turns.
#pragma once

#include <mutex>

#include "platform/settings/settings.h"
#include "server/database.h"
#include "server/rule_book.h"

namespace Orvane::Server {

// The machine's time in Unix seconds.
int64_t SystemTime();

struct ServerOptions {
    // The packed tree, which holds resources/ and pages/.
    std::filesystem::path contentFolder;
    // Empty: the state is kept in memory.
    std::filesystem::path databaseFile;
    // Called once per request, on the server's threads.
    std::function<int64_t()> clock = SystemTime;
    // For the game's chance. Keys and codes never come from it.
    uint64_t seed = 0;
    // Of these, the server uses the default key pair.
    Platform::Settings settings;
    bool isRecording = false;
    // Every practice match starts at its end.
    bool isMiniGameSkipped = false;
    // Answers the testers' commands under "debug/"; without it they are refused.
    bool isDebug = false;
    // The game that every practice match starts with; 0 opens with the skill cards and the dribble.
    int firstMiniGame = 0;
};

struct RequestHeaders {
    int userId{}, counter{}, autoRetryCount{}, userRetryCount{};
};

struct Envelope {
    std::string path;
    RequestHeaders headers;
    // Cipher text.
    std::string body;
};

struct Answer {
    // Cipher text.
    std::string body;
    // Both directions in the clear; null where there is no JSON.
    Json request, reply;
};

enum class AccountKind { New, Veteran };

// What a client stores to be that user.
struct Credentials {
    int userId{}, viewId{};
    std::string key, iv;
};

class GameServer {
public:
    explicit GameServer(ServerOptions options, std::string baseUrl = "http://127.0.0.1/");

    Answer Handle(const Envelope& envelope);
    // These two answer without running the rule: with an error, or with any text for the whole reply.
    Answer Refuse(const Envelope& envelope, const Refusal& refusal);
    Answer AnswerWith(const Envelope& envelope, const std::string& text);

    // The rest is for tests and tools.

    Credentials CreateAccount(AccountKind kind);
    Account ReadAccount(int userId);
    void EditAccount(int userId, const std::function<void(Account&)>& edit);
    // Runs code as if it were the rule of a request from that user.
    void RunAs(int userId, const std::function<void(Context&)>& action);
    // Runs a request's rule. A refusal is thrown.
    template <class Request>
    typename Request::Reply Call(int userId, const Request& request) {
        return FromJsonValue<typename Request::Reply>(Call(userId, Request::Path, ToJsonValue(request)));
    }
    Json Call(int userId, std::string_view path, const Json& request);

    // Stops the server's clock and the clients' at that time; 0 lets them run.
    void FreezeTime(int64_t time);

private:
    // A request as far as it can be read, and the pair that its sender can read a reply with.
    struct Opened {
        UserAuthResponse keys;
        Json request;
        bool isAuthentic = false;
    };

    Opened Open(const Envelope& envelope);
    Json Respond(const Envelope& envelope, const Json& request);
    Json RunRule(Context& context, std::string_view path, const Json& request) const;
    // Loads the account, runs the action and saves, inside the caller's transaction.
    void WithContext(int userId, const std::function<void(Context&)>& action);
    Json ErrorReply(const Refusal& refusal) const;
    // Sets the reply's time and enciphers it.
    Answer Seal(const Opened& opened, Json reply) const;
    int64_t Now() const;
    // The server's time as that account sees it.
    int64_t NowOf(const Account& account) const;

    const ServerOptions _options;
    const std::string _baseUrl;
    const RuleBook _rules = AllRules();

    std::mutex _mutex;
    Master::MasterTables _tables;
    Database _database;
    RandomSource _random;
    int64_t _frozenTime = 0;
};

}  // namespace Orvane::Server
