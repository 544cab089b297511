#include <array>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "minigames/assembling/assembleScene.h"
#include "minigames/fueling/FuelScene.h"
#include "minigames/minigame_steps.h"
#include "minigames/washing/washingScene.h"
#include "minigame_scene_fixture.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"
#include "support/test_engine.h"

using namespace engine;
namespace keys = progression;
using minigame_steps::Uncovered;

namespace {

// The tables share no value and differ in length, so a result shows which table was read; index 2
// exists only in the first.
constexpr std::array kConstruction = {3, 4, 5};
constexpr std::array kDestruction = {7, 8};

enum class Category { None, Construction, Destruction };

struct EntryCase {
  const char* name;
  Category category;
  int stored;  // under the category's truck key
  // Rules on a stored index outside the table: OwnEntry gives the index itself back (12 gives 12),
  // FirstEntry gives the table's first entry and logs an error (5 gives 3).
  Uncovered uncovered;
  int entry;
  bool logged;  // an error names the uncovered value
};

class TruckEntryTest : public testing_support::EngineTest, public testing::WithParamInterface<EntryCase> {
 protected:
  // The error text expected below contains this scene name.
  void SetUp() override { boot_scene([](Engine&) {}, "Washing"); }
  void TearDown() override { AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false; }
};

TEST_P(TruckEntryTest, TheChosenCategorysStoredTruckGoesThroughItsTable) {
  const EntryCase& c = GetParam();
  AdsIdsDef::Is_Construction = c.category == Category::Construction;
  AdsIdsDef::Is_Destruction = c.category == Category::Destruction;
  // The category that was not chosen holds 1, an index valid in both tables, so reading the wrong
  // key gives a wrong entry: 4 instead of 5 in the first case.
  keys::write_int(keys::Selected_Construction_Truck, c.category == Category::Construction ? c.stored : 1);
  keys::write_int(keys::Selected_Destruction_Truck, c.category == Category::Destruction ? c.stored : 1);
  EXPECT_EQ(minigame_steps::chosen_truck_entry(kConstruction, kDestruction, 9, c.uncovered), c.entry);
  EXPECT_EQ(engine.log().contains("has no Washing entry; the first is used", LogLevel::Error), c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruckEntryTest,
    testing::Values(EntryCase{"Construction", Category::Construction, 2, Uncovered::OwnEntry, 5, false},
                    EntryCase{"Destruction", Category::Destruction, 1, Uncovered::FirstEntry, 8, false},
                    EntryCase{"NoCategory", Category::None, 0, Uncovered::FirstEntry, 9, false},
                    EntryCase{"BeyondTheTableOwnEntry", Category::Construction, 12, Uncovered::OwnEntry, 12, false},
                    EntryCase{"NegativeOwnEntry", Category::Destruction, -1, Uncovered::OwnEntry, -1, false},
                    EntryCase{"BeyondTheTableFirstEntry", Category::Construction, 5, Uncovered::FirstEntry, 3, true},
                    EntryCase{"NegativeFirstEntry", Category::Destruction, -2, Uncovered::FirstEntry, 7, true}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// The device's back key in each live mini-game opens its quit panel with the pop-up sound.
struct BackKeyCase {
  const char* scene;
  // Functions, not pointers: the parameters are built before a scene boots, when no instance
  // exists yet.
  std::function<RewardedSkipCaller*()> controller;
  std::function<engine::Ref<GameObject>()> exit_panel;
};
void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.scene; }

class BackKeyTest : public testing_support::MinigameSceneTest, public testing::WithParamInterface<BackKeyCase> {
 protected:
  // GetParam is static, so it can be used here before the WithParamInterface base is constructed.
  BackKeyTest() : MinigameSceneTest(GetParam().scene, stand_ins_for(GetParam().scene)) {}

  static std::vector<std::string> stand_ins_for(const std::string& scene) {
    std::vector<std::string> names = {"LoadingScene", "MainMenu", "Construction Scene 01", "Destruction Scene 01",
                                      "Destruction Scene 02"};
    // The scene under test is left out because SetUp registers the real one under that name.
    for (const char* game : {"Washing", "Fueling", "Assembling"})
      if (scene != game) names.emplace_back(game);
    return names;
  }
};

TEST_P(BackKeyTest, TheBackKeyOpensTheQuitPanelWithThePopUpSound) {
  AdsIdsDef::Is_Construction = true;
  keys::write_int(keys::Selected_Construction_Truck, 1);
  engine.boot(GetParam().scene);
  engine.step_frame();
  const Ref<GameObject> panel = GetParam().exit_panel();
  ASSERT_TRUE(panel);
  // The panel must still be hidden after a second of play, so that its showing later can only come
  // from the key.
  run(1);
  EXPECT_FALSE(panel->active_self());
  touches().press_back();
  engine.run_until([&] { return !touches().busy(); }, 1);
  engine.step_frame();
  EXPECT_TRUE(panel->active_self());
  EXPECT_TRUE(GetParam().controller()->PopUp_Show_Sound->is_playing());
}

INSTANTIATE_TEST_SUITE_P(
    Games, BackKeyTest,
    testing::Values(BackKeyCase{"Washing", [] { return washingScene::instance.get(); },
                                [] { return washingScene::instance->Exit_Panel; }},
                    BackKeyCase{"Fueling", [] { return FuelScene::instance.get(); },
                                [] { return FuelScene::instance->Exit_Panel; }},
                    BackKeyCase{"Assembling", [] { return assembleScene::instance.get(); },
                                [] { return assembleScene::instance->Exit_Panel; }}),
    [](const testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.scene); });

}  // namespace
