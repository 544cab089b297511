#include "services/ads/ThreadDispatcher.h"

#include <stdexcept>

#include "platform/core/facades.h"
#include "platform/sdk/app_metrica.h"
#include "services/ads/AdConstants.h"
#include "services/ads/MonetizationLogger.h"

ThreadDispatcher::Queue& ThreadDispatcher::queue() {
  static Queue instance;
  return instance;
}

void ThreadDispatcher::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  engine::Engine& e = engine::Engine::current();
  engine::GameObject& object = e.create_object("Thread Dispatcher");
  object.add_component<ThreadDispatcher>();
  e.dont_destroy_on_load(object);
}

void ThreadDispatcher::Enqueue(Action action) {
  Queue& q = queue();
  std::lock_guard lock(q.lock);
  q.actions.push_back(std::move(action));
  q.empty.store(false);  // sequentially consistent: the full barrier before the drain may see it
}

std::size_t ThreadDispatcher::RunQueuedActions() {
  Queue& q = queue();
  if (q.empty.load()) return 0;
  std::size_t ran = 0;
  std::deque<Action> batch;
  for (;;) {
    {
      std::lock_guard lock(q.lock);
      if (q.actions.empty()) {
        q.empty.store(true);
        return ran;
      }
      batch.swap(q.actions);
    }
    for (Action& action : batch) {
      if (!action) continue;  // a null action is skipped
      ++ran;
      RunGuarded(action);
    }
    batch.clear();
  }
}

void ThreadDispatcher::RunGuarded(Action& action) noexcept {
  try {
    action();
  } catch (const std::exception& e) {
    ReportException(e);
  } catch (...) {
    ReportException(std::runtime_error("unknown exception"));
  }
}

void ThreadDispatcher::ReportException(const std::exception& e) noexcept {
  try {
    if (AdConstants::UseLogs()) {
      MonetizationLogger::LogException(std::string("Dispatcher : Message = ") + e.what(), e);
    } else {
      engine::Engine::current().system<engine::AppMetrica>().report_error("Dispatcher", e.what());
    }
  } catch (const std::exception& failed) {
    try {
      engine::Debug::log_error(std::string("Dispatcher could not report an exception: ") + failed.what());
    } catch (...) {
    }
  } catch (...) {
  }
}

void ThreadDispatcher::reset_run_state() {
  Queue& q = queue();
  std::lock_guard lock(q.lock);
  q.actions.clear();
  q.empty.store(true);
  isInitialized = false;
}

void ThreadDispatcher::awake() {
  // The engine keeps its frame hooks for its whole life; this one falls silent with its object.
  engine().add_stage_hook(engine::FrameStage::EndOfFrame, [self = engine::Ref<ThreadDispatcher>(this)] {
    if (ThreadDispatcher* d = self.get_if_alive(); d && d->is_active_and_enabled()) RunQueuedActions();
  });
}

void ThreadDispatcher::on_disable() { isInitialized = false; }
