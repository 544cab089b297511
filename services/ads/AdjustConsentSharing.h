#pragma once
#include <map>
#include <optional>
#include <string>

// The data-sharing record the ad framework hands to Adjust for the consent facts: no enabled or
// disabled flag, and the partner "google_dma" with "eea", "ad_personalization" and "ad_user_data",
// each "1" or "0".
struct AdjustConsentSharing {
  std::optional<bool> isEnabled;  // never set here
  std::map<std::string, std::map<std::string, std::string>> granularOptions;  // partner -> key -> value

  void addGranularOption(const std::string& partner, const std::string& key, const std::string& value) {
    granularOptions[partner][key] = value;
  }

  [[nodiscard]] static AdjustConsentSharing For(bool eea, bool personalized) {
    AdjustConsentSharing record;
    record.addGranularOption("google_dma", "eea", eea ? "1" : "0");
    record.addGranularOption("google_dma", "ad_personalization", personalized ? "1" : "0");
    record.addGranularOption("google_dma", "ad_user_data", personalized ? "1" : "0");
    return record;
  }
};
