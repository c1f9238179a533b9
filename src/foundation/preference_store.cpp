/*
 * Reads and writes typed entries in the platform's preferences service, which is looked up anew on
 * each call. The getters rest on one template that falls back to the default, and 64-bit numbers
 * travel through the string functions. Setters hand changes straight to the service, and Save
 * flushes it.
 */
#include "foundation/preference_store.h"

#include "base/strings.h"
#include "engine/runtime/runtime.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"

namespace Orvane::PreferenceStore {
namespace {

Platform::Preferences& Store() { return Runtime::Service<Platform::Preferences>(); }

template <class T>
T Get(std::string_view key, T defaultValue) {
    // get_if gives null both for a null pointer and for an entry of another type, so one test
    // covers missing and mismatched keys.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : defaultValue;
}

}  // namespace

bool HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
int GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}
int64_t GetLong(std::string_view key, int64_t defaultValue) {
    return TryParseLong(GetString(key)).value_or(defaultValue);
}

void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
// Kept as decimal text, so GetInt on the same key gives its default.
void SetLong(std::string_view key, int64_t value) { SetString(key, std::to_string(value)); }

void DeleteKey(std::string_view key) { Store().Delete(key); }

void DeleteAll() {
    Store().DeleteAll();
    // The protected storage may be absent; then only the preferences are cleared.
    if (auto* secrets = Runtime::FindService<Platform::ProtectedStorage>()) secrets->DeleteAll();
}

void Save() { Store().Flush(); }

}  // namespace Orvane::PreferenceStore
