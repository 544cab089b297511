/*
 * Keeps string and integer preferences in two maps behind one mutex, with each put clearing the
 * key from the other map so that a key has one kind at a time.
 */
#include "platform/sdk/android_default_preferences.h"

namespace engine {

void AndroidDefaultPreferences::put_string(std::string key, std::string value) {
  std::lock_guard lock(mutex_);
  // Must come before the move below, which empties key. After put_int("k", 1), put_string("k",
  // "a") leaves get_int("k") with none.
  ints_.erase(key);
  strings_[std::move(key)] = std::move(value);
}

void AndroidDefaultPreferences::put_int(std::string key, int value) {
  std::lock_guard lock(mutex_);
  strings_.erase(key);
  ints_[std::move(key)] = value;
}

void AndroidDefaultPreferences::remove(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (auto it = strings_.find(key); it != strings_.end()) strings_.erase(it);
  if (auto it = ints_.find(key); it != ints_.end()) ints_.erase(it);
}

std::optional<std::string> AndroidDefaultPreferences::get_string(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = strings_.find(key);
  if (it == strings_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> AndroidDefaultPreferences::get_int(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = ints_.find(key);
  if (it == ints_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
