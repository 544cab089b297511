/*
 * Answers the ad code's yes/no questions from the preference store and the reachability system on
 * each call, caching nothing, so a switch written here is seen by the next query. It also maps an
 * ad format to its sample unit.
 */
#include "services/ads/AdConstants.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/network_reachability.h"
#include "services/ads/MobileToast.h"

// In the editor the stored value is not even read; on a device a missing key counts as 0 and
// leaves logging off.
bool AdConstants::UseLogs() { return engine::Application::is_editor() || engine::Prefs::get_int("UseLogs", 0) == 1; }

bool AdConstants::InternetAvailable() {
  return engine::current_system<engine::Network>().reachability() != engine::NetworkReachability::NotReachable;
}

bool AdConstants::PolicyAccepted() { return engine::Prefs::get_int("PrivacyPolicy", 0) == 1; }

void AdConstants::AcceptPolicy() {
  engine::Prefs::set_int("PrivacyPolicy", 1);
  engine::Prefs::save();
}

void AdConstants::EnableLogs() {
  MobileToast::Show("Logs Enabled", false);
  engine::Prefs::set_int("UseLogs", 1);
  engine::Prefs::save();
}

std::optional<std::string> AdConstants::GetAdmobTestID(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
    case AdFormat::MREC: return SampleBannerUnit;
    case AdFormat::Interstitial: return SampleInterstitialUnit;
    case AdFormat::Rewarded: return SampleRewardedUnit;
    case AdFormat::AppOpen: return SampleAppOpenUnit;
    case AdFormat::NativeAd: return SampleNativeUnit;
    case AdFormat::RewardedInt: return std::nullopt;
  }
  // Reached by a value that no case lists.
  return std::nullopt;
}
