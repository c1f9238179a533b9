/*
 * Answers lookups from a map in memory and mirrors each change to an SQLite table. The constructor
 * reads the whole table once; after that the database is only written. Set, Delete and DeleteAll
 * change the database first and the map second, so a write that throws leaves the map as it was.
 * Without a database the same calls work on the map alone.
 */
#include "platform/storage/preferences.h"

#include <sqlite3.h>

#include "base/errors.h"

namespace Orvane::Platform {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Preferences::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* number = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes no copy, so the text must live until the statement has run. Run's
    // argument list does.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count is asked for after the text, so it fits the UTF-8 form, and it keeps any zero
    // bytes inside. A NULL column gives an empty text.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Preferences::Value ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextOf(row, column);
    }
}

}  // namespace

class Preferences::Database {
public:
    explicit Database(const std::filesystem::path& file) : _file(file) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(_file.c_str(), &connection);
        // SQLite usually gives a connection even when opening fails. Owning it before the check
        // gets it closed, and lets the message be read from it.
        _connection.reset(connection);
        Expect(result, SQLITE_OK);
        // Set before the statements below, so that they too wait up to two seconds for a lock held
        // by another connection.
        sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
        // In this mode a commit reaches the operating system at once, and only a checkpoint waits for the disk.
        Run("PRAGMA synchronous = NORMAL");
        Run("PRAGMA journal_mode = WAL");
        // A column without a type keeps the kind of each value.
        Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    void Run(const char* sql, std::initializer_list<Value> arguments = {},
             const std::function<void(sqlite3_stmt*)>& onRow = nullptr) {
        sqlite3_stmt* statement = nullptr;
        Expect(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr), SQLITE_OK);
        // Finalizes the statement on a throw as well; sqlite3_close refuses to close a connection
        // that still has one.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        int index = 0;
        // SQLite numbers its parameters from 1, hence the increment before use.
        for (const Value& argument : arguments) Expect(Bind(statement, ++index, argument), SQLITE_OK);

        int result = sqlite3_step(statement);
        // Rows are passed over when no one wants them: setting the journal mode, for one, answers
        // with a row.
        for (; result == SQLITE_ROW; result = sqlite3_step(statement))
            if (onRow) onRow(statement);
        Expect(result, SQLITE_DONE);
    }

private:
    void Expect(int result, int expected) const {
        if (result != expected) Throw("cannot use the preferences in {}: {}", _file, sqlite3_errmsg(_connection.get()));
    }

    std::string _file;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : _database(std::make_unique<Database>(dataFolder / "preferences.sqlite")) {
    _database->Run("SELECT key, value FROM preferences", {},
                   [this](sqlite3_stmt* row) { _entries.emplace(TextOf(row, 0), ValueOf(row, 1)); });
}

Preferences::~Preferences() = default;

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
}

void Preferences::Set(std::string_view key, Value value) {
    // Values of different types are never equal, so replacing the int 1 with the float 1 is still
    // written.
    if (const Value* stored = Find(key); stored && *stored == value) return;
    // The list takes a copy of `value`, which leaves the original to be moved into the map below.
    if (_database) _database->Run("REPLACE INTO preferences VALUES (?, ?)", {std::string(key), value});
    _entries.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Delete(std::string_view key) {
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) return;
    if (_database) _database->Run("DELETE FROM preferences WHERE key = ?", {entry->first});
    _entries.erase(entry);
}

void Preferences::DeleteAll() {
    if (_database) _database->Run("DELETE FROM preferences");
    _entries.clear();
}

void Preferences::Flush() {
    // A checkpoint syncs the log and copies its pages into the database file. PASSIVE does not
    // wait for other connections.
    if (_database) _database->Run("PRAGMA wal_checkpoint(PASSIVE)");
}

// Closes the database; the null pointer then makes every later change skip it.
void Preferences::CutOff() { _database.reset(); }

}  // namespace Orvane::Platform
