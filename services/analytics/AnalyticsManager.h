#pragma once
#include <string>
#include <vector>

#include "platform/sdk/ad_paid_values.h"
#include "platform/sdk/app_metrica.h"
#include "platform/sdk/game_analytics.h"
#include "services/analytics/AdFormat.h"
#include "services/analytics/AdNetwork.h"
#include "services/analytics/AnalyticsType.h"

// The one entry for analytics: custom events, ad placement events and ad revenue, plus progression and
// design events for the progression service. Every call catches what a service throws and logs it, so
// reporting never breaks the caller. Main thread only.
class AnalyticsManager {
 public:
  // The placement of the full-screen ad last asked for; the ad manager writes it.
  static inline std::string PlacementName = "none";

  // "GameData" / "Extras" event whose items nest as JSON objects: a, b, c gives {"a":{"b":"c"}}.
  static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
  // "Placements" event: {"<format>":"<PlacementName>"}. The network is not reported.
  static void ReportPlacementEvent(AdNetwork network, AdFormat format);
  // One ad's revenue to Firebase (once it is available), Adjust and AppMetrica; null reports nothing.
  static void ReportRevenue_Admob(const engine::AdValue* admobAd, AdFormat format, const std::string& adUnit);
  static void ReportRevenue_Applovin(const engine::MaxAdInfo* maxAd, AdFormat format);
  static void ReportProgressionEvent(engine::GAProgressionStatus status, const std::string& name);
  static void ReportDesignEvent(const std::string& name);

  // The nested JSON text of the items, every string escaped; empty for no items.
  [[nodiscard]] static std::string GetJsonFromParams(const std::vector<std::string>& data);
  [[nodiscard]] static engine::AppMetricaAdType GetAdType(AdFormat format);

  static void reset_run_state() { PlacementName = "none"; }

 private:
  static bool isValidPlacementName(AdFormat format);
  static void ReportAppMetricaRevenue(double revenue, AdFormat format, const std::string& network, const std::string& adUnit);
};
