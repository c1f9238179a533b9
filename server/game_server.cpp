/*
 * Turns an enciphered request into an enciphered reply. Handle has Open find the key pair that its
 * sender holds, Respond replay a kept answer or run the rule in a transaction, and Seal stamp the
 * time and encipher; refusals and other exceptions become error replies that go through Seal too.
 * WithContext loads an account, runs an action on it and saves, both for requests and for RunAs,
 * on which the calls for tests and tools rest. The public members take one mutex that is not
 * recursive, so an action passed to RunAs or EditAccount must not call them.
 */
#include "server/game_server.h"

#include "api/records/account.h"
#include "api/records/system.h"
#include "base/log.h"
#include "server/shared/badges.h"
#include "server/shared/coach.h"
#include "server/shared/starting_accounts.h"
#include "util/cipher/cipher.h"

namespace Orvane::Server {
namespace {

using Halvery::Cipher::DecryptRJ256;
using Halvery::Cipher::EncryptRJ256;

constexpr int AnonymousUser = 0;
constexpr std::string_view DebugPathPrefix = "debug/";

Refusal AuthError() { return Refusal("", ErrorCode::AUTH_ERROR); }

// Null unless the pair turns the body into a JSON object.
Json Decipher(const UserAuthResponse& keys, const std::string& body) {
    // Open tries several pairs in turn, so an exception here means no more than that this pair
    // does not fit.
    try {
        Json json = Json::Parse(DecryptRJ256(keys.key, keys.iv, body));
        return json.IsObject() ? json : Json();
    } catch (const std::exception&) {
        return {};
    }
}

// A sign-in starts the counter anew, and a crash report shares its number with the next request. Of the requests
// without an account only the take-over is kept: it hands out a new key pair once, and a re-send of the same
// code and password must find that pair again.
bool IsAnswerKept(const Envelope& envelope) {
    if (envelope.headers.userId == AnonymousUser) return envelope.path == MigrationExecuteAPIRequest::Path;
    return envelope.path != UserSigninAPIRequest::Path && envelope.path != CrashReportRegistAPIRequest::Path;
}

}  // namespace

int64_t SystemTime() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

GameServer::GameServer(ServerOptions options, std::string baseUrl)
    : _options(std::move(options)),
      _baseUrl(std::move(baseUrl)),
      _tables(_options.contentFolder / "resources" / "master"),
      _database(_options.databaseFile),
      _random(_options.seed) {
    // Set only while it is zero, so that a restart on the same database file keeps the first
    // start's time.
    RunAs(AnonymousUser, [](Context& context) {
        World& world = context.store.GetWorld();
        if (world.firstStartTime == 0) world.firstStartTime = context.now;
    });
}

Answer GameServer::Handle(const Envelope& envelope) {
    const std::scoped_lock lock(_mutex);
    // Outside the try block, because without an opened request there is no key pair to encipher an
    // error reply with.
    const Opened opened = Open(envelope);
    try {
        if (!opened.isAuthentic) throw AuthError();
        // When the rule throws, Respond's transaction has rolled back by the time a handler below
        // runs, so a refused request leaves nothing in the database.
        return Seal(opened, Respond(envelope, opened.request));
    } catch (const Refusal& refusal) {
        Log::Info("server: {} refused with code {} {}", envelope.path, static_cast<int>(refusal.Code()),
                  refusal.what());
        return Seal(opened, ErrorReply(refusal));
    } catch (const std::exception& error) {
        Log::Error("server: {} failed: {}", envelope.path, error.what());
        // The error's text goes to the log alone; the client gets an empty message.
        return Seal(opened, ErrorReply(Refusal("")));
    }
}

Answer GameServer::Refuse(const Envelope& envelope, const Refusal& refusal) {
    const std::scoped_lock lock(_mutex);
    return Seal(Open(envelope), ErrorReply(refusal));
}

Answer GameServer::AnswerWith(const Envelope& envelope, const std::string& text) {
    const std::scoped_lock lock(_mutex);
    const Opened opened = Open(envelope);
    // The text is enciphered as it stands, without the time that Seal would add, and the answer's
    // reply stays null.
    return {EncryptRJ256(opened.keys.key, opened.keys.iv, text), opened.request};
}

GameServer::Opened GameServer::Open(const Envelope& envelope) {
    const UserAuthResponse defaults{.key = _options.settings.cipherKey, .iv = _options.settings.cipherIV};
    if (const auto account = _database.FindAccount(envelope.headers.userId)) {
        const Json stored = Json::Parse(*account);
        const auto keys = FromJsonValue<UserAuthResponse>(stored.At("auth"));
        if (Json request = Decipher(keys, envelope.body); !request.IsNull()) return {keys, std::move(request), true};
        // A device that gave the account away is refused in words that it can still decipher.
        for (const auto& former : FromJsonValue<std::vector<UserAuthResponse>>(stored["formerAuths"]))
            if (Json request = Decipher(former, envelope.body); !request.IsNull()) return {former, request, false};
    }
    // A client that has lost its own pair falls back to this one, and so can still read why it is refused.
    const Json request = Decipher(defaults, envelope.body);
    // The default pair proves nothing about an account: a body that it deciphers is authentic for
    // user 0, but for user 7 it yields only a readable refusal.
    return {defaults, request, envelope.headers.userId == AnonymousUser && !request.IsNull()};
}

Json GameServer::Respond(const Envelope& envelope, const Json& request) {
    const RequestHeaders& headers = envelope.headers;
    const RequestIdentity identity{headers.userId, headers.counter, envelope.path, envelope.body};
    // A retry whose first sending was answered gets that answer without running the rule again. If
    // the first never arrived, nothing is found and the request runs as new. The identity holds
    // the cipher text, so the body must be the same byte for byte.
    if (headers.autoRetryCount > 0 || headers.userRetryCount > 0)
        if (const auto answer = _database.FindAnswer(identity)) return Json::Parse(*answer);

    // Covers both the rule's changes and the kept answer. Were they committed apart, a failure in
    // between could leave changes that a retry would make a second time.
    Database::Transaction transaction(_database);
    Json reply;
    WithContext(headers.userId, [&](Context& context) {
        // Runs before the common part is built, so that the offsets, flags and badges below show
        // the account as the rule left it.
        Json ret = RunRule(context, envelope.path, request);
        const CommonResponse common{.timeOffset = context.account.debugTimeOffset,
                                    .timeFreeze = context.account.debugTimeFreeze,
                                    .clubroomUpdateFlag = IsClubroomChanged(context),
                                    .globalMenuData = BadgeChanges(context).ToStrResponse()};
        reply.Set("common", ToJsonValue(common)).Set("ret", std::move(ret));
    });
    // Answers from before the sign-in can have higher counters than the new ones, and PutAnswer
    // removes only lower ones.
    if (envelope.path == UserSigninAPIRequest::Path) _database.DropAnswers(headers.userId);
    if (IsAnswerKept(envelope)) _database.PutAnswer(identity, reply.Dump());
    transaction.Commit();
    return reply;
}

Json GameServer::RunRule(Context& context, std::string_view path, const Json& request) const {
    if (!_options.isDebug && path.starts_with(DebugPathPrefix))
        throw Refusal(fmt::format("このサーバーは {} に対応していません", path), DEBUG_NOT_SERVED);
    const RuleBook::Rule& rule = _rules.Find(path);
    // Checks the context and not the envelope, so it holds for Call as well, which has no
    // envelope.
    if (rule.access == Access::Account && context.account.user.userId == AnonymousUser) throw AuthError();
    return rule.run(context, request);
}

void GameServer::WithContext(int userId, const std::function<void(Context&)>& action) {
    Store store(_database);
    Account blank;
    // The blank account lives only for this call, so what an action changes in it is lost; an
    // unknown user other than 0 is refused.
    Account* account = userId == AnonymousUser ? &blank : store.Find(userId);
    if (!account) throw AuthError();

    const int64_t now = NowOf(*account);
    SettleCp(account->user, now);
    // Copied after the settling, so that a comparison with it shows what the action did and not
    // what the passing of time did.
    const Account before = *account;
    Context context{*account, before, store, _tables, _random, now, _baseUrl};
    context.isMiniGameSkipped = _options.isMiniGameSkipped;
    context.firstMiniGame = _options.firstMiniGame;
    action(context);
    // Not reached when the action throws.
    store.Save();
}

Json GameServer::ErrorReply(const Refusal& refusal) const {
    const CommonResponse common{.errorCode = refusal.Code(),
                                .errorMessage = refusal.what(),
                                .globalMenuData = GlobalMenuResponse().ToStrResponse()};
    return Json().Set("common", ToJsonValue(common));
}

Answer GameServer::Seal(const Opened& opened, Json reply) const {
    // Done last, so that a kept answer does not set the client's clock back.
    Json common = reply["common"];
    // An account's own freeze stays unless the whole server stands still.
    common.Set("time", Now());
    // With no freeze on the server, a reply that has no number here gets 0.
    if (_frozenTime != 0 || !common["timeFreeze"].IsNumber()) common.Set("timeFreeze", _frozenTime);
    reply.Set("common", common);
    // Braced initializers are evaluated from left to right, so the reply is dumped before it is
    // moved from.
    return {EncryptRJ256(opened.keys.key, opened.keys.iv, reply.Dump()), opened.request, std::move(reply)};
}

int64_t GameServer::Now() const { return _frozenTime != 0 ? _frozenTime : _options.clock(); }

int64_t GameServer::NowOf(const Account& account) const {
    if (_frozenTime != 0) return _frozenTime;
    // The account's freeze wins over its offset: with the clock at 1000 and an offset of 60 the
    // account sees 1060, but with a freeze at 500 it sees 500.
    return account.debugTimeFreeze != 0 ? account.debugTimeFreeze : _options.clock() + account.debugTimeOffset;
}

void GameServer::FreezeTime(int64_t time) {
    const std::scoped_lock lock(_mutex);
    _frozenTime = time;
}

void GameServer::RunAs(int userId, const std::function<void(Context&)>& action) {
    const std::scoped_lock lock(_mutex);
    Database::Transaction transaction(_database);
    WithContext(userId, action);
    transaction.Commit();
}

Json GameServer::Call(int userId, std::string_view path, const Json& request) {
    Json reply;
    RunAs(userId, [&](Context& context) { reply = RunRule(context, path, request); });
    return reply;
}

Credentials GameServer::CreateAccount(AccountKind kind) {
    Credentials credentials;
    RunAs(AnonymousUser, [&](Context& anonymous) {
        Context context = OpenAccount(anonymous);
        if (kind == AccountKind::Veteran) MakeVeteran(context);
        const Account& account = context.account;
        // Copied out inside the action, because the context does not outlive it.
        credentials = {account.user.userId, account.user.viewId, account.auth.key, account.auth.iv};
    });
    return credentials;
}

Account GameServer::ReadAccount(int userId) {
    Account copy;
    // Reading goes through an edit, so it also settles the account to the present, saves it, and
    // throws for an unknown user.
    EditAccount(userId, [&](Account& account) { copy = account; });
    return copy;
}

void GameServer::EditAccount(int userId, const std::function<void(Account&)>& edit) {
    RunAs(userId, [&](Context& context) { edit(context.account); });
}

}  // namespace Orvane::Server
