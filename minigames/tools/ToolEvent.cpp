/*
 * Keeps handlers by number under a lock; raise calls a copy after unlocking, so a handler may
 * itself add or remove handlers.
 */
#include "minigames/tools/ToolEvent.h"

int ToolEvent::add(std::function<void()> handler) {
  std::scoped_lock guard(lock_);
  handlers_[next_] = std::move(handler);
  return next_++;
}

void ToolEvent::remove(int handle) {
  std::scoped_lock guard(lock_);
  handlers_.erase(handle);
}

void ToolEvent::raise() {
  std::map<int, std::function<void()>> now;
  {
    std::scoped_lock guard(lock_);
    now = handlers_;
  }
  for (auto& [id, handler] : now) handler();
}
