#pragma once
#include <optional>
#include <string>
#include <string_view>

// The remotely switchable settings of the ad framework.
struct AdsRemoteSettings {
  bool ShowInternetPopup = true;   // the no-internet popup may appear
  bool ShowMediationOn2GB = true;  // AppLovin MAX may start on devices of 2048 MB or less
  int NextInterstitialDelay = 10;  // seconds between a shown full-screen ad and the next interstitial

  // {"ShowInternetPopup":true,"ShowMediationOn2GB":true,"NextInterstitialDelay":10}, fields in this order.
  [[nodiscard]] std::string ToJson() const;
  // The record `json` describes, missing fields at their defaults and unknown ones ignored. Nothing when
  // the text is not JSON, not an object, or holds a field of the wrong type; *error then says why.
  [[nodiscard]] static std::optional<AdsRemoteSettings> FromJson(std::string_view json, std::string* error = nullptr);

  bool operator==(const AdsRemoteSettings&) const = default;
};
