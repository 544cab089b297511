/*
 * Turns each tracked call into one "analytics" journal entry, running check_failure first so that
 * it comes before any recording.
 */
#include "platform/sdk/adjust.h"

#include <nlohmann/json.hpp>

namespace engine {

void Adjust::track_ad_revenue(const AdjustAdRevenue& r) {
  check_failure("trackAdRevenue");
  nlohmann::json fields = {{"event", "ad_revenue"}, {"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}};
  // Network and unit become keys only when given, so a reader can tell an absent value from an
  // empty string.
  if (r.network) fields["network"] = *r.network;
  if (r.unit) fields["unit"] = *r.unit;
  record("analytics", std::move(fields));
}

void Adjust::track_third_party_sharing(std::optional<bool> enabled, const AdjustGranularOptions& options) {
  check_failure("trackThirdPartySharing");
  nlohmann::json fields = {{"event", "third_party_sharing"}, {"granular_options", options}};
  if (enabled) fields["enabled"] = *enabled;
  record("analytics", std::move(fields));
}

}  // namespace engine
