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
// its behaviour's object and dies with its destruction. Scheduling and firing n calls costs O(n log n).
class TimerQueue {
 public:
  using TimerId = std::uint64_t;

  TimerId schedule(Behaviour& owner, std::string method, double due, double repeat_rate);
  void cancel(Behaviour& owner, std::string_view method);
  void cancel_all(Behaviour& owner);
  [[nodiscard]] bool pending(const Behaviour& owner, std::string_view method) const;
  [[nodiscard]] bool pending_any(const Behaviour& owner) const;
  void fire_due(double now);
  [[nodiscard]] std::size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    Ref<Behaviour> owner;
    std::string method;
    double due;
    double repeat_rate;  // < 0: once
  };
  struct QueueItem {
    double due;
    TimerId id;
    bool operator>(const QueueItem& o) const { return due != o.due ? due > o.due : id > o.id; }
  };

  void erase(TimerId id);

  std::unordered_map<TimerId, Timer> timers_;
  std::priority_queue<QueueItem, std::vector<QueueItem>, std::greater<>> queue_;
  TimerId next_id_ = 1;
};

}  // namespace engine
