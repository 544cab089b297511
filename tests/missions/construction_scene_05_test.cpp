/*
 * Follows the pile driver from its arrival through four piles to its drive-out. The tests wait for
 * the gate, tap the holder, then compare positions, scales, sounds and wheel sets at set moments
 * of engine time. Rest positions and the praise counter are read before the first tap, since the
 * pounding changes them. Each pile has its own demo layer, which disappears as the pile is driven
 * in.
 */
#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_05.h"
#include "missions/construction_mission_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 05";

class ConstructionScene05Test : public testing_support::ConstructionSceneTest<Construction_Scene_05> {
 protected:
  [[nodiscard]] Vec3 holder_scale() { return mission().PillerDriver_Holder->transform().local_scale(); }
  // Both halves are needed: the driving wheels are shown and their still dummies hidden. Only the
  // first wheel of each set is looked at.
  [[nodiscard]] bool driving_wheels_shown() {
    return mission().Tyres_Array[0]->active_self() && !mission().Tyres_Array_Dummy[0]->active_self();
  }
};

}  // namespace

TEST_F(ConstructionScene05Test, TheChildCanTapAtTheArrivalDuringThePauseStepsThatKeepTheSize) {
  open(kScene);
  // Taken before the arrival, so that the pause steps can be compared with the size the holder had
  // at opening.
  const Vec3 size = holder_scale();
  run_until_gate_opens(5);
  EXPECT_NEAR(since_open(), 4.1, 3 * kFrame);
  EXPECT_FLOAT_EQ(holder_x(), -750);
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
  EXPECT_TRUE(mission().Tap_To_Press_Hole_Sound->is_playing());
  EXPECT_TRUE(mission().PillerDriver_Static->active_self());
  EXPECT_TRUE(mission().Hand_Indication->active_self());
  // The gate is already open during the pause steps, so the tap below is taken while they are
  // still running.
  engine.run_for(0.8);  // inside the first pause step
  EXPECT_EQ(holder_scale(), size);
  ASSERT_TRUE(tap("PillerDriver_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 0);
  engine.run_for(0.5);
  EXPECT_EQ(holder_scale(), size);
}

TEST_F(ConstructionScene05Test, EachTapPoundsOnePileAndTheDriverRollsOnToTheNext) {
  open(kScene);
  run_until_gate_opens();
  const int praise = Instant_Triggers_Script::rand_num_animator;
  // Heights at rest, read before the first stroke. Both parts must be back here, within 0.01, when
  // the pounding ends.
  const float hammer_y = mission().Moving_Part_Animation->transform().local_position().y;
  const float mast_y = mission().Moving_Part_Animation_02->transform().local_position().y;
  start_stage("PillerDriver_Holder");
  EXPECT_TRUE(mission().Button_Sound[0]->is_playing());
  EXPECT_TRUE(mission().Truck_StoneCrush_Sound->is_playing());
  EXPECT_TRUE(mission().Sand_Smoke_Particles[0]->is_playing());
  EXPECT_TRUE(mission().Moving_Part_Animation->active_self());
  EXPECT_TRUE(mission().Moving_Part_Animation_02->active_self());
  EXPECT_FALSE(mission().Tyres_Array[0]->active_self());
  EXPECT_TRUE(mission().Tyres_Array_Dummy[0]->active_self());
  engine.run_for(1);
  ASSERT_TRUE(tap("PillerDriver_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 0) << "a tap while pounding reaches no pile";
  // The demo layer vanishes first and the hammer stops within the following second. Waiting for
  // the two separately proves that order.
  ASSERT_TRUE(run_until([&] { return !mission().Sand_Front_Layers_Demo_Array[0]->active_self(); }, 4));
  EXPECT_FLOAT_EQ(mission().Sand_Front_Layers_Array[0]->transform().local_scale().y, 0);
  EXPECT_TRUE(mission().Moving_Part_Animation->active_self()) << "the layer has sunk before the pounding ends";
  ASSERT_TRUE(run_until([&] { return !mission().Moving_Part_Animation->active_self(); }, 1));
  EXPECT_NEAR(mission().Moving_Part_Animation->transform().local_position().y, hammer_y, 0.01);
  EXPECT_NEAR(mission().Moving_Part_Animation_02->transform().local_position().y, mast_y, 0.01);
  EXPECT_TRUE(mission().Moving_Part_Animation_02->active_self()) << "the second part stays shown";
  for (const auto& cloud : mission().Sand_Clouds_01) EXPECT_FLOAT_EQ(cloud->transform().local_scale().y, 0);
  EXPECT_FALSE(mission().Sand_Smoke_Particles[0]->game_object().active_self());
  EXPECT_TRUE(driving_wheels_shown());
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 1));
  // Start of the way to the next pile: 1.5 s of driving and 0.45 s of pause steps, 1.95 s in all
  // before the gate opens.
  const double pounded = Time::time();
  run_until_gate_opens(3);
  EXPECT_NEAR(Time::time() - pounded, 1.5 + 0.45, 3 * kFrame) << "the move and the four pause steps";
  EXPECT_FLOAT_EQ(holder_x(), -425);
  EXPECT_TRUE(mission().Tap_To_Press_Hole_Sound->is_playing());

  // Stops reached after piles 2 and 3. For k = 1 the holder ends at -90 with sound 1, for k = 2 at
  // 245 with sound 2.
  const float piles[] = {-90, 245};
  const int sounds[] = {1, 2};
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(tap("PillerDriver_Holder"));
    EXPECT_EQ(mission().Button_Press_Counter, k);
    EXPECT_TRUE(mission().Button_Sound[sounds[k - 1]]->is_playing());
    run_until_gate_opens();
    EXPECT_FALSE(mission().Sand_Front_Layers_Demo_Array[k]->active_self()) << "its own demo layer";
    EXPECT_FLOAT_EQ(holder_x(), piles[k - 1]);
    EXPECT_TRUE(mission().Tap_Again_Sound->is_playing());
  }
  // The fourth layer is still there, since no tap has been made for the last pile.
  EXPECT_TRUE(mission().Sand_Front_Layers_Demo_Array[3]->active_self());
}

TEST_F(ConstructionScene05Test, AfterTheFourthPileTheDriverLeavesWithItsAnimatedArtAndDrivingWheels) {
  open(kScene);
  // Waits before each tap but not after the last, so the sound checks below run right at the
  // fourth tap.
  for (int pile = 0; pile < 4; ++pile) {
    run_until_gate_opens();
    ASSERT_TRUE(tap("PillerDriver_Holder"));
  }
  EXPECT_TRUE(mission().Button_Sound[2]->is_playing()) << "pile 4 sounds as pile 3";
  EXPECT_FALSE(mission().Button_Sound[0]->is_playing());
  // The second event is "Complete". Its frame serves as the start of the finale, from which the
  // drive-out is timed.
  ASSERT_TRUE(run_until([&] { return custom_events().size() == 2; }, 5));
  const double finale = Time::time();
  EXPECT_EQ(custom_events().back(), mission_event(kScene, "Complete")) << "sent as the finale starts";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(mission().Sand_Front_Layers_Demo_Array[i]->active_self()) << i;
  // Reaching 1300 should take 4 s. The limit of 5 s leaves room for a late arrival to fail on the
  // time check and not on the wait.
  ASSERT_TRUE(run_until([&] { return holder_x() >= 1300; }, 5));
  EXPECT_NEAR(Time::time() - finale, 4, 2 * kFrame);
  EXPECT_TRUE(mission().PillerDriver_Animation->active_self());
  EXPECT_TRUE(driving_wheels_shown());
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
}
