/*
 * Drives the static analytics calls against simulated services and checks what reached them. Each
 * call leaves an entry in the engine's journal, and the tests pick the entries of one service and
 * compare their fields, often down to the exact text. Firebase takes part only after it has been
 * started and a frame has passed, so tests that expect its events start it first. Further tests
 * make services fail or run with no engine at all, to show that reporting never throws into the
 * game.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/sdk/adjust.h"
#include "platform/sdk/app_metrica.h"
#include "platform/sdk/firebase_analytics.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/ads_test_fixture.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetricaReportEvent.h"
#include "services/analytics/FirebaseManager.h"

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  // The managers keep their state in statics that outlive a test, so they are reset before
  // anything is reported. The scene is empty, so it adds no objects of its own.
  AnalyticsTest() {
    testing_support::reset_game_statics();
    engine.scenes().register_scene("Test", [](engine::Engine&) {});
    engine.boot("Test");
  }

  // Returns copies in the order of sending, so index 0 is the first event. The lookup on a const
  // object needs the key to be there, so each analytics entry must carry a "service" field.
  [[nodiscard]] std::vector<nlohmann::json> sent(const std::string& service) {
    std::vector<nlohmann::json> out;
    for (const auto& e : engine.journal().of_type("analytics"))
      if (e.fields["service"] == service) out.push_back(e.fields);
    return out;
  }

  // Starts Firebase; its worker thread answers at the start of the next frame, while the main thread
  // waits, and the log line it posts runs in that frame's dispatcher drain.
  void start_firebase(engine::FirebaseDependencyStatus status) {
    // Set before Initialize, so that the dependency check answers with this status.
    engine.system<engine::FirebaseAnalytics>().set_dependency_status(status);
    FirebaseManager::Initialize();
    EXPECT_FALSE(FirebaseManager::hasInitialized) << "the answer comes at a frame, never in between";
    engine.step_frame();
  }

  engine::Engine engine;
};

// A list of event items and the text expected from it.
struct NestingCase {
  const char* name;
  std::vector<std::string> items;
  const char* json;  // the exact text sent; null: nothing is sent
};

class CustomEventNesting : public AnalyticsTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(CustomEventNesting, SendsTheItemsNestedAsJson) {
  const NestingCase& c = GetParam();
  AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, c.items);
  auto events = sent("AppMetrica");
  // An empty item list must send no event at all, not an event with empty JSON.
  if (!c.json) {
    EXPECT_TRUE(events.empty());
    return;
  }
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "GameData");
  // Compared as text and not as parsed JSON, so spacing and escaping count too.
  EXPECT_EQ(events[0]["json"], c.json);
}

// Items nest from the right: the last is the innermost value and each earlier one becomes a key
// around it, so "a", "b", "c" would give {"a":{"b":"c"}}. A single item has nothing to wrap it and
// stays a bare JSON string. An empty item keeps its place as a value, and a single backslash in
// memory appears doubled in the text.
INSTANTIATE_TEST_SUITE_P(
    Items, CustomEventNesting,
    ::testing::Values(
        NestingCase{"None", {}, nullptr},
        NestingCase{"One", {"a"}, R"("a")"},
        NestingCase{"Two", {"a", "b"}, R"({"a":"b"})"},
        NestingCase{"Three", {"Construction_Mode", "Construction Scene 01", "Start"},
                    R"({"Construction_Mode":{"Construction Scene 01":"Start"}})"},
        NestingCase{"Four", {"Destruction_Mode", "Level 2", "Fueling", "Complete"},
                    R"({"Destruction_Mode":{"Level 2":{"Fueling":"Complete"}}})"},
        NestingCase{"EmptyItem", {"MainSelection", ""}, R"({"MainSelection":""})"},
        NestingCase{"QuoteAndBackslash", {"Mode", "Scene \"7\"", "C:\\x"}, R"({"Mode":{"Scene \"7\"":"C:\\x"}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, StoredTextThatIsNotUtf8StillGivesValidJson) {
  // The bytes 0xff and 0xfe never occur in valid UTF-8, and the JSON library by default throws
  // when it writes such a string, so the sender has to deal with them.
  const std::string damaged = "Level \xff\xfe";
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", damaged, "Show\n"});
  auto events = sent("AppMetrica");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "Extras");
  const auto parsed = nlohmann::json::parse(events[0]["json"].get<std::string>());
  ASSERT_TRUE(parsed.is_object());
  // The value is reached by position because the test leaves open what the damaged key turns into.
  // The line break must survive being escaped and parsed again.
  EXPECT_EQ(parsed["Monetization"].begin().value(), "Show\n");
}

TEST_F(AnalyticsTest, APlacementEventCarriesThePlacementUnchanged) {
  AnalyticsManager::PlacementName = "Construction Scene 04";
  AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdFormat::Rewarded);
  auto events = sent("AppMetrica");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "Placements");
  // The format is the key and the placement keeps its capitals here, unlike in the AppMetrica
  // revenue event, which carries it in lower case.
  EXPECT_EQ(events[0]["json"], R"({"Rewarded":"Construction Scene 04"})");
}

// An ad format with the type name AppMetrica should receive for it, and whether the event names
// the placement.
struct RevenueCase {
  AdFormat format;
  const char* ad_type;
  bool carries_placement;
};

class AdmobRevenue : public AnalyticsTest, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(AdmobRevenue, ReachesTheThreeServicesWithTheFormatsTypeAndPlacement) {
  const RevenueCase& c = GetParam();
  // Without an available Firebase its event would be skipped and the first check below would fail.
  start_firebase(engine::FirebaseDependencyStatus::Available);
  AnalyticsManager::PlacementName = "Construction Scene 04";
  const engine::AdValue paid{1500, "EUR"};
  AnalyticsManager::ReportRevenue_Admob(&paid, c.format, "unit-1");
  // Repeats the conversion from millionths in float and widens it afterwards. The result differs
  // slightly from the double 0.0015, and the exact comparisons below would fail against that
  // literal.
  const double revenue = static_cast<double>(1500.0f / 1000000.0f);
  const std::string format = AdFormatName(c.format);

  auto firebase = sent("Firebase");
  ASSERT_EQ(firebase.size(), 1u);
  // The parameters are an array of pairs, so their order is checked as well. For Banner the unit
  // name becomes "Banner_unit-1" and the format "Admob_Banner". The number is written by the JSON
  // library so that it parses back to the same double.
  EXPECT_EQ(firebase[0]["parameters"],
            nlohmann::json::parse(R"([["ad_platform","Admob"],["ad_source","Admob_Native"],["ad_unit_name",")" + format +
                                  R"(_unit-1"],["ad_format","Admob_)" + format + R"("],["value",)" +
                                  nlohmann::json(revenue).dump() + R"(],["currency","EUR"]])"));
  auto adjust = sent("Adjust");
  ASSERT_EQ(adjust.size(), 1u);
  EXPECT_EQ(adjust[0]["source"], "admob_sdk");
  EXPECT_EQ(adjust[0]["currency"], "USD");
  EXPECT_EQ(adjust[0]["revenue"].get<double>(), revenue);
  auto metrica = sent("AppMetrica");
  ASSERT_EQ(metrica.size(), 1u);
  EXPECT_EQ(metrica[0]["ad_type"], c.ad_type);
  EXPECT_EQ(metrica[0]["ad_network"], "Admob_Native");
  EXPECT_EQ(metrica[0]["currency"], "USD");
  EXPECT_EQ(metrica[0].contains("placement"), c.carries_placement);
  if (c.carries_placement) {
    EXPECT_EQ(metrica[0]["placement"], "construction scene 04");
  }
}

// The type is not always the format's own name: RewardedInt is reported as "Interstitial" and
// AppOpen as "Other". Banner, MREC and AppOpen carry no placement. The format names also become
// the test names, so a format may appear just once.
INSTANTIATE_TEST_SUITE_P(Formats, AdmobRevenue,
                         ::testing::Values(RevenueCase{AdFormat::Banner, "Banner", false},
                                           RevenueCase{AdFormat::MREC, "Mrec", false},
                                           RevenueCase{AdFormat::Interstitial, "Interstitial", true},
                                           RevenueCase{AdFormat::Rewarded, "Rewarded", true},
                                           RevenueCase{AdFormat::RewardedInt, "Interstitial", true},
                                           RevenueCase{AdFormat::AppOpen, "Other", false}),
                         [](const auto& info) { return std::string(AdFormatName(info.param.format)); });

TEST_F(AnalyticsTest, MaxRevenueNamesTheNetworkAndUnit) {
  start_firebase(engine::FirebaseDependencyStatus::Available);
  // MAX gives revenue in whole currency units as a double, so 0.0123 must arrive unchanged, with
  // no division as for AdMob's millionths.
  const engine::MaxAdInfo paid{0.0123, "APPLOVIN_EXCHANGE", "max-unit"};
  AnalyticsManager::ReportRevenue_Applovin(&paid, AdFormat::Interstitial);
  auto firebase = sent("Firebase");
  ASSERT_EQ(firebase.size(), 1u);
  // Read by position: the source is the second pair and the currency the sixth, in the same order
  // as in the AdMob event.
  EXPECT_EQ(firebase[0]["parameters"][1], nlohmann::json::parse(R"(["ad_source","APPLOVIN_EXCHANGE"])"));
  EXPECT_EQ(firebase[0]["parameters"][5], nlohmann::json::parse(R"(["currency","USD"])"));
  auto adjust = sent("Adjust");
  ASSERT_EQ(adjust.size(), 1u);
  EXPECT_EQ(adjust[0]["source"], "applovin_max_sdk");
  EXPECT_EQ(adjust[0]["network"], "APPLOVIN_EXCHANGE");
  // Adjust gets the unit with the format in front, while AppMetrica gets the bare unit id.
  EXPECT_EQ(adjust[0]["unit"], "Interstitial_max-unit");
  auto metrica = sent("AppMetrica");
  ASSERT_EQ(metrica.size(), 1u);
  EXPECT_EQ(metrica[0]["ad_unit_id"], "max-unit");
  EXPECT_EQ(metrica[0]["revenue"].get<double>(), 0.0123);
}

TEST_F(AnalyticsTest, RevenueBeforeFirebaseIsAvailableSkipsOnlyFirebase) {
  start_firebase(engine::FirebaseDependencyStatus::UnavailableOther);
  const engine::AdValue paid{2000, "USD"};
  AnalyticsManager::ReportRevenue_Admob(&paid, AdFormat::Banner, "unit");
  // A null value must be ignored without a crash. The counts of one below belong to the call
  // before it, so a report sent for null would raise them to two.
  AnalyticsManager::ReportRevenue_Admob(nullptr, AdFormat::Banner, "unit");
  EXPECT_FALSE(FirebaseManager::hasInitialized);
  EXPECT_TRUE(sent("Firebase").empty());
  EXPECT_EQ(sent("Adjust").size(), 1u);
  EXPECT_EQ(sent("AppMetrica").size(), 1u);
}

TEST_F(AnalyticsTest, FirebaseStartsOnItsOwnThreadAtTheNextFrameAndLogsOnTheMainThread) {
  // The dispatcher is set up here, on the main thread, before Firebase starts, because the log
  // line is posted to it from the worker.
  ThreadDispatcher::Initialize();
  std::thread::id answered_on;
  // A second check, registered only to record which thread answers. Its id starts as the default
  // one, which stands for no thread, so the first comparison below also proves that the callback
  // ran.
  engine.system<engine::FirebaseAnalytics>().check_and_fix_dependencies_async(
      [&](engine::FirebaseDependencyStatus) { answered_on = std::this_thread::get_id(); });
  start_firebase(engine::FirebaseDependencyStatus::Available);
  EXPECT_NE(answered_on, std::thread::id());
  EXPECT_NE(answered_on, std::this_thread::get_id());
  EXPECT_TRUE(FirebaseManager::hasInitialized);
  EXPECT_TRUE(engine.system<engine::FirebaseAnalytics>().analytics_collection_enabled());
  EXPECT_EQ(engine.system<engine::FirebaseAnalytics>().log_level(), engine::FirebaseLogLevel::Error);
  EXPECT_TRUE(engine.log().contains("Enabling firebase Analytics", engine::LogLevel::Info));
}

TEST_F(AnalyticsTest, AFailingServiceIsLoggedAndTheOthersStillReport) {
  // Only Adjust fails at first, so the AppMetrica event shows that each service is called under
  // its own guard.
  engine.system<engine::Adjust>().set_failing(true);
  const engine::AdValue paid{2000, "USD"};
  AnalyticsManager::ReportRevenue_Admob(&paid, AdFormat::Rewarded, "unit");
  EXPECT_EQ(sent("AppMetrica").size(), 1u);
  EXPECT_TRUE(engine.log().contains("ReportRevenue_Admob (Adjust)", engine::LogLevel::Error));

  engine.system<engine::AppMetrica>().set_failing(true);
  // From here on AppMetrica fails too. An exception that escaped one of these four calls would end
  // the test before the log checks.
  AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"a", "b"});
  AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Interstitial);
  AppMetricaReportEvent::ReportEvent("x");
  AppMetricaReportEvent::SendEvent_Level_Status_GamePlay("Level", "Scene", "Start");
  EXPECT_TRUE(engine.log().contains("ReportCustomEvent", engine::LogLevel::Error));
  EXPECT_TRUE(engine.log().contains("ReportPlacementEvent", engine::LogLevel::Error));
  EXPECT_TRUE(engine.log().contains("SdkError: AppMetrica", engine::LogLevel::Info));
}

TEST_F(AnalyticsTest, ProgressionAndDesignEventsGoToTheProgressionService) {
  AnalyticsManager::ReportProgressionEvent(engine::GAProgressionStatus::Complete, "Construction Scene 01_GamePlay");
  AnalyticsManager::ReportDesignEvent("user_turn_on_internet");
  auto events = sent("GameAnalytics");
  // Both calls reach the same service in the order made, so the progression event comes first and
  // the design event second.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["status"], "Complete");
  EXPECT_EQ(events[0]["name"], "Construction Scene 01_GamePlay");
  EXPECT_EQ(events[1]["event"], "design");
}

TEST_F(AnalyticsTest, ConsentFollowsTheStoredPersonalisationFlag) {
  // A missing key counts as consent, as does exactly 1; any other stored value, such as 2, denies
  // it.
  const std::pair<std::optional<int>, const char*> table[] = {
      {std::nullopt, "granted"}, {1, "granted"}, {0, "denied"}, {2, "denied"}};
  for (const auto& [stored, state] : table) {
    // Cleared on each pass so that the single event found below belongs to this row and not to an
    // earlier one.
    engine.journal().clear();
    if (stored) engine::Prefs::set_int("UMP_isPersonalized", *stored);
    else engine::Prefs::delete_key("UMP_isPersonalized");
    FirebaseManager::UpdateConsentStatus();
    auto events = sent("Firebase");
    ASSERT_EQ(events.size(), 1u);
    // The one flag decides the four consent types together, so they must agree in each row.
    for (const char* type : {"ad_storage", "analytics_storage", "ad_user_data", "ad_personalization"})
      EXPECT_EQ(events[0]["consent"][type], state) << type << " with " << stored.value_or(-1);
  }
}

TEST(AnalyticsWithoutEngine, NeverThrowsIntoTheCaller) {
  // Makes sure no engine is left over from another test; with one present the calls would reach
  // its services and prove nothing.
  ASSERT_FALSE(engine::Engine::has_current());
  const engine::AdValue paid{1, "USD"};
  const engine::MaxAdInfo max{1, "n", "u"};
  // There is no engine to look a service up in, so each call has to absorb that failure itself.
  // The values passed are valid and not null, so the revenue calls cannot pass merely by leaving
  // early on a null argument.
  EXPECT_NO_THROW(AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"a", "b"}));
  EXPECT_NO_THROW(AnalyticsManager::ReportRevenue_Admob(&paid, AdFormat::Banner, "u"));
  EXPECT_NO_THROW(AnalyticsManager::ReportRevenue_Applovin(&max, AdFormat::Banner));
  EXPECT_NO_THROW(FirebaseManager::Initialize());
  EXPECT_NO_THROW(AppMetricaReportEvent::ReportEvent("x"));
  EXPECT_NO_THROW(AppMetricaReportEvent::SendEvent_Level_Status_GamePlay("Level", "Scene", "Start"));
  EXPECT_NO_THROW(AppMetricaReportEvent::SendEvent_Level_Status_Assembling("Level", "Scene", "Start"));
}

}  // namespace
