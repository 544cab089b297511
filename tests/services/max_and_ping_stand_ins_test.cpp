// The AppLovin MAX SDK and ping stand-ins where their own behaviour matters to the services above them.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/sdk/applovin_max.h"
#include "platform/sdk/network_reachability.h"
#include "platform/sdk/ping.h"

namespace {

using engine::MaxAdFormat;

// Every test starts with an initialised SDK: the key is set before InitializeSdk, and one
// simulated second then passes so that start-up is over before the test body runs. No ad is loaded
// yet, so a test that needs one has to request it.
class MaxStandIn : public ::testing::Test {
 protected:
  MaxStandIn() {
    engine.scenes().register_scene("Empty", [](engine::Engine&) {});
    engine.boot("Empty");
    sdk().SetSdkKey("key");
    sdk().InitializeSdk({"unit/i", "unit/r", "unit/b"});
    engine.run_for(1);
  }
  engine::Engine engine;
  [[nodiscard]] engine::AppLovinMax& sdk() { return engine.system<engine::AppLovinMax>(); }
};

// Nothing was loaded, so the show can only fail. Comparing the whole vector also proves that the
// failure is reported once and that no hidden event follows it.
TEST_F(MaxStandIn, AShowWithoutAReadyAdFailsToDisplayAndHidesNothing) {
  std::vector<std::string> events;
  sdk().Interstitial.OnAdDisplayFailedEvent.add(
      [&](const std::string&, const engine::MaxErrorInfo&, const engine::MaxAdInfo&) { events.push_back("failed"); });
  sdk().Interstitial.OnAdHiddenEvent.add([&](const std::string&, const engine::MaxAdInfo&) { events.push_back("hidden"); });
  sdk().ShowInterstitial("unit/i");
  // The handlers fill a plain vector without a lock, so the test waits for the SDK to go idle
  // before it reads the events.
  ASSERT_TRUE(sdk().wait_idle());
  engine.step_frame();
  ASSERT_TRUE(sdk().wait_idle());
  EXPECT_EQ(events, std::vector<std::string>{"failed"});
}

TEST_F(MaxStandIn, AnAdShowsOnceAndItsEventsComeFromTheWorkerThread) {
  std::vector<std::thread::id> threads;
  sdk().Rewarded.OnAdReceivedRewardEvent.add(
      [&](const std::string&, const engine::MaxReward&, const engine::MaxAdInfo&) { threads.push_back(std::this_thread::get_id()); });
  sdk().LoadRewardedAd("unit/r");
  engine.run_for(1);
  ASSERT_TRUE(sdk().IsRewardedAdReady("unit/r"));
  sdk().ShowRewardedAd("unit/r");
  // Readiness ends with the show call itself, before any simulated time passes, so a second show
  // needs a new load.
  EXPECT_FALSE(sdk().IsRewardedAdReady("unit/r"));
  engine.run_for(0.1);
  ASSERT_TRUE(sdk().wait_idle());
  // This has to be an ASSERT, because threads[0] is read next and an empty vector would make that
  // undefined.
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST_F(MaxStandIn, ADuplicatingSdkDeliversEachLoadResultTwice) {
  int loaded = 0;
  sdk().Interstitial.OnAdLoadedEvent.add([&](const std::string&, const engine::MaxAdInfo&) { ++loaded; });
  // One request with this switch on must raise the counter by two, which lets service tests check
  // that they tolerate repeated callbacks.
  sdk().set_deliver_twice(true);
  sdk().LoadInterstitial("unit/i");
  engine.run_for(1);
  ASSERT_TRUE(sdk().wait_idle());
  EXPECT_EQ(loaded, 2);
}

TEST_F(MaxStandIn, AnUnsubscribedHandlerHearsNothing) {
  int loaded = 0;
  const int token = sdk().Interstitial.OnAdLoadedEvent.add([&](const std::string&, const engine::MaxAdInfo&) { ++loaded; });
  sdk().LoadInterstitial("unit/i");
  // The load is already under way here, so removal must also silence results of requests made
  // earlier. The token returned by add names the handler to remove.
  sdk().Interstitial.OnAdLoadedEvent.remove(token);
  engine.run_for(1);
  ASSERT_TRUE(sdk().wait_idle());
  EXPECT_EQ(loaded, 0);
}

class PingStandIn : public ::testing::Test {
 protected:
  PingStandIn() {
    engine.scenes().register_scene("Empty", [](engine::Engine&) {});
    engine.boot("Empty");
  }
  engine::Engine engine;
};

TEST_F(PingStandIn, ATimedPingIsDoneAfterItsRoundTripInUnscaledTime) {
  engine.system<engine::PingNetwork>().set_round_trip_ms(100);
  // With a scale of 0 a scaled clock would stand still and the ping would never finish. Running
  // 0.1 s of unscaled time equals the 100 ms round trip exactly, so the boundary itself counts as
  // done.
  engine::Time::set_time_scale(0);
  engine::TimedPing ping(engine, "8.8.8.8");
  EXPECT_FALSE(ping.is_done());
  EXPECT_EQ(ping.time(), -1);
  engine.run_for(0.1);
  EXPECT_TRUE(ping.is_done());
  EXPECT_EQ(ping.time(), 100);
}

// The two kinds of ping show the same outage differently: the timed one just stays unfinished, so
// its caller needs a time limit of its own, while Send returns a status that names the failure.
TEST_F(PingStandIn, NoPingIsAnsweredWhileTheDeviceIsUnreachable) {
  engine.system<engine::Network>().set_online(false);
  engine::TimedPing ping(engine, "8.8.8.8");
  engine.run_for(5);
  EXPECT_FALSE(ping.is_done());
  engine::SystemPing system(engine);
  EXPECT_EQ(system.Send("dns.google", 1000, std::vector<unsigned char>(32, 0), {}).status,
            engine::IPStatus::DestinationHostUnreachable);
}

}  // namespace
