// The scene table: which rows a run registers, what registration makes of them, and the rows the game has.
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "scenes/scene_table.h"
#include "services/ads/AdsManager.h"
#include "shell/skip_routes.h"

using namespace engine;
using scenes::MinigameSet;
using scenes::SceneGroup;
using scenes::SceneRow;
using scenes::SceneTable;

namespace {

// Shared by the whole process through count_reward, so a test must zero it before counting.
int rewards = 0;
void count_reward() { ++rewards; }

// Two builders under one name, one per set of mini-games, beside a scene of every run and a template.
std::vector<SceneRow> rows_with_two_sets() {
  // Each builder leaves an object with its own name behind, so finding that object tells which of
  // the two Washing builders ran.
  auto marker = [](const char* name) { return [name](Engine& e) { e.create_object(name); }; };
  return {
      {.name = "Hub", .build = marker("hub")},
      {.name = "Washing", .group = SceneGroup::MiniGame, .build = marker("live washing"), .skip_reward = count_reward,
       .only_with = MinigameSet::Live},
      {.name = "Washing", .group = SceneGroup::MiniGame, .build = marker("first washing"),
       .only_with = MinigameSet::FirstGeneration},
      {.name = "Prefabs/Thing", .group = SceneGroup::Template,
       .build_template = [](GameObject& root) { root.engine().create_object("thing part", &root); }},
  };
}

}  // namespace

TEST(SceneTable, ARunRegistersTheBuildersOfItsOwnSetOfMiniGames) {
  struct Case {
    MinigameSet set;
    const char* built;
  };
  // Washing appears once in the build order although two rows carry the name. Hub has no set and
  // is registered in both runs, and the template goes to the resources instead of the build order.
  for (const Case c : {Case{MinigameSet::Live, "live washing"}, Case{MinigameSet::FirstGeneration, "first washing"}}) {
    SCOPED_TRACE(c.built);
    Engine e;
    const SceneTable table(rows_with_two_sets(), {.minigames = c.set});
    table.register_all(e);
    EXPECT_EQ(e.scenes().build_order(), (std::vector<std::string>{"Hub", "Washing"}));
    EXPECT_TRUE(e.resources().has_template("Prefabs/Thing"));
    e.boot("Washing");
    EXPECT_NE(e.find(c.built), nullptr);
  }
}

// Only the live Washing row has a reward, so the live pass expects one route and one reward, and
// the other pass expects neither.
TEST(SceneTable, RegistrationInstallsTheRewardRoutesOfTheRegisteredRows) {
  for (const MinigameSet set : {MinigameSet::Live, MinigameSet::FirstGeneration}) {
    Engine e;
    SceneTable(rows_with_two_sets(), {.minigames = set}).register_only(e, {"Washing"});
    rewards = 0;
    // The routes are reached without going through the engine. The second pass expects none, so
    // the route of the first pass must not linger.
    for (const SkipRoute& route : skip_routes()) route.complete();
    EXPECT_EQ(skip_routes().size(), set == MinigameSet::Live ? 1u : 0u);
    EXPECT_EQ(rewards, set == MinigameSet::Live ? 1 : 0);
  }
}

TEST(SceneTable, ATestThatAsksForAnUnknownRowIsToldItsName) {
  Engine e;
  try {
    // A known row is asked for beside the unknown one, and the error must quote the unknown name.
    SceneTable(rows_with_two_sets(), {}).register_only(e, {"Hub", "Atlantis"});
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("'Atlantis'"), std::string::npos) << error.what();
  }
}

TEST(SceneTable, TheGamesRowsAreWhatTheEngineAndTheRoutingNeed) {
  const std::vector<SceneRow> rows = SceneTable::every_row();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().name, "StartUp") << "the start-up scene is the first of the build";
  std::set<std::pair<std::string, int>> names;
  for (const SceneRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows that belong to both sets get -1, so they have a key of their own beside the values of
    // the enum.
    const int set = row.only_with ? static_cast<int>(*row.only_with) : -1;
    EXPECT_TRUE(names.insert({row.name, set}).second) << "one row per name and set";
    // As booleans, the two builders must differ, so a row with both or with neither fails.
    EXPECT_NE(static_cast<bool>(row.build), static_cast<bool>(row.build_template)) << "a scene or a template";
    EXPECT_EQ(row.group == SceneGroup::Template, static_cast<bool>(row.build_template));
    // Missions carry two extra duties: steps for autoplay and a reward for a skip.
    if (row.group == SceneGroup::ConstructionMission || row.group == SceneGroup::DestructionMission) {
      EXPECT_FALSE(row.play.empty()) << "the autoplay child plays every mission";
      EXPECT_NE(row.skip_reward, nullptr) << "a rewarded skip completes every mission but the last";
    }
  }
}

TEST(SceneTable, TheStartUpSceneTakesTheMaxKeyFromTheRun) {
  for (const std::string key : {"", "key-from-the-run"}) {
    Engine e;
    // The key enters through the table's options and is read back from the manager that booting
    // StartUp creates, so the whole way between them is covered.
    SceneTable({.max_sdk_key = key}).register_only(e, {"StartUp", "Prefabs/PolicyPanel (Landscape)"});
    e.boot("StartUp");
    const auto* manager = e.find_object_of_type<AdsManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->MaxSDKKey, key);
  }
}
