/*
 * Stores messages while enabled and hands each stored one to the listener.
 */
#include "platform/core/log.h"

namespace engine {

void Log::write(LogLevel level, std::string message) {
  if (!enabled_) return;
  // Dropping 5000 at once means the remaining entries are shifted once per 5000 writes, not at
  // each.
  if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin(), entries_.begin() + kMaxEntries / 2);
  entries_.push_back({level, std::move(message)});
  if (listener_) listener_(entries_.back());
}

bool Log::contains(const std::string& fragment, LogLevel level) const {
  for (const auto& e : entries_)
    if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
