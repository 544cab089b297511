#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine_system.h"

namespace engine {

// The application's default Android preferences: the file where the consent SDK writes the IAB TCF
// keys and the ads SDK reads them back. Not the game's key-value store. Any thread.
class AndroidDefaultPreferences : public EngineSystem {
 public:
  explicit AndroidDefaultPreferences(Engine&) {}

  void put_string(std::string key, std::string value);
  void put_int(std::string key, int value);
  void remove(std::string_view key);
  // Absent keys, and keys of the other kind, read as none.
  [[nodiscard]] std::optional<std::string> get_string(std::string_view key) const;
  [[nodiscard]] std::optional<int> get_int(std::string_view key) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> strings_;
  std::map<std::string, int, std::less<>> ints_;
};

}  // namespace engine
