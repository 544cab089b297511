/*
 * Exercises the AdMob adapter through the ad manager, against a simulated SDK whose loads and
 * shows take engine time. A test scripts the SDK's outcomes, asks for ads, advances time and then
 * reads load counts, views, flags and journal entries. Starting the adapter requests an
 * interstitial, a rewarded and an app-open ad, so anything those first loads should see must be
 * set between boot() and start_admob(). Tests that just need loaded ads use boot_started(), and
 * script the SDK afterwards for later loads and shows.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdk/app_metrica.h"
#include "services/admob_test_fixture.h"
#include "services/ads/AdConstants.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/Game_AdsManager_Values.h"

namespace {

using engine::AdKind;
using engine::FullScreenEvent;
using testing_support::AdmobFixture;

class AdmobAdapter : public AdmobFixture {
 protected:
  // Boots, starts the SDK and lets the first loads come back.
  void boot_started(const std::function<void(AdsManager&)>& configure = {}) {
    // The scene data must be in place before the start, because the first requests already depend
    // on it.
    boot(configure);
    start_admob();
    run(1);
  }
  // Entries without an event field compare as an empty name instead of throwing. The result holds
  // copies, so it does not grow with later events and must be fetched again.
  [[nodiscard]] std::vector<nlohmann::json> analytics_events(const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& e : journal("analytics"))
      if (e.fields.value("event", "") == name) found.push_back(e.fields);
    return found;
  }
};

// ---- start ----

TEST_F(AdmobAdapter, TestAdsUseThePublishedSampleUnitsWithBannerAndMrecSharingOne) {
  boot_started([](AdsManager& m) { m.TestAds = true; });
  // The start does not request these two formats by itself. The SDK lists a load when it is
  // requested, so no time needs to pass before the checks.
  manager->ShowBanner();
  manager->ShowMREC();
  EXPECT_EQ(units_loaded(AdKind::Interstitial), std::vector<std::string>{AdConstants::SampleInterstitialUnit});
  EXPECT_EQ(units_loaded(AdKind::Rewarded), std::vector<std::string>{AdConstants::SampleRewardedUnit});
  EXPECT_EQ(units_loaded(AdKind::AppOpen), std::vector<std::string>{AdConstants::SampleAppOpenUnit});
  EXPECT_EQ(units_loaded(AdKind::Banner), std::vector<std::string>{AdConstants::SampleBannerUnit});
  EXPECT_EQ(units_loaded(AdKind::MediumRectangle), std::vector<std::string>{AdConstants::SampleBannerUnit});
}

TEST_F(AdmobAdapter, WithoutTestAdsTheManagersUnitsServeAndNoUnitReachesTheSdkJournal) {
  boot_started();
  manager->ShowBanner();
  manager->ShowMREC();
  run(1);
  EXPECT_EQ(units_loaded(AdKind::Interstitial), std::vector<std::string>{"unit/interstitial"});
  EXPECT_EQ(units_loaded(AdKind::Rewarded), std::vector<std::string>{"unit/rewarded"});
  EXPECT_EQ(units_loaded(AdKind::AppOpen), std::vector<std::string>{"unit/app-open"});
  EXPECT_EQ(units_loaded(AdKind::Banner), std::vector<std::string>{"unit/banner"});
  EXPECT_EQ(units_loaded(AdKind::MediumRectangle), std::vector<std::string>{"unit/mrec"});
  // The whole entry is searched as text, so a unit id in any field would be found by its unit/
  // prefix.
  for (const auto& entry : journal("ad")) EXPECT_EQ(entry.fields.dump().find("unit/"), std::string::npos);
}

TEST_F(AdmobAdapter, StartsTheSdkConfiguredAndDropsItsMainThreadRelay) {
  boot();
  admob->Initialize();
  // These settings are read before a frame has run, so Initialize must apply them at once and not
  // when the start completes.
  EXPECT_TRUE(sdk().ios_app_pause_on_background());
  EXPECT_FALSE(sdk().raise_ad_events_on_main_thread());
  EXPECT_EQ(sdk().request_configuration().tag_for_under_age_of_consent, engine::TagForUnderAgeOfConsent::False);
  engine.step_frame();  // the relay goes at the frame's end
  EXPECT_EQ(engine.find(engine::MobileAds::kEventRelayObjectName), nullptr);
  ASSERT_TRUE(run_until([&] { return admob->IsInitialized(); }));
  EXPECT_EQ(sdk().load_count(AdKind::Rewarded), 1);
  EXPECT_EQ(sdk().load_count(AdKind::Interstitial), 1);
  EXPECT_EQ(sdk().load_count(AdKind::AppOpen), 1);
  EXPECT_EQ(sdk().load_count(AdKind::Banner), 0) << "no banner was asked for";
}

TEST_F(AdmobAdapter, NothingIsReadyOrLoadsBeforeTheStartCompletes) {
  boot();
  // Holds the adapter between asked to start and started. Even the ready checks that may request a
  // load must then leave the SDK alone.
  sdk().set_start_never_completes(true);
  admob->Initialize();
  EXPECT_FALSE(admob->HasInterstitial(true));
  EXPECT_FALSE(admob->HasRewarded(true));
  manager->ShowMREC();
  manager->ShowAppOpen();
  run(2);
  EXPECT_TRUE(sdk().loads().empty());
}

TEST_F(AdmobAdapter, FamilyModeTagsUnderAgeAndNeverRequestsOrShowsAnAppOpenAd) {
  boot_started([](AdsManager& m) { m.IsForFamily = true; });
  EXPECT_EQ(sdk().request_configuration().tag_for_under_age_of_consent, engine::TagForUnderAgeOfConsent::True);
  // Coming back to the foreground is the second way to an app-open ad, beside ShowAppOpen. Both
  // are tried, and neither may cause a load.
  sdk().notify_app_state(engine::AppState::Background);
  sdk().notify_app_state(engine::AppState::Foreground);
  run(1);
  manager->ShowAppOpen();
  run(1);
  EXPECT_EQ(sdk().load_count(AdKind::AppOpen), 0);
}

// ---- banner and medium rectangle ----

TEST_F(AdmobAdapter, ABannerAskedForBeforeTheStartIsRequestedWhenItCompletes) {
  boot();
  manager->ShowBanner();
  // Before the start the request exists only as this flag, with no view behind it. Completing the
  // start turns it into one load.
  EXPECT_TRUE(admob->BannerStatus);
  EXPECT_EQ(admob->bannerView, nullptr);
  start_admob();
  EXPECT_EQ(sdk().load_count(AdKind::Banner), 1);
  run(1);
  ASSERT_TRUE(admob->bannerView);
  EXPECT_TRUE(admob->bannerView->visible());
}

TEST_F(AdmobAdapter, AdmobFirstBannersShowAnExistingViewAndRequestANewOneOnlyOnce) {
  Game_AdsManager_Values::Banner_Max_Priority = false;
  boot_started();
  manager->ShowBanner();
  run(1);
  ASSERT_TRUE(admob->bannerView);
  manager->HideBanner();
  EXPECT_FALSE(admob->bannerView->visible());
  // The view was hidden and not destroyed, so this call makes it visible again without time
  // passing and the load count stays at 1.
  manager->ShowBanner();
  EXPECT_TRUE(admob->bannerView->visible());
  EXPECT_EQ(sdk().load_count(AdKind::Banner), 1);
  EXPECT_FALSE(manager->BannerStatus) << "the AdMob-first path leaves the manager's wish alone";
}

struct WidthCase {
  const char* name;
  AdsManager::BannerWidth width;
  int expected;
};

class BannerWidth : public AdmobAdapter, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(BannerWidth, TheAdaptiveBannerIsComputedForTheWidthSetting) {
  boot_started([](AdsManager& m) { m.BannerSize = GetParam().width; });
  manager->ShowBanner();
  // No time is run after ShowBanner: the view exists with its size and position from the moment of
  // the request, before the load returns.
  ASSERT_TRUE(admob->bannerView);
  EXPECT_EQ(admob->bannerView->size().width, GetParam().expected);
  EXPECT_TRUE(admob->bannerView->size().adaptive);
  EXPECT_EQ(admob->bannerView->position(), engine::AdPosition::Bottom);
}

// The names become test name suffixes, so they must be unique and hold only characters that
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Widths, BannerWidth,
                         ::testing::Values(WidthCase{"Half", AdsManager::BannerWidth::Half, 320},
                                           WidthCase{"Full", AdsManager::BannerWidth::Full, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobAdapter, ABannerThatLoadsAfterHideBannerStaysHidden) {
  boot_started();
  manager->ShowBanner();
  // The load is still under way here. Hiding does not cancel it, so the view arrives loaded and
  // must take its visibility from the cleared flag.
  manager->HideBanner();
  run(1);
  ASSERT_TRUE(admob->bannerView);
  EXPECT_TRUE(admob->bannerView->loaded());
  EXPECT_FALSE(admob->bannerView->visible());
  EXPECT_FALSE(admob->BannerStatus);
}

TEST_F(AdmobAdapter, AFailedBannerLoadDestroysTheViewSoTheNextShowRequestsAgain) {
  boot_started();
  sdk().simulate(AdKind::Banner).outcome = engine::MobileAds::LoadOutcome::NoFill;
  manager->ShowBanner();
  run(1);
  // A view left behind after the failure would look like an existing banner, and the next
  // ShowBanner would show it instead of requesting. With it gone, the second call brings the count
  // to 2.
  EXPECT_EQ(admob->bannerView, nullptr);
  sdk().simulate(AdKind::Banner).outcome = engine::MobileAds::LoadOutcome::Fill;
  manager->ShowBanner();
  run(1);
  EXPECT_EQ(sdk().load_count(AdKind::Banner), 2);
  ASSERT_TRUE(admob->bannerView);
  EXPECT_TRUE(admob->bannerView->visible());
}

TEST_F(AdmobAdapter, AnMrecThatFailsToLoadClearsTheManagersWish) {
  boot_started();
  sdk().simulate(AdKind::MediumRectangle).outcome = engine::MobileAds::LoadOutcome::Error;
  sdk().simulate(AdKind::MediumRectangle).error_code = 0;
  manager->ShowMREC();
  // The wish, size and position are checked while the load is pending, because the failure clears
  // the wish and removes the view.
  EXPECT_TRUE(manager->MrecStatus);
  ASSERT_TRUE(admob->mrecView);
  EXPECT_EQ(admob->mrecView->size(), engine::AdSize::medium_rectangle());
  EXPECT_EQ(admob->mrecView->position(), engine::AdPosition::BottomLeft);
  run(1);
  EXPECT_FALSE(manager->MrecStatus);
  EXPECT_EQ(admob->mrecView, nullptr);
}

TEST_F(AdmobAdapter, AnMrecThatLoadsAfterTheWishIsGoneIsHidden) {
  boot_started();
  manager->ShowMREC();
  // The wish is withdrawn while the load is under way. The view is kept when it loads but stays
  // invisible.
  manager->HideMREC();
  run(1);
  ASSERT_TRUE(admob->mrecView);
  EXPECT_TRUE(admob->mrecView->loaded());
  EXPECT_FALSE(admob->mrecView->visible());
}

TEST_F(AdmobAdapter, BannerRevenueIsReportedWithItsFormat) {
  boot_started();
  // The SDK states the value in millionths of the currency unit: 2500 / 1,000,000 = 0.0025.
  sdk().simulate(AdKind::Banner).paid = {2500, "USD"};
  manager->ShowBanner();
  run(1);
  const auto revenue = analytics_events("ad_revenue");
  // Guards back() below, and keeps the loop from passing without having checked a report.
  ASSERT_FALSE(revenue.empty());
  for (const auto& report : revenue) EXPECT_NEAR(report.value("revenue", 0.0), 0.0025, 1e-7) << report.dump();
  EXPECT_EQ(revenue.back().value("ad_type", ""), "Banner");
}

// ---- requests carry the consent ----

class ConsentExtra : public AdmobAdapter, public ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(ConsentExtra, EveryRequestCarriesNpaFromTheStoredPersonalisation) {
  boot();
  // Must come before the start, whose first requests already carry the flag. The empty case leaves
  // the preference unset.
  if (GetParam()) engine::Prefs::set_int("UMP_isPersonalized", *GetParam());
  start_admob();
  manager->ShowBanner();
  manager->ShowMREC();
  // An unset flag counts as personalised: unset and 1 give npa 0, and a stored 0 gives npa 1.
  const std::string expected = !GetParam() || *GetParam() == 1 ? "0" : "1";
  // Three loads come from the start, one from the banner and one from the medium rectangle.
  ASSERT_EQ(sdk().loads().size(), 5u);
  for (const auto& load : sdk().loads())
    EXPECT_EQ(load.extras, (std::map<std::string, std::string>{{"npa", expected}})) << engine::ad_kind_name(load.kind);
}

INSTANTIATE_TEST_SUITE_P(StoredFlag, ConsentExtra, ::testing::Values(std::nullopt, 1, 0));

// ---- interstitial and rewarded ----

TEST_F(AdmobAdapter, TwoShowAttemptsWhileAnInterstitialLoadsStartTwoLoads) {
  boot();
  // Ten seconds keep the first load pending through both show attempts. A pending load does not
  // hold back another, so the count is 1 + 2 = 3.
  sdk().simulate(AdKind::Interstitial).load_seconds = 10;
  start_admob();
  manager->ShowInterstitial("MainMenu");
  manager->ShowInterstitial("MainMenu");
  EXPECT_EQ(sdk().load_count(AdKind::Interstitial), 3);
}

TEST_F(AdmobAdapter, FailedLoadsAreNotRetriedUntilTheNextReadyCheckThatRequests) {
  boot();
  sdk().simulate(AdKind::Interstitial).outcome = engine::MobileAds::LoadOutcome::Error;
  sdk().simulate(AdKind::Interstitial).error_code = 2;
  start_admob();
  run(3);
  EXPECT_EQ(sdk().load_count(AdKind::Interstitial), 1);
  // The argument decides whether a check that finds nothing ready also requests a load. With false
  // the count stays at 1.
  EXPECT_FALSE(admob->HasInterstitial(false));
  EXPECT_EQ(sdk().load_count(AdKind::Interstitial), 1);
  sdk().simulate(AdKind::Interstitial).outcome = engine::MobileAds::LoadOutcome::Fill;
  // This check still answers false, but it starts the load that has arrived a second later.
  EXPECT_FALSE(admob->HasInterstitial(true));
  run(1);
  EXPECT_TRUE(admob->HasInterstitial(false));
}

// One order of events that the SDK plays for a shown ad, and how often the reward may run for it.
struct RewardScript {
  const char* name;
  std::vector<FullScreenEvent> events;
  int expected_grants;
};

class RewardedShow : public AdmobAdapter, public ::testing::WithParamInterface<RewardScript> {};

TEST_P(RewardedShow, TheRewardRunsAtMostOnceOnTheMainThreadAndTheAdReloadsOnClose) {
  boot_started();
  sdk().simulate(AdKind::Rewarded).show_script = GetParam().events;
  ASSERT_TRUE(manager->HasRewarded());
  show_rewarded("Construction Scene 04");
  run(1);
  EXPECT_EQ(rewards_granted, GetParam().expected_grants);
  // Reloads follow closes, not shows: CloseTwice ends at 1 + 2 = 3 loads, while RewardNeverComes
  // still reaches 2.
  const auto closes = std::count(GetParam().events.begin(), GetParam().events.end(), FullScreenEvent::Closed);
  EXPECT_EQ(sdk().load_count(AdKind::Rewarded), 1 + closes) << "each close reloads";
  // Lets the reloads arrive and gives a late second grant the chance to show itself.
  run(1);
  EXPECT_TRUE(manager->HasRewarded());
  EXPECT_EQ(rewards_granted, GetParam().expected_grants);
}

// RewardAfterClose must still pay although the close has already set off the reload, and the
// scripts with a repeated event must not pay twice.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RewardedShow,
    ::testing::Values(
        RewardScript{"RewardThenClose", {FullScreenEvent::Opened, FullScreenEvent::Reward, FullScreenEvent::Closed}, 1},
        RewardScript{"RewardTwice", {FullScreenEvent::Reward, FullScreenEvent::Reward, FullScreenEvent::Closed}, 1},
        RewardScript{"RewardAfterClose", {FullScreenEvent::Opened, FullScreenEvent::Closed, FullScreenEvent::Reward}, 1},
        RewardScript{"CloseTwice", {FullScreenEvent::Reward, FullScreenEvent::Closed, FullScreenEvent::Closed}, 1},
        RewardScript{"RewardNeverComes", {FullScreenEvent::Opened, FullScreenEvent::Closed}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobAdapter, AnInterstitialCloseRunsThePendingRewardReportsRewardedIntAndReloads) {
  boot_started();
  int grants = 0;
  // This overload carries a reward, which runs when the interstitial closes. It is reported as
  // RewardedInt, whereas the overload with just a placement is reported as Interstitial.
  manager->ShowInterstitial([&] { ++grants; }, "Fueling");
  run(1);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(sdk().load_count(AdKind::Interstitial), 2);
  const auto placements = analytics_events("Placements");
  ASSERT_EQ(placements.size(), 1u);
  EXPECT_EQ(placements[0].value("json", ""), R"({"RewardedInt":"Fueling"})");

  // The second show needs the reloaded ad, so its load is given time to arrive.
  run(1);
  manager->InterstitialTimer = 0;
  manager->ShowInterstitial("MainMenu");
  run(1);
  // The list is fetched again and its size asserted before the second element is read.
  ASSERT_EQ(analytics_events("Placements").size(), 2u);
  EXPECT_EQ(analytics_events("Placements")[1].value("json", ""), R"({"Interstitial":"MainMenu"})");
}

// ---- app-open ----

TEST_F(AdmobAdapter, AnAppOpenAdLoadedWhileAutoShowIsOnShowsAtOnceAndBannersComeBackAfterItCloses) {
  engine::Prefs::set_int("FirstLaunch", 1);
  boot();
  // Keeps the ad on screen long enough to see the banners hidden beneath it.
  sdk().simulate(AdKind::AppOpen).display_seconds = 2;
  manager->SetAppOpenAutoShow(true);
  manager->ShowMREC();
  manager->ShowBanner();
  start_admob();  // banner, rewarded, interstitial and app-open loads start
  // Asked for again because a medium rectangle requested before the start is not taken up when the
  // start completes, unlike the banner.
  manager->ShowMREC();
  ASSERT_TRUE(run_until([&] { return admob->appOpenAd && admob->appOpenAd->shown(); }));
  EXPECT_FALSE(admob->ShowAppOpenOnLoad);
  EXPECT_FALSE(admob->bannerView->visible());
  EXPECT_FALSE(admob->mrecView->visible());
  EXPECT_EQ(sdk().load_count(AdKind::AppOpen), 1);
  // The flag can turn true later than shown(). Without waiting for true first, the wait for false
  // could end before the ad had opened.
  ASSERT_TRUE(run_until([&] { return admob->m_IsShowingAppOpenAd.load(); }));
  ASSERT_TRUE(run_until([&] { return !admob->m_IsShowingAppOpenAd.load(); }));
  EXPECT_EQ(sdk().load_count(AdKind::AppOpen), 2) << "a new app-open ad loads";
  EXPECT_TRUE(admob->bannerView->visible());
  EXPECT_TRUE(admob->mrecView->visible());
  EXPECT_TRUE(manager->BannerStatus);
}

TEST_F(AdmobAdapter, ShowAppOpenWhileOneIsLoadingAndNoneLoadedDoesNothing) {
  boot();
  // Keeps the load pending, so ShowAppOpen meets the state with no ad at hand and a load under
  // way. It must neither show nor request a second one.
  sdk().simulate(AdKind::AppOpen).load_seconds = 10;
  start_admob();
  ASSERT_TRUE(admob->LoadingAppOpen);
  admob->ShowAppOpen();
  EXPECT_EQ(sdk().load_count(AdKind::AppOpen), 1);
  EXPECT_EQ(admob->appOpenAd, nullptr);
}

TEST_F(AdmobAdapter, ReturningToTheForegroundShowsTheLoadedAppOpenAdOnceWhileItIsOnScreen) {
  boot_started();
  sdk().simulate(AdKind::AppOpen).display_seconds = 3;
  sdk().simulate(AdKind::AppOpen).show_script = {FullScreenEvent::Opened};  // the close never comes
  ASSERT_TRUE(admob->appOpenAd);
  sdk().notify_app_state(engine::AppState::Foreground);
  ASSERT_TRUE(run_until([&] { return admob->appOpenAd->shown(); }, 1));
  ASSERT_TRUE(run_until([&] { return admob->m_IsShowingAppOpenAd.load(); }));
  // A second show would add journal entries, so an unchanged count proves that the call did
  // nothing.
  const std::size_t shows = journal("ad").size();
  admob->ShowAppOpen();  // while one is on screen: nothing
  EXPECT_EQ(journal("ad").size(), shows);
}

TEST_F(AdmobAdapter, AnAppOpenAdThatFailsToShowIsDestroyedAndBannersStayHidden) {
  boot_started();
  manager->ShowBanner();
  run(1);
  sdk().simulate(AdKind::AppOpen).show_script = {FullScreenEvent::FailedToShow};
  manager->ShowAppOpen();
  // The banner is hidden as soon as the show is asked for, before the outcome is known. The
  // failure below does not bring it back, unlike a normal close.
  EXPECT_FALSE(admob->bannerView->visible());
  run(1);
  EXPECT_EQ(admob->appOpenAd, nullptr);
  EXPECT_FALSE(admob->m_IsShowingAppOpenAd.load());
  EXPECT_FALSE(admob->bannerView->visible());
  EXPECT_EQ(sdk().load_count(AdKind::AppOpen), 1) << "no reload after a failure to show";
  manager->AppOpenTimer = 0;
  manager->ShowAppOpen();  // none loaded, none loading: a load without a show
  EXPECT_EQ(sdk().load_count(AdKind::AppOpen), 2);
}

// ---- callbacks after the adapter is gone ----

TEST_F(AdmobAdapter, ACallbackThatArrivesAfterTheAdapterIsDestroyedIsDropped) {
  boot();
  start_admob();
  EXPECT_EQ(sdk().load_count(AdKind::Rewarded), 1);
  // The loads are still pending here, and their callbacks arrive during the run that follows. The
  // admob pointer must not be used after this line.
  engine.destroy(*admob);
  run(2);
  // There is no state left to compare. The test fails by crashing, or through a memory checker, if
  // a late callback reaches the destroyed adapter.
  SUCCEED() << "the loads came back to a destroyed adapter without touching it";
}

}  // namespace
