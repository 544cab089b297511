// The destruction completions' stored keys and the bookkeeping of scenes 02 and 04, by category, stored
// position and flow switch.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/destruction/destruction_level_chain.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

std::vector<Sprite> construction_levels() {
  std::vector<Sprite> levels;
  for (const char* name : {"Construction Scene 01", "Construction Scene 03", "Construction Scene 05", "Construction Scene 07",
                           "Construction Scene 09", "Construction Scene 11", "Construction Scene 14"})
    levels.push_back(Sprite{name});
  return levels;
}

enum class Mode { Construction, Destruction, Neither };

class DestructionChainTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { set_mode(Mode::Neither); }
  void TearDown() override { set_mode(Mode::Neither); }
  static void set_mode(Mode mode) {
    AdsIdsDef::Is_Construction = mode == Mode::Construction;
    AdsIdsDef::Is_Destruction = mode == Mode::Destruction;
  }
  static std::optional<std::string> stored_string(const char* key) {
    if (!Prefs::has_key(key)) return std::nullopt;
    return Prefs::get_string(key);
  }
  static std::optional<int> stored_int(const char* key) {
    if (!Prefs::has_key(key)) return std::nullopt;
    return Prefs::get_int(key);
  }
};

struct ChainCase {
  const char* label;
  bool scene_04;  // else scene 02
  Mode mode;
  const char* position;  // stored "Next_Scene_Automatically" before; empty: none
  int flow;
  const char* next;
  std::optional<std::string> position_after, next_scene_after;
  std::optional<int> construction_truck, destruction_truck;
};
void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.label; }

class DestructionChainBookkeeping : public DestructionChainTest, public ::testing::WithParamInterface<ChainCase> {};

}  // namespace

TEST_P(DestructionChainBookkeeping, TheCompletionMovesTheChainByCategoryAndFlow) {
  const ChainCase& c = GetParam();
  set_mode(c.mode);
  if (*c.position) Prefs::set_string("Next_Scene_Automatically", c.position);
  Prefs::set_int("Keldro_Flow", c.flow);
  const std::string next = c.scene_04 ? destruction_chain::after_bush_clearing(construction_levels())
                                      : destruction_chain::after_demolition_arm(construction_levels());
  EXPECT_EQ(next, c.next);
  EXPECT_EQ(stored_string("Next_Scene_Automatically"), c.position_after);
  EXPECT_EQ(stored_string("Next_Scene"), c.next_scene_after);
  EXPECT_EQ(stored_int("Selected_Construction_Truck"), c.construction_truck);
  EXPECT_EQ(stored_int("Selected_Destruction_Truck"), c.destruction_truck);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestructionChainBookkeeping,
    ::testing::Values(
        ChainCase{"arm_destruction", false, Mode::Destruction, "Destruction Scene 02", 0, "Washing",
                  "Destruction Scene 02", std::nullopt, std::nullopt, 1},
        ChainCase{"arm_destruction_flow", false, Mode::Destruction, "Destruction Scene 02", 1, "Assembling",
                  "Destruction Scene 02", std::nullopt, std::nullopt, 2},
        ChainCase{"arm_construction_first", false, Mode::Construction, "Construction Scene 01", 0, "Washing",
                  "Construction Scene 03", std::nullopt, 2, 1},
        ChainCase{"arm_construction_middle", false, Mode::Construction, "Construction Scene 07", 1, "Assembling",
                  "Construction Scene 09", std::nullopt, 7, 2},
        ChainCase{"arm_construction_last", false, Mode::Construction, "Construction Scene 14", 0, "Washing", "MainMenu",
                  std::nullopt, std::nullopt, 1},
        ChainCase{"arm_construction_unknown", false, Mode::Construction, "Fueling", 0, "Washing", "Fueling",
                  std::nullopt, std::nullopt, 1},
        ChainCase{"arm_neither", false, Mode::Neither, "Construction Scene 01", 0, "Washing", "Construction Scene 01",
                  std::nullopt, std::nullopt, 1},
        ChainCase{"bush_destruction", true, Mode::Destruction, "Destruction Scene 04", 0, "Assembling",
                  "Destruction Scene 05", "Destruction Scene 05", std::nullopt, 4},
        ChainCase{"bush_destruction_flow", true, Mode::Destruction, "Destruction Scene 04", 1, "Washing",
                  "Destruction Scene 05", "Destruction Scene 05", std::nullopt, 4},
        ChainCase{"bush_construction", true, Mode::Construction, "Construction Scene 09", 0, "Assembling",
                  "Construction Scene 11", "Construction Scene 11", 8, std::nullopt},
        ChainCase{"bush_construction_last", true, Mode::Construction, "Construction Scene 14", 0, "Assembling",
                  "MainMenu", "MainMenu", std::nullopt, std::nullopt},
        ChainCase{"bush_construction_unknown", true, Mode::Construction, "", 1, "Washing", std::nullopt, std::nullopt,
                  std::nullopt, std::nullopt},
        ChainCase{"bush_neither", true, Mode::Neither, "Destruction Scene 04", 0, "Assembling", "Destruction Scene 04",
                  std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DestructionChainTest, TheWalkGoesOnTwoEntriesPastEachMatchReadingThePositionAfresh) {
  const std::vector<Sprite> levels = {Sprite{"A"}, Sprite{"B"}, Sprite{"B"}, Sprite{"C"}};
  Prefs::set_string("Next_Scene_Automatically", "A");
  destruction_chain::walk_level_list(levels, false);
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "C") << "A at 0 stores B, and B at 2 stores C";
  EXPECT_FALSE(Prefs::has_key("Next_Scene"));
  Prefs::set_string("Next_Scene_Automatically", "B");
  destruction_chain::walk_level_list(levels, true);
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "B") << "B at 1 stores B; the walk goes on at 3";
  EXPECT_EQ(Prefs::get_string("Next_Scene"), "B");
}

struct FinishCase {
  int scene, level_key;
  std::optional<int> counter_before;
  int counter_after;
};
void PrintTo(const FinishCase& c, std::ostream* out) { *out << "scene " << c.scene; }

class DestructionFinishKeys : public DestructionChainTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(DestructionFinishKeys, TheSkipAndLevelKeysAreSetAndTheCounterOnlyRises) {
  const FinishCase& c = GetParam();
  if (c.counter_before) Prefs::set_int("Video_Counter_to_Unlock_Destruction", *c.counter_before);
  destruction_chain::mark_finished(c.scene, {c.level_key});
  EXPECT_EQ(Prefs::get_int("SkipLevel_Destruction_Scene_0" + std::to_string(c.scene), -1), 1);
  EXPECT_EQ(Prefs::get_int("DestructionLevel  " + std::to_string(c.level_key), -1), 0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), c.counter_after);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DestructionFinishKeys,
                         ::testing::Values(FinishCase{1, 2, std::nullopt, 1}, FinishCase{1, 2, 5, 5},
                                           FinishCase{2, 3, 1, 2}, FinishCase{3, 4, 2, 3}, FinishCase{4, 4, 4, 4},
                                           FinishCase{5, 5, 4, 5}),
                         [](const auto& info) {
                           return "scene_" + std::to_string(info.param.scene) + "_from_" +
                                  std::to_string(info.param.counter_before.value_or(-1) < 0 ? 0 : *info.param.counter_before);
                         });
