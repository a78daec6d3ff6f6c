/*
 * Looks values up in an in-memory map, where a missing key and a value of another type both give
 * the caller's fallback.
 */
#include "engine/prefs/Preferences.h"

namespace rk {

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Nothing is converted: a value stored with SetFloat is not found by GetInt, even if it is a
  // whole number.
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float MemoryPreferences::GetFloat(std::string_view key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

void MemoryPreferences::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Erasing through the iterator avoids building a std::string for the key; an absent key is
  // ignored.
  if (it != values_.end()) values_.erase(it);
}

}  // namespace rk
