/*
 * Checks where a finished mini-game leads and what it stores on the way. A bare controller is
 * placed in the washing, fueling and assembling scenes, the keys and category flags are set, and
 * Next_Button_Func is called; the game must then stand in LoadingScene with the right target. The
 * table of cases covers the level chain, the alternative flow and the fallbacks to the menu, and
 * two further tests look at the analytics and the time scale.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/MiniGameRouting.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"
#include "support/test_engine.h"

using namespace engine;
namespace keys = progression;

namespace {

// A controller of whichever mini-game scene it is placed in, with the game's level lists.
class RoutedController : public Behaviour, public MiniGameRouting {
 public:
  // The argument is the same in all three scenes. What sets the cases apart is the active scene,
  // the category, the flow and the stored keys.
  RoutedController() : MiniGameRouting(kWashingGame) {}
};

// None leaves both static flags false; the flags are never both true in these tests.
enum class Category { None, Construction, Destruction };

// One press of the button: the state before it and what must be stored after it. level_after
// equals level where the chain must stay put, and an empty truck_after means that the key must not
// exist, which is not the same as holding 0.
struct RouteCase {
  const char* name;
  const char* scene;
  Category category;
  int flow;  // "Keldro_Flow"
  const char* level;       // "Next_Scene_Automatically" before
  const char* next_scene;  // "Next_Scene" before
  const char* target;      // the hub's target
  const char* level_after;
  std::optional<int> truck_after;  // the category's truck key; none: not written
};

// The next level is the next entry of this list, not the next number: after 01 comes 03, and after
// 13 comes 14, the last.
const char* const kConstructionLevels[] = {"Construction Scene 01", "Construction Scene 03", "Construction Scene 05",
                                           "Construction Scene 07", "Construction Scene 09", "Construction Scene 11",
                                           "Construction Scene 13", "Construction Scene 14"};
const char* const kDestructionLevels[] = {"Destruction Scene 01", "Destruction Scene 02", "Destruction Scene 04",
                                          "Destruction Scene 05"};  // 03 missing: a stale position

class RoutingTest : public testing_support::EngineTest, public testing::WithParamInterface<RouteCase> {
 protected:
  RoutedController* controller = nullptr;

  void SetUp() override {
    // The flags are static and would carry over from one test to the next, so they are cleared
    // here and again in TearDown.
    AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false;
    // Empty scenes for the names that cases load directly. "Nowhere" is left out on purpose of its
    // case: a stored name without a scene must lead to the menu.
    for (const char* scene : {"LoadingScene", "MainMenu", "Construction Scene 05", "Construction Scene 14",
                              "Destruction Scene 02", "Destruction Scene 03"})
      engine.scenes().register_scene(scene, [](Engine&) {});
    for (const char* scene : {"Washing", "Fueling", "Assembling"})
      engine.scenes().register_scene(scene, [this](Engine& e) {
        // The builder runs on each boot, so the pointer refers to the controller of the scene
        // booted last.
        controller = &e.create_object("Controller").add_component<RoutedController>();
        controller->skip_name = "SkipLevel_Test_";
        // The sprites' names are what carries the level names, so the order in which they are
        // added is the order of the chain.
        for (const char* level : kConstructionLevels) controller->Construction_Images.push_back(Sprite{level});
        for (const char* level : kDestructionLevels) controller->Destruction_Images.push_back(Sprite{level});
      });
  }
  void TearDown() override { AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false; }

  void open(const char* scene, Category category) {
    engine.boot(scene);
    engine.step_frame();
    // The flags are set after the boot and a first frame, so the routing has to read them when the
    // button is pressed and not when the controller starts.
    AdsIdsDef::Is_Construction = category == Category::Construction;
    AdsIdsDef::Is_Destruction = category == Category::Destruction;
  }
  // Gives one string per journal entry of that event, in the journal's order. An entry with a json
  // field is returned as that text, others as status and name, such as "Complete Construction
  // Scene 02_Washing".
  std::vector<std::string> analytics(const char* event) {
    std::vector<std::string> out;
    for (const auto& entry : engine.journal().of_type("analytics")) {
      if (entry.fields.value("event", "") != event) continue;
      out.push_back(entry.fields.contains("json") ? entry.fields["json"].get<std::string>()
                                                  : entry.fields["status"].get<std::string>() + " " +
                                                        entry.fields["name"].get<std::string>());
    }
    return out;
  }
};

// Washing moves the chain on. From 07, position 3 in the list, it goes to 09 at position 4 and
// stores truck 7; flow 0 then leads to Assembling, flow 1 to Fueling. 13 opens 14 straight and
// leaves the truck key alone, and past the end of a list the level key itself becomes MainMenu.
// Destruction 03 is not in its list, so the keys stay and truck 2 is stored. Fueling and
// Assembling never move the chain.
INSTANTIATE_TEST_SUITE_P(
    Chains, RoutingTest,
    testing::Values(
        RouteCase{"WashMovesTheConstructionLevelOn", "Washing", Category::Construction, 0, "Construction Scene 01",
                  "Construction Scene 02", "Assembling", "Construction Scene 03", 2},
        RouteCase{"WashIntoLevel09GoesToAssembling", "Washing", Category::Construction, 0, "Construction Scene 07",
                  "Construction Scene 08", "Assembling", "Construction Scene 09", 7},
        RouteCase{"WashIntoLevel09WithTheAlternativeFlowGoesToFueling", "Washing", Category::Construction, 1,
                  "Construction Scene 07", "Construction Scene 08", "Fueling", "Construction Scene 09", 7},
        RouteCase{"WashIntoTheLastLevelOpensItStraight", "Washing", Category::Construction, 0, "Construction Scene 13",
                  "Construction Scene 13", "Construction Scene 14", "Construction Scene 14", std::nullopt},
        RouteCase{"WashPastTheConstructionListGoesToTheMenu", "Washing", Category::Construction, 0,
                  "Construction Scene 14", "Construction Scene 14", "MainMenu", "MainMenu", std::nullopt},
        RouteCase{"WashAfterDestruction01GoesStraightToMission02", "Washing", Category::Destruction, 0,
                  "Destruction Scene 01", "Destruction Scene 01", "Destruction Scene 02", "Destruction Scene 02", 1},
        RouteCase{"WashPastTheDestructionListGoesToTheMenu", "Washing", Category::Destruction, 0,
                  "Destruction Scene 05", "Destruction Scene 05", "MainMenu", "MainMenu", std::nullopt},
        RouteCase{"AStalePositionKeepsTheKeysAndUsesTheTable", "Washing", Category::Destruction, 0,
                  "Destruction Scene 03", "Destruction Scene 03", "Assembling", "Destruction Scene 03", 2},
        RouteCase{"AStalePositionWithTheAlternativeFlowGoesToFueling", "Washing", Category::Destruction, 1,
                  "Destruction Scene 03", "Destruction Scene 03", "Fueling", "Destruction Scene 03", 2},
        RouteCase{"WashWithNoCategoryGoesToTheMenuAndKeepsTheChain", "Washing", Category::None, 0,
                  "Construction Scene 01", "Construction Scene 02", "MainMenu", "Construction Scene 01", std::nullopt},
        RouteCase{"FuelingLoadsTheStoredMissionWhateverTheCategory", "Fueling", Category::None, 1,
                  "Construction Scene 05", "Construction Scene 05", "Construction Scene 05", "Construction Scene 05",
                  std::nullopt},
        RouteCase{"FuelingToAStoredNameThatIsNoSceneGoesToTheMenu", "Fueling", Category::Construction, 0,
                  "Construction Scene 05", "Nowhere", "MainMenu", "Construction Scene 05", std::nullopt},
        RouteCase{"AssemblingGoesToFueling", "Assembling", Category::Construction, 0, "Construction Scene 05",
                  "Construction Scene 05", "Fueling", "Construction Scene 05", std::nullopt},
        RouteCase{"AssemblingWithTheAlternativeFlowOpensMission05", "Assembling", Category::Construction, 1,
                  "Construction Scene 05", "Construction Scene 05", "Construction Scene 05", "Construction Scene 05",
                  std::nullopt},
        RouteCase{"AssemblingWithTheAlternativeFlowOpensDestruction03", "Assembling", Category::Destruction, 1,
                  "Destruction Scene 03", "Destruction Scene 03", "Destruction Scene 03", "Destruction Scene 03",
                  std::nullopt},
        RouteCase{"AssemblingWithTheAlternativeFlowElseGoesToFueling", "Assembling", Category::Construction, 1,
                  "Construction Scene 07", "Construction Scene 07", "Fueling", "Construction Scene 07", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(RoutingTest, TheFinishedMiniGameGoesThroughTheHubToItsNextScene) {
  const RouteCase& c = GetParam();
  open(c.scene, c.category);
  keys::write_int("Keldro_Flow", c.flow);
  keys::write_string(keys::Next_Scene_Automatically, c.level);
  keys::write_string(keys::Next_Scene, c.next_scene);
  controller->Next_Button_Func();
  // The scene changes with the next frame, so the active name is read only after this step.
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, c.target);
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), c.level_after);
  // Only washing moves the chain, and only in some cases. Both comparisons go through std::string,
  // because comparing two const char* would compare addresses and not texts.
  if (std::string(c.scene) == "Washing" && c.level_after != std::string(c.level)) {
    EXPECT_EQ(keys::read_string(keys::Next_Scene), c.level_after) << "both keys move together";
  }
  // Cases without a category fall to the construction key, and they expect it to be absent.
  const std::string_view truck =
      c.category == Category::Destruction ? keys::Selected_Destruction_Truck : keys::Selected_Construction_Truck;
  if (c.truck_after) {
    EXPECT_EQ(keys::read_int(truck), *c.truck_after);
  } else {
    // Reading the number could not tell a missing key from a stored 0, so the key's existence is
    // checked.
    EXPECT_FALSE(Prefs::has_key(truck));
  }
  // Written on every route, also without a category or when the target is the menu.
  EXPECT_EQ(keys::read_int("SkipLevel_Test_"), 1);
}

// Shares the fixture of the parameterised cases but runs once. GetParam() must not be called here,
// as a TEST_F has no parameter.
TEST_F(RoutingTest, TheReportsNameTheLevelJustPlayedAndAPausedSceneResumes) {
  open("Washing", Category::Construction);
  Time::set_time_scale(0);
  keys::write_string(keys::Next_Scene_Automatically, "Construction Scene 01");
  // Differs from the level key, so the expected reports show which one is used: they name 02 from
  // Next_Scene, not 01, and not 03, to which the chain moves during the same call.
  keys::write_string(keys::Next_Scene, "Construction Scene 02");
  controller->Next_Button_Func();
  EXPECT_EQ(Time::time_scale(), 1);
  EXPECT_EQ(analytics("GameData"),
            (std::vector<std::string>{R"({"Construction_Mode":{"Construction Scene 02":{"Washing":"Complete"}}})"}));
  EXPECT_EQ(analytics("progression"), (std::vector<std::string>{"Complete Construction Scene 02_Washing"}));
}

TEST_F(RoutingTest, WithNoCategoryOnlyTheProgressionEventIsSent) {
  open("Fueling", Category::None);
  keys::write_string(keys::Next_Scene, "Construction Scene 05");
  controller->Next_Button_Func();
  // The GameData report is filed under a mode such as Construction_Mode, and without a category
  // there is none to name.
  EXPECT_TRUE(analytics("GameData").empty());
  EXPECT_EQ(analytics("progression").size(), 1u);
}

}  // namespace
