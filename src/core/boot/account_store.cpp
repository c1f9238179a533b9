/*
 * Stores an account in two steps: the whole record goes into protected storage as JSON, then
 * FinishPendingAccount copies it from there, the ids to the preferences and the keys to protected
 * storage. The record is emptied last, so start-up can repeat an interrupted copy from the
 * beginning.
 */
#include "core/boot/account_store.h"

#include "base/json.h"
#include "engine/runtime/runtime.h"
#include "foundation/preference_store.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"
#include "util/cipher/cipher.h"

namespace Orvane::Core {
namespace {

constexpr const char* PendingAccount = "PendingAccount";
constexpr const char* Signup = "SignupKey";
constexpr size_t SignupKeyLength = 32;

}  // namespace

void StoreAccount(const StoredAccount& account) {
    const Json record = Json::Object{{"userId", account.userId},
                                     {"viewId", account.viewId},
                                     {"key", account.key},
                                     {"iv", account.iv},
                                     {"clearsPreferences", account.clearsPreferences}};
    Runtime::Service<Platform::ProtectedStorage>().Set(PendingAccount, record.Dump());
    FinishPendingAccount();
}

void FinishPendingAccount() {
    auto& secrets = Runtime::Service<Platform::ProtectedStorage>();
    const std::string text = secrets.Get(PendingAccount).value_or("");
    // A finished record is emptied rather than removed, so empty and absent both mean that nothing
    // is pending.
    if (text.empty()) return;

    const Json record = Json::Parse(text);
    // Not PreferenceStore::DeleteAll, which would take the pending record along.
    if (record.At("clearsPreferences").AsBool()) Runtime::Service<Platform::Preferences>().DeleteAll();
    // Written after the wipe, which would otherwise take the new ids along.
    PreferenceStore::SetInt(PreferenceKey::UserId, record.At("userId").AsInt());
    PreferenceStore::SetInt(PreferenceKey::ViewId, record.At("viewId").AsInt());
    secrets.Set(PreferenceKey::CryptKey, record.At("key").AsString());
    secrets.Set(PreferenceKey::CryptIV, record.At("iv").AsString());
    // The ids are saved while the pending record still holds them.
    PreferenceStore::Save();
    // Before the pending record goes, so that a kill in between finishes this again.
    secrets.Set(Signup, "");
    secrets.Set(PendingAccount, "");
}

std::string SignupKey() {
    auto& secrets = Runtime::Service<Platform::ProtectedStorage>();
    std::string key = secrets.Get(Signup).value_or("");
    // An emptied key counts as absent, so the first call after an account was stored makes a new
    // one.
    if (key.empty()) {
        key = Halvery::Cipher::NewKey(SignupKeyLength);
        secrets.Set(Signup, key);
    }
    return key;
}

}  // namespace Orvane::Core
