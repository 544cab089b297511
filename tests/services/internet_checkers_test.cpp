// The stand-alone internet checkers that scenes bind to their own panels and buttons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/device/android_intents.h"
#include "platform/sdk/network_reachability.h"
#include "platform/sdk/ping.h"
#include "services/InternetConnectionChecker.h"
#include "services/InternetConnectionChecker_Zorvane.h"
#include "services/InternetConnectivity.h"
#include "services/ads/AdsManager.h"
#include "services/ads_test_fixture.h"

namespace {

// Shared ground for the checkers: a booted engine with an almost empty level. The three checkers'
// own instance pointers are not covered by reset_game_statics, so the constructor clears them.
// Without that, a checker from an earlier test could decide which one counts as the instance in
// the next.
class InternetCheckers : public ::testing::Test {
 protected:
  InternetCheckers() {
    testing_support::reset_game_statics();
    InternetConnectionChecker::instance = nullptr;
    InternetConnectivity::_instance = nullptr;
    InternetConnectionChecker_Zorvane::Instance = nullptr;
    engine.scenes().register_scene("Level", [](engine::Engine& e) { e.create_object("Root"); });
    engine.boot("Level");
    engine.step_frame();
  }

  engine::Engine engine;

  [[nodiscard]] engine::PingNetwork& pings() { return engine.system<engine::PingNetwork>(); }
  [[nodiscard]] engine::AndroidIntents& intents() { return engine.system<engine::AndroidIntents>(); }
  // The panel starts inactive, so finding it active later shows that the checker opened it.
  engine::GameObject& hidden_panel(const char* name) {
    engine::GameObject& panel = engine.create_object(name);
    panel.set_active(false);
    return panel;
  }
};

// ---- reachability plus a system ping ----

struct SystemPingCase {
  const char* name;
  bool reachable;
  engine::PingMode mode;
  bool expected;
};

class SystemPingCheck : public InternetCheckers, public ::testing::WithParamInterface<SystemPingCase> {};

TEST_P(SystemPingCheck, OnlyAReachableDeviceWhosePingSucceedsCountsAsOnlineElseThePanelOpens) {
  engine.system<engine::Network>().set_online(GetParam().reachable);
  pings().set_mode(GetParam().mode);
  // The slow round trip of 1500 ms lies above the 1000 ms time-out that the ping is sent with, so
  // in Slow mode the answer comes too late.
  pings().set_slow_round_trip_ms(1500);
  engine::GameObject& panel = hidden_panel("NoInternet");
  auto& checker = engine.create_object("Checker").add_component<InternetConnectionChecker>();
  checker.noInternetPanel = &panel;
  EXPECT_EQ(checker.IsInternetAvailable(), GetParam().expected);
  // The panel must be the exact opposite of the result: opened on failure, left closed on success.
  EXPECT_EQ(panel.active_self(), !GetParam().expected);
}

// Each failing row breaks one condition only. Unreachable keeps the ping answering, so
// reachability alone decides it; the last two rows keep the device reachable, so the ping decides.
INSTANTIATE_TEST_SUITE_P(States, SystemPingCheck,
                         ::testing::Values(SystemPingCase{"Online", true, engine::PingMode::Online, true},
                                           SystemPingCase{"Unreachable", false, engine::PingMode::Online, false},
                                           SystemPingCase{"PingUnanswered", true, engine::PingMode::Offline, false},
                                           SystemPingCase{"SlowerThanTheTimeOut", true, engine::PingMode::Slow, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two calls, one answered and one not, give one log line of each kind. Both pings are recorded,
// the failed one too, which is why two entries are expected.
TEST_F(InternetCheckers, TheSystemPingGoesOutWithItsOptionsAndItsOutcomeIsLogged) {
  EXPECT_TRUE(InternetConnectionChecker::CheckInternetConnection());
  pings().set_mode(engine::PingMode::Offline);
  EXPECT_FALSE(InternetConnectionChecker::CheckInternetConnection());
  ASSERT_EQ(pings().system_pings().size(), 2u);
  const auto& sent = pings().system_pings()[0];
  EXPECT_EQ(sent.host, InternetConnectionChecker::PingHost);
  EXPECT_EQ(sent.timeout_ms, 1000);
  EXPECT_EQ(sent.buffer_size, 32u);
  EXPECT_TRUE(sent.buffer_all_zero);
  EXPECT_EQ(sent.options.ttl, 128);
  EXPECT_TRUE(sent.options.dont_fragment);
  EXPECT_TRUE(engine.log().contains("Ping successful", engine::LogLevel::Info));
  EXPECT_TRUE(engine.log().contains("Ping failed", engine::LogLevel::Info));
}

// The newest checker replaces the instance here, while the other two checker classes keep the
// first one, as their own tests show.
TEST_F(InternetCheckers, TheLastConnectionCheckerCreatedIsTheInstance) {
  engine.create_object("First").add_component<InternetConnectionChecker>();
  auto& second = engine.create_object("Second").add_component<InternetConnectionChecker>();
  EXPECT_EQ(InternetConnectionChecker::instance.get_if_alive(), &second);
}

// Covers the settings intent twice: once when it starts and once when starting it throws. In both
// cases the count of live bridge objects must be back at 0, so the release has to happen on the
// exception's path as well.
TEST_F(InternetCheckers, TheWifiButtonClosesThePanelAndOpensTheSettingsReleasingTheBridgeObjects) {
  engine::GameObject& panel = engine.create_object("NoInternet");
  auto& checker = engine.create_object("Checker").add_component<InternetConnectionChecker>();
  checker.noInternetPanel = &panel;
  checker.call_method("OpenWifiSettings");
  EXPECT_FALSE(panel.active_self());
  EXPECT_EQ(intents().started_actions(), std::vector<std::string>{"android.settings.WIFI_SETTINGS"});
  EXPECT_EQ(intents().live_objects(), 0);

  intents().set_start_failing(true);
  // Called directly rather than by name, so the exception comes straight to the test.
  EXPECT_THROW(checker.LoadWifiIntent(), engine::AndroidJavaException) << "the failure reaches the button's handler";
  EXPECT_EQ(intents().live_objects(), 0);
}

// ---- the timed ping with a latency limit ----

class TimedPingCheck : public InternetCheckers {
 protected:
  // Creates the checker on first use and hands back the same one afterwards. A test can therefore
  // set its limit first and then call check(), and two checks in a row meet the same busy flag.
  InternetConnectivity& connectivity() {
    if (!checker_) checker_ = &engine.create_object("Connectivity").add_component<InternetConnectivity>();
    return *checker_;
  }
  // What the callback delivered. The call count separates "answered false" from "never answered",
  // which the result alone can't do because it starts as false.
  struct Outcome {
    int calls = 0;
    bool result = false;
    int ping_time = 0;
  };
  // Starts a check and returns at once; the outcome fills in while the engine runs. The callback
  // holds its own share of the outcome, so a late call still writes to live memory.
  std::shared_ptr<Outcome> check() {
    auto outcome = std::make_shared<Outcome>();
    connectivity().CheckInternetConnection([outcome](bool result, std::shared_ptr<engine::TimedPing> ping) {
      ++outcome->calls;
      outcome->result = result;
      // A missing ping is stored as -2 to keep it apart from -1, the time that an unanswered ping
      // reports.
      outcome->ping_time = ping ? ping->time() : -2;
    });
    return outcome;
  }

 private:
  InternetConnectivity* checker_ = nullptr;
};

struct LatencyCase {
  const char* name;
  int limit;
  int round_trip_ms;
  bool expected;
};

class LatencyLimit : public TimedPingCheck, public ::testing::WithParamInterface<LatencyCase> {};

// The bound is strict and 20 below the limit. With a limit of 120 it is 100: a 99 ms ping passes
// and a 100 ms ping fails. With 130 it moves to 110, so 109 passes and 110 fails.
TEST_P(LatencyLimit, APingPassesOnlyBelowTheReferenceLessTwenty) {
  connectivity().ping = GetParam().limit;
  pings().set_round_trip_ms(GetParam().round_trip_ms);
  auto outcome = check();
  engine.run_for(1);
  ASSERT_EQ(outcome->calls, 1);
  EXPECT_EQ(outcome->result, GetParam().expected);
  EXPECT_EQ(outcome->ping_time, GetParam().round_trip_ms);
  // A finished check must clear both the busy flag and the counted time. A flag left set would
  // silence the next check, and leftover time would shorten its wait.
  EXPECT_FALSE(connectivity().busy);
  EXPECT_EQ(connectivity().tempTime, 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, LatencyLimit,
                         ::testing::Values(LatencyCase{"Remote99", 120, 99, true}, LatencyCase{"Remote100", 120, 100, false},
                                           LatencyCase{"Default109", 130, 109, true},
                                           LatencyCase{"Default110", 130, 110, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The routine looks every 0.05 s but counts just one frame's time per look. About 60 looks are
// needed to count 1 s, which takes 60 x 0.05 = 3 s of game time. The test looks on either side of
// that, at 2.5 s and at 3.5 s.
TEST_F(TimedPingCheck, AnUnansweredPingFailsOnceTheCountedTimeReachesTheLimit) {
  pings().set_mode(engine::PingMode::Offline);
  auto outcome = check();
  engine.run_for(2.5);
  EXPECT_EQ(outcome->calls, 0) << "one frame counted per 0.05 s pass: about 3 s for the 1 s limit";
  engine.run_for(1);
  ASSERT_EQ(outcome->calls, 1);
  EXPECT_FALSE(outcome->result);
  EXPECT_EQ(outcome->ping_time, -1);
}

// The second request is dropped, not queued: its callback stays uncalled even after the first has
// finished. A caller can't rely on getting an answer while busy is set.
TEST_F(TimedPingCheck, ACheckAskedForWhileOneIsUnderWayNeverCallsBack) {
  pings().set_round_trip_ms(50);
  auto first = check();
  auto second = check();
  engine.run_for(1);
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 0);
  // The timed ping is not entered among the system pings, so the two kinds of check can be told
  // apart.
  EXPECT_EQ(pings().system_pings().size(), 0u);
}

// The routine's wait follows scaled time, so a paused game holds the check open for as long as the
// pause lasts. With busy still set, further requests would go unanswered too.
TEST_F(TimedPingCheck, AtTimeScaleZeroThePingRoutineStandsStillAndStaysBusy) {
  engine::Time::set_time_scale(0);
  auto outcome = check();
  engine.run_for(5);
  EXPECT_EQ(outcome->calls, 0);
  EXPECT_TRUE(connectivity().busy);
}

TEST_F(TimedPingCheck, TheFirstConnectivityCheckerStaysTheInstance) {
  auto& first = connectivity();
  engine.create_object("Another").add_component<InternetConnectivity>();
  EXPECT_EQ(InternetConnectivity::_instance.get_if_alive(), &first);
}

// ---- reachability only, with a pausing panel ----

class ZorvaneChecker : public InternetCheckers {
 protected:
  // The base class has built and booted the engine by the time this initialiser runs, so the panel
  // can be created here and bound to the reference member.
  ZorvaneChecker() : panel(hidden_panel("No_InterNetConnection_Panel")) {
    engine::GameObject& object = engine.create_object("InternetChecker");
    close_sound = &object.add_component<engine::AudioSource>();
    close_sound->set_clip(engine::AudioClip{"PopUp_Close", 0.4});
    checker = &object.add_component<InternetConnectionChecker_Zorvane>();
    checker->No_InterNetConnection_Panel = &panel;
    checker->PopUp_Close_Sound = close_sound;
  }
  engine::GameObject& panel;
  engine::AudioSource* close_sound = nullptr;
  InternetConnectionChecker_Zorvane* checker = nullptr;
};

TEST_F(ZorvaneChecker, OnlineTheCheckDoesNothing) {
  checker->call_method("Checking_Internet_Connection_Func");
  // Twice the one-second pause delay, so a pause started by mistake would have taken effect by the
  // check below.
  engine.run_for(2);
  EXPECT_FALSE(panel.active_self());
  EXPECT_EQ(engine::Time::time_scale(), 1);
}

// The panel opens within the call, but the pause follows after a delay. Looking at 0.9 s and again
// at 1.1 s brackets the one-second mark. The sound is silenced through the listener's volume, not
// its pause flag.
TEST_F(ZorvaneChecker, OfflineThePanelOpensAndTheGamePausesOneSecondLater) {
  engine.system<engine::Network>().set_online(false);
  checker->call_method("Checking_Internet_Connection_Func");
  EXPECT_TRUE(panel.active_self());
  engine.run_for(0.9);
  EXPECT_EQ(engine::Time::time_scale(), 1);
  engine.run_for(0.2);
  EXPECT_EQ(engine::Time::time_scale(), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
}

struct WifiCase {
  const char* name;
  bool settings_fail;
  double tap_after;  // seconds after the panel opened
};

class ZorvaneWifiButton : public ZorvaneChecker, public ::testing::WithParamInterface<WifiCase> {};

// The button undoes everything the panel did, whether or not the settings page opens and whether
// or not the pause has begun. With failing settings the list of started actions stays empty, yet
// time, volume, panel and sound end up the same.
TEST_P(ZorvaneWifiButton, TheWifiButtonResumesTheGameAndClosesThePanelForGood) {
  engine.system<engine::Network>().set_online(false);
  intents().set_start_failing(GetParam().settings_fail);
  checker->call_method("Checking_Internet_Connection_Func");
  engine.run_for(GetParam().tap_after);
  checker->call_method("OpenWifiSettingsPanel");
  EXPECT_EQ(engine::Time::time_scale(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_FALSE(panel.active_self());
  EXPECT_TRUE(close_sound->is_playing());
  EXPECT_EQ(intents().started_actions().size(), GetParam().settings_fail ? 0u : 1u);
  bool design_event = false;
  // Other analytics lines may lie in the journal, so it is searched for one match. The empty
  // defaults let lines without these fields pass through as non-matches.
  for (const auto& e : engine.journal().of_type("analytics"))
    design_event |= e.fields.value("event", "") == "design" && e.fields.value("name", "") == "user_turn_on_internet";
  EXPECT_TRUE(design_event);
  // Matters for the tap at 0.5 s: the pause was due at 1 s, and this runs on to 2.5 s. If the tap
  // left the delayed pause running, the time scale would drop to 0 with no panel left to lift it.
  engine.run_for(2);
  EXPECT_EQ(engine::Time::time_scale(), 1) << "no pause left pending from the panel's opening";
}

// The taps lie on both sides of the one-second pause: 1.5 s finds the game stopped, 0.5 s finds it
// still running with the pause pending.
INSTANTIATE_TEST_SUITE_P(Taps, ZorvaneWifiButton,
                         ::testing::Values(WifiCase{"AfterThePause", false, 1.5}, WifiCase{"SettingsFail", true, 1.5},
                                           WifiCase{"BeforeThePause", false, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZorvaneChecker, TheBannerButtonShowsTheBannerAndHidesTheMrecOnlyWithAnAdManager) {
  checker->SHowHide_Banner();  // no manager: nothing
  engine::GameObject& ads = engine.create_object("AdsManager");
  auto& manager = ads.add_component<AdsManager>();
  // Set by hand so that the switch to false below is a visible change.
  manager.MrecStatus = true;
  checker->SHowHide_Banner();
  EXPECT_TRUE(manager.BannerStatus);
  EXPECT_FALSE(manager.MrecStatus);
}

// A later checker must not take over the instance, nor may its creation remove the first one.
TEST_F(ZorvaneChecker, TheFirstZorvaneCheckerStaysTheInstance) {
  engine.create_object("Another").add_component<InternetConnectionChecker_Zorvane>();
  EXPECT_EQ(InternetConnectionChecker_Zorvane::Instance.get_if_alive(), checker);
}

}  // namespace
