// A few secret texts, such as the account's cipher pair, kept from other users of the machine. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Platform {

// Every change is written as it is made; a change that cannot be written throws.
class ProtectedStorage {
public:
    enum class Place {
        // The desktop's keyring where there is one, else the file.
        KeyringOrFile,
        // A file in the data folder that only its owner can read.
        File,
    };

    // Kept in memory only.
    ProtectedStorage() = default;
    // Each data folder has a store of its own, which stays in the place where it began. Throws one line when that
    // store cannot be read: starting with an empty one would lose the account.
    ProtectedStorage(const std::filesystem::path& dataFolder, Place place);

    std::optional<std::string> Get(std::string_view name) const;
    void Set(std::string_view name, std::string secret);
    void DeleteAll();

    // Later changes stay in memory, as though the process had been killed here.
    void CutOff() { _write = nullptr; }

private:
    using Secrets = std::map<std::string, std::string, std::less<>>;

    void Replace(Secrets secrets);

    Secrets _secrets;
    std::function<void(const std::string& document)> _write;
};

}  // namespace Orvane::Platform
