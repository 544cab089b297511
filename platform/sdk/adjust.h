#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/simulated_service.h"

namespace engine {

struct AdjustAdRevenue {
  std::string source;  // "admob_sdk", "applovin_max_sdk"
  double revenue = 0;
  std::string currency;
  std::optional<std::string> network;
  std::optional<std::string> unit;
};

// What a partner may do with the user's data: partner -> option -> "1" or "0".
using AdjustGranularOptions = std::map<std::string, std::map<std::string, std::string>>;

// Stand-in for the Adjust attribution service: tracked ad revenue and third-party data sharing.
class Adjust : public SimulatedService {
 public:
  explicit Adjust(Engine& engine) : SimulatedService(engine, "Adjust") {}
  void track_ad_revenue(const AdjustAdRevenue& revenue);
  void track_third_party_sharing(std::optional<bool> enabled, const AdjustGranularOptions& options);
};

}  // namespace engine
