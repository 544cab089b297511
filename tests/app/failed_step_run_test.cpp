// A run in which steps fail: each failure is told on stderr, journaled and counted in the summary, the
// run goes on to its end and then exits 1. The game's own scenes catch what a child or a damaged store
// can do, so the failing scene here is the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_run.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "support/scratch_folder.h"

namespace {

// Fails its second update, then asks for a scene that is not in the build.
class FailingSteps : public engine::Behaviour {
 public:
  void update() override {
    if (++updates == 2) throw std::runtime_error("the second step failed");
    if (updates == 3) engine().scenes().load("No Such Scene");
  }
  int updates = 0;
};

TEST(FailedStepRun, EachFailureIsToldJournaledAndCountedAndTheRunGoesOnToItsEndThenExitsOne) {
  testing_support::ScratchFolder folder;
  app::RunOptions options;
  options.start_scene = "Failing_Steps";
  options.minutes = 0.5;
  options.quiet = true;
  options.store_file = folder / "prefs.sqlite";
  options.journal_file = folder / "journal.jsonl";
  options.extra_scenes = [](engine::Engine& game) {
    game.scenes().register_scene("Failing_Steps", [](engine::Engine& e) {
      e.create_object("Stepper").add_component<FailingSteps>();
    });
  };
  std::ostringstream out, err;
  EXPECT_EQ(app::run_game(options, out, err), 1) << out.str() << err.str();

  EXPECT_NE(out.str().find("errors: 2,"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("summary: simulated 30 s"), std::string::npos) << "the run went on to its end\n" << out.str();
  EXPECT_NE(err.str().find("of 'Stepper' in scene 'Failing_Steps'"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("the second step failed"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("'No Such Scene' couldn't be loaded because it is not registered"), std::string::npos)
      << err.str();

  std::vector<nlohmann::json> errors;
  std::string last_scene;
  std::ifstream lines(*options.journal_file);
  for (std::string line; std::getline(lines, line);) {
    const auto entry = nlohmann::json::parse(line);
    if (entry["type"] == "error") errors.push_back(entry);
    if (entry["type"] == "scene") last_scene = entry["name"];
  }
  ASSERT_EQ(errors.size(), 2u);
  for (const auto& error : errors) EXPECT_EQ(error["scene"], "Failing_Steps");
  EXPECT_EQ(last_scene, "Failing_Steps") << "the run stayed where the load failed";
}

}  // namespace
