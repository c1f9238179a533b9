// Typed values under text keys that outlive the process. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Orvane::Platform {

// Every change is written as it is made, so a kill loses nothing; a change that cannot be written throws.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // Kept in memory only.
    Preferences();
    // Kept in the data folder. Throws one line when the database there cannot be used.
    explicit Preferences(const std::filesystem::path& dataFolder);
    ~Preferences();

    // Null when there is no such entry; valid until the next change.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    // Waits for the disk, so that the entries survive a power cut too.
    void Flush();

    // Later changes stay in memory, as though the process had been killed here.
    void CutOff();

private:
    class Database;

    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _entries;
};

}  // namespace Orvane::Platform
