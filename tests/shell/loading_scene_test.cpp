/*
 * Runs the scene hub from entry to the loaded target and checks the ad break on the way. The rows
 * set the static `loadingScene::sceneToBeLoad`, the Prefs counter and the time scale, enter
 * "LoadingScene" and wait for another scene; timings then come from the test network's call list
 * and the journal. A second suite swaps in a network whose interstitial query throws, and expects
 * the hub to log that and still arrive.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "scenes/scene_table.h"
#include "services/ads_test_fixture.h"
#include "shell/loadingScene.h"


namespace {

// The rows that end in "MainMenu" raise the counter by one, also when the target was never set;
// the others leave it as it was, absent included.
struct HubCase {
  const char* name;
  std::optional<std::string> target;  // none: sceneToBeLoad is never set
  std::optional<int> counter;         // "Ads_Show_Counter" before; none: absent
  double time_scale_before;
  bool with_manager;
  std::optional<int> counter_after;   // none: absent
  bool interstitial;                  // offered, with the target as placement
};

class SceneHub : public testing_support::AdsFixture, public ::testing::WithParamInterface<HubCase> {
 protected:
  // Scaled time of the first call to `name` on the AdMob test network, relative to `start`; -1 if none.
  double first_call(const std::string& name, double start) const {
    for (const auto& call : admob->calls)
      if (call.substr(0, call.find('@')) == name) return std::stod(call.substr(call.find('@') + 1)) - start;
    return -1;
  }
};

TEST_P(SceneHub, RunsTheAdBreakOnItsScheduleAndLoadsTheTarget) {
  const HubCase& c = GetParam();
  for (const char* name : {"MainMenu", "_CutScene", "Fueling", "Construction Scene 04"})
    engine.scenes().register_scene(name, [](engine::Engine&) {});
  scenes::SceneTable().register_only(engine, {"LoadingScene"});
  boot_ads(c.with_manager);
  if (c.with_manager) admob->interstitial_loaded = true;
  else engine.destroy(*engine.find("AdsManager"));
  engine.run_for(1);
  if (c.counter) engine::Prefs::set_int("Ads_Show_Counter", *c.counter);
  if (c.target) loadingScene::sceneToBeLoad = *c.target;
  // The hub must turn 30 into 60 and, in the row that enters at time scale 0, the scale into 1. At
  // scale 0 scaled time stands still, so a schedule measured in it would not advance.
  engine::Time::set_target_frame_rate(30);
  engine::Time::set_time_scale(c.time_scale_before);

  engine::Scenes::load("LoadingScene");
  engine.step_frame();
  ASSERT_EQ(engine::Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(engine::Time::time_scale(), 1);
  const double entered = engine.clock().time();
  const std::string target = c.target.value_or("MainMenu");

  // Waits for any other scene, not for the target, so a wrong target shows up in the name check
  // and not as a timeout.
  ASSERT_TRUE(engine.run_until([&] { return engine::Scenes::active_name() != "LoadingScene"; }, 5));
  const double loaded = engine.clock().time() - entered;
  EXPECT_EQ(engine::Scenes::active_name(), target);
  EXPECT_NEAR(loaded, 3.25, 0.1) << "the load starts 3.25 s in and takes a few frames";
  EXPECT_EQ(engine::Time::target_frame_rate(), 60);
  EXPECT_EQ(loadingScene::sceneToBeLoad, target) << "kept after loading";
  if (c.counter_after) {
    EXPECT_EQ(engine::Prefs::get_int("Ads_Show_Counter"), *c.counter_after);
  } else {
    EXPECT_FALSE(engine::Prefs::has_key("Ads_Show_Counter"));
  }
  if (!c.with_manager) return;

  EXPECT_NEAR(first_call("ShowMREC", entered), 0, 1e-3) << "on entry";
  EXPECT_NEAR(first_call("ShowBanner", entered), 2.75, 0.05);
  EXPECT_NEAR(first_call("HideMREC", entered), 2.75, 0.05);
  EXPECT_EQ(admob->interstitials_shown, c.interstitial ? 1 : 0);
  auto ads = journal("ad");
  ASSERT_EQ(ads.size(), c.interstitial ? 1u : 0u);
  if (c.interstitial) {
    EXPECT_EQ(ads[0].fields["placement"], target);
    // The last scene entry is the target's opening, so its time minus `loaded` is the entry into
    // the hub. Entered at 10, ad at 10.25, target at 13.25: 10.25 - 13.25 + 3.25 = 0.25.
    EXPECT_NEAR(ads[0].t - engine.journal().of_type("scene").back().t + loaded, 0.25, 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SceneHub,
    ::testing::Values(HubCase{"CutScene", "_CutScene", std::nullopt, 1, true, std::nullopt, false},
                      HubCase{"MainMenuCounter0", "MainMenu", 0, 1, true, 1, false},
                      HubCase{"MainMenuCounter1", "MainMenu", 1, 1, true, 2, true},
                      HubCase{"MainMenuCounter2", "MainMenu", 2, 1, true, 3, true},
                      HubCase{"MiniGame", "Fueling", 5, 1, true, 5, true},
                      HubCase{"MissionEnteredAtTimeScale0", "Construction Scene 04", std::nullopt, 0, true, std::nullopt, true},
                      HubCase{"TargetNeverSet", std::nullopt, 1, 1, true, 2, true},
                      HubCase{"NoAdManager", "MainMenu", 4, 1, false, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  // A plain function pointer, so the rows can only pass lambdas without captures.
  void (*thrower)();
  const char* logged;
};

class SceneHubFailure : public testing_support::AdsFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SceneHubFailure, AThrowingInterstitialIsLoggedAndTheHubGoesOn) {
  struct Throwing : testing_support::TestAdNetwork {
    using TestAdNetwork::TestAdNetwork;
    void (*thrower)() = nullptr;
    bool HasInterstitial(bool) override {
      thrower();
      return false;
    }
  };
  engine.scenes().register_scene("Fueling", [](engine::Engine&) {});
  scenes::SceneTable().register_only(engine, {"LoadingScene"});
  engine.scenes().register_scene("Ads", [this](engine::Engine& e) {
    engine::GameObject& ads = e.create_object("AdsManager");
    manager = &ads.add_component<AdsManager>();
    auto& network = ads.add_component<Throwing>("Admob", &sdk);
    // Must be set before anything asks for an interstitial, because calling the null default is
    // undefined behaviour.
    network.thrower = GetParam().thrower;
    manager->Admob = &network;
    manager->Admob->Initialize();
  });
  engine.boot("Ads");
  engine.run_for(1);
  engine.log().set_enabled(true);  // the manager switched it off, as on a device
  loadingScene::sceneToBeLoad = "Fueling";
  engine::Scenes::load("LoadingScene");
  ASSERT_TRUE(engine.run_until([&] { return engine::Scenes::active_name() == "Fueling"; }, 5));
  EXPECT_TRUE(engine.log().contains(GetParam().logged, engine::LogLevel::Info));
}

// One row per kind of throw: a standard exception must have its own text logged, while a thrown
// int carries none and must be logged as an unknown type.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, SceneHubFailure,
    ::testing::Values(FailureCase{"StdException", [] { throw std::runtime_error("interstitial failed"); }, "interstitial failed"},
                      FailureCase{"OtherType", [] { throw 7; }, "unknown type"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
