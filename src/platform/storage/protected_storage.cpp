// Wherever a store lives, it is one JSON object of texts.
#include "platform/storage/protected_storage.h"

#include <dlfcn.h>
#include <libsecret/secret.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* EmptyDocument = "{}";
constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

constexpr const char* StoreAttribute = "store";
constexpr SecretSchema Schema{
    "game.orvane.Account", SECRET_SCHEMA_NONE, {{StoreAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Whether a session bus can be found for a keyring to answer on, the ways that GIO looks for one: its address, the
// user's bus in the runtime folder, or a bus that dbus-launch starts for the X display.
bool MayHaveSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && fs::is_socket(fs::path(runtime) / "bus"))
        return true;
    const char* path = std::getenv("PATH");
    if (!std::getenv("DISPLAY") || !path) return false;
    for (const std::string& folder : Split(path, ':')) {
        std::error_code unreadable;
        if (!folder.empty() && fs::exists(fs::path(folder) / "dbus-launch", unreadable)) return true;
    }
    return false;
}

// libsecret and the GLib under it are some megabytes, which a process that has no session bus would load for
// nothing. They are loaded when the keyring is first asked for, and only when there may be a bus.
class Keyring {
public:
    // None when there is no bus or no library.
    static const Keyring* Find() {
        static const std::optional<Keyring> keyring = Load();
        return keyring ? &*keyring : nullptr;
    }

    std::optional<std::string> Read(const std::string& id) const {
        gchar* secret = _lookup(&Schema, nullptr, nullptr, StoreAttribute, id.c_str(), nullptr);
        if (!secret) return std::nullopt;
        std::string document = secret;
        _free(secret);
        return document;
    }

    bool Write(const std::string& id, const std::string& document) const {
        return _store(&Schema, SECRET_COLLECTION_DEFAULT, "Orvane account", document.c_str(), nullptr, nullptr,
                      StoreAttribute, id.c_str(), nullptr);
    }

    std::string NewId() const {
        gchar* made = _uuid();
        std::string id = made;
        _gfree(made);
        return id;
    }

private:
    static std::optional<Keyring> Load() {
        if (!MayHaveSessionBus()) return std::nullopt;
        // Never closed: GLib's threads and types outlive any use of it.
        void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Keyring keyring;
        const auto find = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        if (!find(keyring._lookup, "secret_password_lookup_sync") ||
            !find(keyring._store, "secret_password_store_sync") || !find(keyring._free, "secret_password_free") ||
            !find(keyring._uuid, "g_uuid_string_random") || !find(keyring._gfree, "g_free"))
            return std::nullopt;
        return keyring;
    }

    decltype(&secret_password_lookup_sync) _lookup = nullptr;
    decltype(&secret_password_store_sync) _store = nullptr;
    decltype(&secret_password_free) _free = nullptr;
    decltype(&g_uuid_string_random) _uuid = nullptr;
    decltype(&g_free) _gfree = nullptr;
};

std::optional<std::string> ReadKeyring(const std::string& id) {
    const Keyring* keyring = Keyring::Find();
    return keyring ? keyring->Read(id) : std::nullopt;
}

bool WriteKeyring(const std::string& id, const std::string& document) {
    const Keyring* keyring = Keyring::Find();
    return keyring && keyring->Write(id, document);
}

// The folder names its keyring item in a file, so it keeps the item when it moves, and a fresh folder finds no old one.
void TryCreateKeyringItem(const fs::path& idFile) {
    const Keyring* keyring = Keyring::Find();
    const std::string id = keyring ? keyring->NewId() : "";
    if (keyring && keyring->Write(id, EmptyDocument))
        WriteFile(idFile, id);
    else
        Log::Info("There is no keyring; the account's keys go to a file that only you can read");
}

}  // namespace

ProtectedStorage::ProtectedStorage(const fs::path& dataFolder, Place place) {
    const fs::path file = dataFolder / "secrets.json", idFile = dataFolder / "keyring-item";
    if (!fs::exists(file) && !fs::exists(idFile)) {
        if (place == Place::KeyringOrFile) TryCreateKeyringItem(idFile);
        if (!fs::exists(idFile)) WriteFile(file, EmptyDocument, OwnerOnly);
    }

    std::optional<std::string> document;
    if (fs::exists(file)) {
        document = ReadFile(file);
        _write = [file](const std::string& text) { WriteFile(file, text, OwnerOnly); };
    } else {
        const std::string id = ReadFile(idFile);
        document = ReadKeyring(id);
        if (!document)
            Throw("the keyring does not give out the account of {}; is it running and unlocked?", dataFolder.string());
        _write = [id](const std::string& text) {
            if (!WriteKeyring(id, text)) Throw("cannot write to the keyring");
        };
    }

    try {
        const Json secrets = Json::Parse(*document);
        for (const auto& [name, secret] : secrets.AsObject()) _secrets.emplace(name, secret.AsString());
    } catch (const std::exception&) {
        // The parser's own message may quote a secret.
        Throw("the protected storage of {} is damaged", dataFolder.string());
    }
}

std::optional<std::string> ProtectedStorage::Get(std::string_view name) const {
    const auto entry = _secrets.find(name);
    return entry == _secrets.end() ? std::nullopt : std::optional(entry->second);
}

void ProtectedStorage::Set(std::string_view name, std::string secret) {
    Secrets changed = _secrets;
    changed[std::string(name)] = std::move(secret);
    Replace(std::move(changed));
}

void ProtectedStorage::DeleteAll() { Replace({}); }

void ProtectedStorage::Replace(Secrets secrets) {
    if (_write) _write(Json(Json::Object(secrets.begin(), secrets.end())).Dump());
    _secrets = std::move(secrets);
}

}  // namespace Orvane::Platform
