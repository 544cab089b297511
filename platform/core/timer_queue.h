#pragma once
#include <array>
#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

class Behaviour;

// Delayed and repeating calls by method name, on the scaled clock. A call survives the deactivation of
// its behaviour's object and dies with its destruction. Calls due at the same time fire in the order
// they were scheduled.
//
// Calls wait in a wheel of buckets, one per 1/1024 s of due time, over the next four seconds; later
// ones wait in a heap and move into the wheel as it turns. Buckets come due in the order of their
// times, so firing sorts each bucket alone (mostly in order already), and scheduling and firing a
// call costs about the same however many others wait. Cancelled calls are
// dropped when the queue reaches them, or all at once when they outnumber the live ones. An owner's
// calls are listed in the owner itself, so cancelling or asking about them costs what that owner has.
class TimerQueue {
 public:
  using TimerId = std::uint64_t;

  TimerQueue();

  // `method` is a name of the owner's own method table, which lives as long as the owner does.
  TimerId schedule(Behaviour& owner, const std::string& method, double due, double repeat_rate);
  void cancel(Behaviour& owner, std::string_view method);
  void cancel_all(Behaviour& owner);
  [[nodiscard]] bool pending(const Behaviour& owner, std::string_view method) const;
  [[nodiscard]] bool pending_any(const Behaviour& owner) const;
  void fire_due(double now);
  [[nodiscard]] std::size_t size() const { return live_; }

 private:
  static constexpr double kTicksPerSecond = 1024;  // a power of two: due * rate is exact
  static constexpr std::int64_t kWheelSize = 4096;

  // A scheduled call as the queue carries it, kept small since the queue moves it; it still stands
  // while its slot keeps the generation.
  struct Call {
    double due;
    TimerId id;  // the order of scheduling; breaks ties between calls due at once
    std::uint32_t slot;
    std::uint32_t generation;
    bool operator>(const Call& o) const { return due != o.due ? due > o.due : id > o.id; }
    bool operator<(const Call& o) const { return o > *this; }
  };
  // The rest of a live call, and its place in its owner's list.
  struct Slot {
    Behaviour* owner = nullptr;
    const std::string* method = nullptr;
    double repeat_rate = -1;  // < 0: once
    std::uint32_t owner_index = 0;
    std::uint32_t generation = 0;  // grows when the slot is freed: its queued call is stale from then on
  };

  [[nodiscard]] static std::int64_t tick_of(double due);
  [[nodiscard]] bool stands(const Call& call) const { return slots_[call.slot].generation == call.generation; }
  void push(const Call& call);
  void collect_due(double limit);
  void take_from_far();
  void take_due(std::int64_t tick, double limit);
  void add_to_wheel(std::int64_t tick, const Call& call);
  [[nodiscard]] std::int64_t next_occupied_tick() const;
  [[nodiscard]] bool next_ready(Call& call);
  void fire_ready(double now);
  void erase(std::uint32_t slot, bool still_queued);
  void drop_stale();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<std::vector<Call>> wheel_;  // bucket of tick t at t % kWheelSize, for base_tick_ <= t < base + size
  std::int64_t base_tick_ = 0;            // the earliest tick whose bucket may still hold calls
  std::size_t in_wheel_ = 0;
  // One bit per bucket that holds calls (standing or stale), so turning the wheel skips empty ones.
  std::array<std::uint64_t, kWheelSize / 64> occupied_{};
  std::vector<Call> far_;    // min-heap of the calls beyond the wheel
  std::vector<Call> ready_;     // the calls due in the pass that is firing, in order, from ready_next_
  std::size_t ready_next_ = 0;
  std::vector<Call> late_;      // min-heap of calls scheduled during the pass and due in it
  bool firing_ = false;
  double firing_limit_ = 0;
  std::size_t live_ = 0;
  std::size_t stale_ = 0;  // cancelled calls still held somewhere above
  TimerId next_id_ = 1;
};

}  // namespace engine
