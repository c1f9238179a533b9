// The game's only door to the platform's preferences. An entry of another kind than the one asked for reads as missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/preference_key.h"

namespace Orvane::PreferenceStore {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
// 64-bit values are text entries; an unreadable one gives the default.
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetLong(std::string_view key, int64_t value);

void DeleteKey(std::string_view key);
// Takes the account's cipher pair in protected storage along: without its user id it would spoil the next sign-up.
void DeleteAll();
// Changes survive a kill without this; it waits for the disk.
void Save();

}  // namespace Orvane::PreferenceStore
