// Wherever a store lives, it is one JSON object of texts.
#include "platform/storage/protected_storage.h"

#include <libsecret/secret.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* EmptyDocument = "{}";
constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

constexpr const char* StoreAttribute = "store";
constexpr SecretSchema Schema{
    "game.orvane.Account", SECRET_SCHEMA_NONE, {{StoreAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::optional<std::string> ReadKeyring(const std::string& id) {
    gchar* secret = secret_password_lookup_sync(&Schema, nullptr, nullptr, StoreAttribute, id.c_str(), nullptr);
    if (!secret) return std::nullopt;
    std::string document = secret;
    secret_password_free(secret);
    return document;
}

bool WriteKeyring(const std::string& id, const std::string& document) {
    return secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Orvane account", document.c_str(), nullptr,
                                      nullptr, StoreAttribute, id.c_str(), nullptr);
}

// The folder names its keyring item in a file, so it keeps the item when it moves, and a fresh folder finds no old one.
void TryCreateKeyringItem(const fs::path& idFile) {
    g_autofree gchar* id = g_uuid_string_random();
    if (WriteKeyring(id, EmptyDocument))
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
