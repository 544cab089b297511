/*
 * Checks that toasts, plugin logging, the advertising id lookup and the stored ad switches give
 * their documented results when the Android side works and degrade quietly when it does not. A
 * test first puts the bridge, the store or the network into a state, then calls the service's
 * static functions, which take no engine and so depend on the one the fixture has built. Effects
 * are read back from return values and from the engine's journal, where toasts and plugin calls
 * appear as typed entries. The journal keeps growing during a test, so its counts are running
 * totals.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/device/android_bridge.h"
#include "platform/sdk/network_reachability.h"
#include "platform/store/key_value_store.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MobileToast.h"
#include "services/ads/MonetizationLogger.h"

namespace {

class MonetizationServices : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Must stay declared after the engine, because members are initialised in declaration order and
  // this reference is taken from it.
  engine::AndroidBridge& bridge = engine.system<engine::AndroidBridge>();
};

// One row pairs a state of the bridge with whether a toast should appear; the name becomes the
// suffix of the generated test.
struct ToastCase {
  const char* name;
  bool activity;
  const char* missing_class;  // null: every class is there
  bool shown;
};

class ToastTable : public MonetizationServices, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(ToastTable, ShowsWhenItCanAndNeverThrows) {
  const ToastCase& c = GetParam();
  bridge.set_activity_available(c.activity);
  if (c.missing_class) bridge.set_class_missing(c.missing_class);
  EXPECT_NO_THROW(MobileToast::Show("Logs Enabled", false));
  auto toasts = engine.journal().of_type("toast");
  // An exact count catches both a missing toast and a doubled one, and the ASSERT protects the
  // toasts[0] access below.
  ASSERT_EQ(toasts.size(), c.shown ? 1u : 0u);
  if (c.shown) {
    EXPECT_EQ(toasts[0].fields["length"], "LENGTH_SHORT");
  }
}

// Only the first row leaves everything in place. Each other row takes away one thing, so a failure
// points at that single dependency. The names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(Bridge, ToastTable,
                         ::testing::Values(ToastCase{"Activity", true, nullptr, true},
                                           ToastCase{"NoActivity", false, nullptr, false},
                                           ToastCase{"NoToastClass", true, "android.widget.Toast", false},
                                           ToastCase{"NoPlayerClass", true, "engine.android.PlayerActivity", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonetizationServices, TheLoggerReachesThePluginAndNeverThrows) {
  MonetizationLogger::Log("Initializing Ads v3.0.0");
  MonetizationLogger::LogError("Ads v3.0.0 already Initialized");
  auto calls = engine.journal().of_type("plugin");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].fields["method"], "logMessage");
  EXPECT_EQ(calls[1].fields["method"], "logError");
  EXPECT_EQ(calls[1].fields["message"], "Ads v3.0.0 already Initialized");

  bridge.set_plugin_failing(true);
  EXPECT_NO_THROW(MonetizationLogger::Log("lost"));
  // The plugin is repaired before its class is removed, so the second lost message tests the
  // missing class alone. The total then stays at 2, where four delivered messages would give 4.
  bridge.set_plugin_failing(false);
  bridge.set_class_missing(MonetizationLogger::PluginClass);
  EXPECT_NO_THROW(MonetizationLogger::LogError("lost"));
  EXPECT_EQ(engine.journal().of_type("plugin").size(), 2u);
}

TEST_F(MonetizationServices, TheAdvertisingIdComesFromThePluginOrIsNone) {
  bridge.set_advertising_id("test-device-id");
  EXPECT_EQ(AdsManager::GetAdvertisingID(), "test-device-id");
  bridge.set_plugin_failing(true);
  EXPECT_EQ(AdsManager::GetAdvertisingID(), std::nullopt);
  // Clearing the plugin failure makes the missing activity the only possible reason for the next
  // empty result.
  bridge.set_plugin_failing(false);
  bridge.set_activity_available(false);
  EXPECT_EQ(AdsManager::GetAdvertisingID(), std::nullopt);
  EXPECT_EQ(AdsManager::GetAndroidContext(), std::nullopt);
  // Even the successful lookup must leave no trace: the id may not occur in the dumped fields of
  // any journal entry.
  for (const auto& line : engine.journal().entries()) EXPECT_EQ(line.fields.dump().find("test-device-id"), std::string::npos);
}

TEST_F(MonetizationServices, SwitchesComeFromTheStore) {
  EXPECT_FALSE(AdConstants::UseLogs()) << "absent on a device";
  // A stored 2 still reads as off, so the switch is not a test for any nonzero value.
  engine::Prefs::set_int("UseLogs", 2);
  EXPECT_FALSE(AdConstants::UseLogs());
  AdConstants::EnableLogs();
  EXPECT_TRUE(AdConstants::UseLogs());
  ASSERT_EQ(engine.journal().of_type("toast").size(), 1u);
  EXPECT_EQ(engine.journal().of_type("toast")[0].fields["text"], "Logs Enabled");
  EXPECT_FALSE(engine.store().dirty()) << "saved at once";

  EXPECT_FALSE(AdConstants::PolicyAccepted());
  AdConstants::AcceptPolicy();
  EXPECT_TRUE(AdConstants::PolicyAccepted());
  EXPECT_FALSE(engine.store().dirty());

  // Available means any kind of connection: the default state and carrier data both count, and
  // only going offline turns the answer to false.
  EXPECT_TRUE(AdConstants::InternetAvailable());
  engine.system<engine::Network>().set_reachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(AdConstants::InternetAvailable());
  engine.system<engine::Network>().set_online(false);
  EXPECT_FALSE(AdConstants::InternetAvailable());
}

// Banner and MREC share one unit, and the last row expects an empty optional rather than an empty
// string. The format name is streamed so that a failure inside the loop shows which row it came
// from.
TEST_F(MonetizationServices, SampleUnitsByFormatAndNoneForRewardedInterstitials) {
  const std::pair<AdFormat, std::optional<std::string>> table[] = {
      {AdFormat::Banner, "ca-app-pub-3940256099942544/6300978111"},
      {AdFormat::MREC, "ca-app-pub-3940256099942544/6300978111"},
      {AdFormat::Interstitial, "ca-app-pub-3940256099942544/1033173712"},
      {AdFormat::Rewarded, "ca-app-pub-3940256099942544/5224354917"},
      {AdFormat::AppOpen, "ca-app-pub-3940256099942544/9257395921"},
      {AdFormat::NativeAd, "ca-app-pub-3940256099942544/2247696110"},
      {AdFormat::RewardedInt, std::nullopt}};
  for (const auto& [format, unit] : table) EXPECT_EQ(AdConstants::GetAdmobTestID(format), unit) << AdFormatName(format);
}

}  // namespace
