// The destruction completions' stored keys and the bookkeeping of scenes 02 and 04, by category, stored
// position and flow switch: the walks on their own, and the skips that run them in their scenes.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/chain_completion_cases.h"
#include "missions/destruction/destruction_level_chain.h"
#include "missions/destruction/destruction_mission_fixture.h"
#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::Category;
using testing_support::ChainCase;
using testing_support::StoredChain;

namespace {

// Tests the stored level chain at two levels: WalkCase rows call the destruction_chain functions
// directly with the seven names built here, and SkipCase rows reach the same bookkeeping by a skip
// inside scene 02 or 04. Both compare the whole stored state with a StoredChain, so a key written
// by mistake fails a row as surely as a missing one. The later tests take single steps on their
// own: the walk over a list with a repeated name, and the keys a finished scene sets.
std::vector<Sprite> construction_levels() {
  std::vector<Sprite> levels;
  for (const char* name : {"Construction Scene 01", "Construction Scene 03", "Construction Scene 05", "Construction Scene 07",
                           "Construction Scene 09", "Construction Scene 11", "Construction Scene 14"})
    levels.push_back(Sprite{name});
  return levels;
}

class DestructionChainTest : public testing_support::EngineTest {
 protected:
  // Starts without a category, so that a choice left by an earlier test can't send a walk down the
  // wrong branch.
  void SetUp() override { choose(Category::None); }
  // Leaves no category chosen for the tests that run next in the same process.
  void TearDown() override { choose(Category::None); }
};

struct WalkCase {
  // Also becomes the test's name, so it may hold only letters, digits and underscores and must
  // differ from row to row.
  const char* label;
  bool scene_04;  // else scene 02
  Category category;
  const char* position;  // stored "Next_Scene_Automatically" before; empty: none
  int flow;
  const char* next;
  // An empty member means the key must not exist afterwards, which is not the same as a stored 0.
  StoredChain after;
};
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.label; }

// Takes the category reset from one base and the row from the other.
class DestructionChainBookkeeping : public DestructionChainTest, public ::testing::WithParamInterface<WalkCase> {};

}  // namespace

TEST_P(DestructionChainBookkeeping, TheCompletionMovesTheChainByCategoryAndFlow) {
  const WalkCase& c = GetParam();
  choose(c.category);
  if (*c.position) Prefs::set_string("Next_Scene_Automatically", c.position);
  Prefs::set_int("Keldro_Flow", c.flow);
  // The returned name is the scene to load next, apart from the stored position:
  // "arm_construction_first" returns "Washing" while the position moves to "Construction Scene
  // 03". The flow switch works in opposite ways: 0 gives "Washing" after the arm but "Assembling"
  // after the bushes.
  const std::string next = c.scene_04 ? destruction_chain::after_bush_clearing(construction_levels())
                                      : destruction_chain::after_demolition_arm(construction_levels());
  EXPECT_EQ(next, c.next);
  EXPECT_EQ(testing_support::stored_chain(), c.after);
}

// Only the Construction category walks the list. "Construction Scene 07" at index 3 becomes the
// entry at index 4, "Construction Scene 09"; the last entry has no successor and gives "MainMenu";
// a name not in the list stays as it was. With Destruction, scene 02 keeps the position, while
// scene 04 sets both scene keys to "Destruction Scene 05" whatever the flow.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestructionChainBookkeeping,
    ::testing::Values(
        WalkCase{"arm_destruction", false, Category::Destruction, "Destruction Scene 02", 0, "Washing",
                 {"Destruction Scene 02", std::nullopt, std::nullopt, 1}},
        WalkCase{"arm_destruction_flow", false, Category::Destruction, "Destruction Scene 02", 1, "Assembling",
                 {"Destruction Scene 02", std::nullopt, std::nullopt, 2}},
        WalkCase{"arm_construction_first", false, Category::Construction, "Construction Scene 01", 0, "Washing",
                 {"Construction Scene 03", std::nullopt, 2, 1}},
        WalkCase{"arm_construction_middle", false, Category::Construction, "Construction Scene 07", 1, "Assembling",
                 {"Construction Scene 09", std::nullopt, 7, 2}},
        WalkCase{"arm_construction_last", false, Category::Construction, "Construction Scene 14", 0, "Washing",
                 {"MainMenu", std::nullopt, std::nullopt, 1}},
        WalkCase{"arm_construction_unknown", false, Category::Construction, "Fueling", 0, "Washing",
                 {"Fueling", std::nullopt, std::nullopt, 1}},
        WalkCase{"arm_neither", false, Category::None, "Construction Scene 01", 0, "Washing",
                 {"Construction Scene 01", std::nullopt, std::nullopt, 1}},
        WalkCase{"bush_destruction", true, Category::Destruction, "Destruction Scene 04", 0, "Assembling",
                 {"Destruction Scene 05", "Destruction Scene 05", std::nullopt, 4}},
        WalkCase{"bush_destruction_flow", true, Category::Destruction, "Destruction Scene 04", 1, "Washing",
                 {"Destruction Scene 05", "Destruction Scene 05", std::nullopt, 4}},
        WalkCase{"bush_construction", true, Category::Construction, "Construction Scene 09", 0, "Assembling",
                 {"Construction Scene 11", "Construction Scene 11", 8, std::nullopt}},
        WalkCase{"bush_construction_last", true, Category::Construction, "Construction Scene 14", 0, "Assembling",
                 {"MainMenu", "MainMenu", std::nullopt, std::nullopt}},
        WalkCase{"bush_construction_unknown", true, Category::Construction, "", 1, "Washing",
                 {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        WalkCase{"bush_neither", true, Category::None, "Destruction Scene 04", 0, "Assembling",
                 {"Destruction Scene 04", std::nullopt, std::nullopt, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {

// A skip in scene 02 or 04, which walks the level chain in the scene itself.
struct SkipCase {
  // 2 or 4; it is put after a fixed "0" in the scene name and the skip key, so it must be one
  // digit.
  int scene;
  ChainCase chain;
};
void PrintTo(const SkipCase& c, std::ostream* out) { *out << "scene 0" << c.scene << " " << c.chain.label; }

using DestructionSkipChain = testing_support::ChainCases<testing_support::DestructionMissionTest, SkipCase>;

}  // namespace

// Runs the bookkeeping where the scene's own start has stored values first. In scene 02 the
// construction rows move the position from "Construction Scene 03" to "Construction Scene 05" and
// leave "Next_Scene" at 03; in scene 04 both keys move from 05 to 07.
TEST_P(DestructionSkipChain, TheSkipWalksTheConstructionListAndFollowsTheFlowSwitch) {
  const auto& [scene, chain] = GetParam();
  // A known 0, which the rows that don't walk the list must still show afterwards.
  Prefs::set_int("Selected_Construction_Truck", 0);
  // The free skip button shows only when this key is 1, and the tap below needs it.
  Prefs::set_int("SkipLevel_Destruction_Scene_0" + std::to_string(scene), 1);
  open_at_chain("Destruction Scene 0" + std::to_string(scene), chain);
  ASSERT_TRUE(tap("Skip_Button"));
  expect_chain_and_hand_over(chain);
}

// Scene 02 moves only the position: "Next_Scene" keeps where the level headed.
INSTANTIATE_TEST_SUITE_P(
    Scenes, DestructionSkipChain,
    ::testing::Values(
        SkipCase{2, {"construction", Category::Construction, 0, "Construction Scene 03", {"Construction Scene 05", "Construction Scene 03", 4, 1}, "Washing"}},
        SkipCase{2, {"construction_flow", Category::Construction, 1, "Construction Scene 03", {"Construction Scene 05", "Construction Scene 03", 4, 2}, "Assembling"}},
        SkipCase{2, {"destruction", Category::Destruction, 0, "Construction Scene 03", {"Construction Scene 03", "Construction Scene 03", 0, 1}, "Washing"}},
        SkipCase{2, {"destruction_flow", Category::Destruction, 1, "Construction Scene 03", {"Construction Scene 03", "Construction Scene 03", 0, 2}, "Assembling"}},
        SkipCase{4, {"construction", Category::Construction, 0, "Construction Scene 05", {"Construction Scene 07", "Construction Scene 07", 6, 3}, "Assembling"}},
        SkipCase{4, {"destruction", Category::Destruction, 0, "Construction Scene 05", {"Destruction Scene 05", "Destruction Scene 05", 0, 4}, "Assembling"}},
        SkipCase{4, {"destruction_flow", Category::Destruction, 1, "Construction Scene 05", {"Destruction Scene 05", "Destruction Scene 05", 0, 4}, "Washing"}},
        SkipCase{4, {"neither", Category::None, 0, "Construction Scene 05", {"Construction Scene 05", "Construction Scene 05", 0, 3}, "Assembling"}}),
    [](const ::testing::TestParamInfo<SkipCase>& info) {
      // The scene number is part of the name because labels such as "construction" occur for both
      // scenes, and GoogleTest needs unique names.
      return "scene_0" + std::to_string(info.param.scene) + "_" + info.param.chain.label;
    });

// After a match the walk goes on two entries later. Going on by one would meet the name it had
// just stored and match again, so from "A" it would run on to the end of the list instead of
// moving one level.
TEST_F(DestructionChainTest, TheWalkGoesOnTwoEntriesPastEachMatchReadingThePositionAfresh) {
  // "B" stands twice so that the step of two shows: from "A" the walk lands on the second "B", and
  // from "B" it stores the same name again.
  const std::vector<Sprite> levels = {Sprite{"A"}, Sprite{"B"}, Sprite{"B"}, Sprite{"C"}};
  Prefs::set_string("Next_Scene_Automatically", "A");
  // With false only the position is written; the call with true further down stores the same name
  // under "Next_Scene" too.
  destruction_chain::walk_level_list(levels, false);
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "C") << "A at 0 stores B, and B at 2 stores C";
  EXPECT_FALSE(Prefs::has_key("Next_Scene"));
  Prefs::set_string("Next_Scene_Automatically", "B");
  destruction_chain::walk_level_list(levels, true);
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "B") << "B at 1 stores B; the walk goes on at 3";
  EXPECT_EQ(Prefs::get_string("Next_Scene"), "B");
}

struct FinishCase {
  // One level key for each row, enough to check how the name is built; scene 04 passes two keys
  // when it is really played.
  int scene, level_key;
  // Empty means no counter was stored yet, which must count as lower than the first scene's
  // number.
  std::optional<int> counter_before;
  int counter_after;
};
void PrintTo(const FinishCase& c, std::ostream* out) { *out << "scene " << c.scene; }

class DestructionFinishKeys : public DestructionChainTest, public ::testing::WithParamInterface<FinishCase> {};

// The counter becomes the larger of the stored value and the scene's number: 2 before scene 03
// gives 3, 5 before scene 01 stays 5, and 4 before scene 04 stays 4. Replaying an early scene
// therefore takes nothing back.
TEST_P(DestructionFinishKeys, TheSkipAndLevelKeysAreSetAndTheCounterOnlyRises) {
  const FinishCase& c = GetParam();
  if (c.counter_before) Prefs::set_int("Video_Counter_to_Unlock_Destruction", *c.counter_before);
  destruction_chain::mark_finished(c.scene, {c.level_key});
  EXPECT_EQ(Prefs::get_int("SkipLevel_Destruction_Scene_0" + std::to_string(c.scene), -1), 1);
  // The default of -1 differs from the expected 0, so a key that was never written fails.
  EXPECT_EQ(Prefs::get_int("DestructionLevel  " + std::to_string(c.level_key), -1), 0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), c.counter_after);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DestructionFinishKeys,
                         ::testing::Values(FinishCase{1, 2, std::nullopt, 1}, FinishCase{1, 2, 5, 5},
                                           FinishCase{2, 3, 1, 2}, FinishCase{3, 4, 2, 3}, FinishCase{4, 4, 4, 4},
                                           FinishCase{5, 5, 4, 5}),
                         [](const auto& info) {
                           // A missing counter is written as 0, since a minus sign isn't allowed
                           // in a test name; the optional is read only when it holds a value. The
                           // two rows of scene 1 become "scene_1_from_0" and "scene_1_from_5", so
                           // a row for scene 1 with a stored 0 would clash with the first.
                           return "scene_" + std::to_string(info.param.scene) + "_from_" +
                                  std::to_string(info.param.counter_before.value_or(-1) < 0 ? 0 : *info.param.counter_before);
                         });
