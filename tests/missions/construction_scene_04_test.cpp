/*
 * Drives the trench digger through its four holes and then checks where the completion sends the
 * player. The first tests wait for the gate, tap the holder and read the mission's objects while
 * engine time runs. The parameterised test skips the digging, calls the completion directly and
 * compares the stored level position, truck and next scene with a table. Level position and flow
 * are kept in Prefs and must be set before the scene opens.
 */
#include <optional>

#include <gtest/gtest.h>

#include "missions/chain_completion_cases.h"
#include "missions/construction/Construction_Scene_04.h"
#include "missions/construction_mission_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"

using namespace engine;
using testing_support::Category;
using testing_support::ChainCase;

namespace {

constexpr const char* kScene = "Construction Scene 04";

class ConstructionScene04Test : public testing_support::ConstructionSceneTest<Construction_Scene_04> {
 protected:
  // Holes are indexed from 0 to 3, so "hole 1" in the messages is index 0.
  [[nodiscard]] bool hole_shown(int i) { return mission().Sand_Hole_Array[i]->active_self(); }
  // Writes the same scene name under both keys, as the completion checks read both and expect them
  // to agree.
  void set_position(const std::string& position) {
    Prefs::set_string("Next_Scene_Automatically", position);
    Prefs::set_string("Next_Scene", position);
  }
};

}  // namespace

TEST_F(ConstructionScene04Test, TheDiggerDrivesInForFourSecondsWithItsChainStill) {
  open(kScene);
  run_to(0.1 + 3.6);  // its middle is on the screen by then
  EXPECT_TRUE(mission().TrenchDigger_Animation->active_self());
  // While driving in, the dummy stands in for the moving chain. A dig swaps the two, and exactly
  // one of them is shown at both moments checked.
  EXPECT_FALSE(mission().Moving_Part_Animation->active_self());
  EXPECT_TRUE(mission().Moving_Part_Animation_Dummy->active_self());
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  run_until_gate_opens(5);
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
  EXPECT_TRUE(mission().Tap_To_Dig_Hole_Sound->is_playing());
  EXPECT_TRUE(mission().TrenchDigger_Static->active_self());
  EXPECT_FALSE(mission().TrenchDigger_Animation->active_self());
  EXPECT_TRUE(mission().Hand_Indication->active_self());
}

TEST_F(ConstructionScene04Test, EachTapDigsOneHoleAndTheGateStaysClosedUntilTheDiggerHasMovedOn) {
  open(kScene);
  run_until_gate_opens();
  // Baseline of a static counter that outlives the scene; the checks below add one praise per
  // finished hole.
  const int praise = Instant_Triggers_Script::rand_num_animator;
  start_stage("TrenchDigger_Holder");
  EXPECT_EQ(mission().Button_Press_Counter, 0);
  EXPECT_TRUE(mission().Button_Sound[0]->is_playing());
  EXPECT_TRUE(mission().Button_Sound[1]->is_playing());
  // After 0.3 s the arm has reached its digging pose and smoke, cloud and crushing sound are on,
  // so the tap that follows falls inside the dig.
  engine.run_for(0.3);
  EXPECT_FLOAT_EQ(mission().Rotating_Part_Static->transform().local_position().y, 100);
  EXPECT_NEAR(mission().Rotating_Part_Static->transform().local_euler_angles().z, -90, 0.01);
  EXPECT_TRUE(mission().Moving_Part_Animation->active_self());
  EXPECT_FALSE(mission().Moving_Part_Animation_Dummy->active_self());
  EXPECT_TRUE(mission().Sand_Cloud->active_self());
  EXPECT_TRUE(mission().Truck_StoneCrush_Sound->is_playing());
  EXPECT_TRUE(mission().Sand_Smoke_Particles[0]->is_playing());
  ASSERT_TRUE(tap("TrenchDigger_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 0) << "a tap while digging reaches no hole";
  // The hole's appearance marks the end of digging. In that same frame the cloud, smoke and
  // crushing sound must be off and the engine sound back on.
  ASSERT_TRUE(run_until([&] { return hole_shown(0); }, 5));
  EXPECT_FALSE(mission().Sand_Cloud->active_self());
  EXPECT_FALSE(mission().Sand_Smoke_Particles[0]->is_playing());
  EXPECT_FALSE(mission().Truck_StoneCrush_Sound->is_playing());
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 1));
  for (const auto& clump : mission().Small_Dirt_Clouds_Array_01)
    EXPECT_EQ(clump->transform().local_scale(), (Vec3{0.15f, 0.22f, 1}));
  // The hole is finished but the digger has yet to move on, so the gate must still be closed; it
  // opens within 3.5 s at x = -465.
  EXPECT_FALSE(gate_open());
  run_until_gate_opens(3.5);
  EXPECT_FLOAT_EQ(holder_x(), -465);
  EXPECT_TRUE(mission().Tap_To_Dig_Hole_Sound->is_playing()) << "after hole 1 the prompt comes again";

  // Resting places after the second and third holes. With k = 1 the holder stops at spots[0] =
  // -130, with k = 2 at spots[1] = 205.
  const float spots[] = {-130, 205};
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(tap("TrenchDigger_Holder"));
    EXPECT_EQ(mission().Button_Press_Counter, k);
    EXPECT_TRUE(mission().Button_Sound[k]->is_playing());
    run_until_gate_opens();
    EXPECT_TRUE(hole_shown(k));
    EXPECT_FLOAT_EQ(holder_x(), spots[k - 1]);
    EXPECT_TRUE(mission().Tap_Again_Sound->is_playing());
  }
  // Three taps, three holes: the fourth must wait for its own tap.
  EXPECT_FALSE(hole_shown(3));
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 3));
}

TEST_F(ConstructionScene04Test, DirtClumpsAppearFromTheLastToTheFirstEveryFourTenthsOfASecond) {
  struct Case {
    int clumps;
    double last_at;
  };
  // The front clump is the last to appear, so its time is the number of clumps times 0.4 s: 1
  // gives 0.4 s and 12 give 4.8 s.
  for (const Case c : {Case{1, 0.4}, Case{12, 4.8}}) {
    SCOPED_TRACE(c.clumps);
    open(kScene);
    run_until_gate_opens();
    // A reference, not a copy, so that shortening or extending the list changes what the mission
    // itself shows. It has to be taken after open(), from the mission of this round.
    auto& list = mission().Small_Dirt_Clouds_Array_02;
    while (static_cast<int>(list.size()) > c.clumps) list.pop_back();
    while (static_cast<int>(list.size()) < c.clumps) {
      GameObject& clump = engine.create_object("Extra_Clump");
      // Added clumps start hidden like the others, leaving it to the dig to show them.
      clump.set_active(false);
      list.push_back(&clump);
    }
    // The counter holds the index of the last tap; the tap raises 0 to 1, which is hole 2, the one
    // that uses this second clump list.
    mission().Button_Press_Counter = 0;  // the next tap digs hole 2
    ASSERT_TRUE(tap("TrenchDigger_Holder"));
    const double started = Time::time();
    ASSERT_TRUE(run_until([&] { return list.front()->active_self(); }, 6));
    EXPECT_NEAR(Time::time() - started, c.last_at, 3 * kFrame);
    // A single clump comes after only 0.4 s, so the state of the chain is checked just for the
    // longer list.
    if (c.clumps > 1) {
      EXPECT_FALSE(mission().Moving_Part_Animation->active_self()) << "the chain stopped before";
    }
    open("MainMenu");
  }
}

TEST_F(ConstructionScene04Test, TheChildPlanDigsFourHolesAndTheFinaleReportsAsTheDriveOutStarts) {
  open(kScene);
  play_child_plan(kScene);
  // "Start" is the first event and "Complete" the second, so a size of 2 marks the frame in which
  // the finale reports.
  ASSERT_TRUE(run_until([&] { return custom_events().size() == 2; }, 15)) << "no finale";
  EXPECT_EQ(custom_events().back(), mission_event(kScene, "Complete"));
  // 205 is where the digger stopped after the third hole. Still standing there proves that the
  // event comes before the drive-out has moved it.
  EXPECT_FLOAT_EQ(holder_x(), 205) << "\"Complete\" is sent as the drive-out starts";
  // The key is stored later than the event, so it needs a wait of its own before the level
  // position is read.
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_04"); }, 5)) << "the completion never ran";
  EXPECT_EQ(mission().Button_Press_Counter, 3);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(hole_shown(i)) << i;
  EXPECT_TRUE(mission().TrenchDigger_Animation->active_self());
  // The same result as in the washing rows of the case table: Scene 03 under both keys and truck
  // 4.
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "Construction Scene 03");
  EXPECT_EQ(Prefs::get_string("Next_Scene"), "Construction Scene 03");
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), 4);
  run_until_scene("Washing", 5);
}

using ConstructionScene04Completion = testing_support::ChainCases<ConstructionScene04Test>;

// Each row gives a category, a flow number, a starting position, the expected stored values and
// the target. Flow 1 rows lead to Scene 05, the rows with -1 or 0 to Washing. The stored position
// and the target can differ: from Scene 13 the walk stores MainMenu, yet the scene that opens is
// Scene 05.
TEST_P(ConstructionScene04Completion, TheCompletionWalksTheLevelListAndChoosesTheFlow) {
  const ChainCase& c = GetParam();
  open_at_chain(kScene, c);
  engine.run_for(1);
  // Calls the completion directly after one second, with no hole dug, so the result depends only
  // on the stored values of the row.
  mission().Show_Congratulation_Panel();
  expect_chain_and_hand_over(c, 1.5);
  run_until_scene(c.target, 5);
}

// Truck 3 is the scene's own, which the completion leaves where it walks no level.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConstructionScene04Completion,
    ::testing::Values(ChainCase{"washing_flow_overrides_the_walk", Category::Construction, -1, "Construction Scene 03",
                                {"Construction Scene 03", "Construction Scene 03", 4, std::nullopt}, "Washing"},
                      ChainCase{"washing_flow_at_0", Category::Construction, 0, "Construction Scene 07",
                                {"Construction Scene 03", "Construction Scene 03", 4, std::nullopt}, "Washing"},
                      ChainCase{"straight_on_to_scene_05", Category::Construction, 1, "Construction Scene 03",
                                {"Construction Scene 05", "Construction Scene 05", 4, std::nullopt},
                                "Construction Scene 05"},
                      ChainCase{"walked_past_the_last_level", Category::Construction, 1, "Construction Scene 13",
                                {"MainMenu", "MainMenu", 3, std::nullopt}, "Construction Scene 05"},
                      ChainCase{"a_position_in_no_level", Category::Construction, 1, "Construction Scene 04",
                                {"Construction Scene 04", "Construction Scene 04", 2, std::nullopt},
                                "Construction Scene 05"},
                      ChainCase{"no_category_chosen_no_walk", Category::None, 1, "Construction Scene 03",
                                {"Construction Scene 03", "Construction Scene 03", 3, std::nullopt},
                                "Construction Scene 05"},
                      ChainCase{"no_category_chosen_washing_flow", Category::None, 0, "Construction Scene 05",
                                {"Construction Scene 03", "Construction Scene 03", 4, std::nullopt}, "Washing"}),
    testing_support::chain_case_name);

// Today's one walk of the level list per visit: a second completion, from either skip, walks no further.
TEST_F(ConstructionScene04Test, ADoubleSkipMovesTheLevelPositionOnOnce) {
  Prefs::set_int("SkipLevel_Scene_04", 1);
  Prefs::set_int("Keldro_Flow", 1);
  AdsIdsDef::Is_Construction = true;
  // One walk from Scene 01 gives Scene 03 and truck 2. A second would go on from Scene 03 to Scene
  // 05 with truck 4, as the table shows, so the values below tell one walk from two.
  set_position("Construction Scene 01");
  open(kScene);
  ASSERT_TRUE(tap("Skip_Button"));
  ASSERT_TRUE(tap("Skip_Button"));
  // A third request for completion, after both skips, which must leave the position alone as well.
  mission().Show_Congratulation_Panel();
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "Construction Scene 03");
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), 2);
  run_until_scene("Construction Scene 05", 5);
}
