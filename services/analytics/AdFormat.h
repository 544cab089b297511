#pragma once

// Ad formats of the ad framework. RewardedInt is an interstitial shown while a reward action is pending.
enum class AdFormat { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, NativeAd = 5, RewardedInt = 6 };

// The member's name, as the reports carry it.
[[nodiscard]] inline const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::MREC: return "MREC";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::NativeAd: return "NativeAd";
    case AdFormat::RewardedInt: return "RewardedInt";
  }
  return "Unknown";
}
