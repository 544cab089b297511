// Autoplayed runs of the five destruction missions from a fresh store, as the executable runs them:
// each plays to its hand-over and stores its completion keys: scenes 01 to 03 reach "Washing", scene
// 04 hands over to "Assembling", and the last one returns to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_run.h"
#include "services/game_statics.h"

namespace {

namespace fs = std::filesystem;

// One mission's start, its stopping point and the outcome expected of it. exit_code also selects
// how the hand-over is checked: by the next scene opening, or by an error that names it.
struct MissionRunCase {
  const char* scene;
  std::optional<const char*> until;
  int exit_code;
  const char* handed_to;  // the scene the hub was asked for
  std::vector<std::pair<const char*, int>> keys;
};
void PrintTo(const MissionRunCase& c, std::ostream* out) { *out << c.scene; }

// Plays the game inside the test process through run_game and judges it by the journal, which run
// reads into memory. The helpers below search those lines, so they have nothing to find until run
// has been called.
class DestructionRunTest : public ::testing::TestWithParam<MissionRunCase> {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, which is why it gets a writable string and
    // why folder is taken from that string only after the call succeeded.
    std::string pattern = (fs::temp_directory_path() / "truckgame-destruction-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  std::vector<nlohmann::json> journal;

  int run(const MissionRunCase& c) {
    // Earlier tests in this process may have left values in the game's statics; without this a
    // fresh store alone would not give a fresh start.
    testing_support::reset_game_statics();
    app::RunOptions options;
    options.autoplay = true;
    options.start_scene = c.scene;
    // Without until, no stop scene is set and the run has to end some other way.
    if (c.until) options.until_scene = *c.until;
    // A mission that gets stuck ends after 5 minutes of simulated time, not after the default 30.
    options.minutes = 5;
    options.quiet = true;
    options.store_file = folder / "prefs.sqlite";
    options.journal_file = folder / "journal.jsonl";
    // The printed output is collected and dropped; only the exit code and the journal count.
    std::ostringstream out, err;
    const int code = app::run_game(options, out, err);
    std::ifstream lines(*options.journal_file);
    // Lines are appended to the member, so a second call in the same test would mix the journals
    // of two runs.
    for (std::string line; std::getline(lines, line);) journal.push_back(nlohmann::json::parse(line));
    return code;
  }
  // Goes through the whole journal and lets later entries replace earlier ones: a key written as 0
  // and then 1 gives 1. With no numeric entry the result is empty, which equals no expected
  // number, so a key that was never stored fails its check.
  [[nodiscard]] std::optional<int> last_stored(const std::string& key) const {
    std::optional<int> value;
    for (const auto& line : journal)
      if (line["type"] == "key" && line["key"] == key && line["value"].is_number()) value = line["value"].get<int>();
    return value;
  }
  // Returns the time of the first line of that type whose field contains text; a line without the
  // field counts as empty text. Not found gives -1, which is below any time in a run, so the
  // greater-than checks fail by themselves.
  [[nodiscard]] double first_time_of(const std::string& type, const std::string& field, const std::string& text) const {
    for (const auto& line : journal)
      if (line["type"] == type && line.value(field, "").find(text) != std::string::npos) return line["t"];
    return -1;
  }
};

}  // namespace

TEST_P(DestructionRunTest, TheMissionPlaysToItsHandOverFromAFreshStore) {
  const MissionRunCase& c = GetParam();
  EXPECT_EQ(run(c), c.exit_code);
  for (const auto& [key, value] : c.keys) EXPECT_EQ(last_stored(key), value) << key;
  const double hub = first_time_of("scene", "name", "LoadingScene");
  ASSERT_GT(hub, 0);
  if (c.exit_code == app::kExitNormal) {
    // The next scene has to open later than the hub's first opening: with the hub at 40, a scene
    // at 41 passes and one that never opened, at -1, does not.
    EXPECT_GT(first_time_of("scene", "name", c.handed_to), hub);
  } else {
    // The hand-over names a scene that is not in the build: the hub's load of it fails after the keys
    // were stored.
    const double failed = first_time_of("error", "message", std::string("'") + c.handed_to + "'");
    // The quotes in the search text make it match the whole scene name, not a longer name that
    // contains it.
    EXPECT_GT(failed, hub);
  }
}

// The test names come from the row's index plus one, so the first row is Scene_01. Rows have to
// stay in mission order for a name to match the scene it plays.
INSTANTIATE_TEST_SUITE_P(
    Missions, DestructionRunTest,
    ::testing::Values(
        MissionRunCase{"Destruction Scene 01", "Washing", app::kExitNormal, "Washing",
                       {{"SkipLevel_Destruction_Scene_01", 1}, {"DestructionLevel  2", 0},
                        {"Video_Counter_to_Unlock_Destruction", 1}, {"Completion_Screen_Percentage", 1}}},
        MissionRunCase{"Destruction Scene 02", "Washing", app::kExitNormal, "Washing",
                       {{"SkipLevel_Destruction_Scene_02", 1}, {"Selected_Destruction_Truck", 1}}},
        MissionRunCase{"Destruction Scene 03", "Washing", app::kExitNormal, "Washing",
                       {{"SkipLevel_Destruction_Scene_03", 1}, {"Completion_Screen_Percentage", 2}}},
        MissionRunCase{"Destruction Scene 04", "Assembling", app::kExitNormal, "Assembling",
                       {{"SkipLevel_Destruction_Scene_04", 1}, {"DestructionLevel  5", 0}}},
        MissionRunCase{"Destruction Scene 05", "MainMenu", app::kExitNormal, "MainMenu",
                       {{"Destruction_Played_Completely", 1}, {"Show_Completion_Screen_On_MainMenu", 1},
                        {"SkipLevel_Destruction_Scene_05", 1}}}),
    [](const auto& info) { return "Scene_0" + std::to_string(info.index + 1); });
