/*
 * Keeps the server's state in SQLite as JSON text: a row per account, a single world row, and past
 * answers keyed by user and counter. The constructor opens the connection and creates the tables;
 * the Find, Put and Drop methods hand their SQL to Query, which binds, steps and throws on
 * failure. A Transaction groups such calls on the same connection, so what is written before
 * Commit lands together or not at all.
 */
#include "server/database.h"

#include <sqlite3.h>

#include "base/errors.h"
#include "base/files.h"

namespace Orvane::Server {
namespace {

constexpr int AnswersKept = 100;
constexpr int BusyTimeoutMs = 5000;

constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (user_id INTEGER PRIMARY KEY, json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS world (id INTEGER PRIMARY KEY CHECK (id = 1), json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS answers (user_id INTEGER, counter INTEGER, path TEXT NOT NULL, body TEXT NOT NULL,
                                        answer TEXT NOT NULL, PRIMARY KEY (user_id, counter));
)";

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    using std::filesystem::perms;
    // Created empty beforehand so that the permissions hold from the start; SQLite takes an empty
    // file for a new database. An existing file keeps the permissions it has.
    if (!file.empty() && !std::filesystem::exists(file)) WriteFile(file, "", perms::owner_read | perms::owner_write);

    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // Owned before the result is checked, since a failed open can still hand back a handle, which
    // must be closed.
    _connection.reset(connection);
    if (opened != SQLITE_OK || sqlite3_busy_timeout(connection, BusyTimeoutMs) != SQLITE_OK ||
        sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        Throw("cannot open the database {}: {}", file.string(), sqlite3_errmsg(connection));
}

// IMMEDIATE takes the write lock here and not at the first write. SQLite does not nest BEGIN, so a
// second Transaction on this connection throws.
Database::Transaction::Transaction(Database& database) : _database(database) { _database.Query("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is off only while a transaction is open, so after a successful Commit this does
    // nothing.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { _database.Query("COMMIT"); }

std::optional<std::string> Database::FindAccount(int userId) {
    return Query("SELECT json FROM accounts WHERE user_id = ?", {userId});
}

void Database::PutAccount(int userId, const std::string& json) {
    Query("REPLACE INTO accounts VALUES (?, ?)", {userId, json});
}

std::optional<std::string> Database::FindWorld() { return Query("SELECT json FROM world"); }

void Database::PutWorld(const std::string& json) { Query("REPLACE INTO world VALUES (1, ?)", {json}); }

std::optional<std::string> Database::FindAnswer(const RequestIdentity& request) {
    return Query("SELECT answer FROM answers WHERE user_id = ? AND counter = ? AND path = ? AND body = ?",
                 {request.userId, request.counter, request.path, request.body});
}

void Database::PutAnswer(const RequestIdentity& request, const std::string& answer) {
    // The window counts numbers, not rows: at counter 250, those up to 150 go and 151 onwards
    // stay.
    Query("DELETE FROM answers WHERE user_id = ? AND counter <= ? - ?", {request.userId, request.counter, AnswersKept});
    Query("REPLACE INTO answers VALUES (?, ?, ?, ?, ?)",
          {request.userId, request.counter, request.path, request.body, answer});
}

void Database::DropAnswers(int userId) { Query("DELETE FROM answers WHERE user_id = ?", {userId}); }

std::optional<std::string> Database::Query(const char* sql, std::initializer_list<Value> values) {
    const auto check = [this](int result) {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            Throw("database error: {}", sqlite3_errmsg(_connection.get()));
        return result;
    };

    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    for (int index = 1; const Value& value : values) {
        // SQLITE_STATIC makes SQLite keep a pointer and no copy; the caller's arguments outlive
        // this call, so the views stay valid.
        if (const auto* text = std::get_if<std::string_view>(&value))
            check(sqlite3_bind_text64(statement, index++, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        else
            check(sqlite3_bind_int(statement, index++, std::get<int>(value)));
    }
    if (check(sqlite3_step(statement)) != SQLITE_ROW) return std::nullopt;
    // The text belongs to the statement, so it is copied into the result before the finalizer
    // runs.
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
}

}  // namespace Orvane::Server
