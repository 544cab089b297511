#pragma once
// An engine whose start-up scene holds the ad manager with two test networks (AdMob and AppLovin MAX)
// whose SDK events come from a worker thread.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/sdk/sdk_callback_thread.h"
#include "services/InAppReview.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenStandby.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/game_statics.h"
#include "services/test_ad_network.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/loadingScene.h"

namespace testing_support {

class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture() { reset_game_statics(); }

  engine::SdkCallbackThread sdk;  // before the engine: it outlives every adapter that posts to it
  engine::Engine engine;
  AdsManager* manager = nullptr;
  TestAdNetwork* admob = nullptr;
  TestAdNetwork* max = nullptr;

  // Boots "StartUp" with the manager (and the two networks, started) and runs the first frame.
  void boot_ads(bool with_networks = true) {
    engine.scenes().register_scene("StartUp", [this, with_networks](engine::Engine& e) {
      engine::GameObject& ads = e.create_object("AdsManager");
      manager = &ads.add_component<AdsManager>();
      if (!with_networks) return;
      admob = &ads.add_component<TestAdNetwork>("Admob", &sdk);
      max = &ads.add_component<TestAdNetwork>("Applovin", &sdk);
      admob->Initialize();
      max->Initialize();
      manager->Admob = admob;
      manager->Applovin = max;
    });
    engine.boot("StartUp");
    engine.step_frame();
  }

  // Lets the SDK thread deliver what it holds, then runs one frame (whose end drains the dispatcher).
  void deliver() {
    ASSERT_TRUE(sdk.wait_idle());
    engine.step_frame();
  }

  [[nodiscard]] std::vector<engine::JournalEntry> journal(const std::string& type) {
    return engine.journal().of_type(type);
  }
};

}  // namespace testing_support
