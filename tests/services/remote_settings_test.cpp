/*
 * Feeds scripted server values and stored copies to the ad settings fetch, then checks which
 * record AdsManager::RemoteSettings() returns and what the "RemoteValues" preference holds. A
 * scene builds the fetch component, Initialize() starts the request, and engine time must run on
 * before a result can arrive. The game's statics are reset for each engine, because the record is
 * reached through static calls and could carry over. The table covers the values that come back;
 * the tests after it cover a fetch without a result, the removal of the component and a second run
 * on the same store file.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/sdk/network_reachability.h"
#include "platform/sdk/remote_settings_service.h"
#include "platform/store/key_value_store.h"
#include "services/ads/AdsManager.h"
#include "services/ads/FetchAdsRemoteSettings.h"
#include "services/ads_test_fixture.h"
#include "support/scratch_folder.h"

namespace {

// Written out by hand instead of taken from ToJson(), so a changed default, key spelling or key
// order makes the fresh-start cases fail.
constexpr const char* kDefaults = R"({"ShowInternetPopup":true,"ShowMediationOn2GB":true,"NextInterstitialDelay":10})";

struct RemoteCase {
  const char* name;
  std::optional<std::string> stored;  // "RemoteValues" at start-up
  bool online;
  std::optional<std::string> fetched;  // the server's "AdsSettings"; none: the key is missing
  AdsRemoteSettings expected;
  std::optional<std::string> stored_after;  // none: as expected.ToJson()
  // Compared in both directions: false means that no warning containing "ignored" may be logged.
  bool logs_warning;
};

class RemoteSettingsTable : public ::testing::Test, public ::testing::WithParamInterface<RemoteCase> {
 protected:
  // The engine member is already built when this body runs, so the statics are reset with an
  // engine in place but before the test stores anything.
  RemoteSettingsTable() { testing_support::reset_game_statics(); }
  engine::Engine engine;
};

TEST_P(RemoteSettingsTable, OneFetchReplacesTheRecordOnlyWithAValidValue) {
  const RemoteCase& c = GetParam();
  if (c.stored) engine.store().set_string("RemoteValues", *c.stored);
  auto& service = engine.system<engine::RemoteSettingsService>();
  // Set in the offline case too: FreshOffline has a valid delay of 30 waiting on the server, and
  // the default of 10 must still stand.
  if (c.fetched) service.set_server_value("AdsSettings", *c.fetched);
  engine.system<engine::Network>().set_online(c.online);
  // The component is only added here. Leaving Initialize() to the test body lets a reader load the
  // record before the fetch starts, so the fetch has to replace a record already in use.
  engine.scenes().register_scene("StartUp", [](engine::Engine& e) {
    e.create_object("AdsManager").add_component<FetchAdsRemoteSettings>();
  });
  engine.boot();
  (void)AdsManager::RemoteSettings();  // the readers' first look, before the fetch returns
  engine.find("AdsManager")->get_component<FetchAdsRemoteSettings>()->Initialize();
  engine.run_for(1);

  EXPECT_EQ(AdsManager::RemoteSettings(), c.expected);
  EXPECT_EQ(engine::Prefs::get_string("RemoteValues"), c.stored_after.value_or(c.expected.ToJson()));
  // Holds for the offline rows as well: a fetch is started there, it just brings no value.
  EXPECT_EQ(service.fetches_started(), 1);
  EXPECT_EQ(engine.log().contains("ignored", engine::LogLevel::Warning), c.logs_warning);
}

const AdsRemoteSettings kDefault{};
// Differs from the defaults in the popup flag and the delay, so a kept stored record can't be
// mistaken for a fall back to the defaults.
const AdsRemoteSettings kStored{false, true, 25};
const std::string kStoredJson = kStored.ToJson();

// A fetched object is read over the defaults, not over the stored record: ZeroDelay starts from
// {false, true, 25}, receives only the delay 0 and ends as {true, true, 0}. An empty object
// changes nothing and logs nothing. A rejected server value keeps the stored record, while a
// rejected stored copy gives the defaults and is overwritten with them.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteSettingsTable,
    ::testing::Values(
        RemoteCase{"FreshOffline", std::nullopt, false, R"({"NextInterstitialDelay":30})", kDefault, kDefaults, false},
        RemoteCase{"FreshNoKey", std::nullopt, true, std::nullopt, kDefault, kDefaults, false},
        RemoteCase{"Valid", std::nullopt, true, R"({"NextInterstitialDelay":30})", {true, true, 30}, std::nullopt, false},
        RemoteCase{"ValidAllFields", kStoredJson, true, R"({"ShowInternetPopup":true,"ShowMediationOn2GB":false,"NextInterstitialDelay":5,"Extra":1})",
                   {true, false, 5}, std::nullopt, false},
        RemoteCase{"EmptyObjectIgnored", kStoredJson, true, "{}", kStored, std::nullopt, false},
        RemoteCase{"Malformed", kStoredJson, true, R"({"NextInterstitialDelay":)", kStored, std::nullopt, true},
        RemoteCase{"NotAnObject", kStoredJson, true, "[1, 2, 3]", kStored, std::nullopt, true},
        RemoteCase{"WrongIntType", kStoredJson, true, R"({"NextInterstitialDelay":"30"})", kStored, std::nullopt, true},
        RemoteCase{"FractionalDelay", kStoredJson, true, R"({"NextInterstitialDelay":30.5})", kStored, std::nullopt, true},
        RemoteCase{"NegativeDelay", kStoredJson, true, R"({"NextInterstitialDelay":-30})", kStored, std::nullopt, true},
        RemoteCase{"ZeroDelay", kStoredJson, true, R"({"NextInterstitialDelay":0})", {true, true, 0}, std::nullopt, false},
        RemoteCase{"WrongBoolType", kStoredJson, true, R"({"ShowInternetPopup":1})", kStored, std::nullopt, true},
        RemoteCase{"StoredCopyNextRunOffline", kStoredJson, false, std::nullopt, kStored, std::nullopt, false},
        RemoteCase{"StoredCopyMalformed", std::string("{oops"), false, std::nullopt, kDefault, kDefaults, true},
        RemoteCase{"StoredCopyWrongType", std::string(R"({"ShowMediationOn2GB":"yes"})"), false, std::nullopt, kDefault,
                   kDefaults, true},
        RemoteCase{"StoredCopyNegativeDelay", std::string(R"({"NextInterstitialDelay":-5})"), false, std::nullopt,
                   kDefault, kDefaults, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSettings, AFailedOrPendingFetchLeavesTheRecord) {
  for (auto status : {engine::ConfigRequestStatus::Failed, engine::ConfigRequestStatus::Pending, engine::ConfigRequestStatus::None}) {
    testing_support::reset_game_statics();
    engine::Engine engine;
    engine.system<engine::RemoteSettingsService>().set_server_value("AdsSettings", R"({"NextInterstitialDelay":30})");
    // The server holds a valid 30 in each pass, so reading the default 10 at the end shows that
    // the request's status alone kept the value out.
    engine.system<engine::RemoteSettingsService>().set_forced_status(status);
    engine.scenes().register_scene("StartUp", [](engine::Engine& e) {
      e.create_object("AdsManager").add_component<FetchAdsRemoteSettings>().Initialize();
    });
    engine.boot();
    engine.run_for(1);
    EXPECT_EQ(AdsManager::RemoteSettings().NextInterstitialDelay, 10);
  }
}

TEST(RemoteSettings, TheFetcherUnsubscribesWhenItsObjectGoes) {
  testing_support::reset_game_statics();
  engine::Engine engine;
  engine.scenes().register_scene("StartUp", [](engine::Engine& e) {
    e.create_object("AdsManager").add_component<FetchAdsRemoteSettings>().Initialize();
  });
  engine.scenes().register_scene("Next", [](engine::Engine&) {});
  engine.boot();
  EXPECT_EQ(engine.system<engine::RemoteSettingsService>().handler_count(), 1u);
  engine.scenes().load("Next");
  // The old scene's objects are gone only after this frame, so the handler count is read behind
  // it.
  engine.step_frame();
  EXPECT_EQ(engine.system<engine::RemoteSettingsService>().handler_count(), 0u);
  engine.run_for(1);  // the fetch completes with nobody listening
}

TEST(RemoteSettings, ARunAfterASuccessfulFetchStartsWithTheFetchedValues) {
  // Declared before both engines, so the folder outlives the stores opened inside it.
  testing_support::ScratchFolder folder;
  const auto path = folder / "prefs.sqlite";
  engine::EngineOptions options;
  // Both runs share this file. The first engine's block ends before the second engine is built, so
  // the two never have it open together.
  options.store_file = path;
  {
    testing_support::reset_game_statics();
    engine::Engine engine(options);
    engine.system<engine::RemoteSettingsService>().set_server_value("AdsSettings", R"({"NextInterstitialDelay":30})");
    engine.scenes().register_scene("StartUp", [](engine::Engine& e) {
      e.create_object("AdsManager").add_component<FetchAdsRemoteSettings>().Initialize();
    });
    engine.boot();
    engine.run_for(1);
  }
  {
    testing_support::reset_game_statics();
    engine::Engine engine(options);
    engine.system<engine::Network>().set_online(false);
    // This run is offline, has no server value and adds no fetch component, so 30 can only have
    // come from the file.
    EXPECT_EQ(AdsManager::RemoteSettings().NextInterstitialDelay, 30);
  }
}

}  // namespace
