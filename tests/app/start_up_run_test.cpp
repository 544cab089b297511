// A whole run from the start-up scene: the autoplay child accepts the privacy policy on the first
// launch, and a later launch on the same store goes through the gate without its panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_run.h"
#include "app/menu_run.h"
#include "services/game_statics.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int exit_code = -1;
  std::vector<nlohmann::json> journal;

  [[nodiscard]] std::vector<std::string> scenes() const {
    std::vector<std::string> names;
    for (const auto& line : journal)
      if (line["type"] == "scene") names.push_back(line["name"]);
    return names;
  }
  // The first ad revenue reported: an ad loaded and was paid for.
  [[nodiscard]] double first_revenue_at() const {
    for (const auto& line : journal)
      if (line["type"] == "analytics" && line.value("event", "") == "ad_revenue") return line["t"];
    return -1;
  }
  [[nodiscard]] bool stored(const std::string& key) const {
    for (const auto& line : journal)
      if (line["type"] == "key" && line["key"] == key) return true;
    return false;
  }
  [[nodiscard]] bool app_open_shown() const {
    for (const auto& line : journal)
      if (line["type"] == "ad" && line.value("event", "") == "show" && line.value("format", "") == "AppOpen") return true;
    return false;
  }
  // The time of the consent SDK's first update: when the ad start-up began.
  [[nodiscard]] double ads_started_at() const {
    for (const auto& line : journal)
      if (line["type"] == "ad" && line.value("event", "") == "consent_update") return line["t"];
    return -1;
  }
};

class StartUpRunTest : public ::testing::Test {
 protected:
  testing_support::ScratchFolder scratch;
  const fs::path& folder = scratch.path();

  void remove_store() const {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(folder.string() + "/prefs.sqlite" + suffix);
  }

  GameRun run_until_menu(app::AdFill ads = app::AdFill::Fill) { return run(ads, true, "MainMenu", 5); }

  GameRun run(app::AdFill ads, bool autoplay, std::optional<std::string> until, double minutes) {
    testing_support::reset_game_statics();  // a new process each time, as on a device
    app::RunOptions options = testing_support::autoplay_to_the_menu(folder / "prefs.sqlite");
    options.autoplay = autoplay;
    options.until_scene = std::move(until);
    options.minutes = minutes;
    options.ads = ads;
    options.journal_file = folder / "journal.jsonl";
    std::ostringstream out, err;
    GameRun run;
    run.exit_code = app::run_game(options, out, err);
    std::ifstream lines(*options.journal_file);
    for (std::string line; std::getline(lines, line);) run.journal.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(err.str(), "");
    return run;
  }
};

TEST_F(StartUpRunTest, FirstLaunchAcceptsThePolicyAndALaterOneSkipsThePanel) {
  const std::vector<std::string> path = {"StartUp", "_CutScene", "LoadingScene", "MainMenu"};
  const GameRun first = run_until_menu();
  EXPECT_EQ(first.exit_code, app::kExitNormal);
  EXPECT_EQ(first.scenes(), path);
  EXPECT_TRUE(first.stored("PrivacyPolicy")) << "the child tapped accept";
  EXPECT_GT(first.ads_started_at(), 0) << "the ads started on the accept tap, not with the scene";

  const GameRun later = run_until_menu();
  EXPECT_EQ(later.exit_code, app::kExitNormal);
  EXPECT_EQ(later.scenes(), path);
  EXPECT_FALSE(later.stored("PrivacyPolicy")) << "no acceptance this time";
  EXPECT_GE(later.ads_started_at(), 0);
  EXPECT_LT(later.ads_started_at(), 0.02) << "the gate let the start-up through as the scene started";
}

TEST_F(StartUpRunTest, AdFillOptionReachesBothAdSdks) {
  const GameRun fill = run_until_menu(app::AdFill::Fill);
  remove_store();
  const GameRun slow = run_until_menu(app::AdFill::Slow);
  remove_store();
  const GameRun nofill = run_until_menu(app::AdFill::NoFill);
  for (const GameRun* run : {&fill, &slow, &nofill}) EXPECT_EQ(run->exit_code, app::kExitNormal);
  ASSERT_GT(fill.first_revenue_at(), 0);
  EXPECT_GT(slow.first_revenue_at(), fill.first_revenue_at() + 5) << "slow loads take seconds longer";
  EXPECT_EQ(nofill.first_revenue_at(), -1) << "no ad ever loads";
}

// On a later launch the gate asks for the first app-open ad at once; one that fills slowly comes after
// the child has gone on. The child's touch on the start-up scene, more than a second in, withdraws it.
TEST_F(StartUpRunTest, ALaterLaunchTouchedAfterASecondShowsNoSlowAppOpenAd) {
  ASSERT_EQ(run_until_menu().exit_code, app::kExitNormal);  // the first launch: nothing asked for
  const double seconds = 18.0 / 60;  // past the menu's opening and the slow fill
  const GameRun untouched = run(app::AdFill::Slow, false, std::nullopt, seconds);
  EXPECT_TRUE(untouched.app_open_shown()) << "without a touch the request stands";
  const GameRun touched = run(app::AdFill::Slow, true, std::nullopt, seconds);
  EXPECT_EQ(touched.exit_code, app::kExitNormal);
  const std::vector<std::string> to_the_menu = {"StartUp", "_CutScene", "LoadingScene", "MainMenu"};
  const std::vector<std::string> scenes = touched.scenes();
  ASSERT_GE(scenes.size(), to_the_menu.size());
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4), to_the_menu)
      << "the child may have started a level from the menu since";
  EXPECT_FALSE(touched.app_open_shown());
}

}  // namespace
