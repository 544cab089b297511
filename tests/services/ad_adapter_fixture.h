#pragma once
// An engine whose start-up scene holds the ad manager and one network's adapter over that network's
// simulated SDK, whose callbacks come from its worker threads.
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "services/ads/AdsManager.h"
#include "services/ads_test_fixture.h"

namespace testing_support {

class AdAdapterFixture : public ::testing::Test {
 protected:
  AdAdapterFixture() { reset_game_statics(); }

  engine::Engine engine;
  AdsManager* manager = nullptr;
  const std::thread::id main_thread = std::this_thread::get_id();
  int rewards_granted = 0;  // by the rewarded videos of show_rewarded()

  // Boots "StartUp" and runs its first frame. Its "AdsManager" object holds the manager; `add_adapter`
  // adds the network's adapter beside it and gives the manager its units, then `configure` sets more
  // scene data.
  void boot_start_up(const std::function<void(engine::GameObject& ads)>& add_adapter,
                     const std::function<void(AdsManager&)>& configure) {
    engine.scenes().register_scene("StartUp", [this, add_adapter, configure](engine::Engine& e) {
      engine::GameObject& ads = e.create_object("AdsManager");
      manager = &ads.add_component<AdsManager>();
      add_adapter(ads);
      if (configure) configure(*manager);
    });
    engine.boot("StartUp");
    engine.step_frame();
  }

  // Shows a rewarded video for the placement; each reward it grants counts in rewards_granted and must
  // come on the main thread.
  void show_rewarded(const std::string& placement) {
    manager->ShowRewarded(
        [this] {
          EXPECT_EQ(std::this_thread::get_id(), main_thread);
          ++rewards_granted;
        },
        placement);
  }

  void run(double seconds) { engine.run_for(seconds); }
};

}  // namespace testing_support
