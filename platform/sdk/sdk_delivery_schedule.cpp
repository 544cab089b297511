/*
 * Keeps timed answers in an unsorted list and looks at them in the input-stage hook. Due entries
 * are moved out, sorted by due time and then by scheduling order, and prepared one after another
 * on the main thread. The callbacks they return go to the worker, and the frame waits until it is
 * idle.
 */
#include "platform/sdk/sdk_delivery_schedule.h"

#include "platform/core/engine.h"

#include <algorithm>

namespace engine {

SdkDeliverySchedule::SdkDeliverySchedule(Engine& engine) : engine_(engine) {
  engine.add_stage_hook(FrameStage::Input, [this] { deliver_due(); });
}

void SdkDeliverySchedule::at(double delay_seconds, Delivery delivery, int copies) {
  const double due = engine_.clock().realtime_since_startup() + std::max(0.0, delay_seconds);
  pending_.push_back({due, next_order_++, std::move(delivery), std::max(1, copies)});
  earliest_due_ = std::min(earliest_due_, due);
}

// Runs at every frame's input stage, so a frame before the earliest due time costs one comparison.
void SdkDeliverySchedule::deliver_due() {
  const double now = engine_.clock().realtime_since_startup() + FrameClock::kEpsilon;
  if (pending_.empty() || earliest_due_ > now) return;
  std::vector<Entry> due;
  // Rebuilt from the entries that stay. Deliveries run only after the erase below, so a delivery
  // that calls at() cannot disturb this loop.
  earliest_due_ = std::numeric_limits<double>::infinity();
  std::size_t kept = 0;
  for (Entry& entry : pending_) {
    if (entry.due > now) {
      earliest_due_ = std::min(earliest_due_, entry.due);
      // With dues 5, 1, 6 and now at 2, the 5 stays put and the 6 moves into slot 1; the test
      // avoids moving an entry onto itself.
      if (&pending_[kept] != &entry) pending_[kept] = std::move(entry);
      ++kept;
    } else {
      due.push_back(std::move(entry));
    }
  }
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  bool handed_over = false;
  for (Entry& entry : due) {
    std::function<void()> callback = entry.delivery();  // may schedule more; those come next frame
    if (!callback) continue;
    for (int i = 0; i < entry.copies; ++i) worker_.post(callback);
    handed_over = true;
  }
  if (handed_over) worker_.wait_until_idle();
}

}  // namespace engine
