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
}

void SdkDeliverySchedule::deliver_due() {
  if (pending_.empty()) return;
  const double now = engine_.clock().realtime_since_startup() + FrameClock::kEpsilon;
  auto first_due = std::stable_partition(pending_.begin(), pending_.end(), [&](const Entry& e) { return e.due > now; });
  std::vector<Entry> due(std::make_move_iterator(first_due), std::make_move_iterator(pending_.end()));
  pending_.erase(first_due, pending_.end());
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
