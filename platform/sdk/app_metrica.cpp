/*
 * Writes events, errors and ad revenue as "analytics" journal entries, with check_failure called
 * ahead of each. The three event overloads share the "event" key and differ in what goes with it:
 * nothing, raw text or structured parameters.
 */
#include "platform/sdk/app_metrica.h"

#include <nlohmann/json.hpp>

namespace engine {

const char* app_metrica_ad_type_name(AppMetricaAdType type) {
  switch (type) {
    case AppMetricaAdType::Native: return "Native";
    case AppMetricaAdType::Banner: return "Banner";
    case AppMetricaAdType::Rewarded: return "Rewarded";
    case AppMetricaAdType::Interstitial: return "Interstitial";
    case AppMetricaAdType::Mrec: return "Mrec";
    case AppMetricaAdType::AppOpen: return "AppOpen";
    case AppMetricaAdType::Other: return "Other";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Other";
}

void AppMetrica::report_event(const std::string& name) {
  check_failure("reportEvent");
  record("analytics", {{"event", name}});
}

void AppMetrica::report_event(const std::string& name, const std::string& json) {
  check_failure("reportEvent");
  // The text is stored as one string and is not parsed here, so malformed JSON is accepted; the
  // overload below nests its parameters as real JSON.
  record("analytics", {{"event", name}, {"json", json}});
}

void AppMetrica::report_event(const std::string& name, const nlohmann::json& parameters) {
  check_failure("reportEvent");
  record("analytics", {{"event", name}, {"parameters", parameters}});
}

void AppMetrica::report_error(const std::string& group, const std::string& message) {
  check_failure("reportError");
  // Errors have an "error" key in place of "event", so a search by event name does not find them.
  record("analytics", {{"error", group}, {"message", message}});
}

void AppMetrica::report_ad_revenue(const AppMetricaAdRevenue& r) {
  check_failure("reportAdRevenue");
  nlohmann::json fields = {{"event", "ad_revenue"},   {"revenue", r.revenue},       {"currency", r.currency},
                           {"ad_type", app_metrica_ad_type_name(r.ad_type)},      {"ad_network", r.ad_network},
                           {"ad_unit_id", r.ad_unit_id}};
  if (r.placement_name) fields["placement"] = *r.placement_name;
  record("analytics", std::move(fields));
}

}  // namespace engine
