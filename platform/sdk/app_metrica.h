#pragma once
#include <optional>
#include <string>

#include "platform/sdk/simulated_service.h"

namespace engine {

enum class AppMetricaAdType { Native, Banner, Rewarded, Interstitial, Mrec, AppOpen, Other };
[[nodiscard]] const char* app_metrica_ad_type_name(AppMetricaAdType type);

// The service's ad-revenue record, as the game fills it; the other fields of the real record stay empty.
struct AppMetricaAdRevenue {
  double revenue = 0;
  std::string currency;
  AppMetricaAdType ad_type = AppMetricaAdType::Other;
  std::string ad_network;
  std::string ad_unit_id;
  std::optional<std::string> placement_name;
};

// Stand-in for the AppMetrica analytics service: custom events, error reports and ad revenue, each
// written to the journal as an "analytics" line.
class AppMetrica : public SimulatedService {
 public:
  explicit AppMetrica(Engine& engine) : SimulatedService(engine, "AppMetrica") {}

  void report_event(const std::string& name);
  void report_event(const std::string& name, const std::string& json);
  void report_event(const std::string& name, const nlohmann::json& parameters);
  void report_error(const std::string& group, const std::string& message);
  void report_ad_revenue(const AppMetricaAdRevenue& revenue);
};

}  // namespace engine
