#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exit_code;
  std::string output;
};

// Runs the real executable with its store in a private folder.
class ExecutableTest : public ::testing::Test {
 protected:
  testing_support::ScratchFolder folder;

  RunResult run(const std::string& arguments) const {
    const std::string command = std::string(TRUCKGAME_BINARY) + " --store " + (folder / "prefs.sqlite").string() +
                                " " + arguments + " 2>&1";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }
};

}  // namespace

TEST_F(ExecutableTest, ExitCodesTellHowTheRunEnded) {
  struct Case {
    std::string arguments;
    int exit_code;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"--minutes 0.05", 0, "summary:"},
      {"--no-such-flag", 2, "usage:"},
      {"--minutes", 2, "needs a value"},
      {"--start Atlantis", 2, "Atlantis"},
      {"--until Atlantis", 2, "Registered scenes"},
      {"--until StartUp --minutes 0.05", 0, "scene StartUp"},
      {"--help", 0, "usage:"},
      {"--until LoadingScene --minutes 0.05", 3, "was not reached"},
  };
  for (const auto& c : cases) {
    const RunResult r = run(c.arguments);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.arguments << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << "\n" << r.output;
  }
}

TEST_F(ExecutableTest, JournalFileHoldsOneJsonObjectPerLine) {
  const fs::path journal = folder / "journal.jsonl";
  const RunResult r = run("--quiet --minutes 0.05 --journal " + journal.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  std::ifstream in(journal);
  std::string line;
  int lines = 0;
  bool saw_scene = false;
  while (std::getline(in, line)) {
    ++lines;
    const auto entry = nlohmann::json::parse(line);
    ASSERT_TRUE(entry.contains("t") && entry["t"].is_number());
    ASSERT_TRUE(entry.contains("type") && entry["type"].is_string());
    saw_scene |= entry["type"] == "scene" && entry.contains("name");
  }
  EXPECT_GT(lines, 0);
  EXPECT_TRUE(saw_scene);
}

TEST_F(ExecutableTest, ADamagedStoreFileIsSetAsideAndTheRunGoesOn) {
  {
    std::ofstream garbage(folder / "prefs.sqlite", std::ios::binary);
    garbage << "this is not a database, just words";
  }
  const RunResult r = run("--minutes 0.05");
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("damaged"), std::string::npos) << r.output;
  bool set_aside = false;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    set_aside |= entry.path().filename().string().starts_with("prefs.sqlite.damaged");
  EXPECT_TRUE(set_aside);
}

TEST_F(ExecutableTest, TheSameSeedGivesTheSameRun) {
  auto journal_of = [&](const std::string& name) {
    const fs::path journal = folder / name;
    fs::remove(folder / "prefs.sqlite");
    const RunResult r = run("--quiet --seed 5 --minutes 0.5 --journal " + journal.string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::ifstream in(journal);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string first = journal_of("first.jsonl");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, journal_of("second.jsonl"));
}
