#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The engine log. The game switches it on and off as a whole; while it is off nothing is recorded.
class Log {
 public:
  void info(std::string message) { write(LogLevel::Info, std::move(message)); }
  void warning(std::string message) { write(LogLevel::Warning, std::move(message)); }
  void error(std::string message) { write(LogLevel::Error, std::move(message)); }
  void write(LogLevel level, std::string message);

  [[nodiscard]] bool enabled() const { return enabled_; }
  void set_enabled(bool on) { enabled_ = on; }

  [[nodiscard]] const std::vector<LogEntry>& entries() const { return entries_; }
  [[nodiscard]] bool contains(const std::string& fragment, LogLevel level) const;
  void clear() { entries_.clear(); }
  void set_listener(std::function<void(const LogEntry&)> listener) { listener_ = std::move(listener); }

 private:
  static constexpr std::size_t kMaxEntries = 10000;  // the oldest half goes once this is reached
  bool enabled_ = true;
  std::vector<LogEntry> entries_;
  std::function<void(const LogEntry&)> listener_;
};

}  // namespace engine
