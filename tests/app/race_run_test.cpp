// The race as a player meets it: the real executable started on the race menu, played by the
// autoplay child from a fresh store.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/key_value_store.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a new scratch folder, so the store and journal don't exist before the run. run()
// returns only after the command has ended, so a test can then read both files whole.
class RaceRunTest : public ::testing::Test {
 protected:
  fs::path folder;
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable string, and folder takes the path
    // only after that.
    std::string scratch = (fs::temp_directory_path() / "truckgame-race-XXXXXX").string();
    ASSERT_NE(mkdtemp(scratch.data()), nullptr);
    folder = scratch;
  }
  void TearDown() override { fs::remove_all(folder); }

  // The command goes through a shell, so arguments are split at spaces and stderr joins stdout in
  // `output`. Reading to the end before pclose keeps a full pipe from blocking the program. A
  // shell that didn't exit normally gives -1.
  int run(const std::string& arguments, std::string& output) const {
    const std::string command = std::string(TRUCKGAME_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(RaceRunTest, FromAFreshStoreTheChildRacesPaysItsMilestonesAndComesBackToTheRaceMenu) {
  const fs::path store = folder / "prefs.sqlite";
  const fs::path journal = folder / "journal.jsonl";
  std::string output;
  const int code = run("--start MainScene --autoplay --minutes 1.5 --quiet --store " + store.string() + " --journal " +
                           journal.string(),
                       output);
  ASSERT_EQ(code, 0) << output;

  std::vector<std::string> scenes;
  std::vector<std::string> milestones;
  std::ifstream in(journal);
  for (std::string line; std::getline(in, line);) {
    const auto entry = nlohmann::json::parse(line);
    if (entry["type"] == "scene") scenes.push_back(entry["name"]);
    // The match is case-sensitive: "c5000" with value 3 counts, while "Car0" and "CoinAudio",
    // which also end at 3, don't.
    if (entry["type"] == "key" && entry["key"].get<std::string>().starts_with("c") && entry["value"] == 3)
      milestones.push_back(entry["key"]);
  }
  // Without five entries, begin() + 5 below would run past the end.
  ASSERT_GE(scenes.size(), 5u) << output;
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 5),
            (std::vector<std::string>{"MainScene", "Level0", "Level0", "LoadingScene", "MainScene"}))
      << "the track reloads itself once, and the home button goes through the hub";
  // The whole list is compared in journal order, so a repeated, missing or misplaced milestone
  // fails.
  EXPECT_EQ(milestones, (std::vector<std::string>{"c5000", "c10000", "c15000", "c20000", "c25000", "c30000", "c35000",
                                                  "c40000"}))
      << "each milestone of level 0, once";

  // Opened after the process has ended, so these values are what reached the file.
  auto prefs = engine::KeyValueStore::open_file(store);
  EXPECT_GT(prefs->get_int("Coins"), 30000) << "the bonuses, less the engine upgrades the child bought";
  EXPECT_GE(prefs->get_int("Engine0"), 1);
  for (const char* key : {"Car0", "Level0", "ShowDistance", "CoinAudio"}) EXPECT_EQ(prefs->get_int(key), 3) << key;
  EXPECT_EQ(prefs->get_string("FirstRun"), "True");
  EXPECT_EQ(prefs->get_string("Update"), "True");
  EXPECT_EQ(prefs->get_int("Resolution"), 2);
  EXPECT_FLOAT_EQ(prefs->get_float("EngineVolume"), 0.74f);
  EXPECT_FLOAT_EQ(prefs->get_float("MusicVolume"), 1);
  EXPECT_GT(prefs->get_int("BestDistance0"), 3700);
}

}  // namespace
