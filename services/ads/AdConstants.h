#pragma once
#include <optional>
#include <string>

#include "services/analytics/AdFormat.h"

// The ad framework's switches read from the key-value store, the internet test, and the sample ad
// units of the AdMob platform used in test mode. The units are settings (a build may point them
// elsewhere); they are never written to any log.
class AdConstants {
 public:
  static inline std::string SampleBannerUnit = "ca-app-pub-3940256099942544/6300978111";  // also MREC
  static inline std::string SampleInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
  static inline std::string SampleRewardedUnit = "ca-app-pub-3940256099942544/5224354917";
  static inline std::string SampleAppOpenUnit = "ca-app-pub-3940256099942544/9257395921";
  static inline std::string SampleNativeUnit = "ca-app-pub-3940256099942544/2247696110";

  // Framework logging: always in the editor; on a device when the stored "UseLogs" is 1.
  [[nodiscard]] static bool UseLogs();
  // The engine's reachability is anything but not reachable.
  [[nodiscard]] static bool InternetAvailable();
  // The stored "PrivacyPolicy" is 1.
  [[nodiscard]] static bool PolicyAccepted();
  static void AcceptPolicy();  // stores "PrivacyPolicy" = 1 and saves at once
  static void EnableLogs();    // the toast "Logs Enabled", stores "UseLogs" = 1 and saves at once
  // The sample unit of a format; none for RewardedInt.
  [[nodiscard]] static std::optional<std::string> GetAdmobTestID(AdFormat format);
};
