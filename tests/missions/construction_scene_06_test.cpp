// "Construction Scene 06": the arrival bounce, the four pillars of the placement table with the side
// change, the bursts, and the completion's level-list walk and flow choice.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/chain_completion_cases.h"
#include "missions/construction/Construction_Scene_06.h"
#include "missions/truck_stages_fixture.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"

using namespace engine;
using testing_support::Category;
using testing_support::ChainCase;

namespace {

// Plays the steel-rod scene from its opening to the end of its fourth stage, then runs the
// completion by itself against a table of stored level chains. The timing tests measure from the
// opening or from the praise and allow two frames of slack. The fixture's truck() gives them the
// live scene component, so it must be opened before any field is read or changed. The completion
// tests call the scene's completion method directly and check what it stores and which scene it
// hands over to.
constexpr const char* kScene = "Construction Scene 06";

class ConstructionScene06Test : public testing_support::TruckSceneTest<Construction_Scene_06> {
 protected:
  [[nodiscard]] Transform& holder() { return truck().DropSide_Holder->transform(); }
};

}  // namespace

TEST_F(ConstructionScene06Test, TheTruckSwellsAndSettlesTwiceAtItsArrivalBeforeTheChildCanTap) {
  open(kScene);
  // Taken right after the opening, while the truck is still at rest, so both the swell and the
  // settled size are compared with the scene's own scale instead of a fixed number.
  const Vec3 size = holder().local_scale();
  ASSERT_TRUE(run_until([&] { return holder().local_scale().x > size.x + 0.1f; }, 6));
  // The scale passes the 0.1 mark at about 4.93 s, during the first swell, while the gate opens at
  // 5.30 s. The 0.37 s between them is where a gate that opened too early would show.
  EXPECT_NEAR(since_open(), 0.1 + 4 + 0.75 + 0.08, 2 * kFrame);
  EXPECT_FALSE(gate_open()) << "the gate waits for the last step";
  EXPECT_TRUE(truck().Tyre_01->transform().local_rotation_z() != 0) << "the wheels keep turning";
  run_until_gate_opens(2);
  EXPECT_NEAR(since_open(), 0.1 + 4 + 0.75 + 0.45, 2 * kFrame);
  EXPECT_NEAR(holder().local_scale().x, size.x, 1e-4);
  EXPECT_TRUE(truck().Tap_To_Apply_SteelRods_Sound->is_playing());
  EXPECT_TRUE(truck().Hand_Indication->active_self());
}

// Parts leave every 0.3 s; the praise, 1.2 s later the burst, and 1.45 s after the praise the gate
// (5.45 s after it at the side change).
TEST_F(ConstructionScene06Test, EachTapBuildsOnePillarWhosePartsHopToTheirPlaces) {
  open(kScene);
  Construction_Scene_06& t = truck();
  const testing_support::TruckFields fields = testing_support::pillar_fields(
      t, t.Tap_To_Apply_SteelRods_Sound, t.Static_Truck_Rods_Array, t.Animation_Truck_Rods_Array, 2);
  // One row per tap. The second row alone carries a vector for the turned side, and its gate comes
  // back 4 s later than in rows one and three (5.45 s against 1.45 s). The last row has -1 for the
  // burst and the gate and an empty prompt, because no further tap follows it.
  play_stages(fields, {{{1000, -260, 0}, 90, 0.3, 1.2, 1.45, "Tap_Again_Sound"},
                       {{540, -260, 0}, 90, 0.3, 1.2, 5.45, "Tap_To_Apply_SteelRods_Sound", Vec3{-190, -235, 0}},
                       {{-550, -260, 0}, 90, 0.3, 1.2, 1.45, "Tap_Again_Sound"},
                       {{-1000, -260, 0}, 90, 0.3, -1, -1, ""}});
  EXPECT_TRUE(truck().DropSide_Animation->active_self()) << "it drives away";
  // The x scale of -1 is the mirroring from the side change after stage two. Stages three and four
  // are built with it, and nothing turns the holder back before the truck leaves.
  EXPECT_EQ(holder().local_scale(), (Vec3{-1, 1, 1})) << "still turned";
}

using ConstructionScene06Completion = testing_support::ChainCases<ConstructionScene06Test>;

TEST_P(ConstructionScene06Completion, TheCompletionWalksTheLevelListAndChoosesTheFlow) {
  const ChainCase& c = GetParam();
  open_at_chain(kScene, c);
  truck().Show_Congratulation_Panel();
  expect_chain_and_hand_over(c);
}

// With 0 as the third value the result is scene 05, truck 6 and "Washing", whatever the category
// or stored position. With 1 the position walks the list only in the construction category: scene
// 05 moves on to its next entry, scene 07, with truck 6, and scene 13, the last entry, gives
// "MainMenu". An unknown position or no category leaves the name as it was, and the truck is 5 in
// those three cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConstructionScene06Completion,
    ::testing::Values(ChainCase{"washing_from_scene_05", Category::Construction, 0, "Construction Scene 05",
                                {"Construction Scene 05", "Construction Scene 05", 6, std::nullopt}, "Washing"},
                      ChainCase{"outside_a_level", Category::None, 0, "Construction Scene 09",
                                {"Construction Scene 05", "Construction Scene 05", 6, std::nullopt}, "Washing"},
                      ChainCase{"fueling_walks_on", Category::Construction, 1, "Construction Scene 05",
                                {"Construction Scene 07", "Construction Scene 07", 6, std::nullopt}, "Fueling"},
                      ChainCase{"past_the_last_level", Category::Construction, 1, "Construction Scene 13",
                                {"MainMenu", "MainMenu", 5, std::nullopt}, "Fueling"},
                      ChainCase{"a_position_not_in_the_list", Category::Construction, 1, "Somewhere",
                                {"Somewhere", "Somewhere", 5, std::nullopt}, "Fueling"},
                      ChainCase{"fueling_outside_a_level", Category::None, 1, "Construction Scene 05",
                                {"Construction Scene 05", "Construction Scene 05", 5, std::nullopt}, "Fueling"}),
    testing_support::chain_case_name);

// The list can only be emptied once the scene is open, whereas the stored position is set before.
// The position ends as it began, so truck 6 and "Washing" are what show that the flow choice still
// ran.
TEST_F(ConstructionScene06Test, AnEmptyLevelListWalksNothingAndTheFlowChoiceStillWrites) {
  AdsIdsDef::Is_Construction = true;
  Prefs::set_string("Next_Scene_Automatically", "Construction Scene 05");
  open(kScene);
  truck().Construction_Images.clear();
  truck().Show_Congratulation_Panel();
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "Construction Scene 05");
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), 6);
  run_until_scene("LoadingScene", 2);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
}
