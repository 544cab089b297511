#pragma once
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

// Stand-in for the Adjust attribution service: tracked ad revenue.
class Adjust : public SimulatedService {
 public:
  explicit Adjust(Engine& engine) : SimulatedService(engine, "Adjust") {}
  void track_ad_revenue(const AdjustAdRevenue& revenue);
};

}  // namespace engine
