// The game's own remote settings: cloud start-up and sign-in, the fetch, and what reaches the ping
// checker and Game_AdsManager_Values (the ping limit first, and only while a checker is live).
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/sdk/cloud_services.h"
#include "platform/sdk/network_reachability.h"
#include "platform/sdk/remote_config_service.h"
#include "services/InternetConnectivity.h"
#include "services/RemoteSettingCloud.h"
#include "services/ads/FetchAdsRemoteSettings.h"
#include "services/ReviewBoolClass.h"
#include "services/ads_test_fixture.h"
#include "shell/Game_AdsManager_Values.h"

namespace {

using Values = Game_AdsManager_Values;

// A snapshot of all nine settings, so one comparison covers them and an unexpected change to any
// field fails the test.
struct Settings {
  int ping;
  bool hideBigBanner;
  int idleThreshold;
  int adTextTimer;
  bool bannerMaxPriority;
  std::string title01, title02, text01, text02;
  bool operator==(const Settings&) const = default;
};

// Lets a failed comparison print both snapshots readably.
std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << "{ping " << s.ping << ", hide " << s.hideBigBanner << ", idle " << s.idleThreshold << ", timer "
             << s.adTextTimer << ", max " << s.bannerMaxPriority << ", \"" << s.title01 << "\", \"" << s.title02
             << "\", \"" << s.text01 << "\", \"" << s.text02 << "\"}";
}

// What the game holds before a handler has run. It differs from the remote defaults in ping (130
// against 120), idle threshold (30 against 10) and the titles, which is how a test tells "nothing
// was applied" from "applied without any keys".
const Settings kInitial{130, false, 30, 5, true, "Hello Kids !!", "Hello Kids !!", "Come and Play Gravelmoor",
                        "Come and Play Gravelmoor"};
const Settings kRemoteDefaults{120, false, 10, 5, true, "Hello Kids!", "Hello Kids!", "Come and Play Gravelmoor",
                               "Come and Play Gravelmoor"};
// Every field differs from both sets above, so a setting that was skipped or left at a default
// cannot go unnoticed.
const Settings kServer{150, true, 12, 7, false, "Title A", "Title B", "Text A", "Text B"};

const nlohmann::json kServerValues = {{"PingThreshold", 150},          {"hideBigBannerBool", true},
                                      {"IdleScreenADThreshold", 12},   {"InGameAdTextTimer", 7},
                                      {"Banner_Max_Priority", false},  {"Notification_Title_01", "Title A"},
                                      {"Notification_Title_02", "Title B"}, {"Notification_Text_01", "Text A"},
                                      {"Notification_Text_02", "Text B"}};

class RemoteConfiguration : public ::testing::Test {
 protected:
  // These statics outlive a test, and an instance left by an earlier one would refer to an object
  // of an engine that is gone. The engine member is already built when this body runs.
  RemoteConfiguration() {
    testing_support::reset_game_statics();
    InternetConnectivity::_instance = nullptr;
    RemoteSettingCloud::Instance = nullptr;
    ReviewBoolClass::Instance = nullptr;
  }

  engine::Engine engine;
  // Filled in when the scene is built during boot; it stays null if boot was told to leave the
  // checker out.
  InternetConnectivity* checker = nullptr;

  engine::RemoteConfigService& remote() { return engine.system<engine::RemoteConfigService>(); }
  engine::CloudServices& cloud() { return engine.system<engine::CloudServices>(); }
  engine::AuthenticationService& auth() { return engine.system<engine::AuthenticationService>(); }
  // Changes only what the service would deliver. The game sees these values once a later fetch
  // succeeds, so calling this after boot has no effect by itself.
  void serve(const nlohmann::json& values) {
    for (const auto& [key, value] : values.items()) remote().set_remote_value(key, value);
  }

  // "StartUp" with the timed-ping checker (unless told otherwise) and the remote settings reader.
  void boot(bool with_checker = true) {
    // The checker is created before the reader, so the ping limit has a live target whenever the
    // fetch completes.
    engine.scenes().register_scene("StartUp", [this, with_checker](engine::Engine& e) {
      if (with_checker) checker = &e.create_object("Connectivity").add_component<InternetConnectivity>();
      e.create_object("RemoteSettings").add_component<RemoteSettingCloud>();
    });
    engine.boot("StartUp");
  }

  [[nodiscard]] Settings current() const {
    // The ping limit lives on the checker, not among the static values. Without a checker it reads
    // as -1, which equals none of the expected sets, so comparing with one of them also proves
    // that a checker is live.
    const int ping = InternetConnectivity::_instance ? InternetConnectivity::_instance->ping : -1;
    return {ping, Values::hideBigBannerBool, Values::IdleScreenADThreshold, Values::InGameAdTextTimer,
            Values::Banner_Max_Priority, Values::Notification_Title_01, Values::Notification_Title_02,
            Values::Notification_Text_01, Values::Notification_Text_02};
  }
};

// ---- what a completed fetch applies ----

struct FetchCase {
  const char* name;
  bool online;
  // Empty lets the service decide the outcome from the network state; a value makes the fetch end
  // with that status.
  std::optional<engine::ConfigRequestStatus> forced;
  nlohmann::json served;
  Settings expected;
  bool warns_of_type;
};

// Makes the test output show the case name in place of the raw bytes of the struct.
void PrintTo(const FetchCase& c, std::ostream* out) { *out << c.name; }

class FetchOutcome : public RemoteConfiguration, public ::testing::WithParamInterface<FetchCase> {};

// The network, the forced status and the served values must be in place before boot, because the
// reader starts working as soon as its scene does. Two seconds leave room for start-up and the
// fetch.
TEST_P(FetchOutcome, TheHandlerAppliesTheServiceConfigWithTheRemoteDefaults) {
  const FetchCase& c = GetParam();
  engine.system<engine::Network>().set_online(c.online);
  remote().set_forced_status(c.forced);
  serve(c.served);
  boot();
  engine.run_for(2);

  EXPECT_EQ(current(), c.expected);
  // These hold in the failing rows too: a failed fetch is not retried in this time, and its
  // handler stays registered.
  EXPECT_EQ(remote().fetches_started(), 1);
  EXPECT_EQ(remote().handler_count(), 1u);
  EXPECT_EQ(engine.log().contains("is not", engine::LogLevel::Warning), c.warns_of_type);
}

// Values that a lenient conversion might accept: "150" for a number, 1 for a bool, 12.5 for an
// integer. 4294967296 is 2 to the power 32, which would turn into 0 if cut down to 32 bits. Each
// must be refused and replaced by its default, not converted.
const nlohmann::json kWrongTypes = {{"PingThreshold", "150"},        {"hideBigBannerBool", 1},
                                    {"IdleScreenADThreshold", 12.5}, {"InGameAdTextTimer", 4294967296LL},
                                    {"Banner_Max_Priority", "false"}, {"Notification_Title_01", 5},
                                    {"Notification_Title_02", nullptr}, {"Notification_Text_01", {"Text"}},
                                    {"Notification_Text_02", true}};

// In SomeKeys the served ping 90 and title "Hi" arrive, while the idle threshold becomes 10 and
// not the initial 30: a key the server leaves out is overwritten with the remote default, it does
// not keep its old value.
INSTANTIATE_TEST_SUITE_P(
    Cases, FetchOutcome,
    ::testing::Values(
        FetchCase{"AllKeys", true, std::nullopt, kServerValues, kServer, false},
        FetchCase{"NoKeys", true, std::nullopt, nlohmann::json::object(), kRemoteDefaults, false},
        FetchCase{"SomeKeys", true, std::nullopt, {{"PingThreshold", 90}, {"Notification_Title_02", "Hi"}},
                  {90, false, 10, 5, true, "Hello Kids!", "Hi", "Come and Play Gravelmoor", "Come and Play Gravelmoor"},
                  false},
        // A failed fetch is still reported to the handler, which reads the config the service holds:
        // here nothing was ever fetched, so the remote defaults.
        FetchCase{"FailedFetch", true, engine::ConfigRequestStatus::Failed, kServerValues, kRemoteDefaults, false},
        FetchCase{"OfflineFetchFails", false, std::nullopt, kServerValues, kRemoteDefaults, false},
        FetchCase{"WrongTypesGiveTheDefaults", true, std::nullopt, kWrongTypes, kRemoteDefaults, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfiguration, TheHolderKeepsItsInitialValuesUntilTheFetchCompletes) {
  serve(kServerValues);
  remote().set_latency(1.0);
  boot();
  engine.run_for(1.0);  // initialised and signed in (0.1 s each), fetch under way
  EXPECT_EQ(remote().fetches_started(), 1);
  EXPECT_EQ(current(), kInitial);
  engine.run_for(0.5);
  EXPECT_EQ(current(), kServer);
}

TEST_F(RemoteConfiguration, AFetchThatNeverCompletesLeavesTheInitialValues) {
  serve(kServerValues);
  // A latency far beyond the simulated time keeps the handler from running, so not even the remote
  // defaults may appear.
  remote().set_latency(1e9);
  boot();
  engine.run_for(5);
  EXPECT_EQ(current(), kInitial);
}

TEST_F(RemoteConfiguration, AFailedFetchAfterASuccessfulOneAppliesTheValuesTheServiceStillHolds) {
  serve(kServerValues);
  boot();
  engine.run_for(1);
  ASSERT_EQ(current(), kServer);
  // Without this reset the final comparison would pass even if the second fetch applied nothing.
  Values::reset_settings();
  remote().set_forced_status(engine::ConfigRequestStatus::Failed);
  remote().set_remote_value("Notification_Title_01", "Newer");  // not fetched: the fetch fails
  // The second reader starts another fetch, which fails, yet the handler still runs and restores
  // "Title A" from the config fetched earlier. "Newer" must not show up.
  engine.create_object("SecondReader").add_component<RemoteSettingCloud>();
  engine.run_for(1);
  EXPECT_EQ(current(), kServer);
}

// ---- the ping limit first, into a live checker ----

TEST_F(RemoteConfiguration, WithoutACheckerNothingIsWrittenAndTheGapIsLogged) {
  serve(kServerValues);
  boot(/*with_checker=*/false);
  engine.run_for(1);
  // The fetch itself goes ahead, so the unchanged values below come from the handler's refusal to
  // write and not from a missing request. The server offered "Title A", false and 12.
  EXPECT_EQ(remote().fetches_started(), 1);
  EXPECT_EQ(Values::Notification_Title_01, "Hello Kids !!");
  EXPECT_TRUE(Values::Banner_Max_Priority);
  EXPECT_EQ(Values::IdleScreenADThreshold, 30);
  EXPECT_TRUE(engine.log().contains("no timed-ping checker is live", engine::LogLevel::Warning));
}

TEST_F(RemoteConfiguration, ADestroyedCheckerCountsAsNone) {
  serve(kServerValues);
  remote().set_latency(0.5);
  boot();
  // At 0.3 s start-up is over and the fetch runs until about 0.7 s, so the checker disappears
  // while the request is open. The handler therefore has to look for a live checker when the fetch
  // completes, not when it was sent.
  engine.run_for(0.3);
  engine.destroy(checker->game_object());
  engine.run_for(1);
  EXPECT_EQ(Values::Notification_Title_01, "Hello Kids !!");
  EXPECT_TRUE(Values::Banner_Max_Priority);
}

// The opposite order of the test above: the request leaves while no checker exists, and one
// created at 0.3 s is still found when the result arrives.
TEST_F(RemoteConfiguration, ACheckerCreatedBeforeTheFetchCompletesGetsThePingLimitThenTheHolderItsValues) {
  serve(kServerValues);
  remote().set_latency(0.5);
  boot(/*with_checker=*/false);
  engine.run_for(0.3);
  auto& late = engine.create_object("Connectivity").add_component<InternetConnectivity>();
  engine.run_for(1);
  EXPECT_EQ(late.ping, 150);
  EXPECT_EQ(current(), kServer);
}

// ---- cloud start-up and sign-in ----

struct StartUpCase {
  // The first six fields describe the conditions, the last three the expected calls. The two error
  // texts make a step report a fault, while init_throws makes initialisation throw.
  const char* name;
  bool online;
  bool signed_in_before;
  std::optional<std::string> init_error;
  std::optional<std::string> sign_in_error;
  bool init_throws;
  int initialize_calls;
  int sign_in_calls;
  bool fetched;
};

void PrintTo(const StartUpCase& c, std::ostream* out) { *out << c.name; }

class StartUp : public RemoteConfiguration, public ::testing::WithParamInterface<StartUpCase> {};

// Offline skips both start-up steps, and a skipped step is not a failure, so the fetch is still
// started. A step that was tried and failed ends the sequence.
TEST_P(StartUp, InitialisesAndSignsInWhenReachableAndFetchesUnlessThatFailed) {
  const StartUpCase& c = GetParam();
  engine.system<engine::Network>().set_online(c.online);
  auth().set_signed_in(c.signed_in_before);
  cloud().set_error(c.init_error);
  cloud().set_failing(c.init_throws);
  auth().set_error(c.sign_in_error);
  serve(kServerValues);
  boot();
  engine.run_for(2);

  EXPECT_EQ(cloud().initialize_calls(), c.initialize_calls);
  EXPECT_EQ(auth().sign_in_calls(), c.sign_in_calls);
  // Counts started fetches, not successful ones, so the offline row expects 1 as well.
  EXPECT_EQ(remote().fetches_started(), c.fetched ? 1 : 0);
  // The handler is added only after start-up has succeeded. After a failure there is none, so a
  // fetch by another reader would not reach these settings through it.
  EXPECT_EQ(remote().handler_count(), c.fetched ? 1u : 0u);
  if (!c.fetched) {
    EXPECT_EQ(current(), kInitial);
    EXPECT_TRUE(engine.log().contains("Remote configuration start-up failed", engine::LogLevel::Warning));
  }
}

// A faulting initialisation counts as one call and a throwing one as none, but both stop before
// sign-in. AlreadySignedIn still initialises and leaves out only the sign-in.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    ::testing::Values(StartUpCase{"FreshInstall", true, false, std::nullopt, std::nullopt, false, 1, 1, true},
                      StartUpCase{"AlreadySignedIn", true, true, std::nullopt, std::nullopt, false, 1, 0, true},
                      StartUpCase{"OfflineSkipsBoth", false, false, std::nullopt, std::nullopt, false, 0, 0, true},
                      StartUpCase{"InitialisationFaults", true, false, "no project", std::nullopt, false, 1, 0, false},
                      StartUpCase{"InitialisationThrows", true, false, std::nullopt, std::nullopt, true, 0, 0, false},
                      StartUpCase{"SignInFaults", true, false, std::nullopt, "rate limited", false, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfiguration, TheSignInIsKeptSoALaterReaderDoesNotSignInAgain) {
  boot();
  engine.run_for(1);
  ASSERT_TRUE(auth().is_signed_in());
  engine.create_object("SecondReader").add_component<RemoteSettingCloud>();
  engine.run_for(1);
  // Still one after two readers, because the second finds the sign-in already done. The shared
  // Instance, in contrast, moves on to the newest reader.
  EXPECT_EQ(auth().sign_in_calls(), 1);
  EXPECT_EQ(RemoteSettingCloud::Instance->game_object().name(), "SecondReader");
}

// ---- handlers pile up; the older reader ----

TEST_F(RemoteConfiguration, EveryCompletedFetchRunsEveryHandlerAddedSoFar) {
  boot();
  engine.run_for(1);
  // Served only after the first fetch has completed with no values, so whatever arrives below must
  // come from the second fetch.
  serve(kServerValues);
  auto& review = engine.create_object("Review").add_component<ReviewBoolClass>();
  Values::reset_settings();
  engine.run_for(1);  // the older reader's fetch completes for both handlers
  // Handlers are added and not replaced, so one completed fetch updates both the static values and
  // the older reader's own fields. A handler must therefore cope with fetches it did not ask for.
  EXPECT_EQ(remote().handler_count(), 2u);
  EXPECT_EQ(current(), kServer);
  EXPECT_EQ(review.Notification_Title_01, "Title A");
}

TEST_F(RemoteConfiguration, AFetchOfTheAdSettingsCompletesForTheGameSettingsHandlerToo) {
  boot();
  engine.run_for(1);
  serve(kServerValues);
  Values::reset_settings();
  // This component starts the second fetch for its own purposes. The game settings change anyway,
  // because the handler added at boot is still registered with the service.
  engine.create_object("AdsManager").add_component<FetchAdsRemoteSettings>().Initialize();
  engine.run_for(1);
  EXPECT_EQ(remote().fetches_started(), 2);
  EXPECT_EQ(current(), kServer);
}

// No RemoteSettingCloud exists in this scene, so nothing writes the static values: the served "T2"
// reaches the reader's field while the holder keeps its initial text. The reader also signs in by
// itself, hence the single call.
TEST_F(RemoteConfiguration, TheOlderReaderFillsItsOwnFieldsOnly) {
  serve({{"InGameAdTime", 12.5}, {"PingValue", 80}, {"InGameAd_AdmobFirst", true}, {"Notification_Text_02", "T2"}});
  engine.scenes().register_scene("Menu", [](engine::Engine& e) { e.create_object("Review").add_component<ReviewBoolClass>(); });
  engine.boot("Menu");
  engine.run_for(1);
  ReviewBoolClass& review = *ReviewBoolClass::Instance;
  EXPECT_FLOAT_EQ(review.adTimer, 12.5f);
  EXPECT_EQ(review.pingThresholdValue, 80);
  EXPECT_TRUE(review.inGameAd_AdmobFirst);
  EXPECT_EQ(review.Notification_Text_02, "T2");
  EXPECT_EQ(review.Notification_Title_01, "Hello Kids!");  // its own default
  EXPECT_FALSE(review.ReviewBoolean);
  EXPECT_EQ(Values::Notification_Text_02, "Come and Play Gravelmoor");
  EXPECT_EQ(auth().sign_in_calls(), 1);
}

TEST_F(RemoteConfiguration, AnOlderReaderWhoseSceneIsGoneIsSkippedByItsHandler) {
  engine.scenes().register_scene("Menu", [](engine::Engine& e) { e.create_object("Review").add_component<ReviewBoolClass>(); });
  engine.scenes().register_scene("Other", [](engine::Engine& e) { e.create_object("Root"); });
  // Keeps the fetch open beyond the scene change at 0.5 s, so that its handler runs after the
  // reader has been destroyed.
  remote().set_latency(1.0);
  engine.boot("Menu");
  engine.run_for(0.5);  // fetch asked for, not completed
  engine.scenes().load("Other");
  engine.run_for(2);  // the fetch completes after the reader was destroyed
  EXPECT_FALSE(ReviewBoolClass::Instance);
  // Destroying the reader does not remove its handler, so the handler itself must check that its
  // reader is still there before it writes any field.
  EXPECT_EQ(remote().handler_count(), 1u);
}

TEST_F(RemoteConfiguration, TheOlderReaderAsksTheServiceConnectivityTestBeforeStartingUp) {
  engine.system<engine::Network>().set_online(false);
  engine.scenes().register_scene("Menu", [](engine::Engine& e) { e.create_object("Review").add_component<ReviewBoolClass>(); });
  engine.boot("Menu");
  engine.run_for(1);
  // Offline, the older reader also skips initialisation and still asks for the config, as the
  // newer one does.
  EXPECT_EQ(cloud().initialize_calls(), 0);
  EXPECT_EQ(remote().fetches_started(), 1);
}

// ---- the ad manager reads the remote banner priority ----

class RemoteBannerPriority : public testing_support::AdsFixture {
 protected:
  // This fixture builds on the ads one and not on RemoteConfiguration, so it has to clear the
  // instances its test creates.
  RemoteBannerPriority() {
    InternetConnectivity::_instance = nullptr;
    RemoteSettingCloud::Instance = nullptr;
  }
};

TEST_F(RemoteBannerPriority, ARemoteFalseMakesTheNextBannerRequestGoToAdmobFirst) {
  engine.system<engine::RemoteConfigService>().set_remote_value("Banner_Max_Priority", false);
  boot_ads();
  // The checker is needed although this test is about banners: without a live one the handler
  // writes nothing and the priority would stay true.
  engine.create_object("Connectivity").add_component<InternetConnectivity>();
  engine.create_object("RemoteSettings").add_component<RemoteSettingCloud>();
  manager->ShowBanner();
  ASSERT_FALSE(admob->calls.empty());
  // A recorded call has the method name in front of an '@', and cutting there compares the name
  // alone. This first request comes before the fetch completes, so it still follows the initial
  // priority.
  EXPECT_EQ(admob->calls.back().substr(0, admob->calls.back().find('@')), "ShowBanner");
  engine.run_for(1);
  // Stops here if the remote false has not arrived, since the banner check below would then fail
  // for a misleading reason.
  ASSERT_FALSE(Game_AdsManager_Values::Banner_Max_Priority);
  manager->ShowBanner();
  EXPECT_EQ(admob->calls.back().substr(0, admob->calls.back().find('@')), "ShowBanner_Priorty");
}

}  // namespace
