#pragma once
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
// its behaviour's object and dies with its destruction. Scheduling and firing n calls costs O(n log n);
// cancelling or asking about an owner's calls costs what that owner has.
class TimerQueue {
 public:
  using TimerId = std::uint64_t;

  TimerId schedule(Behaviour& owner, std::string method, double due, double repeat_rate);
  void cancel(Behaviour& owner, std::string_view method);
  void cancel_all(Behaviour& owner);
  [[nodiscard]] bool pending(const Behaviour& owner, std::string_view method) const;
  [[nodiscard]] bool pending_any(const Behaviour& owner) const;
  void fire_due(double now);
  [[nodiscard]] std::size_t size() const { return live_; }

 private:
  struct Timer {
    Ref<Behaviour> owner;
    std::string method;
    double due = 0;
    double repeat_rate = -1;  // < 0: once
    TimerId id = 0;           // the order of scheduling; breaks ties between calls due at once
    std::size_t owner_index = 0;  // position in its owner's list
    std::uint32_t generation = 0;
    bool live = false;
  };
  struct QueueItem {
    double due;
    TimerId id;
    std::uint32_t slot;
    std::uint32_t generation;
    bool operator>(const QueueItem& o) const { return due != o.due ? due > o.due : id > o.id; }
  };

  void erase(std::uint32_t slot);  // frees the slot and takes it out of its owner's list
  void forget_owner(const Behaviour* owner, std::uint32_t slot);

  std::vector<Timer> timers_;  // by slot; a slot's generation grows when it is freed
  std::vector<std::uint32_t> free_slots_;
  std::unordered_map<const Behaviour*, std::vector<std::uint32_t>> by_owner_;  // live slots, in no order
  std::priority_queue<QueueItem, std::vector<QueueItem>, std::greater<>> queue_;
  std::size_t live_ = 0;
  TimerId next_id_ = 1;
};

}  // namespace engine
