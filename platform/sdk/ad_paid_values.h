#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the AdMob SDK's paid event carries.
struct AdValue {
  std::int64_t value_micros = 0;  // revenue in millionths of the currency
  std::string currency_code;
};

// What the AppLovin MAX SDK's revenue-paid event carries.
struct MaxAdInfo {
  double revenue = 0;  // in US dollars
  std::string network_name;
  std::string ad_unit_identifier;
};

}  // namespace engine
