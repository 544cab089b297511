// The simulated AdMob and consent SDKs as their callers see them: answers on the SDK's worker thread,
// on real (unscaled) time, and the misbehaviour tests ask for.
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/sdk/android_default_preferences.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "support/test_engine.h"

namespace {

using engine::AdKind;
using engine::FullScreenEvent;

class AdmobSdkStandIn : public testing_support::EngineTest {
 protected:
  // The start-up scene adds no objects, so the tests reach the simulated SDKs directly as engine
  // systems, with no ad manager between them and the callbacks.
  void SetUp() override { boot_scene([](engine::Engine&) {}); }
  engine::MobileAds& ads() { return engine.system<engine::MobileAds>(); }
  engine::ConsentInformation& consent() { return engine.system<engine::ConsentInformation>(); }
  // Taken when the fixture is constructed, which googletest does on the thread that later runs the
  // test body, so any callback with a different id ran elsewhere.
  const std::thread::id main_thread = std::this_thread::get_id();

  // Threads are compared after the worker is idle; the callbacks only note where they ran.
  struct Calls {
    // Guards the writes in note(). The tests read `threads` without taking it, so they must run
    // the engine past the expected callbacks first.
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    void note() {
      std::lock_guard lock(mutex);
      threads.push_back(std::this_thread::get_id());
    }
  };
};

TEST_F(AdmobSdkStandIn, LoadsAndAdEventsArriveOnTheWorkerThreadAfterTheirRealTimeLoadTime) {
  ads().simulate(AdKind::Interstitial).load_seconds = 1;
  engine::Time::set_time_scale(0);  // real time: a paused game does not hold loads back
  auto calls = std::make_shared<Calls>();
  std::shared_ptr<engine::InterstitialAd> loaded;
  // `calls` is captured by value, so the shared record outlives the test body if a callback still
  // holds it; `loaded` is a reference, so the answer must arrive while the test runs.
  engine::InterstitialAd::load(ads(), "unit/i", {{{"npa", "1"}}}, [&, calls](auto ad, auto error) {
    calls->note();
    EXPECT_FALSE(error);
    loaded = ad;
  });
  // The two runs bracket the one-second load: nothing at 0.9 s, one answer by 1.1 s. With the time
  // scale at 0, a load timed on scaled time would still be pending.
  run(0.9);
  EXPECT_TRUE(calls->threads.empty());
  run(0.2);
  ASSERT_EQ(calls->threads.size(), 1u);
  EXPECT_NE(calls->threads[0], main_thread);
  ASSERT_TRUE(loaded && loaded->can_show_ad());

  loaded->on_full_screen_opened = [calls] { calls->note(); };
  loaded->on_full_screen_closed = [calls] { calls->note(); };
  loaded->show();
  EXPECT_FALSE(loaded->can_show_ad()) << "an ad shows once";
  engine.step_frame();
  // One load answer plus one opened and one closed event makes three. A single frame after show()
  // is enough for both events to have run.
  ASSERT_EQ(calls->threads.size(), 3u);
  for (auto id : calls->threads) EXPECT_NE(id, main_thread);

  const auto lines = engine.journal().of_type("ad");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].fields["extras"], (nlohmann::json{{"npa", "1"}}));
  // Ad unit ids must stay out of the journal, so the whole field dump is searched for their common
  // prefix.
  for (const auto& line : lines) EXPECT_EQ(line.fields.dump().find("unit/"), std::string::npos);
}

struct LoadCase {
  const char* name;
  engine::MobileAds::LoadOutcome outcome;
  int code;
  std::optional<int> expected_code;  // none: an ad
};

class LoadOutcomes : public AdmobSdkStandIn, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOutcomes, FillNoFillOrAnErrorWithItsCode) {
  ads().simulate(AdKind::Rewarded).outcome = GetParam().outcome;
  ads().simulate(AdKind::Rewarded).error_code = GetParam().code;
  // The outer optional tells whether the callback ran at all, the inner one holds the error code
  // or nothing for a filled ad. A single optional could not tell a fill from a missing answer.
  std::optional<std::optional<int>> answer;
  bool got_ad = false;
  engine::RewardedAd::load(ads(), "unit/r", {}, [&](auto ad, auto error) {
    got_ad = ad != nullptr;
    answer = error ? std::optional<int>(error->code) : std::nullopt;
  });
  run(1);
  ASSERT_TRUE(answer);
  // NoFill is configured with code 0 and still answers 3, so the configured code does not reach
  // that answer, while Error passes its 2 through.
  EXPECT_EQ(*answer, GetParam().expected_code);
  EXPECT_EQ(got_ad, !GetParam().expected_code);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LoadOutcomes,
                         ::testing::Values(LoadCase{"Fill", engine::MobileAds::LoadOutcome::Fill, 0, std::nullopt},
                                           LoadCase{"NoFill", engine::MobileAds::LoadOutcome::NoFill, 0, 3},
                                           LoadCase{"Error", engine::MobileAds::LoadOutcome::Error, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobSdkStandIn, AnAdShownTwiceOrDestroyedFailsToShow) {
  std::shared_ptr<engine::AppOpenAd> ad;
  engine::AppOpenAd::load(ads(), "unit/a", engine::ScreenOrientation::LandscapeLeft, {}, [&](auto loaded, auto) { ad = loaded; });
  run(1);
  ASSERT_TRUE(ad);
  // Atomic because the handlers run on the SDK's worker thread while the test thread reads the
  // counts.
  std::atomic<int> failures = 0, closes = 0;
  ad->on_full_screen_failed = [&](const engine::AdError&) { ++failures; };
  ad->on_full_screen_closed = [&] { ++closes; };
  ad->show();
  // Shown again with no frame in between: the first call uses up the ad and yields the one close,
  // the second yields the one failure.
  ad->show();
  engine.step_frame();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(ads().loads().back().orientation, engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(AdmobSdkStandIn, DeliverTwiceRepeatsLoadAnswersAndADestroyedViewReportsNothing) {
  ads().set_deliver_twice(true);
  std::atomic<int> answers = 0;
  engine::InterstitialAd::load(ads(), "unit/i", {}, [&](auto, auto) { ++answers; });
  auto view = engine::BannerView::create(ads(), "unit/b", engine::AdSize{320, 50}, engine::AdPosition::Top);
  std::atomic<int> banner_answers = 0;
  view->on_loaded = [&] { ++banner_answers; };
  view->load({});
  // Destroyed while its load is still outstanding, so the answer falls due on a dead view. Double
  // delivery is on as well, and neither delivery may reach on_loaded.
  view->destroy();
  run(1);
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(banner_answers, 0);
}

TEST_F(AdmobSdkStandIn, ConsentAnswersComeFromTheWorkerOrNeverAndAFormWritesTheTcfKeys) {
  auto calls = std::make_shared<Calls>();
  consent().simulate().update_never_answers = true;
  consent().update({}, [calls](auto) { calls->note(); });
  run(3);
  EXPECT_TRUE(calls->threads.empty());

  // Assigning a fresh value clears update_never_answers; left set, the next update would get no
  // answer either.
  consent().simulate() = {};
  consent().simulate().in_eea = true;
  consent().simulate().purpose_consents = "1011";
  consent().update({}, [calls](auto error) {
    EXPECT_FALSE(error);
    calls->note();
  });
  run(1);
  // The record is shared with the unanswered update above, so a count of one also shows that its
  // callback did not turn up late.
  ASSERT_EQ(calls->threads.size(), 1u);
  EXPECT_NE(calls->threads[0], main_thread);
  EXPECT_EQ(consent().consent_status(), engine::ConsentStatus::Required);
  EXPECT_FALSE(consent().can_request_ads());

  consent().load_and_show_consent_form_if_required([calls](auto error) {
    EXPECT_FALSE(error);
    calls->note();
  });
  run(3);
  ASSERT_EQ(calls->threads.size(), 2u);
  EXPECT_EQ(consent().consent_status(), engine::ConsentStatus::Obtained);
  EXPECT_TRUE(consent().can_request_ads());
  // The string set as purpose_consents comes back unchanged under the TCF key, and in_eea becomes
  // gdprApplies 1. Both are read through the ads system, from a store separate from engine::Prefs.
  EXPECT_EQ(ads().application_preferences_get_string("IABTCF_PurposeConsents"), "1011");
  EXPECT_EQ(ads().application_preferences_get_int("IABTCF_gdprApplies"), 1);
  EXPECT_FALSE(engine::Prefs::has_key("IABTCF_PurposeConsents")) << "not the game's store";
}

}  // namespace
