#pragma once
// An engine whose start-up scene holds the whole persistent ad object: the manager with the AdMob and
// MAX adapters, the consent controller, the no-internet panel manager and the remote-settings fetcher,
// over the simulated SDKs (callbacks from their worker threads).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/sdk/applovin_max.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/network_reachability.h"
#include "scenes/scene_table.h"
#include "services/InternetPanelManager.h"
#include "services/ads/AdNetworkAdmob.h"
#include "services/ads/AdNetworkAppLovin.h"
#include "services/ads/AdsManager.h"
#include "services/ads/FetchAdsRemoteSettings.h"
#include "services/ads_test_fixture.h"
#include "services/consent/AdmobConsentController.h"

namespace testing_support {

class AdsStartupFixture : public ::testing::Test {
 protected:
  AdsStartupFixture() {
    reset_game_statics();
    scenes::SceneTable().register_only(engine, {"Prefabs/InternetPanel"});
  }

  engine::Engine engine;
  AdsManager* manager = nullptr;
  AdNetworkAdmob* admob = nullptr;
  AdNetworkAppLovin* max = nullptr;
  AdmobConsentController* consent = nullptr;

  [[nodiscard]] engine::MobileAds& admob_sdk() { return engine.system<engine::MobileAds>(); }
  [[nodiscard]] engine::AppLovinMax& max_sdk() { return engine.system<engine::AppLovinMax>(); }
  [[nodiscard]] engine::ConsentInformation& consent_sdk() { return engine.system<engine::ConsentInformation>(); }
  void set_online(bool online) { engine.system<engine::Network>().set_online(online); }

  // The ad object alone, as the start-up scene builds it; `extra` adds more scene objects.
  void register_start_up(const std::function<void(engine::Engine&)>& extra = {}) {
    engine.scenes().register_scene("StartUp", [this, extra](engine::Engine& e) {
      engine::GameObject& ads = e.create_object("AdsManager");
      manager = &ads.add_component<AdsManager>();
      admob = &ads.add_component<AdNetworkAdmob>();
      max = &ads.add_component<AdNetworkAppLovin>();
      consent = &ads.add_component<AdmobConsentController>();
      manager->Admob = admob;
      manager->Applovin = max;
      manager->ConsentSettings = consent;
      manager->InternetPanel = &ads.add_component<InternetPanelManager>();
      manager->RemoteConfig = &ads.add_component<FetchAdsRemoteSettings>();
      manager->BannerID = "unit/banner";
      manager->InterstitialID = "unit/interstitial";
      manager->RewardedID = "unit/rewarded";
      manager->AppOpenID = "unit/app-open";
      manager->MaxBanner = "max/banner";
      manager->MaxInterstitial = "max/interstitial";
      manager->MaxRewarded = "max/rewarded";
      if (extra) extra(e);
    });
  }

  void boot() {
    if (!engine.scenes().has_scene("StartUp")) register_start_up();
    engine.boot("StartUp");
    engine.step_frame();
  }

  // Boots and starts the ad framework as the privacy gate does.
  void boot_and_start() {
    boot();
    manager->Initialize_AdNetworks();
  }

  [[nodiscard]] std::vector<engine::JournalEntry> journal(const std::string& type) {
    return engine.journal().of_type(type);
  }
  // The time of the first journal line of `type` whose field `field` is `value`, if any.
  [[nodiscard]] std::optional<double> first_time(const std::string& type, const std::string& field,
                                                 const std::string& value) {
    for (const auto& entry : journal(type))
      if (entry.fields.value(field, "") == value) return entry.t;
    return std::nullopt;
  }
  [[nodiscard]] std::optional<double> logged(const std::string& message) { return first_time("plugin", "message", message); }
  [[nodiscard]] int custom_events_with(const std::string& text) {
    int count = 0;
    for (const auto& entry : journal("analytics"))
      if (entry.fields.value("event", "") == "Extras" && entry.fields.value("json", "").find(text) != std::string::npos) ++count;
    return count;
  }
};

}  // namespace testing_support
