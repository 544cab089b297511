// The construction missions as a player meets them: the real executable started on a mission from a
// fresh store, played by the autoplay child until the next scene opens.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/truckgame_process.h"
#include "platform/store/key_value_store.h"
#include "support/scratch_folder.h"

namespace {

// A preference key and the integer that the run must have left under it.
struct StoredInt {
  const char* key;
  int value;
};

// A run from `start` until `until` opens, and what it leaves in the store.
struct MissionRun {
  const char* start;
  const char* until;
  std::vector<StoredInt> ints;
  // The empty default lets a mission that stores no strings leave this member out of its row.
  std::vector<std::pair<const char*, const char*>> strings{};
};

// GoogleTest finds this overload through the argument's namespace and prints the start scene for a
// parameter, not the raw bytes of the struct.
void PrintTo(const MissionRun& run, std::ostream* out) { *out << run.start; }

// Parses the journal line by line, as each line is a JSON object of its own, and keeps the names
// of the scene entries in file order. A line that is not valid JSON throws and so fails the test.
std::vector<std::string> scenes_of(const std::filesystem::path& journal) {
  std::vector<std::string> scenes;
  std::ifstream in(journal);
  for (std::string line; std::getline(in, line);) {
    const auto entry = nlohmann::json::parse(line);
    if (entry["type"] == "scene") scenes.push_back(entry["name"]);
  }
  return scenes;
}

class ConstructionRunTest : public ::testing::TestWithParam<MissionRun> {
 protected:
  // Must stay declared before store and journal, which are built from it: members are initialised
  // in the order of their declaration.
  testing_support::ScratchFolder folder;
  std::filesystem::path store = folder / "prefs.sqlite";
  std::filesystem::path journal = folder / "journal.jsonl";

  // Gives the exit code of a finished process, so the caller can read the journal and the store
  // afterwards. The run gets no --minutes and falls under the program's default limit if until
  // never opens.
  testing_support::ProcessResult play(const std::string& start, const std::string& until) {
    return testing_support::run_truckgame({"--start", start, "--autoplay", "--until", until, "--quiet", "--store",
                                           store.string(), "--journal", journal.string()},
                                          folder.path());
  }
};

}  // namespace

TEST_P(ConstructionRunTest, TheChildPlaysTheMissionThroughToTheNextScene) {
  const MissionRun& run = GetParam();
  const testing_support::ProcessResult result = play(run.start, run.until);
  // Stops the test here on failure, because the journal and the keys of a run that ended early say
  // nothing useful; the process output is printed instead.
  ASSERT_EQ(result.exit_code, 0) << result.both();
  // The run ends when until opens, so that scene has to be the last one in the journal.
  EXPECT_EQ(scenes_of(journal).back(), run.until);
  auto prefs = engine::KeyValueStore::open_file(store);
  // The default of -1 tells a key stored as 0, such as "Level  4", from one that was never
  // written.
  for (const StoredInt& stored : run.ints) EXPECT_EQ(prefs->get_int(stored.key, -1), stored.value) << stored.key;
  for (const auto& [key, value] : run.strings) EXPECT_EQ(prefs->get_string(key), value) << key;
}

// Each row runs as its own test with a new fixture and so a new scratch folder: no mission sees
// keys that another one stored. Keys are compared exactly, including the two spaces in "Level  4".
INSTANTIATE_TEST_SUITE_P(
    Missions, ConstructionRunTest,
    ::testing::Values(
        // The rollers flatten every heap on the physics; the scene completes, then goes on to scene 04.
        MissionRun{"Construction Scene 03", "Construction Scene 04",
                   {{"SkipLevel_Scene_03", 1}, {"Selected_Construction_Truck", 2}}},
        MissionRun{"Construction Scene 06", "Washing",
                   {{"SkipLevel_Scene_06", 1}, {"Level  4", 0}, {"Video_Counter_to_Unlock", 3},
                    {"Selected_Construction_Truck", 6}},
                   {{"Next_Scene_Automatically", "Construction Scene 05"}, {"Next_Scene", "Construction Scene 05"}}},
        MissionRun{"Construction Scene 07", "Construction Scene 08", {{"SkipLevel_Scene_07", 1}}},
        MissionRun{"Construction Scene 08", "Washing",
                   {{"SkipLevel_Scene_08", 1}, {"Level  5", 0}, {"Video_Counter_to_Unlock", 4}}},
        MissionRun{"Construction Scene 09", "Construction Scene 10", {{"SkipLevel_Scene_09", 1}}}),
    [](const auto& info) {
      // GoogleTest names can't contain spaces, so only the last two characters of the scene are
      // used: "Construction Scene 03" gives Scene03. Names must also be unique, so two rows can't
      // share the same ending.
      std::string name = info.param.start;
      return "Scene" + name.substr(name.size() - 2);
    });

// From scene 09 on the missions follow one another; the park returns to the menu.
TEST_F(ConstructionRunTest, ScenesNineToFourteenPlayOneAfterTheOtherBackToTheMenu) {
  // This test shares the fixture but has no parameter, so GetParam must not be called in it; one
  // process plays all six missions on one store.
  const testing_support::ProcessResult result = play("Construction Scene 09", "MainMenu");
  ASSERT_EQ(result.exit_code, 0) << result.both();
  std::vector<std::string> missions;
  // LoadingScene opens between the missions; dropping it leaves just the order in which they were
  // played.
  for (const std::string& scene : scenes_of(journal))
    if (scene != "LoadingScene") missions.push_back(scene);
  EXPECT_EQ(missions, (std::vector<std::string>{"Construction Scene 09", "Construction Scene 10", "Construction Scene 11",
                                                "Construction Scene 12", "Construction Scene 13", "Construction Scene 14",
                                                "MainMenu"}));
  auto prefs = engine::KeyValueStore::open_file(store);
  EXPECT_EQ(prefs->get_int("Contruction_Played_Completely"), 1);
  for (const char* key : {"SkipLevel_Scene_09", "SkipLevel_Scene_10", "SkipLevel_Scene_11", "SkipLevel_Scene_12",
                          "SkipLevel_Scene_13"})
    EXPECT_EQ(prefs->get_int(key), 1) << key;
  // Expected as 0, so the default of -1 is needed to prove that these keys were written at all.
  EXPECT_EQ(prefs->get_int("Level  6", -1), 0);
  EXPECT_EQ(prefs->get_int("Level  7", -1), 0);
  EXPECT_EQ(prefs->get_int("Video_Counter_to_Unlock"), 6);
  EXPECT_FALSE(prefs->has_key("SkipLevel_Scene_14")) << "the park has no skip";
}
