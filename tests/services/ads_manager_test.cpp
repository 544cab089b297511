/*
 * Drives the ad manager over two scripted networks, MAX and AdMob, and checks what it shows,
 * loads, grants and journals. A test boots the manager, sets the networks' loaded flags and event
 * scripts, then makes its request, because the manager looks at readiness during that call. Ad
 * events start on a simulated SDK thread and take effect when a frame drains the dispatcher, so
 * grants are read after step_frame() or deliver(). Timer tests move simulated time between two
 * requests, and banner tests compare the call log each network keeps.
 */
#include <algorithm>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sdk/network_reachability.h"
#include "services/ads_test_fixture.h"

namespace {

using testing_support::AdEvent;
using testing_support::AdsFixture;

// ---- one-time reward delivery ----

struct RewardCase {
  const char* name;
  bool max_ready;  // MAX serves; otherwise AdMob does
  bool via_interstitial;  // ShowInterstitial(action, placement): the close runs the action
  std::vector<AdEvent> events;
  int expected_grants;
};

// Each case readies one network with one ad format and plays its event list, so duplicated,
// reordered and missing events go through the same checks.
class RewardDelivery : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardDelivery, GrantsAtMostOnceOnTheMainThreadAtTheNextDrain) {
  const RewardCase& c = GetParam();
  boot_ads();
  testing_support::TestAdNetwork* serving = c.max_ready ? max : admob;
  (c.via_interstitial ? serving->interstitial_loaded : serving->rewarded_loaded) = true;
  (c.via_interstitial ? serving->interstitial_script : serving->rewarded_script) = c.events;

  int grants = 0;
  const auto main_thread = std::this_thread::get_id();
  auto reward = [&] {
    EXPECT_EQ(std::this_thread::get_id(), main_thread);
    ++grants;
  };
  if (c.via_interstitial) manager->ShowInterstitial(reward, "Construction Scene 04");
  else manager->ShowRewarded(reward, "Construction Scene 04");

  // Waits until the SDK thread has handed over its events. The zero below then shows that they are
  // queued for the drain, not that the thread was slow.
  ASSERT_TRUE(sdk.wait_idle());
  EXPECT_EQ(grants, 0) << "nothing runs before the frame's drain";
  engine.step_frame();
  EXPECT_EQ(grants, c.expected_grants);
  // The journal must agree with the action: one reward line for each grant, and none when the ad
  // closed without a reward.
  EXPECT_EQ(journal("reward").size(), static_cast<std::size_t>(c.expected_grants));
  // A rewarded ad closed without its reward leaves the action pending (a later show replaces it).
  EXPECT_EQ(static_cast<bool>(manager->OnRewardComplete), c.expected_grants == 0 && !c.via_interstitial);
  // A further second of frames gives a leftover duplicate event the chance to grant again.
  engine.run_for(1);
  EXPECT_EQ(grants, c.expected_grants);
}

// In RewardAfterClose the early close must not discard the action, since the reward behind it
// still grants once. InterstitialClosedTwice has no reward event: the first close runs the action
// and the second finds nothing left to run.
INSTANTIATE_TEST_SUITE_P(
    Events, RewardDelivery,
    ::testing::Values(RewardCase{"RewardThenClose", true, false, {AdEvent::Reward, AdEvent::Closed}, 1},
                      RewardCase{"RewardDeliveredTwice", true, false, {AdEvent::Reward, AdEvent::Reward, AdEvent::Closed}, 1},
                      RewardCase{"RewardAfterClose", false, false, {AdEvent::Closed, AdEvent::Reward}, 1},
                      RewardCase{"CloseAfterRewardTwice", false, false, {AdEvent::Reward, AdEvent::Closed, AdEvent::Closed}, 1},
                      RewardCase{"NoReward", true, false, {AdEvent::Closed}, 0},
                      RewardCase{"InterstitialClosedTwice", false, true, {AdEvent::Closed, AdEvent::Closed}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The SDK's thread hands its events over while the show waits, so they reach the first drain after the
// show however late the machine's load lets that thread run, and a run plays the same frame for frame.
TEST_F(AdsFixture, EveryShowsEventsReachTheFirstDrainAfterItWithoutWaitingForTheSdkThread) {
  boot_ads();
  int grants = 0;
  // The two remainders cover every pairing of network and format in each four shows: 1 is MAX
  // rewarded, 2 AdMob interstitial, 3 MAX interstitial, 4 AdMob rewarded. Forty shows repeat that
  // ten times.
  for (int show = 1; show <= 40; ++show) {
    SCOPED_TRACE(show);
    testing_support::TestAdNetwork* serving = show % 2 ? max : admob;
    if (show % 4 < 2) {
      serving->rewarded_loaded = true;
      manager->ShowRewarded([&] { ++grants; }, "Construction Scene 04");
    } else {
      serving->interstitial_loaded = true;
      manager->ShowInterstitial([&] { ++grants; }, "Construction Scene 04");
    }
    // There is deliberately no wait_idle() before this frame. The running total must equal the
    // show number after every single frame, so an event that slipped to a later frame fails at
    // once.
    engine.step_frame();
    ASSERT_EQ(grants, show);
  }
}

// The manager no longer holds the rewarded ad's action when the SDK's close and a late reward arrive
// after the rewarded ad was dropped for an ordinary interstitial.
TEST_F(AdsFixture, AnInterstitialDropsAStaleRewardAction) {
  boot_ads();
  int grants = 0;
  manager->ShowRewarded([&] { ++grants; }, "Fueling");  // no ad ready: the action stays pending
  EXPECT_TRUE(manager->OnRewardComplete);
  // A request that finds nothing ready starts a load on both networks, not just on the preferred
  // one.
  EXPECT_EQ(max->rewarded_loads, 1);
  EXPECT_EQ(admob->rewarded_loads, 1);
  admob->interstitial_loaded = true;
  manager->ShowInterstitial("MainMenu");
  deliver();
  // The interstitial was shown and its events delivered, yet the rewarded request's action did not
  // run: the plain overload must clear it, or the close would pay out for an ad nobody watched.
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(admob->interstitials_shown, 1);
}

TEST_F(AdsFixture, AThrowingRewardActionIsReportedOnceAndNeverRunAgain) {
  boot_ads();
  max->rewarded_loaded = true;
  max->rewarded_script = {AdEvent::Reward, AdEvent::Reward, AdEvent::Closed};
  int runs = 0;
  bool next_action_ran = false;
  manager->ShowRewarded([&] { ++runs; throw std::runtime_error("reward failed"); }, "Washing");
  ASSERT_TRUE(sdk.wait_idle());
  // Enqueued after the SDK thread is idle, so it sits behind the reward events in the queue. It
  // runs only if the drain carries on past the exception.
  ThreadDispatcher::Enqueue([&] { next_action_ran = true; });
  engine.step_frame();

  // The script holds a second reward event, so a count of one means the action was given up before
  // or despite the throw and cannot be retried.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(next_action_ran);
  EXPECT_FALSE(manager->OnRewardComplete);
  auto reports = journal("analytics");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].fields["error"], "Dispatcher");
  EXPECT_EQ(reports[0].fields["message"], "reward failed");
}

// A reward that arrives after its scene is gone: the action meets a dead controller, the dispatcher
// reports the missing object and the game goes on in the new scene.
TEST_F(AdsFixture, ARewardAfterItsSceneIsGoneReachesNoDeadController) {
  boot_ads();
  engine.scenes().register_scene("Construction Scene 04", [](engine::Engine& e) {
    e.create_object("Controller").add_component<testing_support::TestAdNetwork>("none", nullptr);
  });
  engine.scenes().register_scene("MainMenu", [](engine::Engine&) {});
  engine.scenes().load("Construction Scene 04");
  engine.step_frame();
  // This reference tests false once its object is destroyed, which is what lets the captured
  // action outlive the scene without a dangling pointer.
  engine::Ref<engine::Behaviour> controller = engine.find("Controller")->get_component<engine::Behaviour>();
  max->rewarded_loaded = true;
  // Set before the show so that its events are kept back until deliver_held(), after the scene
  // change.
  max->hold_events = true;
  int called = 0;
  manager->ShowRewarded([controller, &called] {
    // Using the dead reference fails here, before the counter is raised, so `called` stays 0 and
    // the failure reaches the journal as a dispatcher report.
    controller->set_enabled(true);
    ++called;
  }, "Construction Scene 04");

  engine.scenes().load("MainMenu");
  engine.step_frame();
  ASSERT_FALSE(controller);
  max->deliver_held();
  deliver();

  EXPECT_EQ(called, 0);
  EXPECT_EQ(engine::Scenes::active_name(), "MainMenu");
  EXPECT_FALSE(manager->OnRewardComplete);
  auto reports = journal("analytics");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].fields["error"], "Dispatcher");
}

// ---- timers ----

enum class Step { Interstitial, Rewarded, AppOpen, PrivacyPolicy };

struct TimerCase {
  const char* name;
  Step first;
  double time_scale;  // during the wait
  double wait;        // unscaled seconds between the two
  Step second;        // Interstitial or AppOpen
  int remote_delay;   // NextInterstitialDelay
  bool expect_shown;
};

class TimerTable : public AdsFixture, public ::testing::WithParamInterface<TimerCase> {
 protected:
  // Marks AdMob's ads as loaded before each step, so a refusal comes from the timers and not from
  // a missing ad. MAX is left without one, which is why AdMob's counters alone tell whether
  // something was shown.
  void perform(Step step) {
    admob->interstitial_loaded = admob->rewarded_loaded = true;
    switch (step) {
      case Step::Interstitial: manager->ShowInterstitial("Fueling"); break;
      case Step::Rewarded: manager->ShowRewarded([] {}, "Fueling"); break;
      case Step::AppOpen: manager->ShowAppOpen(); break;
      case Step::PrivacyPolicy: manager->VisitPrivacyPolicy(); break;
    }
  }
};

TEST_P(TimerTable, SecondRequestFollowsTheTimers) {
  const TimerCase& c = GetParam();
  boot_ads();
  // The delay goes in before the first step, because that step starts the gap which the second one
  // is measured against.
  AdsManager::SetRemoteSettings({true, true, c.remote_delay});
  engine.run_for(1);
  perform(c.first);
  // Counted after the first step, so that only what the second request adds is judged.
  const int interstitials = admob->interstitials_shown;
  const int app_opens = admob->app_open_requests;
  const int loads = admob->interstitial_loads + max->interstitial_loads;
  // The wait is given in unscaled seconds: at scale 0, 60 of them pass while game time stands
  // still. The scale goes back to 1 before the second request, so only the lost game time can
  // refuse it.
  engine::Time::set_time_scale(c.time_scale);
  engine.run_for(c.wait);
  engine::Time::set_time_scale(1);
  perform(c.second);

  const bool shown = c.second == Step::Interstitial ? admob->interstitials_shown > interstitials
                                                    : admob->app_open_requests > app_opens;
  EXPECT_EQ(shown, c.expect_shown);
  if (!c.expect_shown && c.second == Step::Interstitial) {
    EXPECT_EQ(admob->interstitial_loads + max->interstitial_loads, loads) << "a refused interstitial starts no load";
  }
}

// With a delay of 10 an interstitial is refused after 9 s and shown after 10.1 s; with 30, refused
// after 25 s and shown after 30.1 s. App-open ads keep a shorter gap of their own, refused at 4 s
// and shown at 5.1 s although the remote delay is 10. Rewarded ads push both timers, and the
// privacy policy pushes the app-open one.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerTable,
    ::testing::Values(
        TimerCase{"InterstitialWithinDelay", Step::Interstitial, 1, 9, Step::Interstitial, 10, false},
        TimerCase{"InterstitialAfterDelay", Step::Interstitial, 1, 10.1, Step::Interstitial, 10, true},
        TimerCase{"InterstitialWithinDelayOfRewarded", Step::Rewarded, 1, 9, Step::Interstitial, 10, false},
        TimerCase{"InterstitialWithinRemoteDelay", Step::Interstitial, 1, 25, Step::Interstitial, 30, false},
        TimerCase{"InterstitialAfterRemoteDelay", Step::Interstitial, 1, 30.1, Step::Interstitial, 30, true},
        TimerCase{"InterstitialFrozenAtTimeScale0", Step::Interstitial, 0, 60, Step::Interstitial, 10, false},
        TimerCase{"AppOpenWithinDelayOfInterstitial", Step::Interstitial, 1, 4, Step::AppOpen, 10, false},
        TimerCase{"AppOpenAfterDelayOfInterstitial", Step::Interstitial, 1, 5.1, Step::AppOpen, 10, true},
        TimerCase{"AppOpenWithinDelayOfRewarded", Step::Rewarded, 1, 4, Step::AppOpen, 10, false},
        TimerCase{"AppOpenWithinDelayOfAppOpen", Step::AppOpen, 1, 4, Step::AppOpen, 10, false},
        TimerCase{"AppOpenWithinDelayOfPrivacyPolicy", Step::PrivacyPolicy, 1, 4, Step::AppOpen, 10, false},
        TimerCase{"AppOpenFrozenAtTimeScale0", Step::Interstitial, 0, 60, Step::AppOpen, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, ForegroundFromAnSdkThreadShowsAnAppOpenAdAtTheNextDrainExceptInFamilyMode) {
  boot_ads();
  engine.run_for(1);
  // Joining the thread guarantees that the call has returned, so the zero below means the request
  // waits for the drain. State 1 stands for foreground and 0 for background.
  std::thread([] { AdsManager::OnAppStateChanged(1); }).join();
  EXPECT_EQ(admob->app_open_requests, 0);
  engine.step_frame();
  EXPECT_EQ(admob->app_open_requests, 1);

  std::thread([] { AdsManager::OnAppStateChanged(0); }).join();
  // Six seconds is longer than the app-open gap, so neither the background check here nor the
  // family-mode check below can pass merely because the timer refused the ad.
  engine.run_for(6);
  EXPECT_EQ(admob->app_open_requests, 1) << "background shows nothing";

  manager->IsForFamily = true;
  std::thread([] { AdsManager::OnAppStateChanged(1); }).join();
  engine.step_frame();
  EXPECT_EQ(admob->app_open_requests, 1);
}

// ---- first launch ----

TEST_F(AdsFixture, TheFirstLaunchIgnoresTheAutoShowRequestAndStoresFirstLaunch) {
  boot_ads();
  ASSERT_FALSE(engine::Prefs::has_key("FirstLaunch"));
  // The first request is swallowed: it stores the FirstLaunch key and leaves the adapter's flag
  // off. The same call further down finds the key and goes through.
  manager->SetAppOpenAutoShow(true);
  EXPECT_FALSE(admob->app_open_on_load);
  EXPECT_EQ(engine::Prefs::get_int("FirstLaunch"), 1);
  manager->SetAppOpenAutoShow(true);  // a later launch of the installation
  EXPECT_TRUE(admob->app_open_on_load);
  manager->SetAppOpenAutoShow(false);
  EXPECT_FALSE(admob->app_open_on_load);
}

TEST_F(AdsFixture, WithoutSkipFirstAppopenTheFirstRequestTakesEffect) {
  boot_ads();
  manager->SkipFirstAppopen = false;
  manager->SetAppOpenAutoShow(true);
  EXPECT_TRUE(admob->app_open_on_load);
  EXPECT_FALSE(manager->isFirstLaunch());
}

// ---- refusals ----

TEST_F(AdsFixture, OfflineARewardedRequestShowsTheToastAndKeepsTheEarlierAction) {
  boot_ads();
  int earlier = 0;
  manager->ShowRewarded([&] { ++earlier; }, "Assembling");  // nothing ready: stays pending
  engine.system<engine::Network>().set_online(false);
  // MAX has an ad ready, so being offline is the only reason left for showing nothing.
  max->rewarded_loaded = true;
  manager->ShowRewarded([] { ADD_FAILURE() << "offline request stored"; }, "Fueling");

  auto toasts = journal("toast");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].fields["text"], "Sorry, No Internet Connection!");
  EXPECT_EQ(toasts[0].fields["length"], "LENGTH_LONG");
  EXPECT_EQ(max->rewarded_shown, 0);
  // The placement still names the earlier request, so the offline check has to come before the
  // placement and the action are stored.
  EXPECT_EQ(AnalyticsManager::PlacementName, "Assembling");
  // Run by hand to see which action was kept: the earlier one counts up, while the refused one
  // would fail the test.
  manager->InvokeReward();
  EXPECT_EQ(earlier, 1);
}

TEST_F(AdsFixture, WithoutAdaptersNothingIsReadyAndNothingShows) {
  boot_ads(/*with_networks=*/false);
  EXPECT_FALSE(manager->HasRewarded());
  EXPECT_FALSE(manager->HasAnyRewarded());
  EXPECT_FALSE(manager->HasInterstitial());
  manager->ShowRewarded([] {}, "Fueling");
  manager->ShowInterstitial("Fueling");
  manager->ShowBanner();
  manager->ShowMREC();
  manager->ShowAppOpen();
  manager->SetAppOpenAutoShow(true);
  // rfind with position 0 matches only at the start of the string, so this rejects any outcome
  // that begins with "shown", whatever follows it.
  for (const auto& line : journal("ad")) EXPECT_NE(line.fields["outcome"].get<std::string>().rfind("shown", 0), 0u);
}

TEST_F(AdsFixture, NetworksThatHaveNotStartedAreNeverReadyAndStartNoLoad) {
  boot_ads();
  admob->set_initialized(false);
  max->set_initialized(false);
  manager->ShowRewarded([] {}, "Fueling");
  manager->ShowInterstitial("Fueling");
  EXPECT_EQ(admob->rewarded_loads + max->rewarded_loads + admob->interstitial_loads + max->interstitial_loads, 0);
}

TEST_F(AdsFixture, MaxServesFirstAndAnAdmobShowLeavesMaxLoading) {
  boot_ads();
  max->rewarded_loaded = admob->rewarded_loaded = true;
  EXPECT_TRUE(manager->HasRewarded());
  manager->ShowRewarded([] {}, "Fueling");
  EXPECT_EQ(max->rewarded_shown, 1);
  EXPECT_EQ(admob->rewarded_shown, 0);
  manager->ShowRewarded([] {}, "Fueling");
  EXPECT_EQ(admob->rewarded_shown, 1);
  // MAX's load count is still one after both shows, so AdMob serving the second ad did not start
  // another load on MAX.
  EXPECT_EQ(max->rewarded_loads, 1);
}

TEST_F(AdsFixture, ASecondManagerDestroysItsOwnObject) {
  boot_ads();
  engine.scenes().register_scene("StartUp again", [](engine::Engine& e) {
    e.create_object("AdsManager 2").add_component<AdsManager>();
  });
  engine.scenes().load("StartUp again");
  // Frames run before the lookups, so that the second manager has started and its object has been
  // removed.
  engine.run_frames(2);
  EXPECT_EQ(AdsManager::Instance(), manager);
  EXPECT_EQ(engine.find("AdsManager 2"), nullptr);
  EXPECT_NE(engine.find("AdsManager"), nullptr) << "the first manager persists";
}

// ---- banners ----

TEST_F(AdsFixture, AdmobFirstBannersLeaveBannerStatusAloneSoResumeDoesNotBringThemBack) {
  boot_ads();
  Game_AdsManager_Values::Banner_Max_Priority = false;
  manager->ShowBanner();
  EXPECT_FALSE(manager->BannerStatus);
  manager->HideAllBanners();
  // Empties the log of the show and hide above, so any entry afterwards comes from the resume.
  admob->calls.clear();
  manager->ResumeAllBanners();
  EXPECT_TRUE(admob->calls.empty());
  // A MAX banner that loads meanwhile hides the AdMob banner and itself.
  max->banner_created = max->banner_loaded = true;
  // BannerStatus is still false here, so the manager takes it that no banner is wanted and hides
  // both networks' banners rather than swapping one for the other.
  manager->SwapToMaxBanner();
  ASSERT_EQ(admob->calls.size(), 1u);
  // Logged calls carry more text after the method name. Ten characters cut out exactly
  // "HideBanner" or "ShowBanner", so position and size do not matter to the check.
  EXPECT_EQ(admob->calls[0].substr(0, 10), "HideBanner");
  ASSERT_FALSE(max->calls.empty());
  EXPECT_EQ(max->calls.back().substr(0, 10), "HideBanner");
}

TEST_F(AdsFixture, MaxFirstBannersComeFromAdmobWhileMaxHasNotStarted) {
  boot_ads();
  max->set_initialized(false);  // too little memory and the remote switch off
  manager->ShowBanner();
  manager->HideBanner();
  manager->ShowBanner();
  EXPECT_FALSE(max->banner_created);
  for (const std::string& call : max->calls) EXPECT_NE(call.substr(0, 10), "ShowBanner") << call;
  ASSERT_FALSE(admob->calls.empty());
  EXPECT_EQ(admob->calls.back().substr(0, 10), "ShowBanner");
  // Both shows must have gone to AdMob; a count of one would mean that the show after the hide was
  // lost.
  EXPECT_EQ(std::count_if(admob->calls.begin(), admob->calls.end(), [](const std::string& c) { return c.rfind("ShowBanner@", 0) == 0; }), 2);
}

TEST_F(AdsFixture, MaxFirstBannersLetAdmobCoverUntilMaxHasLoaded) {
  boot_ads();
  manager->ShowBanner();  // MAX started, no banner yet: create it, AdMob covers
  EXPECT_TRUE(manager->BannerStatus);
  EXPECT_TRUE(max->banner_created);
  ASSERT_EQ(admob->calls.size(), 1u);
  EXPECT_EQ(admob->calls[0].substr(0, 10), "ShowBanner");
  max->banner_loaded = true;
  // Unlike the AdMob-first case, BannerStatus is true, so the same call hides AdMob's cover and
  // shows the MAX banner.
  manager->SwapToMaxBanner();
  EXPECT_EQ(admob->calls.back().substr(0, 10), "HideBanner");
  EXPECT_EQ(max->calls.back().substr(0, 10), "ShowBanner");
}

// A MAX banner that fails to load hands the banner back to AdMob when the game wants one, and hides
// AdMob's as well when it does not.
class MaxBannerFailure : public AdsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(MaxBannerFailure, LetsAdmobCoverOnlyWhileTheBannerIsWanted) {
  const bool wanted = GetParam();
  boot_ads();
  manager->ShowBanner();
  max->banner_loaded = true;
  manager->SwapToMaxBanner();
  // Hiding after the swap leaves the MAX banner loaded but unwanted. BannerStatus carries that
  // wish into SwapFromMaxBanner(), which hides MAX either way and picks show or hide for AdMob.
  if (!wanted) manager->HideBanner();
  admob->calls.clear();
  max->calls.clear();
  max->banner_loaded = false;
  manager->SwapFromMaxBanner();
  ASSERT_EQ(max->calls.size(), 1u);
  EXPECT_EQ(max->calls[0].substr(0, 10), "HideBanner");
  ASSERT_EQ(admob->calls.size(), 1u);
  EXPECT_EQ(admob->calls[0].substr(0, 10), wanted ? "ShowBanner" : "HideBanner");
  EXPECT_EQ(manager->BannerStatus, wanted);
}

INSTANTIATE_TEST_SUITE_P(Banner, MaxBannerFailure, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Wanted" : "NotWanted"); });

// The overload with an action resets the timer before its show, so it shows within the gap that an
// ordinary interstitial must wait; its action runs when the ad closes, and the gap starts again.
TEST_F(AdsFixture, AnInterstitialWithAnActionResetsTheTimerShowsAtOnceAndRunsTheActionAtTheClose) {
  boot_ads();
  engine.run_for(1);
  admob->interstitial_loaded = true;
  manager->ShowInterstitial("Fueling");
  deliver();
  ASSERT_EQ(admob->interstitials_shown, 1);
  engine.run_for(2);
  // Marked as loaded again so that the timer alone decides; only 2 s of the 10 s gap have passed.
  admob->interstitial_loaded = true;
  int rewards = 0;
  manager->ShowInterstitial([&] { ++rewards; }, "Washing");
  EXPECT_EQ(admob->interstitials_shown, 2) << "shown within the 10 s gap";
  // InterstitialTimer is a moment on the game clock before which ordinary interstitials are
  // refused, so a value ahead of now means a new gap is running.
  EXPECT_GT(manager->InterstitialTimer, engine::Time::time()) << "the show pushed the timer again";
  deliver();
  EXPECT_EQ(rewards, 1);
  const auto ads = journal("ad");
  ASSERT_FALSE(ads.empty());
  EXPECT_EQ(ads.back().fields["format"], "RewardedInt");
  admob->interstitial_loaded = true;
  manager->ShowInterstitial("MainMenu");
  EXPECT_EQ(admob->interstitials_shown, 2) << "an ordinary one waits for the gap again";
}

TEST_F(AdsFixture, RepositioningToTheCurrentPlaceDestroysNothing) {
  boot_ads();
  // These are the positions the manager already has after booting, so no network call may follow.
  // Destroying the banner on an unchanged position would throw away a loaded ad.
  manager->RepositionBanner(engine::AdPosition::Bottom, AdsManager::BannerWidth::Full);
  manager->RepositionMREC(engine::AdPosition::BottomLeft);
  EXPECT_TRUE(admob->calls.empty());
  manager->RepositionBanner(engine::AdPosition::Top, AdsManager::BannerWidth::Full);
  EXPECT_EQ(manager->MaxBannerPos(), engine::MaxBannerPosition::TopCenter);
  EXPECT_EQ(admob->calls.back().substr(0, 13), "DestroyBanner");
}

// ---- privacy link and device memory ----

TEST_F(AdsFixture, ThePrivacyPolicyOpensItsLinkOrToastsWhenItHasNone) {
  boot_ads();
  manager->VisitPrivacyPolicy();
  ASSERT_EQ(journal("toast").size(), 1u);
  EXPECT_EQ(journal("toast")[0].fields["text"], "PrivacyPolicy is missing!");
  EXPECT_EQ(journal("toast")[0].fields["length"], "LENGTH_SHORT");
  // The journal keeps its earlier lines, so the single url line expected below also shows that the
  // first visit, without a link, opened nothing.
  manager->PrivacyPolicy = "https://example.com/privacy";
  manager->VisitPrivacyPolicy();
  ASSERT_EQ(journal("url").size(), 1u);
  EXPECT_EQ(journal("url")[0].fields["url"], "https://example.com/privacy");
}

TEST_F(AdsFixture, RamIsGigabytesRoundedUpToATenth) {
  boot_ads();
  // Megabytes are divided by 1024 and rounded up to a tenth: 3000 gives 2.93 and so 3.0, 3800
  // gives 3.71 and so 3.8, and 1 still gives 0.1. 2048 stays 2.0, where a divisor of 1000 would
  // give 2.1.
  const std::pair<int, float> table[] = {{2048, 2.0f}, {3000, 3.0f}, {3800, 3.8f}, {1, 0.1f}};
  for (auto [mb, gb] : table) {
    engine.device().set_system_memory_mb(mb);
    // A RamSize of -1 makes Ram() compute again; without it, each row would get the first row's
    // answer.
    manager->RamSize = -1;
    EXPECT_FLOAT_EQ(manager->Ram(), gb) << mb << " MB";
  }
  engine.device().set_system_memory_mb(8000);
  // RamSize was not reset this time, so the result of the table's last row, 1 MB, comes back
  // despite the new memory size.
  EXPECT_FLOAT_EQ(manager->Ram(), 0.1f) << "cached";
}

}  // namespace
