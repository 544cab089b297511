/*
 * Shapes custom events, placements and ad revenue into what each analytics service expects and
 * sends them at once. A revenue report fans out to Firebase, Adjust and AppMetrica, each step
 * inside its own analytics_guard. Two pieces of shared state steer the result:
 * FirebaseManager::hasInitialized decides whether Firebase is told, and PlacementName is read at
 * the moment of reporting, so it must be set before the ad's events arrive.
 */
#include "services/analytics/AnalyticsManager.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/adjust.h"
#include "platform/sdk/firebase_analytics.h"
#include "services/analytics/AnalyticsGuard.h"
#include "services/analytics/FirebaseManager.h"

namespace {

std::string lower_case(std::string text) {
  // The cast matters: std::tolower is undefined for a negative value other than EOF, which a plain
  // char holding a non-ASCII byte can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Rewarded with unit "abc" gives "Rewarded_abc".
std::string format_unit(AdFormat format, const std::string& unit) { return std::string(AdFormatName(format)) + "_" + unit; }

}  // namespace

std::string AnalyticsManager::GetJsonFromParams(const std::vector<std::string>& data) {
  if (data.empty()) return {};
  nlohmann::json nested = data.back();
  // Wraps from the inside out: for a, b, c the value starts as "c", becomes {"b":"c"} and then
  // {"a":{"b":"c"}}. A single item never enters the loop and comes out as a bare JSON string.
  for (auto it = data.rbegin() + 1; it != data.rend(); ++it) nested = nlohmann::json::object({{*it, std::move(nested)}});
  // Items come from stored and scene text, which need not be valid UTF-8: such bytes become U+FFFD.
  return nested.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
  analytics_guard("ReportCustomEvent", [&] {
    // No items means no event, because GetJsonFromParams would return empty text, which is not
    // valid JSON.
    if (data.empty()) return;
    engine::current_system<engine::AppMetrica>().report_event(AnalyticsTypeName(type), GetJsonFromParams(data));
  });
}

void AnalyticsManager::ReportPlacementEvent(AdNetwork, AdFormat format) {
  analytics_guard("ReportPlacementEvent", [&] {
    // The library reads a list of pairs that start with a string as an object, so a rewarded ad
    // before a placement is set gives {"Rewarded":"none"}.
    const nlohmann::json placement = {{AdFormatName(format), PlacementName}};
    engine::current_system<engine::AppMetrica>().report_event(
        "Placements", placement.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

void AnalyticsManager::ReportRevenue_Admob(const engine::AdValue* admobAd, AdFormat format, const std::string& adUnit) {
  if (!admobAd) return;
  // The service reports micros through single precision, and so does this report.
  const double revenue = static_cast<double>(static_cast<float>(admobAd->value_micros) / 1000000.0f);
  // Micros are millionths, so 1500000 arrives here as 1.5. Each service has a separate guard, so
  // that one that throws does not cost the others their report.
  analytics_guard("ReportRevenue_Admob (Firebase)", [&] {
    // Until Firebase is available the event is dropped, not kept for later; the other two services
    // are still told.
    if (!FirebaseManager::hasInitialized) return;
    engine::current_system<engine::FirebaseAnalytics>().log_event(
        "ad_impression", {{"ad_platform", std::string("Admob")},
                          {"ad_source", std::string("Admob_Native")},
                          {"ad_unit_name", format_unit(format, adUnit)},
                          {"ad_format", "Admob_" + std::string(AdFormatName(format))},
                          {"value", revenue},
                          {"currency", admobAd->currency_code}});
  });
  analytics_guard("ReportRevenue_Admob (Adjust)", [&] {
    engine::current_system<engine::Adjust>().track_ad_revenue({"admob_sdk", revenue, "USD", std::nullopt, std::nullopt});
  });
  analytics_guard("ReportRevenue_Admob (AppMetrica)", [&] { ReportAppMetricaRevenue(revenue, format, "Admob_Native", adUnit); });
}

// The revenue is passed on as MAX gives it, with no scaling from micros as in the Admob report.
void AnalyticsManager::ReportRevenue_Applovin(const engine::MaxAdInfo* maxAd, AdFormat format) {
  if (!maxAd) return;
  const double revenue = maxAd->revenue;
  // Firebase and Adjust get this prefixed unit, while AppMetrica gets the bare identifier, since
  // its record carries the format in ad_type.
  const std::string unit = format_unit(format, maxAd->ad_unit_identifier);
  analytics_guard("ReportRevenue_Applovin (Firebase)", [&] {
    if (!FirebaseManager::hasInitialized) return;
    engine::current_system<engine::FirebaseAnalytics>().log_event(
        "ad_impression", {{"ad_platform", std::string("AppLovin")},
                          {"ad_source", maxAd->network_name},
                          {"ad_unit_name", unit},
                          {"ad_format", "Applovin_" + std::string(AdFormatName(format))},
                          {"value", revenue},
                          {"currency", std::string("USD")}});
  });
  analytics_guard("ReportRevenue_Applovin (Adjust)", [&] {
    engine::current_system<engine::Adjust>().track_ad_revenue({"applovin_max_sdk", revenue, "USD", maxAd->network_name, unit});
  });
  analytics_guard("ReportRevenue_Applovin (AppMetrica)", [&] {
    ReportAppMetricaRevenue(revenue, format, maxAd->network_name, maxAd->ad_unit_identifier);
  });
}

// Has no guard of its own and may throw, so call it inside analytics_guard as both revenue reports
// do.
void AnalyticsManager::ReportAppMetricaRevenue(double revenue, AdFormat format, const std::string& network,
                                               const std::string& adUnit) {
  engine::AppMetricaAdRevenue record;
  record.revenue = revenue;
  record.currency = "USD";
  record.ad_type = GetAdType(format);
  record.ad_network = network;
  record.ad_unit_id = adUnit;
  // PlacementName belongs to the last full-screen request, so a banner paid in the meantime must
  // not carry it; for such formats the field stays unset. The name is sent in lower case:
  // "Level_End" becomes "level_end".
  if (isValidPlacementName(format)) record.placement_name = lower_case(PlacementName);
  engine::current_system<engine::AppMetrica>().report_ad_revenue(record);
}

void AnalyticsManager::ReportProgressionEvent(engine::GAProgressionStatus status, const std::string& name) {
  analytics_guard("ReportProgressionEvent", [&] {
    engine::current_system<engine::GameAnalytics>().add_progression_event(status, name);
  });
}

void AnalyticsManager::ReportDesignEvent(const std::string& name) {
  analytics_guard("ReportDesignEvent", [&] { engine::current_system<engine::GameAnalytics>().add_design_event(name); });
}

engine::AppMetricaAdType AnalyticsManager::GetAdType(AdFormat format) {
  using engine::AppMetricaAdType;
  switch (format) {
    case AdFormat::Banner: return AppMetricaAdType::Banner;
    case AdFormat::MREC: return AppMetricaAdType::Mrec;
    case AdFormat::Interstitial: return AppMetricaAdType::Interstitial;
    case AdFormat::Rewarded: return AppMetricaAdType::Rewarded;
    case AdFormat::AppOpen: return AppMetricaAdType::Other;  // not the service's own app-open type
    case AdFormat::NativeAd: return AppMetricaAdType::Native;
    case AdFormat::RewardedInt: return AppMetricaAdType::Interstitial;
  }
  // Reached only by a value outside the enumeration, since the switch covers every member.
  return AppMetricaAdType::Other;
}

bool AnalyticsManager::isValidPlacementName(AdFormat format) {
  // App-open is left out although it fills the screen, so its revenue carries no placement name.
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::RewardedInt;
}
