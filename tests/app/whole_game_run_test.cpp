// The whole game played through by the executable, as `scripts/play` runs it, from a fresh store: the
// scripted child plays every level of both categories to its end and comes back to the menu, once for
// each set of service mini-games in the table.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/truckgame_process.h"
#include "platform/store/key_value_store.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The scenes of the truck game's own path; the race and the scenes only --start opens lie outside it.
const std::vector<std::string> kFlowScenes = {
    "StartUp", "LoadingScene", "_CutScene", "MainMenu", "Assembling", "Fueling", "Washing",
    "Construction Scene 01", "Construction Scene 02", "Construction Scene 03", "Construction Scene 04",
    "Construction Scene 05", "Construction Scene 06", "Construction Scene 07", "Construction Scene 08",
    "Construction Scene 09", "Construction Scene 10", "Construction Scene 11", "Construction Scene 12",
    "Construction Scene 13", "Construction Scene 14", "Destruction Scene 01", "Destruction Scene 02",
    "Destruction Scene 03", "Destruction Scene 04", "Destruction Scene 05"};

std::string two_digits(int n) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

class WholeGameRunTest : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(WholeGameRunTest, TheChildPlaysEveryLevelOfBothCategoriesAndEndsInTheMenu) {
  testing_support::ScratchFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  const fs::path journal = folder / "journal.jsonl";
  const testing_support::ProcessResult r = testing_support::run_truckgame(
      {"--autoplay", "--minigames", GetParam(), "--store", store.string(), "--journal", journal.string()},
      folder.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;

  std::istringstream printed(r.out);
  for (std::string line; std::getline(printed, line);)
    EXPECT_FALSE(std::regex_search(line, std::regex(R"(^\[[^\]]*\] error )"))) << line;
  EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;

  std::set<std::string> opened;
  std::string last_scene;
  std::ifstream lines(journal);
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    EXPECT_NE(entry["type"], "error") << line;
    if (entry["type"] == "scene") opened.insert(last_scene = entry["name"].get<std::string>());
  }
  for (const std::string& scene : kFlowScenes) EXPECT_TRUE(opened.contains(scene)) << scene << " never opened";
  EXPECT_EQ(last_scene, "MainMenu") << "the child stays in the menu once every level was played";

  auto prefs = engine::KeyValueStore::open_file(store);
  EXPECT_EQ(prefs->get_int("Destruction_Played_Completely"), 1);
  EXPECT_EQ(prefs->get_int("Contruction_Played_Completely"), 1);
  for (int scene = 1; scene <= 13; ++scene)
    EXPECT_EQ(prefs->get_int("SkipLevel_Scene_" + two_digits(scene)), 1) << "construction mission " << scene;
  for (int scene = 1; scene <= 5; ++scene)
    EXPECT_EQ(prefs->get_int("SkipLevel_Destruction_Scene_" + two_digits(scene)), 1) << "destruction mission " << scene;
}

// The sets of service mini-games the whole run is played with.
INSTANTIATE_TEST_SUITE_P(MiniGameSets, WholeGameRunTest, ::testing::Values("first", "live"),
                         [](const auto& info) { return std::string(info.param); });
