#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/sdk/sdk_callback_thread.h"

namespace engine {

// When a simulated SDK answers, and on which thread. An answer is due after a delay of real time
// (unscaled: a time scale of 0 does not hold it back). At the start of the first frame at or after
// that time the main thread prepares it (reads the handlers then subscribed, changes the SDK's state)
// and hands the callback to the SDK's worker thread, then waits, however long the machine's load makes
// that, until the worker has run it. So the callbacks run on another thread, as on a phone, while a
// run stays the same frame for frame. Every stand-in that answers from a worker thread goes through one.
class SdkDeliverySchedule {
 public:
  // Runs on the main thread at the due time; returns what the worker runs, or null for nothing.
  using Delivery = std::function<std::function<void()>()>;

  explicit SdkDeliverySchedule(Engine& engine);
  SdkDeliverySchedule(const SdkDeliverySchedule&) = delete;
  SdkDeliverySchedule& operator=(const SdkDeliverySchedule&) = delete;

  // copies > 1 delivers the same callback that many times (an SDK that answers twice).
  void at(double delay_seconds, Delivery delivery, int copies = 1);
  [[nodiscard]] std::size_t pending() const { return pending_.size(); }
  // Blocks until the worker has run everything handed to it; false when the timeout passed first.
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(10)) { return worker_.wait_idle(timeout); }

 private:
  void deliver_due();

  struct Entry {
    double due;
    std::uint64_t order;
    Delivery delivery;
    int copies;
  };
  Engine& engine_;
  std::vector<Entry> pending_;
  double earliest_due_ = std::numeric_limits<double>::infinity();  // of pending_
  std::uint64_t next_order_ = 0;
  SdkCallbackThread worker_;  // last: joined before the state above goes
};

}  // namespace engine
