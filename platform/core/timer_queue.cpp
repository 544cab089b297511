#include "platform/core/timer_queue.h"

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/frame_clock.h"
#include "platform/core/guarded_call.h"

namespace engine {

TimerQueue::TimerId TimerQueue::schedule(Behaviour& owner, std::string method, double due, double repeat_rate) {
  const TimerId id = next_id_++;
  timers_.emplace(id, Timer{Ref<Behaviour>(owner), std::move(method), due, repeat_rate});
  queue_.push({due, id});
  return id;
}

void TimerQueue::cancel(Behaviour& owner, std::string_view method) {
  std::erase_if(timers_, [&](const auto& item) {
    return item.second.owner.unchecked() == &owner && item.second.method == method;
  });
}

void TimerQueue::cancel_all(Behaviour& owner) {
  std::erase_if(timers_, [&](const auto& item) { return item.second.owner.unchecked() == &owner; });
}

bool TimerQueue::pending(const Behaviour& owner, std::string_view method) const {
  for (const auto& [id, t] : timers_)
    if (t.owner.unchecked() == &owner && t.method == method) return true;
  return false;
}

bool TimerQueue::pending_any(const Behaviour& owner) const {
  for (const auto& [id, t] : timers_)
    if (t.owner.unchecked() == &owner) return true;
  return false;
}

void TimerQueue::erase(TimerId id) { timers_.erase(id); }

void TimerQueue::fire_due(double now) {
  while (!queue_.empty() && queue_.top().due <= now + FrameClock::kEpsilon) {
    const QueueItem item = queue_.top();
    queue_.pop();
    auto it = timers_.find(item.id);
    if (it == timers_.end() || it->second.due != item.due) continue;  // cancelled or rescheduled
    Timer& timer = it->second;
    Behaviour* owner = timer.owner.get_if_alive();
    if (!owner) {
      erase(item.id);
      continue;
    }
    const std::string method = timer.method;
    if (timer.repeat_rate < 0) {
      erase(item.id);
    } else {
      // A rate of zero repeats once per frame rather than spinning inside one.
      timer.due = timer.repeat_rate > 0 ? timer.due + timer.repeat_rate : now + 2 * FrameClock::kEpsilon;
      queue_.push({timer.due, item.id});
    }
    guarded_call(owner->engine(), {owner, nullptr, method}, [&] { owner->call_method(method); });
  }
}

}  // namespace engine
