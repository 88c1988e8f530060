// Small values that outlast a run, kept in one file of the persistent folder. Safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zambro::preferences {

// A key that is missing, or holds another type, gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
bool Has(std::string_view key);

// Each change is written at once. A write that fails is logged, and the value holds for this run.
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void Remove(std::string_view key);

// Writes what an earlier failure left unwritten. False when that fails again.
bool Save();

}  // namespace zambro::preferences
