// The app-open standby overlay, the rewarded-ad button target, the event-system enabler of framework
// panels and the ad test bench, over the ad manager with two test networks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/sdk/network_reachability.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_system_component.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/text.h"
#include "services/ads/AppOpenStandby.h"
#include "services/ads/EventSystemEnabler.h"
#include "services/ads/RewardedAdAdapter.h"
#include "services/ads/TestAds.h"
#include "services/ads_test_fixture.h"
#include "support/test_engine.h"

namespace {

using engine::Engine;
using engine::GameObject;

class SmallAdBehaviours : public testing_support::AdsFixture {
 protected:
  // AppOpenStandby keeps its first-touch flag in a static, which would otherwise reach from one
  // test into the next. It is cleared here and again in TearDown, so tests outside this fixture
  // aren't affected either.
  void SetUp() override {
    AppOpenStandby::reset_run_state();
    engine.system<engine::EventSystem>();
  }
  void TearDown() override { AppOpenStandby::reset_run_state(); }

  engine::ScriptedTouches& touches() { return engine.system<engine::EventSystem>().scripted(); }
  // One finger down for a frame, then up.
  void touch_once(engine::Vec2 at = {960, 540}) {
    touches().press(at);
    engine.step_frame();
    touches().release(at);
    engine.step_frame();
  }
  // Two frames let the load happen and the new scene's components start before the test looks at
  // them.
  void open(const std::string& scene) {
    engine::Scenes::load(scene);
    engine.run_frames(2);
  }
};

// ---- AppOpenStandby

class AppOpenStandbyTest : public SmallAdBehaviours {
 protected:
  void SetUp() override {
    SmallAdBehaviours::SetUp();
    // Both scenes build their own overlay and store it in the same pointer, so standby names the
    // overlay of the scene built last. A reference taken in "First" must not be used once "Later"
    // is open.
    for (const char* scene : {"First", "Later"})
      engine.scenes().register_scene(scene, [this](Engine& e) {
        standby = &e.create_object("AppOpen_Standby").add_component<AppOpenStandby>();
      });
    boot_ads();
  }
  AppOpenStandby* standby = nullptr;
};

TEST_F(AppOpenStandbyTest, TheFirstTouchAfterOneSecondWithdrawsTheAutoShowOnceForTheRun) {
  engine::Prefs::set_int("FirstLaunch", 1);  // a later launch: the gate's request took effect
  manager->SetAppOpenAutoShow(true);
  ASSERT_TRUE(admob->app_open_on_load);
  open("First");
  GameObject& overlay = standby->game_object();

  // The touch lands just after 0.5 seconds, inside the first second, and has to leave the request,
  // the overlay and the flag as they were.
  engine.run_for(0.5);
  touch_once();
  EXPECT_TRUE(admob->app_open_on_load) << "a touch within the first second does nothing";
  EXPECT_TRUE(overlay.active_self());
  EXPECT_TRUE(AppOpenStandby::flag);

  engine::Time::set_time_scale(0);  // the overlay counts real seconds
  // 0.5 and 0.6 seconds, plus the frames of the first touch, come to a little over 1.1 real
  // seconds. With the time scale at 0, a count of scaled time would still stand near 0.5 and the
  // touch would be ignored.
  engine.run_for(0.6);
  touch_once();
  EXPECT_FALSE(admob->app_open_on_load) << "withdrawn";
  EXPECT_FALSE(overlay.active_self());
  EXPECT_FALSE(AppOpenStandby::flag);

  // Switched back on by hand, since a second withdrawal would leave no trace on a value that is
  // already false.
  admob->app_open_on_load = true;  // asked for again by something else
  touch_once();
  EXPECT_TRUE(admob->app_open_on_load) << "only the first touch withdraws";

  open("Later");
  EXPECT_FALSE(standby->game_object().active_self()) << "a later scene starts with the overlay off";
  // Well past the one-second wait, so it is the spent flag and not the delay that makes the next
  // touch do nothing.
  engine.run_for(2);
  touch_once();
  EXPECT_TRUE(admob->app_open_on_load);
}

// A child who takes more than a second to accept the policy on the installation's first launch touches
// the overlay first; the first launch's own request must still be the one that is ignored.
TEST_F(AppOpenStandbyTest, AWithdrawalBeforeTheFirstLaunchRequestLeavesThatRequestIgnored) {
  ASSERT_FALSE(engine::Prefs::has_key("FirstLaunch"));
  open("First");
  engine.run_for(1.5);
  touch_once();
  EXPECT_FALSE(AppOpenStandby::flag);
  EXPECT_FALSE(engine::Prefs::has_key("FirstLaunch")) << "a withdrawal is not the first query";

  // This request is the one that stores FirstLaunch = 1. Had the withdrawal stored it earlier, the
  // request would count as one from a later launch and would switch the app-open ad on.
  manager->SetAppOpenAutoShow(true);  // the gate, at the accept press
  EXPECT_FALSE(admob->app_open_on_load) << "the first launch shows no app-open ad";
  EXPECT_EQ(engine::Prefs::get_int("FirstLaunch"), 1);
}

// ---- RewardedAdAdapter

class RewardedAdAdapterTest : public SmallAdBehaviours {
 protected:
  void SetUp() override {
    SmallAdBehaviours::SetUp();
    engine.scenes().register_scene("Shop", [this](Engine& e) {
      GameObject& button = e.create_object("Reward_Button");
      adapter = &button.add_component<RewardedAdAdapter>();
      adapter->PlacementName = "Shop_Reward";
      target = &e.create_object("Target").add_component<testing_support::TraceBehaviour>(&trace);
      // Bound by method name, like a call set up in scene data; the target writes "Ping" to the
      // trace when it is reached.
      adapter->OnRewardComplete.add_binding(engine::MethodBinding::call(*target, "Ping"));
    });
    boot_ads();
    open("Shop");
    // Drops whatever the target traced while the scene was starting, so the tests see only what
    // follows.
    trace.clear();
  }
  // Counts only the bound call, as the target may trace other events of its life too.
  [[nodiscard]] int pings() const { return static_cast<int>(std::count(trace.begin(), trace.end(), "Ping")); }

  std::vector<std::string> trace;
  RewardedAdAdapter* adapter = nullptr;
  testing_support::TraceBehaviour* target = nullptr;
};

TEST_F(RewardedAdAdapterTest, TheRewardFiresTheBoundCallsOnceOnTheMainThread) {
  admob->rewarded_loaded = true;
  // The network reports the reward twice for one show. The manager's pending reward is used up by
  // the first report, so the second finds nothing to pay out and the count stays at 1.
  admob->rewarded_script = {testing_support::AdEvent::Reward, testing_support::AdEvent::Reward,
                            testing_support::AdEvent::Closed};
  ASSERT_TRUE(adapter->call_method("CallRewardedAd"));
  // The SDK thread has already handed its events over by now, but they wait in the dispatcher's
  // queue until deliver() lets the main thread run them.
  EXPECT_EQ(pings(), 0) << "not before the network reports the reward";
  deliver();
  EXPECT_EQ(pings(), 1);
  ASSERT_EQ(journal("ad").size(), 1u);
  EXPECT_EQ(journal("ad")[0].fields["placement"], "Shop_Reward");
}

TEST_F(RewardedAdAdapterTest, OfflineTheToastShowsAndNothingFires) {
  engine.system<engine::Network>().set_online(false);
  // An ad is ready, so the missing connection is the only thing that can stop the show.
  admob->rewarded_loaded = true;
  adapter->CallRewardedAd();
  deliver();
  ASSERT_EQ(journal("toast").size(), 1u);
  EXPECT_EQ(journal("toast")[0].fields["text"], "Sorry, No Internet Connection!");
  EXPECT_EQ(admob->rewarded_shown, 0);
  EXPECT_EQ(pings(), 0);
}

TEST_F(RewardedAdAdapterTest, ARewardAfterItsSceneHasGoneFiresNothing) {
  engine.scenes().register_scene("Elsewhere", [](Engine&) {});
  admob->rewarded_loaded = true;
  // Keeps the reward back so that the scene can change between the show and the report. Without it
  // the events would be queued during CallRewardedAd() itself.
  admob->hold_events = true;
  adapter->CallRewardedAd();
  // Destroys the adapter and its target. Both pointers dangle from here on, so the test reads only
  // the trace and the journal.
  open("Elsewhere");
  admob->deliver_held();
  deliver();
  // The pending reward belongs to the manager, which outlives the scene, so the grant is still
  // recorded; only the call into the lost adapter must be dropped.
  EXPECT_EQ(journal("reward").size(), 1u) << "the manager granted it";
  EXPECT_EQ(pings(), 0);
}

// ---- EventSystemEnabler

struct EnablerCase {
  const char* name;
  bool scene_has_one;
  // Read only when scene_has_one is true.
  bool scenes_one_enabled;
  // The expected state of the panel's own event system and input module, which are switched
  // together.
  bool own_on;
};

class EventSystemEnablerTest : public SmallAdBehaviours, public ::testing::WithParamInterface<EnablerCase> {};

// A framework panel with its own event system, off in its data; the scene may have one of its own.
TEST_P(EventSystemEnablerTest, SwitchesItsOwnOnOnlyWhereNoOtherIsCurrent) {
  const EnablerCase& c = GetParam();
  EventSystemEnabler* enabler = nullptr;
  engine::EventSystemComponent* scene_system = nullptr;
  // The builder captures locals by reference. That holds because the scene is built by the boot
  // call below, while they are still alive.
  engine.scenes().register_scene("Panel", [&](Engine& e) {
    if (c.scene_has_one) {
      GameObject& own = e.create_object("EventSystem");
      scene_system = &own.add_component<engine::EventSystemComponent>();
      scene_system->set_enabled(c.scenes_one_enabled);
      own.add_component<engine::StandaloneInputModule>();
    }
    GameObject& panel = e.create_object("Panel_EventSystem");
    auto& system = panel.add_component<engine::EventSystemComponent>();
    auto& module = panel.add_component<engine::StandaloneInputModule>();
    // Both parts start switched off, so finding them on later proves that the enabler did it.
    system.set_enabled(false);
    module.set_enabled(false);
    enabler = &panel.add_component<EventSystemEnabler>();
    enabler->m_EventSystem = &system;
    enabler->m_InputModule = &module;
  });
  engine.boot("Panel");
  engine.step_frame();
  GameObject& panel = enabler->game_object();
  // The first pass checks the enable made by the boot; the second and third check a panel that was
  // switched off and on again, where the answer must not flip.
  for (int enable = 0; enable < 3; ++enable) {
    EXPECT_EQ(enabler->m_EventSystem->enabled(), c.own_on) << "enable " << enable;
    EXPECT_EQ(enabler->m_InputModule->enabled(), c.own_on) << "enable " << enable;
    // Exactly one system is current in each case: the panel's own where it was switched on,
    // otherwise the one the scene brought.
    engine::EventSystemComponent* expected = c.own_on ? enabler->m_EventSystem.get() : scene_system;
    EXPECT_EQ(engine::EventSystemComponent::current(), expected);
    panel.set_active(false);
    panel.set_active(true);
  }
}

// The third case separates existing from being current: the scene has an event system, but it is
// disabled, so the panel has to bring its own.
INSTANTIATE_TEST_SUITE_P(Scenes, EventSystemEnablerTest,
                         ::testing::Values(EnablerCase{"SceneWithoutOne", false, false, true},
                                           EnablerCase{"SceneWithOne", true, true, false},
                                           EnablerCase{"ScenesOneSwitchedOff", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- TestAds

class TestAdsBench : public SmallAdBehaviours {
 protected:
  void SetUp() override {
    SmallAdBehaviours::SetUp();
    engine.scenes().register_scene("Bench", [this](Engine& e) {
      bench = &e.create_object("TestAds").add_component<TestAds>();
      bench->RewardCounter = &e.create_object("Reward_Counter").add_component<engine::Text>();
    });
    boot_ads();
    manager->PrivacyPolicy = "https://www.example.com/privacy";
    open("Bench");
  }
  [[nodiscard]] std::vector<std::string> admob_calls() const {
    std::vector<std::string> names;
    for (const auto& call : admob->calls) names.push_back(call.substr(0, call.find('@')));
    return names;
  }
  TestAds* bench = nullptr;
};

TEST_F(TestAdsBench, ShowsTheBannerAtTheStartAndEachButtonReachesItsManagerCall) {
  EXPECT_EQ(admob_calls(), std::vector<std::string>{"ShowBanner"}) << "the scene's start";
  struct Press {
    const char* button;
    std::vector<std::string> admob;
  };
  for (const Press& press : {Press{"BannerHide", {"HideBanner"}}, Press{"BannerDestroy", {"DestroyBanner"}},
                             Press{"MrecShow", {"ShowMREC"}}, Press{"MrecHide", {"HideMREC"}},
                             Press{"MrecDestroy", {"DestroyMREC"}}, Press{"BannerShow", {"ShowBanner"}}}) {
    // Each press is compared on its own. The first clear also removes the banner call made when
    // the scene started.
    admob->calls.clear();
    ASSERT_TRUE(bench->call_method(press.button));
    EXPECT_EQ(admob_calls(), press.admob) << press.button;
  }
  // The test network reports an interstitial only while this is set, and clears it again on the
  // show.
  admob->interstitial_loaded = true;
  bench->call_method("ShowInterstitial");
  ASSERT_EQ(journal("ad").size(), 1u);
  EXPECT_EQ(journal("ad")[0].fields["placement"], "TestAds");
  bench->call_method("ShowPrivacyPolicy");
  ASSERT_EQ(journal("url").size(), 1u);
  EXPECT_EQ(journal("url")[0].fields["url"], "https://www.example.com/privacy");

  // The journal already holds the earlier scene loads, so the reload is measured as one entry more
  // than this count.
  const auto opened = journal("scene").size();
  bench->call_method("ReloadScene");
  engine.run_frames(2);
  ASSERT_EQ(journal("scene").size(), opened + 1);
  EXPECT_EQ(journal("scene").back().fields["name"], "Bench");
}

TEST_F(TestAdsBench, CountsTheRewardsOfItsRewardedVideos) {
  for (int video = 0; video < 2; ++video) {
    // Showing a rewarded ad uses it up, so the next video has to be loaded again. Only the second
    // network gets one here, so it is the one that serves the show.
    max->rewarded_loaded = true;
    bench->ShowRewarded();
    deliver();
  }
  EXPECT_EQ(bench->rewardCount, 2);
  EXPECT_EQ(bench->RewardCounter->text(), "Reward Count : 2");
  EXPECT_EQ(journal("reward").back().fields["placement"], "TestAds_Count");
}

TEST_F(TestAdsBench, ATouchOfThreeFingersWithdrawsTheAppOpenAutoShowOnce) {
  engine::Prefs::set_int("FirstLaunch", 1);
  manager->SetAppOpenAutoShow(true);
  // Fingers 0 and 1 go down at x = 100 and x = 200 and are not released, so the press of finger 2
  // below makes three at once.
  for (int finger = 0; finger < 2; ++finger) touches().press({100.0f + 100 * finger, 100}, finger);
  engine.step_frame();
  EXPECT_TRUE(admob->app_open_on_load) << "two fingers are not enough";
  touches().press({400, 100}, 2);
  engine.step_frame();
  EXPECT_FALSE(admob->app_open_on_load);
  EXPECT_TRUE(bench->flag);
  admob->app_open_on_load = true;
  // All three fingers are still down during these frames. Without the bench's own flag each frame
  // would withdraw the request again.
  engine.run_frames(3);
  EXPECT_TRUE(admob->app_open_on_load) << "once per bench";
}

}  // namespace
