// One seed gives one journal, byte for byte, however busy the machine is: the stand-ins' worker threads
// deliver at fixed simulated times while the main thread waits for them.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/truckgame_process.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The fingerprint of the long run's journals below. It changes whenever what the game does changes:
// a new scene, a mission step, an ad or analytics call. Change it only together with that behaviour,
// saying in the commit which behaviour moved it. To refresh it, run
//   build/bin/app_tests --gtest_filter='Determinism.*'
// and copy the fingerprint that the failing check prints.
constexpr std::uint64_t kPinnedJournals = 0x8b54253ea7b27796;

std::string hex(std::uint64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

// The long run: from a fresh store through the start-up, the policy gate, the intro and the menu as
// far as the levels that exist lead; then, on the store that run left, the first construction mission
// and what follows it. Both journals, one after the other.
std::string long_run(const fs::path& folder) {
  const fs::path store = folder / "prefs.sqlite";
  const std::vector<std::vector<std::string>> launches = {
      {"--autoplay", "--seed", "7", "--minutes", "10"},
      {"--autoplay", "--seed", "7", "--minutes", "10", "--start", "Construction Scene 01"},
  };
  std::string journals;
  for (std::size_t i = 0; i < launches.size(); ++i) {
    const fs::path journal = folder / ("journal-" + std::to_string(i) + ".jsonl");
    std::vector<std::string> arguments = {"--quiet", "--store", store.string(), "--journal", journal.string()};
    arguments.insert(arguments.end(), launches[i].begin(), launches[i].end());
    testing_support::run_truckgame(arguments, folder);
    journals += testing_support::read_file(journal);
  }
  return journals;
}

TEST(Determinism, TheLongRunGivesThePinnedJournal) {
  testing_support::ScratchFolder folder;
  const std::string journals = long_run(folder.path());
  EXPECT_NE(journals.find("\"name\":\"MainMenu\""), std::string::npos) << "through the menu";
  EXPECT_NE(journals.find("\"name\":\"Construction Scene 01\""), std::string::npos) << "into a mission";
  EXPECT_EQ(hex(testing_support::fingerprint(journals)), hex(kPinnedJournals))
      << "the game's behaviour changed; see kPinnedJournals for how to refresh the pin";
}

// Eight runs side by side, with eight busy threads beside them, all give the same journals.
TEST(Determinism, RunsSideBySideOnABusyMachineGiveOneJournal) {
  constexpr int kRuns = 8;
  std::vector<std::unique_ptr<testing_support::ScratchFolder>> folders;
  for (int i = 0; i < kRuns; ++i) folders.push_back(std::make_unique<testing_support::ScratchFolder>());
  std::atomic<bool> done = false;
  std::vector<std::thread> busy;
  for (int i = 0; i < 8; ++i)
    busy.emplace_back([&] {
      volatile std::uint64_t spin = 0;
      while (!done) spin = spin + 1;
    });
  std::vector<std::string> journals(kRuns);
  std::vector<std::thread> runs;
  for (int i = 0; i < kRuns; ++i) runs.emplace_back([&, i] { journals[i] = long_run(folders[i]->path()); });
  for (auto& run : runs) run.join();
  done = true;
  for (auto& thread : busy) thread.join();
  for (int i = 1; i < kRuns; ++i) EXPECT_EQ(journals[i] == journals[0], true) << "run " << i << " differs";
}

}  // namespace
