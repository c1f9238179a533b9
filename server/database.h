// The server's SQLite file: documents (accounts and the world) and the answers kept for re-sent requests.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Orvane::Server {

// What makes a re-sent request the same request.
struct RequestIdentity {
    int userId{}, counter{};
    std::string path, body;
};

// Every failure throws.
class Database {
public:
    // The file is for its owner only, since it holds keys. An empty path keeps everything in memory.
    explicit Database(const std::filesystem::path& file);

    // Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& _database;
    };

    std::optional<std::string> FindAccount(int userId);
    void PutAccount(int userId, const std::string& json);
    std::optional<std::string> FindWorld();
    void PutWorld(const std::string& json);

    std::optional<std::string> FindAnswer(const RequestIdentity& request);
    // Only a user's latest answers are kept.
    void PutAnswer(const RequestIdentity& request, const std::string& answer);
    void DropAnswers(int userId);

private:
    using Value = std::variant<int, std::string_view>;

    // Runs one statement, and gives the first column of its first row.
    std::optional<std::string> Query(const char* sql, std::initializer_list<Value> values = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Orvane::Server
