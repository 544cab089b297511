/*
 * Plays the bulldozer's scene through real taps and checks what is its own: the arrival and its
 * bounce, the repeated tap prompt, and the two pushes that fill the ground layers. A tap on the
 * waiting vehicle closes the gate and starts a push; the first push ends with the gate open again,
 * the second leads into the finale. The last test chains this scene with the next one through the
 * hub up to Washing. Times are scaled seconds, checked with a few frames of tolerance.
 */
#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_01.h"
#include "missions/construction/Construction_Scene_02.h"
#include "missions/construction_mission_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 01";

using ConstructionScene01Test = testing_support::ConstructionSceneTest<Construction_Scene_01>;

}  // namespace

TEST_F(ConstructionScene01Test, TheBulldozerArrivesWithItsDustStoppedAndSettlesWithALowerBlade) {
  open(kScene);
  EXPECT_FALSE(mission().Dust_Particles->is_playing()) << "stopped when the scene starts";
  run_until_gate_opens(5);
  EXPECT_NEAR(since_open(), 2.1, 3 * kFrame);
  EXPECT_TRUE(mission().Hand_Indication->active_self()) << "the gate does not wait for the bounce";
  EXPECT_TRUE(mission().Bulldozer_Static->active_self());
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
  // Read at the arrival, before the bounce changes it; the waits below add up to 1.3 s, after
  // which y stands 0.15 lower.
  const float y_scale = mission().Bulldozer_Holder->transform().local_scale().y;
  engine.run_for(0.75 + 0.08 + 0.1 + 0.12 + 0.15 + 0.1);
  EXPECT_NEAR(mission().Bulldozer_Holder->transform().local_scale().y, y_scale - 0.15f, 1e-5);
  EXPECT_EQ(mission().Bulldozer_Holder->transform().local_scale().z, 1);
}

TEST_F(ConstructionScene01Test, ThePromptRepeatsEveryTenSecondsUntilTheFirstTap) {
  open(kScene);
  run_until_gate_opens(5);
  const double arrival = since_open();
  const Ref<AudioSource> prompt = mission().Tap_To_Start_Sound;  // a 2.2 s clip
  struct Check {
    double after_arrival;
    bool playing;
  };
  // The prompt starts at the arrival and every 10 s after it, and a clip lasts 2.2 s: at 10.5 s
  // the second one plays, and by 15 s it has been over since 12.2 s.
  for (const Check c : {Check{1, true}, Check{5, false}, Check{10.5, true}, Check{15, false}, Check{20.5, true}}) {
    run_to(arrival + c.after_arrival);
    EXPECT_EQ(prompt->is_playing(), c.playing) << c.after_arrival << " s after the arrival";
  }
  ASSERT_TRUE(tap("Bulldozer_Holder"));
  // The next repeats would be due at 30 and 40 s, so both times fall inside a clip that must not
  // sound.
  for (const double later : {30.5, 40.5}) {
    run_to(arrival + later);
    EXPECT_FALSE(prompt->is_playing()) << "silent for good, " << later << " s after the arrival";
  }
}

TEST_F(ConstructionScene01Test, TwoPushesFillTheGroundHalfAndThenWhole) {
  open(kScene);
  run_until_gate_opens(5);
  // The counter is static and its value on entry is not fixed, so the expected values are counted
  // on from here; from 6 it wraps to 0.
  const int praise = Instant_Triggers_Script::rand_num_animator;
  start_stage("Bulldozer_Holder");
  EXPECT_EQ(mission().Button_Press_Counter, 1);
  EXPECT_TRUE(mission().Button_Sound[0]->is_playing());
  EXPECT_TRUE(mission().Bulldozer_Animation->active_self());
  engine.run_for(0.7 + 3 + 3);
  EXPECT_TRUE(mission().Mud_Particles->is_playing());
  EXPECT_TRUE(mission().Truck_StoneCrush_Sound->is_playing());
  EXPECT_TRUE(mission().Upper_Layer->active_self());
  EXPECT_EQ(mission().Machine_Layer_01->transform().local_scale(), (Vec3{0.5f, 0.5f, 1}));
  ASSERT_TRUE(tap("Bulldozer_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 1) << "no stage while one runs";
  ASSERT_TRUE(run_until([&] { return mission().Bulldozer_Static->active_self(); }, 5));
  const double pass_ended = Time::time();
  EXPECT_FLOAT_EQ(holder_x(), 310);
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 1));
  for (const Ref<GameObject>& layer : {mission().Upper_Layer, mission().Layer_Middle, mission().Down_Layer})
    EXPECT_NEAR(fill_of(layer), 0.55f, 1e-5);
  EXPECT_FALSE(mission().Mud_Particles->is_playing());
  EXPECT_FALSE(gate_open());
  run_until_gate_opens(3);
  EXPECT_NEAR(Time::time() - pass_ended, 1.73, 3 * kFrame);
  EXPECT_TRUE(mission().Tap_Again_Sound->is_playing());
  EXPECT_TRUE(mission().Hand_Indication->active_self());

  ASSERT_TRUE(tap("Bulldozer_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 2);
  // The hidden machine layer marks the end of this push, not Bulldozer_Static as in the first,
  // since the animated art stays on.
  ASSERT_TRUE(run_until([&] { return !mission().Machine_Layer_01->active_self(); }, 8));
  EXPECT_FLOAT_EQ(holder_x(), -265);
  for (const Ref<GameObject>& layer : {mission().Upper_Layer, mission().Layer_Middle, mission().Down_Layer})
    EXPECT_FLOAT_EQ(fill_of(layer), 1);
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 2));
  EXPECT_TRUE(mission().Bulldozer_Animation->active_self()) << "the animated art stays for the drive-out";
  const double second_ended = Time::time();
  // The first event is the scene's "Start", so a count of two means that "Complete" was just sent.
  ASSERT_TRUE(run_until([&] { return custom_events().size() == 2; }, 2));
  EXPECT_NEAR(Time::time() - second_ended, 0.33, 3 * kFrame);
  EXPECT_EQ(custom_events().back(), mission_event(kScene, "Complete")) << "sent as the finale starts";
  EXPECT_FALSE(mission().Skip_Button_02->active_self());
  EXPECT_FALSE(gate_open());
}

TEST_F(ConstructionScene01Test, TheFirstLevelsMissionsPlayThroughToWashingByTheirChildPlans) {
  open(kScene);
  play_child_plan(kScene);
  run_until_scene("Construction Scene 02", 15);
  // Scene 02 has only just become active; one more frame lets its start store the truck number.
  engine.step_frame();
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), 1);
  play_child_plan("Construction Scene 02");
  run_until_scene("Washing", 20);
  EXPECT_EQ(scenes_loaded(), (std::vector<std::string>{"StartUp", kScene, "LoadingScene", "Construction Scene 02",
                                                      "LoadingScene", "Washing"}));
  EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_01"), 1);
  EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_02"), 1);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), 1);
}
