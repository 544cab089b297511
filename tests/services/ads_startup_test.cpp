// The ad framework's start-up: internet wait, remote fetch, consent with its time-outs, applying the
// consent, the networks started one second of real time apart, and the closing reports.
#include <gtest/gtest.h>

#include <functional>

#include "platform/sdk/firebase_analytics.h"
#include "platform/sdk/remote_settings_service.h"
#include "services/ads/AdjustConsentSharing.h"
#include "services/ads_startup_fixture.h"
#include "services/analytics/FirebaseManager.h"

namespace {

using testing_support::AdsStartupFixture;

// A sixtieth of a second plus a microsecond. It serves as the tolerance on journal times and as a
// short run length, and the extra microsecond keeps floating-point rounding from failing a step
// that lands exactly one frame late.
constexpr double kFrame = 1.0 / 60 + 1e-6;

class AdsStartupTest : public AdsStartupFixture {};

TEST_F(AdsStartupTest, OfflineLaunchStartsNothingUntilAnInternetCheckSucceeds) {
  set_online(false);
  boot_and_start();
  // Ten seconds spans about ten of the one-second internet checks, so a start-up that gave up
  // waiting and went on offline would show in the journal by now.
  engine.run_for(10);
  EXPECT_TRUE(logged("Initializing Ads v3.0.0"));
  EXPECT_FALSE(first_time("remote", "event", "fetch")) << "no remote fetch while offline";
  EXPECT_FALSE(first_time("ad", "event", "consent_update")) << "no consent gathering while offline";
  EXPECT_FALSE(max_sdk().initialize_called());
  EXPECT_FALSE(admob_sdk().started());

  // Taken before the connection returns, so the comparison below shows that the fetch belongs to
  // the time after it.
  const double online_at = engine.clock().realtime_since_startup();
  set_online(true);
  ASSERT_TRUE(engine.run_until([&] { return first_time("remote", "event", "fetch").has_value(); }, 1.1))
      << "the next one-second check finds the connection";
  EXPECT_GE(*first_time("remote", "event", "fetch"), online_at);
  EXPECT_TRUE(first_time("ad", "event", "consent_update"));
  // The networks start in turn, AdMob three seconds after the consent is applied, so eight seconds
  // leaves room for the whole sequence and for the SDKs' answers.
  ASSERT_TRUE(engine.run_until([&] { return admob->IsInitialized() && max->IsInitialized(); }, 8));
}

TEST_F(AdsStartupTest, StartsMaxFirebaseAndAdmobOneRealSecondApartThenReports) {
  boot();
  // With the time scale at 0 a wait in scaled time would never end, and the bounded run_until
  // calls below would fail. It is set after boot() so that the scene itself comes up normally.
  engine::Time::set_time_scale(0);  // the start-up waits in real time
  manager->Initialize_AdNetworks();
  ASSERT_TRUE(engine.run_until([&] { return logged("Initializing Applovin...").has_value(); }, 3));
  EXPECT_FALSE(FirebaseManager::hasInitialized) << "Firebase starts a second after MAX";
  ASSERT_TRUE(engine.run_until([&] { return custom_events_with("PersonalizedAds") > 0; }, 5));

  // The moment of applying is the zero point of the schedule: MAX is due at +1 s, Firebase at +2
  // s, AdMob at +3 s and the closing report at +4 s. If the consent were applied at 2.0, the
  // report would be expected at 6.0, give or take a frame.
  const double applied = *logged("Applying Consent Settings.");
  EXPECT_NEAR(*logged("Initializing Applovin..."), applied + 1, kFrame);
  EXPECT_NEAR(*logged("Initializing Admob..."), applied + 3, kFrame);
  EXPECT_NEAR(*logged("isPersonalized = True, isEurArea = False"), applied + 4, kFrame);
  EXPECT_TRUE(FirebaseManager::hasInitialized);
  EXPECT_TRUE(engine.system<engine::FirebaseAnalytics>().analytics_collection_enabled());
  EXPECT_LT(*first_time("ad", "event", "consent_update"), applied) << "consent is gathered before it is applied";
}

TEST_F(AdsStartupTest, RunAfterACompletedGatheringAppliesTheStoredFactsWithoutWaiting) {
  // These three keys stand for an earlier launch that finished gathering. The pair "in the EEA,
  // not personalized" differs from the 0 and 0 that a time-out stores, so the values checked below
  // can only come from here.
  engine::Prefs::set_int("UMP_initializeAds", 1);
  engine::Prefs::set_int("UMP_isEurArea", 1);
  engine::Prefs::set_int("UMP_isPersonalized", 0);
  // The SDK stays silent, so a start-up that waited for it would reach the applying step only
  // after the five-second time-out.
  consent_sdk().simulate().update_never_answers = true;
  boot();
  const double started = engine.clock().realtime_since_startup();
  manager->Initialize_AdNetworks();

  engine.step_frame();  // the routine goes on at its next pass
  ASSERT_TRUE(logged("Applying Consent Settings."));
  EXPECT_LE(*logged("Applying Consent Settings."), started + kFrame) << "no wait for consent";
  EXPECT_EQ(max_sdk().has_user_consent(), false);
  // The expectations in the loop are checked only for a matching event, so without this flag the
  // test would also pass when no sharing event was sent.
  bool shared = false;
  for (const auto& line : engine.journal().of_type("analytics")) {
    if (line.fields.value("event", "") != "third_party_sharing") continue;
    shared = true;
    EXPECT_EQ(line.fields["granular_options"]["google_dma"]["eea"], "1");
    EXPECT_EQ(line.fields["granular_options"]["google_dma"]["ad_personalization"], "0");
    EXPECT_EQ(line.fields["granular_options"]["google_dma"]["ad_user_data"], "0");
  }
  EXPECT_TRUE(shared) << "Adjust is told the consent facts";
  // MAX is due one second after the consent is applied; the added frame lets the routine reach
  // that step.
  engine.run_for(1 + kFrame);
  EXPECT_TRUE(max_sdk().initialize_called());
  EXPECT_TRUE(consent->isLoading) << "the new gathering goes on in the background";
}

// One way in which consent gathering hangs, with the event that starts the clock and the time
// allowed from there.
struct ConsentTimeoutCase {
  const char* name;
  std::function<void(engine::ConsentInformation::Simulation&)> simulate;
  const char* wait_starts_at;  // the consent SDK event from which the wait counts
  // Compared with the measured wait and also cut to an integer for the expected log text, so it
  // has to be a whole number.
  double seconds;
};

// Takes WithParamInterface beside the fixture, because the fixture already derives from
// ::testing::Test and TestWithParam would bring in that base a second time.
class ConsentTimeoutTest : public AdsStartupFixture, public ::testing::WithParamInterface<ConsentTimeoutCase> {};

TEST_P(ConsentTimeoutTest, GoesOnWithBothFactsStoredAsZero) {
  const ConsentTimeoutCase& c = GetParam();
  // The simulation is set before the boot, so the first consent call already meets it.
  c.simulate(consent_sdk().simulate());
  boot_and_start();
  // Fifteen seconds is more than the longer time-out of ten, so reaching this limit means that the
  // start-up hangs.
  ASSERT_TRUE(engine.run_until([&] { return logged("Applying Consent Settings.").has_value(); }, 15));

  // The wait is measured from the SDK event and not from the launch. For an open form, a load
  // logged at 0.5 puts the applying step at 10.5, whatever the update before it took.
  const auto from = first_time("ad", "event", c.wait_starts_at);
  ASSERT_TRUE(from);
  EXPECT_NEAR(*logged("Applying Consent Settings."), *from + c.seconds, 2 * kFrame);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::Prefs::get_int("UMP_isEurArea", -1), 0);
  EXPECT_EQ(engine::Prefs::get_int("UMP_isPersonalized", -1), 0);
  // A time-out also counts as a completed gathering, so the next launch applies the stored facts
  // without waiting.
  EXPECT_EQ(engine::Prefs::get_int("UMP_initializeAds", -1), 1);
  EXPECT_EQ(max_sdk().has_user_consent(), false) << "the time-out's facts are what is applied";
  engine.run_for(kFrame);  // the logging step reaches the main thread
  // The cast to int gives "5" where std::to_string on the double would give "5.000000", and the
  // text must match the logged message exactly.
  const std::string message =
      "Consent Timeout : Failed to get consent info within " + std::to_string(static_cast<int>(c.seconds)) + " seconds.";
  EXPECT_TRUE(first_time("plugin", "message", message));
}

INSTANTIATE_TEST_SUITE_P(
    Gatherings, ConsentTimeoutTest,
    ::testing::Values(ConsentTimeoutCase{"NoAnswer", [](auto& s) { s.update_never_answers = true; }, "consent_update", 5},
                      ConsentTimeoutCase{"FormLeftOpen",
                                         [](auto& s) {
                                           // The form belongs to the EEA flow, so the user has to
                                           // be placed there for the form load to happen and its
                                           // ten-second wait to begin.
                                           s.in_eea = true;
                                           s.form_never_closes = true;
                                         },
                                         "consent_form_load", 10}),
    [](const auto& info) { return std::string(info.param.name); });

// A device and remote-switch pair, with whether MAX is expected to start on it.
struct MaxStartCase {
  const char* name;
  int memory_mb;
  bool mediation_on_2gb;
  bool starts;
};

class MaxStartTest : public AdsStartupFixture, public ::testing::WithParamInterface<MaxStartCase> {};

TEST_P(MaxStartTest, StartsAboveTwoGigabytesOrByTheRemoteSwitch) {
  const MaxStartCase& c = GetParam();
  // Memory and switch are set before the start, since the decision on MAX falls during the
  // start-up. The settings are static, so they must also come after the fixture's constructor,
  // which resets the game statics.
  engine.device().set_system_memory_mb(c.memory_mb);
  AdsRemoteSettings remote;
  remote.ShowMediationOn2GB = c.mediation_on_2gb;
  AdsManager::SetRemoteSettings(remote);
  boot_and_start();
  // AdMob's turn comes two seconds after that of MAX, so once AdMob is initialized, a missing MAX
  // start means that it was skipped and not that it is still due.
  ASSERT_TRUE(engine.run_until([&] { return admob->IsInitialized(); }, 8));
  ASSERT_TRUE(engine.run_until([&] { return manager->HasRewarded(); }, 8)) << "AdMob serves in any case";

  EXPECT_EQ(max_sdk().initialize_called(), c.starts);
  // The banner callbacks are wired together with the MAX start, so on a device without MAX they
  // must stay unset.
  EXPECT_EQ(static_cast<bool>(manager->OnMaxBannerLoaded), c.starts);
  EXPECT_EQ(static_cast<bool>(manager->OnMaxBannerFailed), c.starts);
  if (!c.starts) {
    EXPECT_FALSE(max->IsInitialized());
    EXPECT_FALSE(max->HasRewarded(true));
    // Asking for a rewarded ad above must not have triggered a load on an SDK that was never
    // started.
    EXPECT_EQ(max_sdk().load_count(engine::MaxAdFormat::Rewarded), 0);
  }
}

// The limit is exclusive: 2048 MB with the switch off leaves MAX out, while 2049 MB starts it. The
// 1024 MB case shows that the switch also works well below two gigabytes.
INSTANTIATE_TEST_SUITE_P(Devices, MaxStartTest,
                         ::testing::Values(MaxStartCase{"Exactly2048SwitchOff", 2048, false, false},
                                           MaxStartCase{"Small1024SwitchOn", 1024, true, true},
                                           MaxStartCase{"Above2048SwitchOff", 2049, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the "AppVersion" key holds before the launch, where nullopt leaves it unwritten, and
// whether the version event is due.
struct VersionCase {
  const char* name;
  std::optional<std::string> stored;
  bool sends;
};

class VersionEventTest : public AdsStartupFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionEventTest, SentOncePerAppVersion) {
  const VersionCase& c = GetParam();
  if (c.stored) engine::Prefs::set_string("AppVersion", *c.stored);
  boot_and_start();
  ASSERT_TRUE(engine.run_until([&] { return custom_events_with("PersonalizedAds") > 0; }, 8));
  // Two further seconds give a repeated report or a late version event time to appear before the
  // events are counted.
  engine.run_for(2);

  EXPECT_EQ(custom_events_with("PersonalizedAds"), 1);
  EXPECT_EQ(custom_events_with("{\"Monetization\":{\"Version\":\"3.0.0\"}}"), c.sends ? 1 : 0);
  // The key ends at the current version in each case, including the one that sends nothing, so the
  // following launch stays quiet.
  EXPECT_EQ(engine::Prefs::get_string("AppVersion"), engine.device().app_version());
}

// SameVersion relies on the simulated device reporting app version "1.0"; with another value
// there, this case would count as an update.
INSTANTIATE_TEST_SUITE_P(Launches, VersionEventTest,
                         ::testing::Values(VersionCase{"FirstLaunch", std::nullopt, true},
                                           VersionCase{"AppUpdated", "0.9", true},
                                           VersionCase{"SameVersion", "1.0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing SDK or consent call fails alone: it is logged through the monetization logger, and the
// start-up goes on to its next step, so the other networks start and the closing report is sent.
struct FailingStepCase {
  const char* name;
  // Runs after the boot, when the manager and its adapters exist, so a case can make an SDK fail
  // or clear one of the manager's fields before anything uses it.
  std::function<void(engine::Engine&, AdsManager&)> before_start;
  std::function<void(engine::Engine&, AdsManager&)> after_start;  // once the first calls are made
  const char* logged;
  bool admob_starts;
  bool max_starts;
  bool gathered;  // "UMP_initializeAds" ends at 1
};

class FailingStartupStep : public AdsStartupFixture, public ::testing::WithParamInterface<FailingStepCase> {};

TEST_P(FailingStartupStep, IsLoggedAndTheStartUpGoesOnToItsNextStep) {
  const FailingStepCase& c = GetParam();
  boot();
  if (c.before_start) c.before_start(engine, *manager);
  manager->Initialize_AdNetworks();
  // ConsentFormThrows needs this later point: the consent update has already been asked for and
  // succeeds, and the failure then hits the form call.
  if (c.after_start) c.after_start(engine, *manager);
  ASSERT_TRUE(engine.run_until([&] { return custom_events_with("PersonalizedAds") > 0; }, 30)) << "the closing report";
  engine.run_for(1);

  EXPECT_TRUE(logged(c.logged)) << c.logged;
  EXPECT_TRUE(manager->Initialized);
  EXPECT_EQ(admob->IsInitialized(), c.admob_starts);
  EXPECT_EQ(max->IsInitialized(), c.max_starts);
  EXPECT_EQ(AdmobConsentController::CanInitializeAds(), c.gathered);
  // The journal must hold no error entry, so a failure that is merely survived but not handled at
  // its own step still fails the test.
  EXPECT_TRUE(journal("error").empty());
}

// The three flags tell how far each failure reaches. A throwing MAX leaves AdMob running and the
// reverse, while a missing consent controller stops neither network but leaves the gathering
// unrecorded, because nothing has written the key.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailingStartupStep,
    ::testing::Values(
        FailingStepCase{"ConsentUpdateThrows", [](engine::Engine& e, AdsManager&) { e.system<engine::ConsentInformation>().set_failing(true); }, {},
                        "Consent UpdateError : Consent: Update failed (simulated)", true, true, true},
        FailingStepCase{"ConsentFormThrows", [](engine::Engine& e, AdsManager&) { e.system<engine::ConsentInformation>().simulate().in_eea = true; },
                        [](engine::Engine& e, AdsManager&) { e.system<engine::ConsentInformation>().set_failing(true); },
                        "Consent ShowError : Consent: LoadAndShowConsentFormIfRequired failed (simulated)", true, true,
                        true},
        FailingStepCase{"NoConsentController", [](engine::Engine&, AdsManager& m) { m.ConsentSettings = nullptr; }, {},
                        "Consent gathering failed", true, true, false},
        FailingStepCase{"RemoteFetchThrows",
                        [](engine::Engine& e, AdsManager&) { e.system<engine::RemoteSettingsService>().set_failing(true); }, {},
                        "Remote ad settings fetch failed", true, true, true},
        FailingStepCase{"MaxStartThrows", [](engine::Engine& e, AdsManager&) { e.system<engine::AppLovinMax>().set_failing(true); }, {}, "Applovin Initialize failed",
                        true, false, true},
        FailingStepCase{"AdmobStartThrows", [](engine::Engine& e, AdsManager&) { e.system<engine::MobileAds>().set_failing(true); }, {},
                        "Admob Initialize failed", false, true, true},
        FailingStepCase{"NoInternetPanel", [](engine::Engine&, AdsManager& m) { m.InternetPanel = nullptr; }, {},
                        "InternetPanel Initialize failed", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With the networks started, loads that throw are logged where they are asked for and change nothing.
TEST_F(AdsStartupTest, LoadsThatThrowAfterTheStartAreLoggedAndShowNothing) {
  boot_and_start();
  ASSERT_TRUE(engine.run_until([&] { return admob->IsInitialized() && max->IsInitialized(); }, 8));
  // The SDKs fail only from here on, after both networks are up, so the start-up's own error
  // handling plays no part.
  admob_sdk().set_failing(true);
  max_sdk().set_failing(true);
  // Drops the app-open ad that the start-up may have loaded, so that the request below has to ask
  // the SDK for a new one.
  admob->DestroyAppOpen();
  admob->RequestAppOpenAd();
  manager->ShowInterstitial("MainMenu");
  engine.run_for(3);  // MAX's delayed retries and reloads come due
  EXPECT_TRUE(logged("Admob RequestAppOpenAd failed"));
  EXPECT_FALSE(admob->LoadingAppOpen) << "a load that never started does not hold the next one back";
  EXPECT_TRUE(journal("error").empty());
}

TEST_F(AdsStartupTest, SecondStartOnlyLogsAnError) {
  boot_and_start();
  manager->Initialize_AdNetworks();
  // Six seconds goes past the closing report at about four, so a second start-up running beside
  // the first would have left its own entries.
  engine.run_for(6);
  ASSERT_TRUE(first_time("plugin", "message", "Ads v3.0.0 already Initialized"));
  EXPECT_EQ(journal("plugin")[0].fields.value("method", ""), "logMessage");
  int updates = 0;
  // The comparison adds 1 or 0, which makes this a count of consent updates; two would mean that
  // the second call started another routine.
  for (const auto& entry : journal("ad")) updates += entry.fields.value("event", "") == "consent_update";
  EXPECT_EQ(updates, 1);
  int starts = 0;
  for (const auto& entry : journal("plugin")) starts += entry.fields.value("message", "") == "Initializing Admob...";
  EXPECT_EQ(starts, 1);
}

TEST(AdjustConsentSharingTest, CarriesTheFactsAsGoogleDmaOptionsWithoutAnEnabledFlag) {
  struct Case {
    bool eea, personalized;
    const char* eea_value;
    const char* personal_value;
  };
  // The last pair has differing facts, so a record that swapped them or filled both options from
  // one of them would be caught.
  for (const Case c : {Case{true, true, "1", "1"}, Case{false, false, "0", "0"}, Case{true, false, "1", "0"}}) {
    const AdjustConsentSharing record = AdjustConsentSharing::For(c.eea, c.personalized);
    EXPECT_FALSE(record.isEnabled);
    ASSERT_EQ(record.granularOptions.size(), 1u);
    const auto& dma = record.granularOptions.at("google_dma");
    EXPECT_EQ(dma.at("eea"), c.eea_value);
    EXPECT_EQ(dma.at("ad_personalization"), c.personal_value);
    EXPECT_EQ(dma.at("ad_user_data"), c.personal_value);
  }
}

}  // namespace
