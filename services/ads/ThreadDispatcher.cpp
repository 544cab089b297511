#include "services/ads/ThreadDispatcher.h"

#include <stdexcept>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/sdk/app_metrica.h"
#include "services/ads/AdConstants.h"
#include "services/ads/MonetizationLogger.h"

namespace {

// The batch the draining thread is running; set on that thread only, for the length of the drain.
thread_local std::deque<ThreadDispatcher::Action>* running_batch = nullptr;

}  // namespace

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
  if (running_batch) {
    running_batch->push_back(std::move(action));  // posted by a running action: this drain runs it
    return;
  }
  Queue& q = queue();
  std::lock_guard lock(q.lock);
  q.actions.push_back(std::move(action));
  q.empty.store(false);  // sequentially consistent: the full barrier before the drain may see it
}

std::size_t ThreadDispatcher::RunQueuedActions() {
  Queue& q = queue();
  if (q.empty.load()) return 0;
  std::deque<Action> batch;
  {
    std::lock_guard lock(q.lock);
    batch.swap(q.actions);
    q.empty.store(true);
  }
  std::deque<Action>* const outer = std::exchange(running_batch, &batch);
  std::size_t ran = 0;
  while (!batch.empty()) {
    Action action = std::move(batch.front());
    batch.pop_front();
    if (!action) continue;  // a null action is skipped
    ++ran;
    RunGuarded(action);
  }
  running_batch = outer;
  return ran;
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
  // An empty queue is told first: it is one load, where the object's state is three other cache lines.
  engine().add_stage_hook(engine::FrameStage::EndOfFrame, [self = engine::Ref<ThreadDispatcher>(this)] {
    if (queue().empty.load()) return;
    if (ThreadDispatcher* d = self.get_if_alive(); d && d->is_active_and_enabled()) RunQueuedActions();
  });
}

void ThreadDispatcher::on_disable() { isInitialized = false; }
