/*
 * Accumulates unscaled frame time to turn periodic connection checks into change callbacks.
 */
#include "services/CheckInternetOverTime.h"

#include "platform/core/facades.h"
#include "services/ads/AdConstants.h"

void CheckInternetOverTime::update() {
  timer += static_cast<float>(engine::Time::unscaled_delta_time());
  if (timer <= 1) return;
  timer = 0;
  const bool online = AdConstants::InternetAvailable();
  if (online == status) return;
  // Updated even with no callback set, so a callback added later misses this change.
  status = online;
  if (statusChanged) statusChanged(online);
}
