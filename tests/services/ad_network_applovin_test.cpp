/*
 * Drives AdNetworkAppLovin against the engine's simulated MAX SDK and checks what reaches the SDK,
 * the adapter's flags, the manager's callbacks and the journal. A test calls boot to attach and
 * configure the adapter, then start_max to initialize it, then advances time with run and reads
 * the SDK's counters. Simulation settings that must affect the start, such as a load outcome or a
 * banner refresh interval, go between boot and start_max, because the first interstitial load and
 * the banner creation belong to the start. Shows go through AdsManager, so those tests cover the
 * manager and the adapter together.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/device/android_bridge.h"
#include "platform/sdk/applovin_max.h"
#include "services/ad_adapter_fixture.h"
#include "services/ads/AdNetworkAppLovin.h"
#include "services/ads/AdsManager.h"
#include "services/ads_test_fixture.h"

namespace {

using engine::MaxAdFormat;
using engine::MaxShowEvent;

// Both values are distinctive strings, so that a plain substring search over the journal can show
// whether either one leaked into an entry.
constexpr const char* kSdkKey = "max-sdk-key-secret";
constexpr const char* kAdvertisingId = "aaaa-advertising-id";

class AppLovinAdapter : public testing_support::AdAdapterFixture {
 protected:
  // Null until boot has run, because the component is created inside the start-up callback; the
  // engine owns it, and the fixture keeps only a raw pointer.
  AdNetworkAppLovin* max = nullptr;
  // Count the calls to the manager's two banner hooks, which boot points at these counters, so a
  // test can tell how often a load result was passed on as well as what the last one was.
  int banner_loaded_swaps = 0;
  int banner_failed_swaps = 0;

  // Available as soon as the engine exists, so a test can set up simulated outcomes before the
  // adapter starts.
  [[nodiscard]] engine::AppLovinMax& sdk() { return engine.system<engine::AppLovinMax>(); }

  // Prepares a start without performing it: the adapter is attached and the manager gets its key
  // and unit ids, but Initialize is left to the test. The configure callback is handed on to
  // boot_start_up for settings that differ per test, such as TestAds or BannerPos.
  void boot(const std::function<void(AdsManager&)>& configure = {}) {
    engine.system<engine::AndroidBridge>().set_advertising_id(kAdvertisingId);
    boot_start_up(
        [this](engine::GameObject& ads) {
          max = &ads.add_component<AdNetworkAppLovin>();
          manager->Applovin = max;
          manager->MaxSDKKey = kSdkKey;
          manager->MaxInterstitial = "max/interstitial";
          manager->MaxRewarded = "max/rewarded";
          manager->MaxBanner = "max/banner";
          manager->OnMaxBannerLoaded = [this] { ++banner_loaded_swaps; };
          manager->OnMaxBannerFailed = [this] { ++banner_failed_swaps; };
        },
        configure);
  }

  // Starts MAX and runs frames until its start has reached the main thread.
  void start_max() {
    // Initialize only begins the start. The SDK reports completion from its worker thread, so
    // frames must run until IsInitialized turns true, for at most 5 seconds.
    max->Initialize();
    ASSERT_TRUE(engine.run_until([this] { return max->IsInitialized(); }, 5));
  }
  void boot_started(const std::function<void(AdsManager&)>& configure = {}) {
    boot(configure);
    start_max();
  }
  // Condition-based waiting for results that cross threads; it returns false when max_seconds pass
  // first, so callers wrap it in an assertion.
  bool run_until(const std::function<bool()>& condition, double max_seconds = 10) {
    return engine.run_until(condition, max_seconds);
  }
  // Collects the JSON payloads of the "Placements" analytics events in journal order, so back() is
  // the latest show. An entry without an event field reads as an empty string and is skipped.
  [[nodiscard]] std::vector<std::string> placements() {
    std::vector<std::string> found;
    for (const auto& e : engine.journal().of_type("analytics"))
      if (e.fields.value("event", "") == "Placements") found.push_back(e.fields.value("json", ""));
    return found;
  }
};

// ---- start ----

struct TestModeCase {
  const char* name;
  bool test_ads;
  // When true, the Android bridge fails after the id was set, so the adapter has to start without
  // an advertising id.
  bool plugin_fails;
  std::vector<std::string> expected_devices;
};

class MaxTestDevices : public AppLovinAdapter, public ::testing::WithParamInterface<TestModeCase> {};

// The plugin failure is switched on after boot and before Initialize, so it is in force when the
// start asks for the id. With test ads on and the plugin failing, the expected list is empty
// rather than a list holding an empty id. With live ads it is empty although the id can be read.
TEST_P(MaxTestDevices, InTestModeTheDevicesAdvertisingIdIsTheOnlyTestDevice) {
  boot([](AdsManager& m) { m.TestAds = GetParam().test_ads; });
  engine.system<engine::AndroidBridge>().set_plugin_failing(GetParam().plugin_fails);
  max->Initialize();
  EXPECT_EQ(sdk().test_device_advertising_ids(), GetParam().expected_devices);
}

INSTANTIATE_TEST_SUITE_P(Modes, MaxTestDevices,
                         ::testing::Values(TestModeCase{"TestAds", true, false, {kAdvertisingId}},
                                           TestModeCase{"TestAdsWithoutAdvertisingId", true, true, {}},
                                           TestModeCase{"LiveAds", false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppLovinAdapter, StartsTheSdkWithKeyFlagsAndUnitsInOrderAndNeverJournalsThem) {
  // Written before boot so that the setting is already stored when the adapter starts; it is what
  // turns verbose logging on here.
  engine::Prefs::set_int("UseLogs", 1);
  boot([](AdsManager& m) { m.TestAds = true; });
  max->Initialize();
  EXPECT_EQ(sdk().sdk_key(), kSdkKey);
  EXPECT_TRUE(sdk().verbose_logging());
  EXPECT_FALSE(sdk().is_age_restricted_user());
  EXPECT_EQ(sdk().initialized_ad_units(), (std::vector<std::string>{"max/interstitial", "max/rewarded", "max/banner"}));
  // Six seconds take in the rewarded load that starts 5 seconds after the start, so the journal
  // holds activity of all three formats before it is searched.
  run(6);
  manager->ShowBanner();
  run(1);
  for (const auto& entry : engine.journal().entries()) {
    const std::string line = entry.fields.dump();
    EXPECT_EQ(line.find(kSdkKey), std::string::npos) << line;
    EXPECT_EQ(line.find(kAdvertisingId), std::string::npos) << line;
    // Unit ids are ruled out only for entries of type "ad", while the key and the advertising id
    // must be missing from the fields of every entry.
    if (entry.type == "ad") {
      EXPECT_EQ(line.find("max/"), std::string::npos) << line;
    }
  }
}

TEST_F(AppLovinAdapter, FamilyModeTellsTheSdkTheUserIsAgeRestricted) {
  boot([](AdsManager& m) { m.IsForFamily = true; });
  max->Initialize();
  EXPECT_TRUE(sdk().is_age_restricted_user());
}

TEST_F(AppLovinAdapter, TheSdkEventsArriveOnItsWorkerThreadAndTheAdapterActsOnTheMainThread) {
  boot();
  // A default-constructed id stands for no thread. Checking against it first proves that the
  // handler ran at all; otherwise the comparison with main_thread would pass even if the event
  // never came.
  std::thread::id event_thread;
  sdk().OnSdkInitializedEvent.add([&](const engine::MaxSdkConfiguration&) { event_thread = std::this_thread::get_id(); });
  max->Initialize();
  ASSERT_TRUE(sdk().wait_idle());
  ASSERT_TRUE(run_until([&] { return max->IsInitialized(); }));
  EXPECT_NE(event_thread, std::thread::id{});
  EXPECT_NE(event_thread, main_thread);
}

TEST_F(AppLovinAdapter, TheFirstInterstitialLoadsAtOnceAndTheFirstRewardedFiveSecondsAfterTheStart) {
  boot_started();
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Interstitial), 1);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 0);
  // The two runs bracket the 5 second mark: nothing has loaded at 4.9, and one load has started by
  // 5.1.
  run(4.9);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 0);
  run(0.2);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 1);
  EXPECT_EQ(sdk().loads(MaxAdFormat::Rewarded), std::vector<std::string>{"max/rewarded"});
}

TEST_F(AppLovinAdapter, TheDelayedLoadsRunOnTheScaledGameClock) {
  boot_started();
  // With the scale at 0 the delay makes no progress, so 10 real seconds add nothing. After the
  // scale returns to 1 the whole 5 seconds still have to pass.
  engine::Time::set_time_scale(0);
  run(10);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 0);
  engine::Time::set_time_scale(1);
  run(5.1);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 1);
}

TEST_F(AppLovinAdapter, AStartReportedTwiceSubscribesAndLoadsOnce) {
  boot();
  // The SDK now raises its initialized event twice for one start. A second pass through the
  // handler would show up as two subscriptions, two banners or a second delayed rewarded load,
  // hence the checks both at 1 second and after the 5 second mark.
  sdk().set_deliver_twice(true);
  start_max();
  run(1);
  EXPECT_EQ(sdk().Interstitial.OnAdHiddenEvent.size(), 1u);
  EXPECT_EQ(sdk().banners_created(), 1);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Interstitial), 1);
  run(5);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 1);
}

TEST_F(AppLovinAdapter, BeforeTheStartNothingIsReadyAndTheBannerCallsDoNothing) {
  boot();
  // Initialize is called directly because start_max would wait for a completion that never comes
  // and fail. Passing true to the ready checks also asks for a load, and even that must not reach
  // the SDK before the start.
  sdk().set_start_never_completes(true);
  max->Initialize();
  EXPECT_FALSE(max->HasInterstitial(true));
  EXPECT_FALSE(max->HasRewarded(true));
  EXPECT_FALSE(max->HasBanner());
  max->HideBanner();
  max->DestroyBanner();
  run(3);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Interstitial), 0);
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 0);
  EXPECT_EQ(sdk().banners_created(), 0);
}

TEST_F(AppLovinAdapter, TheDisableStepUnsubscribesTheStartHandlerOnceStarted) {
  boot_started();
  // Confirms that exactly one handler was there to remove; without this, the zero afterwards could
  // also mean that it was never added.
  ASSERT_EQ(sdk().OnSdkInitializedEvent.size(), 1u);
  max->set_enabled(false);
  EXPECT_EQ(sdk().OnSdkInitializedEvent.size(), 0u);
}

TEST_F(AppLovinAdapter, ADestroyedAdapterLeavesNoHandlerBehindOnTheSdk) {
  boot_started();
  int others = 0;
  // A subscriber that does not belong to the adapter. The cleanup must remove the adapter's own
  // handlers and leave this one, and the failed load below proves that it still receives events.
  sdk().Interstitial.OnAdLoadFailedEvent.add([&](const std::string&, const engine::MaxErrorInfo&) { ++others; });
  engine.destroy(*max);
  engine.step_frame();
  EXPECT_EQ(sdk().OnSdkInitializedEvent.size(), 0u);
  EXPECT_EQ(sdk().Banner.OnAdLoadedEvent.size(), 0u);
  EXPECT_EQ(sdk().Rewarded.OnAdReceivedRewardEvent.size(), 0u);
  ASSERT_EQ(sdk().Interstitial.OnAdLoadFailedEvent.size(), 1u) << "other subscribers stay";
  sdk().simulate(MaxAdFormat::Interstitial).outcome = engine::AppLovinMax::LoadOutcome::NoFill;
  sdk().LoadInterstitial("max/interstitial");
  run(1);
  EXPECT_EQ(others, 1);
}

// ---- one retry of a failed load ----

struct RetryCase {
  const char* name;
  MaxAdFormat format;
  double first_load_at;  // seconds after the start
};

class MaxLoadRetry : public AppLovinAdapter, public ::testing::WithParamInterface<RetryCase> {
 protected:
  // Lets one test body serve both formats. With doRequest true, an answer of not ready also starts
  // a load; with false it only asks.
  bool ready_check(bool doRequest) {
    return GetParam().format == MaxAdFormat::Interstitial ? max->HasInterstitial(doRequest) : max->HasRewarded(doRequest);
  }
  [[nodiscard]] int loads() { return sdk().load_count(GetParam().format); }
};

// Timeline for the interstitial, whose first load starts at 0: it fails at 0.5, the count is still
// 1 at 2.4, the retry comes at about 2.5, and the count is 2 at 2.7. The rewarded case runs the
// same way 5 seconds later. After a failed retry the adapter stays quiet until a ready answer
// re-arms it, which keeps a lasting failure from looping.
TEST_P(MaxLoadRetry, AFailureIsRetriedOnceAfterTwoSecondsUntilAReadyAdReArmsTheRetry) {
  boot();
  sdk().simulate(GetParam().format).outcome = engine::AppLovinMax::LoadOutcome::Error;
  sdk().simulate(GetParam().format).error_code = -1009;
  start_max();
  run(GetParam().first_load_at + 0.6);  // the first load failed 0.5 s after it started
  ASSERT_EQ(loads(), 1);
  run(1.8);
  EXPECT_EQ(loads(), 1) << "the retry waits 2 s";
  run(0.3);
  EXPECT_EQ(loads(), 2) << "one retry";
  run(5);
  EXPECT_EQ(loads(), 2) << "the retry's failure is not retried";

  sdk().simulate(GetParam().format).outcome = engine::AppLovinMax::LoadOutcome::Fill;
  // The answer is still false, but asking with true starts the load that is ready one second
  // later.
  EXPECT_FALSE(ready_check(true));
  run(1);
  EXPECT_TRUE(ready_check(false)) << "a ready answer re-arms the retry";
  sdk().simulate(GetParam().format).outcome = engine::AppLovinMax::LoadOutcome::NoFill;
  // Both formats are requested whichever one is under test, since loads() counts only the
  // parameter's format. The count is taken after the requests, so the expected increase of 1 is
  // the retry alone.
  max->RequestInterstitial();
  max->RequestRewardedAd();
  const int before = loads();
  run(0.6);
  run(2.1);
  EXPECT_EQ(loads(), before + 1) << "retried again";
}

// The start times mirror the adapter's schedule: the interstitial loads at once, the rewarded ad
// after 5 seconds.
INSTANTIATE_TEST_SUITE_P(Formats, MaxLoadRetry,
                         ::testing::Values(RetryCase{"Interstitial", MaxAdFormat::Interstitial, 0},
                                           RetryCase{"Rewarded", MaxAdFormat::Rewarded, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- banner ----

struct PositionCase {
  const char* name;
  // Kept as an int so that rows can hold values such as 7 and -1; the test casts them to
  // AdPosition, and the expected answer for both is BottomCenter.
  int ad_position;
  engine::MaxBannerPosition expected;
};

class MaxBannerPlacement : public AppLovinAdapter, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(MaxBannerPlacement, TheBannerSitsWhereTheManagersPositionMapsIt) {
  boot_started([](AdsManager& m) { m.BannerPos = static_cast<engine::AdPosition>(GetParam().ad_position); });
  const auto* banner = sdk().banner("max/banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->position, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, MaxBannerPlacement,
                         ::testing::Values(PositionCase{"Top", 0, engine::MaxBannerPosition::TopCenter},
                                           PositionCase{"Bottom", 1, engine::MaxBannerPosition::BottomCenter},
                                           PositionCase{"Center", 6, engine::MaxBannerPosition::Centered},
                                           PositionCase{"OutOfRange", 7, engine::MaxBannerPosition::BottomCenter},
                                           PositionCase{"Negative", -1, engine::MaxBannerPosition::BottomCenter}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WidthCase {
  const char* name;
  AdsManager::BannerWidth width;
  // Empty means that no width was set on the banner, so the SDK's own width applies.
  std::optional<float> expected;
};

class MaxBannerWidth : public AppLovinAdapter, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(MaxBannerWidth, AHalfBannerIs320WideAndAFullOneKeepsTheSdksWidth) {
  boot_started([](AdsManager& m) { m.BannerSize = GetParam().width; });
  ASSERT_NE(sdk().banner("max/banner"), nullptr);
  EXPECT_EQ(sdk().banner("max/banner")->width, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, MaxBannerWidth,
                         ::testing::Values(WidthCase{"Half", AdsManager::BannerWidth::Half, 320.0f},
                                           WidthCase{"Full", AdsManager::BannerWidth::Full, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppLovinAdapter, TheBannerIsCreatedOnceRefreshingAdaptiveAndColouredButNotShown) {
  boot_started([](AdsManager& m) { m.BannerBgColor = {0.2f, 0.4f, 0.6f, 1}; });
  // The start has already created the banner, so these calls are the second and third attempts;
  // bannerCreated has to stop both.
  max->InitializeBannerAds();
  max->InitializeBannerAds();
  EXPECT_EQ(sdk().banners_created(), 1);
  const auto* banner = sdk().banner("max/banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->auto_refresh);
  EXPECT_EQ(banner->extra_parameters, (std::map<std::string, std::string>{{"adaptive_banner", "true"}}));
  EXPECT_EQ(banner->background, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_FALSE(banner->visible);
  run(1);
  EXPECT_TRUE(max->bannerLoaded);
  EXPECT_TRUE(max->HasBanner());
  EXPECT_EQ(banner_loaded_swaps, 1);
  EXPECT_FALSE(sdk().banner("max/banner")->visible) << "only ShowBanner shows it";
}

TEST_F(AppLovinAdapter, EachRefreshResultSetsOrClearsTheLoadedFlagAndRunsTheManagersSwap) {
  boot();
  // Set before the start because the banner is created during it. With a 10 second refresh, each
  // run of 10.5 seconds below covers one refresh result: first a failure, then a fill.
  sdk().set_banner_refresh_seconds(10);
  start_max();
  run(1);
  ASSERT_TRUE(max->bannerLoaded);
  sdk().simulate(MaxAdFormat::Banner).outcome = engine::AppLovinMax::LoadOutcome::NoFill;
  run(10.5);
  EXPECT_FALSE(max->bannerLoaded);
  EXPECT_EQ(banner_failed_swaps, 1);
  sdk().simulate(MaxAdFormat::Banner).outcome = engine::AppLovinMax::LoadOutcome::Fill;
  run(10.5);
  EXPECT_TRUE(max->bannerLoaded);
  // The first load and the second refresh make two; the failed refresh in between counted only on
  // the other hook.
  EXPECT_EQ(banner_loaded_swaps, 2);
}

TEST_F(AppLovinAdapter, DestroyingTheBannerClearsBothFlagsAndSilencesItsEvents) {
  boot();
  // A 2 second load keeps the banner's first result in flight when DestroyBanner runs. The 3
  // seconds afterwards pass the moment it would arrive, and the swap count must stay 0.
  sdk().simulate(MaxAdFormat::Banner).load_seconds = 2;
  start_max();
  max->DestroyBanner();
  EXPECT_FALSE(max->bannerCreated);
  EXPECT_FALSE(max->bannerLoaded);
  EXPECT_TRUE(sdk().banner("max/banner")->destroyed);
  EXPECT_EQ(sdk().Banner.OnAdLoadedEvent.size(), 0u);
  run(3);
  EXPECT_EQ(banner_loaded_swaps, 0);
  EXPECT_FALSE(max->HasBanner()) << "asking for it creates it again";
  EXPECT_TRUE(max->bannerCreated);
  EXPECT_EQ(sdk().banners_created(), 2);
}

TEST_F(AppLovinAdapter, HideBannerHidesACreatedBannerAndShowBannerShowsIt) {
  boot_started();
  max->ShowBanner();
  EXPECT_TRUE(sdk().banner("max/banner")->visible);
  max->HideBanner();
  EXPECT_FALSE(sdk().banner("max/banner")->visible);
}

// ---- shows through the manager ----

TEST_F(AppLovinAdapter, AnInterstitialWithAPendingRewardReportsRewardedIntThenRunsTheActionWhenHidden) {
  boot_started();
  run(1);
  int grants = 0;
  std::thread::id reward_thread;
  manager->ShowInterstitial([&] {
    ++grants;
    reward_thread = std::this_thread::get_id();
  }, "Fueling");
  EXPECT_EQ(sdk().show_count(MaxAdFormat::Interstitial), 1);
  run(1);
  EXPECT_EQ(grants, 1);
  // The SDK raises its events on a worker thread, so the action has to be carried over to the main
  // thread before it runs.
  EXPECT_EQ(reward_thread, main_thread);
  EXPECT_EQ(placements(), std::vector<std::string>{R"({"RewardedInt":"Fueling"})"});
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Interstitial), 2) << "the hidden ad reloads";

  run(1);
  // A plain interstitial follows: its placement is labelled Interstitial instead of RewardedInt,
  // and grants stays at 1, which shows that the earlier action was dropped after it ran.
  manager->InterstitialTimer = 0;
  manager->ShowInterstitial("MainMenu");
  run(1);
  EXPECT_EQ(placements().back(), R"({"Interstitial":"MainMenu"})");
  EXPECT_EQ(grants, 1);
}

struct RewardScript {
  const char* name;
  // The events the SDK raises for one show, in this order; the order and any repeats are the point
  // of each row.
  std::vector<MaxShowEvent> events;
  int expected_grants;
};

class MaxRewardedShow : public AppLovinAdapter, public ::testing::WithParamInterface<RewardScript> {};

// The rows fix the rule that a reward counts once however it arrives: twice before the ad is
// hidden gives 1, after it is hidden still gives 1, and none gives 0. The placement is reported
// and the next ad loaded in all of them, so neither depends on the reward.
TEST_P(MaxRewardedShow, TheRewardRunsAtMostOnceOnTheMainThreadAndTheHiddenAdReloads) {
  boot_started();
  sdk().simulate(MaxAdFormat::Rewarded).show_script = GetParam().events;
  // The rewarded load starts at 5 seconds, so by 6 an ad is ready to show.
  run(6);
  ASSERT_TRUE(manager->HasRewarded());
  show_rewarded("Construction Scene 04");
  run(1);
  EXPECT_EQ(rewards_granted, GetParam().expected_grants);
  EXPECT_EQ(placements(), std::vector<std::string>{R"({"Rewarded":"Construction Scene 04"})"});
  EXPECT_EQ(sdk().load_count(MaxAdFormat::Rewarded), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MaxRewardedShow,
    ::testing::Values(
        RewardScript{"RewardThenHidden", {MaxShowEvent::Displayed, MaxShowEvent::ReceivedReward, MaxShowEvent::Hidden}, 1},
        RewardScript{"RewardTwice", {MaxShowEvent::ReceivedReward, MaxShowEvent::ReceivedReward, MaxShowEvent::Hidden}, 1},
        RewardScript{"RewardAfterHidden", {MaxShowEvent::Displayed, MaxShowEvent::Hidden, MaxShowEvent::ReceivedReward}, 1},
        RewardScript{"RewardNeverComes", {MaxShowEvent::Displayed, MaxShowEvent::Hidden}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppLovinAdapter, RevenueOfEachFormatIsReportedWithItsFormat) {
  boot_started();
  run(6);
  manager->ShowRewarded([] {}, "Washing");
  run(1);
  manager->InterstitialTimer = 0;
  manager->ShowInterstitial("MainMenu");
  run(1);
  std::vector<std::string> types;
  for (const auto& e : engine.journal().of_type("analytics"))
    if (e.fields.value("event", "") == "ad_revenue") types.push_back(e.fields.value("ad_type", ""));
  // Only presence is checked, because a format may report revenue more than once.
  EXPECT_NE(std::find(types.begin(), types.end(), "Banner"), types.end());
  EXPECT_NE(std::find(types.begin(), types.end(), "Rewarded"), types.end());
  EXPECT_NE(std::find(types.begin(), types.end(), "Interstitial"), types.end());
}

}  // namespace
