#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/truckgame_process.h"
#include "platform/store/key_value_store.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessResult;

// Runs the real executable with its store in the test's scratch folder.
class ExecutableTest : public ::testing::Test {
 protected:
  testing_support::ScratchFolder folder;
  fs::path store = folder / "prefs.sqlite";

  ProcessResult run(std::vector<std::string> arguments, const testing_support::ProcessOptions& options = {}) const {
    arguments.insert(arguments.begin(), {"--store", store.string()});
    return testing_support::run_truckgame(arguments, folder.path(), options);
  }
};

std::vector<nlohmann::json> journal_lines(const fs::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace

TEST_F(ExecutableTest, ExitCodesTellHowTheRunEnded) {
  struct Case {
    std::vector<std::string> arguments;
    int exit_code;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"--minutes", "0.05"}, 0, "summary:"},
      {{"--minutes", "0"}, 0, "summary: simulated 0 s"},
      {{"--no-such-flag"}, 2, "usage:"},
      {{"--minutes"}, 2, "needs a value"},
      {{"--minutes", "inf"}, 2, "bad value 'inf'"},
      {{"--minutes", "nan"}, 2, "bad value 'nan'"},
      {{"--minutes", "-1"}, 2, "bad value '-1'"},
      {{"--minutes", "1441"}, 2, "0 to 1440"},
      {{"--minutes", "1e308"}, 2, "bad value"},
      {{"--start", "--autoplay"}, 2, "--start needs a value"},
      {{"--start", "Atlantis"}, 2, "Atlantis"},
      {{"--until", "Atlantis"}, 2, "Registered scenes"},
      {{"--until", "StartUp", "--minutes", "0.05"}, 0, "scene StartUp"},
      {{"--help"}, 0, "usage:"},
      {{"--until", "LoadingScene", "--minutes", "0.05"}, 3, "was not reached"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = run(c.arguments);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.arguments[0] << "\n" << r.both();
    EXPECT_NE(r.both().find(c.says), std::string::npos) << c.arguments[0] << "\n" << r.both();
  }
}

// "--store --autoplay" would have made a store file named "--autoplay" and played on.
TEST_F(ExecutableTest, AStoreValueThatIsAFlagIsAMissingValue) {
  const ProcessResult r = testing_support::run_truckgame({"--store", "--autoplay", "--minutes", "0.05"}, folder.path());
  EXPECT_EQ(r.exit_code, 2) << r.both();
  EXPECT_NE(r.err.find("--store needs a value"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_empty(folder.path())) << "no store was made anywhere";
}

TEST_F(ExecutableTest, ControlCharactersFromArgumentsAreShownEscaped) {
  const ProcessResult r = run({"--start", "Intro\x1b[2J\x1b]0;title\x07\r\n\x9b" "31m"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("Intro\\x1B[2J\\x1B]0;title\\x07\\x0D\\x0A\\x9B31m"), std::string::npos) << r.err;
  for (char c : r.err) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
}

TEST_F(ExecutableTest, JournalFileHoldsOneJsonObjectPerLine) {
  const fs::path journal = folder / "journal.jsonl";
  const ProcessResult r = run({"--quiet", "--minutes", "0.05", "--journal", journal.string()});
  ASSERT_EQ(r.exit_code, 0) << r.both();
  const auto lines = journal_lines(journal);
  EXPECT_FALSE(lines.empty());
  bool saw_scene = false;
  for (const auto& entry : lines) {
    ASSERT_TRUE(entry.contains("t") && entry["t"].is_number());
    ASSERT_TRUE(entry.contains("type") && entry["type"].is_string());
    saw_scene |= entry["type"] == "scene" && entry.contains("name");
  }
  EXPECT_TRUE(saw_scene);
}

// The journal written over the store (or its log) would destroy the progress it records.
TEST_F(ExecutableTest, AJournalNamingTheStoreOrItsSideFilesIsRefused) {
  ASSERT_EQ(run({"--minutes", "0.05"}).exit_code, 0);
  const std::string stored = testing_support::read_file(store);
  fs::create_symlink(store, folder / "link to the store");
  for (const std::string& journal :
       {store.string(), store.string() + "-wal", store.string() + "-shm", (folder / "link to the store").string(),
        (folder / "." / "prefs.sqlite").string()}) {
    const ProcessResult r = run({"--minutes", "0.05", "--journal", journal});
    EXPECT_EQ(r.exit_code, 2) << journal << "\n" << r.both();
    EXPECT_NE(r.err.find("would overwrite the preference store"), std::string::npos) << r.err;
  }
  EXPECT_EQ(testing_support::read_file(store), stored);
}

TEST_F(ExecutableTest, ADamagedStoreFileIsSetAsideAndTheRunGoesOn) {
  std::ofstream(store, std::ios::binary) << "this is not a database, just words";
  const ProcessResult r = run({"--minutes", "0.05"});
  EXPECT_EQ(r.exit_code, 0) << r.both();
  EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(store.string() + ".damaged-1"));
}

// A FIFO would hang the run and a device renamed aside would be gone from the machine.
TEST_F(ExecutableTest, AStorePathThatIsAFifoOrADeviceIsRefusedAndLeftAsItWas) {
  ASSERT_EQ(mkfifo(store.c_str(), 0600), 0);
  const fs::path device = folder / "device";
  const bool have_device = mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;  // the zero device's numbers
  for (const fs::path& path : {store, device}) {
    if (path == device && !have_device) continue;
    const fs::file_type before = fs::symlink_status(path).type();
    const ProcessResult r = testing_support::run_truckgame({"--store", path.string(), "--minutes", "0.05"}, folder.path());
    EXPECT_EQ(r.exit_code, 2) << path << "\n" << r.both();
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(fs::symlink_status(path).type(), before);
  }
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

// A full disk under the journal: told once, the run exits 1, and no half line is left behind.
TEST_F(ExecutableTest, AJournalThatCannotBeWrittenIsToldOnceAndTheRunExitsOne) {
  const fs::path full = folder / "full";
  if (mknod(full.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) GTEST_SKIP() << "mknod refused";  // the full device
  const ProcessResult r = run({"--quiet", "--autoplay", "--minutes", "0.5", "--journal", full.string()});
  EXPECT_EQ(r.exit_code, 1) << r.both();
  std::size_t told = 0;
  for (std::size_t at = r.err.find("can't write the journal"); at != std::string::npos;
       at = r.err.find("can't write the journal", at + 1))
    ++told;
  EXPECT_EQ(told, 1u) << r.err;
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
}

// `truckgame | head -1`: the printing stops, the run goes on to its end and saves its progress.
TEST_F(ExecutableTest, AClosedStdoutEndsThePrintingQuietlyNotTheRun) {
  const ProcessResult r = run({"--autoplay", "--until", "MainMenu", "--minutes", "2"}, {.stdout_lines = 1});
  EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal;
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> messages;
  auto saved = engine::KeyValueStore::open_file(store, &messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(saved->get_int("PrivacyPolicy"), 1) << "the child's acceptance, made after stdout closed, was saved";
}

TEST_F(ExecutableTest, TheSameSeedGivesTheSameRun) {
  auto journal_of = [&](const std::string& name) {
    const fs::path journal = folder / name;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store.string() + suffix);
    const ProcessResult r = run({"--quiet", "--seed", "5", "--minutes", "0.5", "--journal", journal.string()});
    EXPECT_EQ(r.exit_code, 0) << r.both();
    return testing_support::read_file(journal);
  };
  const std::string first = journal_of("first.jsonl");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, journal_of("second.jsonl"));
}

TEST_F(ExecutableTest, ALevelThatContinuesIntoWashingGoesThroughIt) {
  // Started at the mission, no category was chosen in this run: the washing scene shows no truck, and the
  // child leaves it for the menu.
  const ProcessResult r = run({"--start", "Construction Scene 02", "--autoplay", "--until", "MainMenu", "--quiet"});
  EXPECT_EQ(r.exit_code, 0) << r.both();
  EXPECT_NE(r.out.find("Construction Scene 02, LoadingScene, Washing, LoadingScene, MainMenu"), std::string::npos)
      << r.both();
}

// Either set of mini-games takes the level through its "Washing": started at the mission, no category
// was chosen, so the washing shows no truck and the child leaves it for the menu, with the same keys
// stored but the older washing's own stage flags.
TEST_F(ExecutableTest, EitherSetOfMiniGamesTakesTheLevelThroughItsWashingWithTheSameKeys) {
  const auto stored = [](const fs::path& file) {
    std::map<std::string, std::string> values;
    auto prefs = engine::KeyValueStore::open_file(file);
    for (const std::string& key : prefs->keys())
      values[key] = prefs->get_string(key) + "|" + std::to_string(prefs->get_int(key)) + "|" +
                    std::to_string(prefs->get_float(key));
    return values;
  };
  std::map<std::string, std::map<std::string, std::string>> keys_of;
  for (const char* set : {"live", "first"}) {
    const fs::path file = folder / (std::string(set) + ".sqlite");
    const ProcessResult r = testing_support::run_truckgame(
        {"--store", file.string(), "--minigames", set, "--start", "Construction Scene 02", "--autoplay", "--until",
         "MainMenu", "--quiet"},
        folder.path());
    EXPECT_EQ(r.exit_code, 0) << set << "\n" << r.both();
    EXPECT_NE(r.out.find("Construction Scene 02, LoadingScene, Washing, LoadingScene, MainMenu"), std::string::npos)
        << set << "\n" << r.both();
    keys_of[set] = stored(file);
  }
  std::map<std::string, std::string>& first = keys_of["first"];
  for (const char* flag : {"RollerButton_01_PointerDown", "RollerButton_02_PointerDown"})
    EXPECT_EQ(first.erase(flag), 1u) << "the older washing played: " << flag;
  EXPECT_EQ(first, keys_of["live"]);
}

// From a fresh store the child plays the first destruction level through the first generation's three
// mini-games, each to its end, and goes on to the second level.
TEST_F(ExecutableTest, TheFirstGenerationsMiniGamesTakeADestructionLevelToTheNext) {
  const ProcessResult r = run({"--minigames", "first", "--autoplay", "--until", "Destruction Scene 02", "--quiet"});
  EXPECT_EQ(r.exit_code, 0) << r.both();
  EXPECT_NE(r.out.find("MainMenu, LoadingScene, Fueling, LoadingScene, Destruction Scene 01, LoadingScene, Washing, "
                       "LoadingScene, Assembling, LoadingScene, Fueling, LoadingScene, Destruction Scene 02"),
            std::string::npos)
      << r.both();
  auto prefs = engine::KeyValueStore::open_file(store);
  for (const char* finished : {"SkipLevel_Fueling_Destruction Scene 01", "SkipLevel_Washing_Destruction Scene 01",
                               "SkipLevel_Assembling_Destruction Scene 02", "SkipLevel_Fueling_Destruction Scene 02"})
    EXPECT_EQ(prefs->get_int(finished), 1) << finished;
  EXPECT_EQ(prefs->get_int("Selected_Destruction_Truck"), 1);
}

// On screens narrower and smaller than the reference the child still plays the first destruction
// level through the three mini-games to the second level.
TEST_F(ExecutableTest, TheFirstGenerationsMiniGamesTakeADestructionLevelToTheNextOnOtherScreens) {
  for (const char* screen : {"1280x1024", "800x600"}) {
    const fs::path file = folder / (std::string(screen) + ".sqlite");
    const ProcessResult r = testing_support::run_truckgame({"--store", file.string(), "--screen", screen, "--minigames",
                                                            "first", "--autoplay", "--until", "Destruction Scene 02",
                                                            "--quiet"},
                                                           folder.path());
    EXPECT_EQ(r.exit_code, 0) << screen << "\n" << r.both();
    EXPECT_NE(r.out.find("Destruction Scene 01, LoadingScene, Washing, LoadingScene, Assembling, LoadingScene, "
                         "Fueling, LoadingScene, Destruction Scene 02"),
              std::string::npos)
        << screen << "\n" << r.both();
  }
}

// On screens wider, narrower and smaller than the reference the child plays the first destruction
// levels through the live mini-games, each washing, assembling and fueling played to its end.
TEST_F(ExecutableTest, TheLiveMiniGamesTakeTheFirstDestructionLevelsOnOtherScreens) {
  for (const char* screen : {"2400x1080", "1280x1024", "800x600"}) {
    const fs::path file = folder / (std::string(screen) + "-live.sqlite");
    const ProcessResult r = testing_support::run_truckgame(
        {"--store", file.string(), "--screen", screen, "--autoplay", "--until", "Destruction Scene 03", "--quiet"},
        folder.path());
    EXPECT_EQ(r.exit_code, 0) << screen << "\n" << r.both();
    EXPECT_NE(r.out.find("MainMenu, LoadingScene, Fueling, LoadingScene, Destruction Scene 01, LoadingScene, Washing, "
                         "LoadingScene, Destruction Scene 02, LoadingScene, Washing, LoadingScene, Assembling, "
                         "LoadingScene, Fueling, LoadingScene, Destruction Scene 03"),
              std::string::npos)
        << screen << "\n" << r.both();
  }
}

// Every call of the ad and consent SDKs fails: the run still reaches the menu without an error, and
// the journal shows each failure logged by the ad framework.
TEST_F(ExecutableTest, FailingAdSdksAreLoggedAndTheRunGoesOnToTheMenu) {
  const fs::path journal = folder / "journal.jsonl";
  const ProcessResult r =
      run({"--quiet", "--ads", "fail", "--autoplay", "--until", "MainMenu", "--journal", journal.string()});
  EXPECT_EQ(r.exit_code, 0) << r.both();
  EXPECT_EQ(r.err, "");
  std::vector<std::string> logged_errors;
  for (const auto& line : journal_lines(journal)) {
    EXPECT_NE(line["type"], "error") << line.dump();
    if (line["type"] == "plugin" && line["method"] == "logError") logged_errors.push_back(line["message"]);
  }
  for (const char* failure : {"Consent UpdateError : Consent: Update failed (simulated)", "Applovin Initialize failed",
                              "Admob Initialize failed"})
    EXPECT_NE(std::find(logged_errors.begin(), logged_errors.end(), failure), logged_errors.end()) << failure;
  EXPECT_EQ(engine::KeyValueStore::open_file(store)->get_int("UMP_initializeAds"), 1)
      << "the consent step completed, with its error";
}

