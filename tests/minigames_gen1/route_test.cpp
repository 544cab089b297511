// Where the first generation's mini-games lead: the mini-games' routing with the first generation's
// washing table, whose destruction levels all go on to "Assembling".
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "first_generation_fixture.h"

using namespace engine;
using testing_support::Category;
namespace keys = progression;

namespace {

// Checks where each mini-game hands over to, one table row per case. A row gives the scene, the
// category, the flow value and the level before; the rest is what must hold afterwards: the
// target, the level keys and the truck. The single test stores the flow, opens the scene, calls
// the controller's hand-over directly without playing, and compares the stored keys with the row.
struct Route {
  const char* name;
  const char* scene;
  Category category;
  int flow;                // "Keldro_Flow"
  const char* level;       // "Next_Scene_Automatically" before, and "Next_Scene"
  const char* target;
  const char* level_after;
  std::optional<int> truck_after;  // none: not written
};

class RouteTest : public testing_support::FirstGenerationTest, public testing::WithParamInterface<Route> {};

// In the first row a wash at "Destruction Scene 01" with flow 0 leads to "Assembling", moves the
// level to "Destruction Scene 02" and selects truck 1. After a last level both keys hold
// "MainMenu" and no truck is written.
INSTANTIATE_TEST_SUITE_P(
    Chains, RouteTest,
    testing::Values(
        Route{"AfterDestruction01ToAssembling", "Washing", Category::Destruction, 0, "Destruction Scene 01", "Assembling",
              "Destruction Scene 02", 1},
        Route{"AfterDestruction01WithTheAlternativeFlowToMission02", "Washing", Category::Destruction, 1,
              "Destruction Scene 01", "Destruction Scene 02", "Destruction Scene 02", 1},
        Route{"AfterDestruction02ToAssemblingInEitherFlow", "Washing", Category::Destruction, 1, "Destruction Scene 02",
              "Assembling", "Destruction Scene 03", 2},
        Route{"AfterDestruction03ToAssembling", "Washing", Category::Destruction, 0, "Destruction Scene 03", "Assembling",
              "Destruction Scene 04", 3},
        Route{"AfterDestruction03WithTheAlternativeFlowToFueling", "Washing", Category::Destruction, 1,
              "Destruction Scene 03", "Fueling", "Destruction Scene 04", 3},
        Route{"AfterDestruction04ToAssemblingInEitherFlow", "Washing", Category::Destruction, 1, "Destruction Scene 04",
              "Assembling", "Destruction Scene 05", 4},
        Route{"AfterTheLastDestructionLevelToTheMenu", "Washing", Category::Destruction, 0, "Destruction Scene 05",
              "MainMenu", "MainMenu", std::nullopt},
        Route{"ConstructionKeepsTheLiveTable", "Washing", Category::Construction, 1, "Construction Scene 07", "Fueling",
              "Construction Scene 09", 7},
        Route{"AfterTheLastConstructionCardToTheMenu", "Washing", Category::Construction, 0, "Construction Scene 13",
              "MainMenu", "MainMenu", std::nullopt},
        Route{"AssemblingWithTheAlternativeFlowOpensMission05", "Assembling", Category::Construction, 1,
              "Construction Scene 05", "Construction Scene 05", "Construction Scene 05", std::nullopt},
        Route{"AssemblingGoesToFueling", "Assembling", Category::Destruction, 0, "Destruction Scene 03", "Fueling",
              "Destruction Scene 03", std::nullopt}),
    [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

TEST_P(RouteTest, TheHandOverMovesTheChainOnAndLeadsToTheTablesTarget) {
  const Route& r = GetParam();
  keys::write_int("Keldro_Flow", r.flow);
  // Both level keys start with the same value, so a wash that moved only one of them would show
  // below.
  open(r.scene, r.category, 0, r.level, r.level);
  const std::string_view truck_key =
      r.category == Category::Destruction ? keys::Selected_Destruction_Truck : keys::Selected_Construction_Truck;
  // open() has just written this key. It is deleted after the opening and before the hand-over, so
  // that its presence afterwards can come only from the hand-over.
  Prefs::delete_key(truck_key);
  controller(r.scene).Next_Button_Func();
  // The scene switch happens at the end of a frame, so the hub is active only after this step.
  engine.step_frame();
  EXPECT_TRUE(handed_over_to(r.target)) << loadingScene::sceneToBeLoad;
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), r.level_after);
  // The field is a plain character pointer, so one side is made a std::string to compare the text
  // and not the addresses.
  if (r.scene == std::string("Washing")) {
    EXPECT_EQ(keys::read_string(keys::Next_Scene), r.level_after) << "both keys move together";
  }
  // An empty optional means that the key must still be absent, which a value of 0 could not
  // express.
  if (r.truck_after) {
    EXPECT_EQ(keys::read_int(truck_key), *r.truck_after);
  } else {
    EXPECT_FALSE(Prefs::has_key(truck_key));
  }
}

}  // namespace
