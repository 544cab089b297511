#pragma once
// An engine whose start-up scene holds the ad manager with the AdMob adapter and the consent
// controller over the simulated AdMob and consent SDKs, whose callbacks come from their worker threads.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/sdk/android_default_preferences.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "services/ads/AdNetworkAdmob.h"
#include "services/ad_adapter_fixture.h"
#include "services/ads/AdsManager.h"
#include "services/ads_test_fixture.h"
#include "services/consent/AdmobConsentController.h"

namespace testing_support {

class AdmobFixture : public AdAdapterFixture {
 protected:
  AdNetworkAdmob* admob = nullptr;
  AdmobConsentController* consent = nullptr;

  [[nodiscard]] engine::MobileAds& sdk() { return engine.system<engine::MobileAds>(); }
  [[nodiscard]] engine::ConsentInformation& consent_sdk() { return engine.system<engine::ConsentInformation>(); }
  [[nodiscard]] engine::AndroidDefaultPreferences& android_prefs() {
    return engine.system<engine::AndroidDefaultPreferences>();
  }

  // Boots "StartUp" with the manager, the adapter and the controller; `configure` sets scene data.
  void boot(const std::function<void(AdsManager&)>& configure = {}) {
    boot_start_up(
        [this](engine::GameObject& ads) {
          admob = &ads.add_component<AdNetworkAdmob>();
          consent = &ads.add_component<AdmobConsentController>();
          manager->Admob = admob;
          manager->ConsentSettings = consent;
          manager->BannerID = "unit/banner";
          manager->MrecID = "unit/mrec";
          manager->InterstitialID = "unit/interstitial";
          manager->RewardedID = "unit/rewarded";
          manager->AppOpenID = "unit/app-open";
        },
        configure);
  }

  // Starts the SDK through the adapter and runs frames until its start has reached the main thread.
  void start_admob() {
    admob->Initialize();
    ASSERT_TRUE(engine.run_until([this] { return admob->IsInitialized(); }, 5));
  }

  // Frames until the condition holds (false after max_seconds of simulated time).
  bool run_until(const std::function<bool()>& condition, double max_seconds = 5) {
    return engine.run_until(condition, max_seconds);
  }

  [[nodiscard]] std::vector<engine::JournalEntry> journal(const std::string& type) {
    return engine.journal().of_type(type);
  }
  [[nodiscard]] std::vector<std::string> units_loaded(engine::AdKind kind) {
    std::vector<std::string> units;
    for (const auto& load : sdk().loads())
      if (load.kind == kind) units.push_back(load.ad_unit);
    return units;
  }
};

}  // namespace testing_support
