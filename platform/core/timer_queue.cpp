#include "platform/core/timer_queue.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/frame_clock.h"
#include "platform/core/guarded_call.h"

namespace engine {

TimerQueue::TimerId TimerQueue::schedule(Behaviour& owner, std::string method, double due, double repeat_rate) {
  std::uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(timers_.size());
    timers_.emplace_back();
  }
  Timer& timer = timers_[slot];
  timer.owner = Ref<Behaviour>(owner);
  timer.method = std::move(method);
  timer.due = due;
  timer.repeat_rate = repeat_rate;
  timer.id = next_id_++;
  timer.live = true;
  ++live_;
  auto& owned = by_owner_[&owner];
  timer.owner_index = owned.size();
  owned.push_back(slot);
  queue_.push({due, timer.id, slot, timer.generation});
  return timer.id;
}

void TimerQueue::erase(std::uint32_t slot) {
  Timer& timer = timers_[slot];
  forget_owner(timer.owner.unchecked(), slot);
  timer.live = false;
  timer.owner = nullptr;
  timer.method.clear();
  ++timer.generation;  // its queue items are stale from now on
  --live_;
  free_slots_.push_back(slot);
}

// Swaps the owner's last slot into this one's place: O(1), and the owner's list keeps no order.
void TimerQueue::forget_owner(const Behaviour* owner, std::uint32_t slot) {
  auto it = by_owner_.find(owner);
  if (it == by_owner_.end()) return;
  auto& owned = it->second;
  const std::size_t index = timers_[slot].owner_index;
  const std::uint32_t last = owned.back();
  owned[index] = last;
  timers_[last].owner_index = index;
  owned.pop_back();
  if (owned.empty()) by_owner_.erase(it);
}

void TimerQueue::cancel(Behaviour& owner, std::string_view method) {
  auto it = by_owner_.find(&owner);
  if (it == by_owner_.end()) return;
  std::vector<std::uint32_t> matching;
  for (std::uint32_t slot : it->second)
    if (timers_[slot].method == method) matching.push_back(slot);
  for (std::uint32_t slot : matching) erase(slot);
}

void TimerQueue::cancel_all(Behaviour& owner) {
  auto it = by_owner_.find(&owner);
  if (it == by_owner_.end()) return;
  const std::vector<std::uint32_t> owned = it->second;
  for (std::uint32_t slot : owned) erase(slot);
}

bool TimerQueue::pending(const Behaviour& owner, std::string_view method) const {
  auto it = by_owner_.find(&owner);
  if (it == by_owner_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](std::uint32_t slot) { return timers_[slot].method == method; });
}

bool TimerQueue::pending_any(const Behaviour& owner) const { return by_owner_.contains(&owner); }

void TimerQueue::fire_due(double now) {
  while (!queue_.empty() && queue_.top().due <= now + FrameClock::kEpsilon) {
    const QueueItem item = queue_.top();
    queue_.pop();
    Timer& timer = timers_[item.slot];
    if (!timer.live || timer.generation != item.generation || timer.due != item.due) continue;  // gone or moved
    Behaviour* owner = timer.owner.get_if_alive();
    if (!owner) {
      erase(item.slot);
      continue;
    }
    const std::string method = timer.method;  // the call may schedule more and move the table
    if (timer.repeat_rate < 0) {
      erase(item.slot);
    } else {
      // A rate of zero repeats once per frame rather than spinning inside one.
      timer.due = timer.repeat_rate > 0 ? timer.due + timer.repeat_rate : now + 2 * FrameClock::kEpsilon;
      queue_.push({timer.due, timer.id, item.slot, timer.generation});
    }
    guarded_call(owner->engine(), {owner, nullptr, method}, [&] { owner->call_method(method); });
  }
}

}  // namespace engine
