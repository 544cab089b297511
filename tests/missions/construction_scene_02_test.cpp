/*
 * Plays the second construction scene from the truck's arrival to the hand-over to Washing,
 * checking heap fills, hook angles, sounds, events and stored keys on the way. A test opens the
 * scene, lets engine time run, taps objects by name and reads the mission's fields. A tap made
 * while a stage runs starts nothing, so run_until_gate_opens paces the stages. The praise counter
 * and the Prefs keys live outside the mission object, so they are sampled or preset before the
 * step under test.
 */
#include <optional>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_02.h"
#include "missions/construction_mission_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 02";

class ConstructionScene02Test : public testing_support::ConstructionSceneTest<Construction_Scene_02> {
 protected:
  // The index runs from 0 to 2 and is not checked. The array is built on each call, so it takes
  // its references from the mission of that moment.
  [[nodiscard]] float heap(int i) {
    const Ref<GameObject> heaps[] = {mission().Sand_01, mission().Sand_02, mission().Sand_03};
    return fill_of(heaps[i]);
  }
};

}  // namespace

TEST_F(ConstructionScene02Test, TheTruckDrivesInWithItsWheelsSpinningAndThenWaitsForATap) {
  open(kScene);
  // At this moment the holder should be halfway: (-1500 - 235) / 2 = -867.5, give or take 10
  // units. The 2.0f below keeps the half that an integer division would drop.
  run_to(0.1 + 2.5);
  EXPECT_TRUE(mission().DropSide_Animation->active_self());
  EXPECT_FALSE(mission().DropSide_Static->active_self());
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  EXPECT_NEAR(holder_x(), (-1500 + -235) / 2.0f, 10);
  run_until_gate_opens();
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
  EXPECT_TRUE(mission().Tap_To_Start_Sound->is_playing());
  EXPECT_TRUE(mission().DropSide_Static->active_self());
  EXPECT_FALSE(mission().DropSide_Animation->active_self());
  EXPECT_TRUE(mission().Hand_Indication->active_self());
  // Sampled once the gate is open, so a later difference proves turning after the arrival. The
  // inequality says nothing about direction or speed.
  const float wheel = mission().Tyre_01->transform().local_euler_angles().z;
  engine.run_for(0.3);
  EXPECT_NE(mission().Tyre_01->transform().local_euler_angles().z, wheel) << "the wheels spin on after the arrival";
}

TEST_F(ConstructionScene02Test, EachTapPoursOneHeapAndTheGateStaysClosedUntilItsStageEnds) {
  open(kScene);
  run_until_gate_opens();
  // The opposite check to the wheels: exact equality after 0.4 s, so even a tiny swing fails.
  const float hook = mission().Big_Hook_Animation->transform().local_euler_angles().z;
  engine.run_for(0.4);
  EXPECT_EQ(mission().Big_Hook_Animation->transform().local_euler_angles().z, hook) << "its swing pauses at the arrival";
  // A static counter keeps its value across scenes, so the test compares with this baseline and
  // not with a fixed number.
  const int praise = Instant_Triggers_Script::rand_num_animator;
  start_stage("DropSide_Holder");
  EXPECT_EQ(mission().Button_Press_Counter, 1);
  EXPECT_TRUE(mission().Button_Sound[1]->is_playing());
  // After 3.45 s both hooks and the back support have reached their angles while the sand is still
  // running. The bounds 0.3 and 0.7 rule out a heap that is still empty or already full, so the
  // next tap surely falls into the pour.
  engine.run_for(0.75 + 1.2 + 1.5);
  EXPECT_NEAR(mission().Small_Hook->transform().local_euler_angles().z, 160, 0.01);
  EXPECT_NEAR(mission().Big_Hook_Animation->transform().local_euler_angles().z, 25, 0.01);
  EXPECT_NEAR(mission().Back_Support->transform().local_euler_angles().z, 0, 0.01);
  EXPECT_TRUE(mission().Sand_Sound->is_playing());
  EXPECT_GT(heap(0), 0.3f);
  EXPECT_LT(heap(0), 0.7f);
  // The tap itself must succeed; that the counter stays at 1 shows the mission took no notice of
  // it.
  ASSERT_TRUE(tap("DropSide_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 1) << "a tap during the pour reaches no stage";
  run_until_gate_opens();
  EXPECT_FLOAT_EQ(heap(0), 1);
  EXPECT_FLOAT_EQ(holder_x(), 35);
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 1));
  EXPECT_FALSE(mission().Sand_Sound->is_playing());
  EXPECT_TRUE(mission().Tap_Again_Sound->is_playing());
  EXPECT_EQ(mission().SandLayer_Inside_DropSide_02->transform().local_scale(), (Vec3{1.1f, 1.1f, 1}));

  // The second stage must fill heap 1 and leave heap 2 at 0. The sand inside the truck shrinks
  // with it, from scale 1.1 to 0.8, and is 0 once the whole scene has been played.
  ASSERT_TRUE(tap("DropSide_Holder"));
  run_until_gate_opens();
  EXPECT_EQ(mission().Button_Press_Counter, 2);
  EXPECT_FLOAT_EQ(heap(1), 1);
  EXPECT_FLOAT_EQ(heap(2), 0);
  EXPECT_FLOAT_EQ(holder_x(), 300);
  EXPECT_EQ(mission().SandLayer_Inside_DropSide_02->transform().local_scale(), (Vec3{0.8f, 0.8f, 1}));
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 2));
}

TEST_F(ConstructionScene02Test, TheChildPlanPlaysTheSceneThroughToWashing) {
  open(kScene);
  const int praise = Instant_Triggers_Script::rand_num_animator;
  play_child_plan(kScene);
  // Fatal on failure, because the time read next has meaning only if the key was stored. That time
  // is the base for the one-second wait before LoadingScene.
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_02"); }, 15)) << "the completion never ran";
  const double completed = stored_at("SkipLevel_Scene_02");
  EXPECT_EQ(mission().Button_Press_Counter, 3);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(heap(i), 1) << i;
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 3));
  EXPECT_EQ(mission().SandLayer_Inside_DropSide_02->transform().local_scale(), (Vec3{0, 0, 0}));
  EXPECT_NEAR(mission().Back_Support->transform().local_euler_angles().z, 30, 0.01);
  EXPECT_NEAR(mission().Small_Hook_Animation->transform().local_euler_angles().z, 0, 0.01);
  // Sampled after the completion; a single frame must already change the angle, unlike during the
  // pause at the arrival.
  const float hook = mission().Big_Hook_Animation->transform().local_euler_angles().z;
  engine.step_frame();
  EXPECT_NE(mission().Big_Hook_Animation->transform().local_euler_angles().z, hook) << "the swing runs again";
  EXPECT_EQ(custom_events().size(), 1u) << "\"Complete\" comes with the end of the drive-out";

  run_until_scene("LoadingScene", 2);
  EXPECT_NEAR(loaded_at("LoadingScene") - completed, 1.0, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
  EXPECT_EQ(custom_events(), (std::vector<std::string>{mission_event(kScene, "Start"), mission_event(kScene, "Complete")}))
      << "the drive-out ends as the hub is called, and its events are sent";
  EXPECT_EQ(progressions(), (std::vector<std::string>{"Start Construction Scene 02_GamePlay",
                                                      "Complete Construction Scene 02_GamePlay"}));
  run_until_scene("Washing", 5);
  EXPECT_NEAR(loaded_at("Washing") - loaded_at("LoadingScene"), 3.25, 4 * kFrame);
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), 1) << "Washing shows the level's own truck";
}

TEST_F(ConstructionScene02Test, AFreeSkipBeforeTheFirstTapLeavesTheHeapsEmptyAndUnlocksTheNextLevel) {
  // Both keys are set before the scene opens, so the visit starts with them.
  Prefs::set_int("SkipLevel_Scene_02", 1);
  // The key has two spaces. Starting from 4 makes the 0 expected after the skip a visible change.
  Prefs::set_int("Level  2", 4);
  open(kScene);
  run_to(1);
  ASSERT_TRUE(tap("Skip_Button"));
  EXPECT_EQ(Prefs::get_int("Level  2"), 0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), 1);
  engine.run_for(0.9);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(heap(i), 0) << i;
  run_until_scene("Washing", 5);
}
