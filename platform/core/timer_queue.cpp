#include "platform/core/timer_queue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/frame_clock.h"
#include "platform/core/guarded_call.h"

namespace engine {
namespace {

// Sweeping visits every bucket, so it waits for enough stale calls to pay for itself.
bool too_many_stale(std::size_t stale, std::size_t live) { return stale > 256 && stale > live; }

}  // namespace

TimerQueue::TimerQueue() : wheel_(kWheelSize) {}

std::int64_t TimerQueue::tick_of(double due) {
  constexpr double kLastTick = 0x1p62;  // far enough for any due time; keeps the cast defined
  return static_cast<std::int64_t>(std::floor(std::clamp(due * kTicksPerSecond, 0.0, kLastTick)));
}

TimerQueue::TimerId TimerQueue::schedule(Behaviour& owner, const std::string& method, double due, double repeat_rate) {
  if (too_many_stale(stale_, live_)) drop_stale();  // also when calls come and go without frames between
  std::uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  s.owner = &owner;
  s.method = &method;
  s.repeat_rate = repeat_rate;
  auto& owned = owner.named().timer_slots;
  s.owner_index = static_cast<std::uint32_t>(owned.size());
  owned.push_back(slot);
  ++live_;
  const TimerId id = next_id_++;
  push({due, id, slot, s.generation});
  return id;
}

// A call already due in the pass that is firing joins that pass, in its order; the others wait in the
// bucket of their tick, or beyond the wheel in the far heap.
void TimerQueue::push(const Call& call) {
  if (firing_ && call.due <= firing_limit_) {
    late_.push_back(call);
    std::push_heap(late_.begin(), late_.end(), std::greater<>{});
    return;
  }
  const std::int64_t tick = std::max(tick_of(call.due), base_tick_);
  if (tick < base_tick_ + kWheelSize) {
    add_to_wheel(tick, call);
  } else {
    far_.push_back(call);
    std::push_heap(far_.begin(), far_.end(), std::greater<>{});
  }
}

// Frees the slot and takes it out of its owner's list, swapping the owner's last slot into its place.
void TimerQueue::erase(std::uint32_t slot, bool still_queued) {
  Slot& s = slots_[slot];
  auto& owned = s.owner->named_->timer_slots;
  const std::uint32_t last = owned.back();
  owned[s.owner_index] = last;
  slots_[last].owner_index = s.owner_index;
  owned.pop_back();
  s.owner = nullptr;
  s.method = nullptr;
  ++s.generation;
  free_slots_.push_back(slot);
  --live_;
  if (still_queued) ++stale_;
}

void TimerQueue::cancel(Behaviour& owner, std::string_view method) {
  if (!owner.named_) return;
  auto& owned = owner.named_->timer_slots;
  // Backwards, so that the slot swapped into a freed place has been looked at already.
  for (std::size_t i = owned.size(); i-- > 0;)
    if (*slots_[owned[i]].method == method) erase(owned[i], true);
}

void TimerQueue::cancel_all(Behaviour& owner) {
  if (!owner.named_) return;
  auto& owned = owner.named_->timer_slots;
  while (!owned.empty()) erase(owned.back(), true);
}

bool TimerQueue::pending(const Behaviour& owner, std::string_view method) const {
  if (!owner.named_) return false;
  const auto& owned = owner.named_->timer_slots;
  return std::any_of(owned.begin(), owned.end(), [&](std::uint32_t slot) { return *slots_[slot].method == method; });
}

bool TimerQueue::pending_any(const Behaviour& owner) const {
  return owner.named_ && !owner.named_->timer_slots.empty();
}

void TimerQueue::fire_due(double now) {
  if (too_many_stale(stale_, live_)) drop_stale();
  const double limit = now + FrameClock::kEpsilon;
  collect_due(limit);
  if (ready_next_ == ready_.size() && late_.empty()) return;
  struct Firing {  // restored also when a strict error leaves the pass
    TimerQueue& queue;
    bool was_firing = queue.firing_;
    double was_limit = queue.firing_limit_;
    ~Firing() {
      queue.firing_ = was_firing;
      queue.firing_limit_ = was_limit;
    }
  } firing{*this};
  firing_ = true;
  firing_limit_ = limit;
  fire_ready(now);
}

// Moves every standing call due by `limit` to the ready list, turning the wheel up to limit's tick.
void TimerQueue::collect_due(double limit) {
  const std::int64_t limit_tick = tick_of(limit);
  if (ready_next_ == ready_.size()) {
    ready_.clear();
    ready_next_ = 0;
  }
  const bool leftovers = !ready_.empty();  // a strict error left a pass unfinished
  for (;;) {
    if (in_wheel_ == 0) {  // nothing in the wheel: turn it at once to the next far call or to the limit
      std::int64_t next = limit_tick;
      if (!far_.empty()) next = std::min(next, tick_of(far_.front().due));
      base_tick_ = std::max(base_tick_, next);
    }
    take_from_far();
    if (in_wheel_ > 0) {  // empty buckets before the limit's tick are passed at once
      const std::int64_t next = next_occupied_tick();
      const std::int64_t to = next < limit_tick ? next : std::max(base_tick_, limit_tick);
      if (to != base_tick_) {
        base_tick_ = to;
        take_from_far();  // lands beyond the bucket reached: far calls lie a whole wheel past the old base
      }
    }
    if (base_tick_ >= limit_tick) {
      take_due(base_tick_, limit);
      break;
    }
    take_due(base_tick_, limit);  // a bucket before the limit's tick is due whole
    ++base_tick_;
  }
  if (leftovers) std::sort(ready_.begin() + static_cast<std::ptrdiff_t>(ready_next_), ready_.end());
}

// Far calls whose tick the wheel now reaches move into it.
void TimerQueue::take_from_far() {
  while (!far_.empty() && tick_of(far_.front().due) < base_tick_ + kWheelSize) {
    std::pop_heap(far_.begin(), far_.end(), std::greater<>{});
    const Call call = far_.back();
    far_.pop_back();
    if (!stands(call)) {
      --stale_;
      continue;
    }
    add_to_wheel(std::max(tick_of(call.due), base_tick_), call);
  }
}

void TimerQueue::add_to_wheel(std::int64_t tick, const Call& call) {
  const auto index = static_cast<std::size_t>(tick % kWheelSize);
  wheel_[index].push_back(call);
  occupied_[index / 64] |= std::uint64_t{1} << (index % 64);
  ++in_wheel_;
}

// The tick of the first bucket at or after base_tick_ that holds calls; the wheel must hold some.
std::int64_t TimerQueue::next_occupied_tick() const {
  const auto base = static_cast<std::size_t>(base_tick_ % kWheelSize);
  constexpr std::size_t kWords = kWheelSize / 64;
  std::size_t word = base / 64;
  std::uint64_t bits = occupied_[word] & (~std::uint64_t{0} << (base % 64));
  for (std::size_t searched = 0; bits == 0 && searched < kWords; ++searched) {
    word = (word + 1) % kWords;
    bits = occupied_[word];
  }
  const std::size_t index = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
  const std::size_t ahead = (index + kWheelSize - base) % kWheelSize;
  return base_tick_ + static_cast<std::int64_t>(ahead);
}

// Standing calls of the bucket due by `limit` go to the ready list, sorted; later ones stay, in their
// order. Each bucket is due after the ones before it, so the list stays in order as a whole.
void TimerQueue::take_due(std::int64_t tick, double limit) {
  const auto index = static_cast<std::size_t>(tick % kWheelSize);
  if (!((occupied_[index / 64] >> (index % 64)) & 1)) return;  // the bits stay in cache; the buckets do not
  std::vector<Call>& bucket = wheel_[index];
  const auto first = static_cast<std::ptrdiff_t>(ready_.size());
  std::size_t kept = 0;
  for (const Call& call : bucket) {
    if (!stands(call)) {
      --stale_;
    } else if (call.due <= limit) {
      ready_.push_back(call);
    } else {
      bucket[kept++] = call;
      continue;
    }
    --in_wheel_;
  }
  bucket.resize(kept);
  if (kept == 0) occupied_[index / 64] &= ~(std::uint64_t{1} << (index % 64));
  if (!std::is_sorted(ready_.begin() + first, ready_.end())) std::sort(ready_.begin() + first, ready_.end());
}

// The earliest of the ready list and the calls scheduled into the pass.
bool TimerQueue::next_ready(Call& call) {
  const bool have_ready = ready_next_ < ready_.size();
  if (!late_.empty() && (!have_ready || late_.front() < ready_[ready_next_])) {
    std::pop_heap(late_.begin(), late_.end(), std::greater<>{});
    call = late_.back();
    late_.pop_back();
    return true;
  }
  if (!have_ready) return false;
  call = ready_[ready_next_++];
  return true;
}

void TimerQueue::fire_ready(double now) {
  Call call;
  while (next_ready(call)) {
    if (!stands(call)) {
      --stale_;
      continue;
    }
    const Slot& slot = slots_[call.slot];
    Behaviour* owner = slot.owner;  // alive or merely marked: a freed owner has cancelled its calls
    if (!owner->alive()) {
      erase(call.slot, false);
      continue;
    }
    const std::string& method = *slot.method;
    if (slot.repeat_rate < 0) {
      erase(call.slot, false);
    } else {
      // A rate of zero repeats once per frame rather than spinning inside one.
      call.due = slot.repeat_rate > 0 ? call.due + slot.repeat_rate : now + 2 * FrameClock::kEpsilon;
      push(call);
    }
    guarded_call(owner->engine(), {owner, nullptr, method}, [&] { owner->call_method(method); });
  }
}

void TimerQueue::drop_stale() {
  auto stale = [this](const Call& call) { return !stands(call); };
  for (std::size_t index = 0; index < wheel_.size(); ++index) {
    auto& bucket = wheel_[index];
    const std::size_t before = bucket.size();
    std::erase_if(bucket, stale);
    in_wheel_ -= before - bucket.size();
    if (bucket.empty()) occupied_[index / 64] &= ~(std::uint64_t{1} << (index % 64));
  }
  std::erase_if(far_, stale);
  std::make_heap(far_.begin(), far_.end(), std::greater<>{});
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(ready_next_));
  ready_next_ = 0;
  std::erase_if(ready_, stale);
  std::erase_if(late_, stale);
  std::make_heap(late_.begin(), late_.end(), std::greater<>{});
  stale_ = 0;
}

}  // namespace engine
