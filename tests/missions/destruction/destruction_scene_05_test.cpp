// "Destruction Scene 05": the bulldozer's two passes, the road roller's two passes, the keys that
// finish the destruction set, the finale's timing, and the progress screen at the full value.
#include <string>

#include <gtest/gtest.h>

#include "missions/destruction/Completion_Screen.h"
#include "missions/destruction/Destruction_Scene_05.h"
#include "missions/destruction/destruction_mission_fixture.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

// Plays the bulldozer's part and then the roller's on simulated time, two taps for each vehicle,
// and checks positions, masks and stored keys on the way. The finale tests wait for a stored key
// after the last tap, so the length of the last pass does not enter their sums. Skips and the
// progress screen are reached by calling the mission's methods directly at a chosen moment.
constexpr const char* kScene = "Destruction Scene 05";

class DestructionScene05Test : public testing_support::DestructionSceneTest<Destruction_Scene_05> {
 protected:
  void tap_bulldozer() { tap_when_ready("Hand_Indication_Bulldozer", "Bulldozer_Holder"); }
  void tap_roller() { tap_when_ready("Hand_Indication_RoadRoller", "RoadRoller_Holder"); }
  // Plays up to the second roller tap and returns its time.
  double play_to_last_tap() {
    open(kScene);
    tap_bulldozer();
    tap_bulldozer();
    tap_roller();
    tap_roller();
    return Time::time();
  }
};

}  // namespace

TEST_F(DestructionScene05Test, TheBulldozerClearsTheLandInTwoPassesAndTheFirstEndsTheSpeedUp) {
  // The tween speed is global and survives the opening of a scene, so it is set before the mission
  // opens and must still read 2.5 after the first tap.
  tween::set_time_scale(2.5);  // as a shredder mission may have left it
  open(kScene);
  EXPECT_FALSE(mission().Bricks_Falling_Particles->is_playing()) << "stopped at the start";
  tap_bulldozer();
  EXPECT_EQ(tween_time_scale(), 2.5);
  ASSERT_TRUE(until_shown("Hand_Indication_Bulldozer", 12));
  EXPECT_EQ(tween_time_scale(), 1) << "set back at the end of the first pass";
  EXPECT_FLOAT_EQ(fill_of(mission().Mud_Layer_Mask), 0.6f);
  EXPECT_FLOAT_EQ(x_of(mission().Bulldozer_Holder), 365);
  EXPECT_FALSE(mission().Bricks_Falling_Particles->game_object().active_self());
  EXPECT_FALSE(mission().RoadRoller_Holder->active_self());
  tap_bulldozer();
  EXPECT_TRUE(mission().Gross_Roll->active_self());
  ASSERT_TRUE(until_shown("RoadRoller_Holder", 10));
  EXPECT_FALSE(mission().Bulldozer_Holder->active_self());
  EXPECT_FLOAT_EQ(fill_of(mission().Mud_Layer_Mask), 1);
  EXPECT_EQ(mission().Gross_Roll->transform().local_scale(), (Vec3{1, 1, 1}));
}

TEST_F(DestructionScene05Test, TheRollerTurnsAfterItsFirstPassAndShowsItsHandLater) {
  open(kScene);
  tap_bulldozer();
  tap_bulldozer();
  tap_roller();
  EXPECT_EQ(mission().Button_Press_Counter, 1) << "the roller's own count from 0";
  // The gate opens 1.6 s before the hand appears, so the two are waited for separately and the
  // time is taken at the gate.
  ASSERT_TRUE(run_until([&] { return gate_open("RoadRoller_Holder"); }, 15));
  const double ready = Time::time();
  // A negative x scale mirrors the roller, so it faces back the way it came for the second pass.
  EXPECT_EQ(mission().RoadRoller_Holder->transform().local_scale(), (Vec3{-1, 1, 1}));
  EXPECT_FLOAT_EQ(x_of(mission().RoadRoller_Holder), -325);
  ASSERT_TRUE(until_shown("Hand_Indication_RoadRoller", 3));
  EXPECT_NEAR(Time::time() - ready, 1.6, 2 * kFrame);
  EXPECT_FALSE(Prefs::has_key("Destruction_Played_Completely")) << "only the last pass finishes the set";
}

TEST_F(DestructionScene05Test, TheLastPassFinishesTheSetAndTheFinaleRunsOnItsTimes) {
  play_to_last_tap();
  // The first sight of this key is the finale's zero. Counted from there, the confetti plays at 9
  // s, the roller goes at 10 s and the scene's own completion key is stored at 11.5 s.
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("Destruction_Played_Completely"); }, 2));
  const double finale = Time::time();
  EXPECT_EQ(Prefs::get_int("Destruction_Played_Completely"), 1);
  EXPECT_EQ(Prefs::get_int("Show_Completion_Screen_On_MainMenu"), 1);
  EXPECT_EQ(Prefs::get_int("Completion_Screen_Percentage"), 3);
  EXPECT_EQ(custom_events().back(), destruction_event(kScene, "Complete"));
  EXPECT_FALSE(mission().Skip_Button_02->active_self());
  ASSERT_TRUE(run_until([&] { return mission().Confetti_Array[5]->is_playing(); }, 10));
  EXPECT_NEAR(Time::time() - finale, 9, 2 * kFrame);
  ASSERT_TRUE(run_until([&] { return !mission().RoadRoller_Holder->active_self(); }, 2));
  EXPECT_NEAR(Time::time() - finale, 10, 2 * kFrame) << "the roller leaves after the confetti";
  EXPECT_EQ(mission().Button_Press_Counter, 0);
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Destruction_Scene_05"); }, 2));
  EXPECT_NEAR(Time::time() - finale, 11.5, 2 * kFrame);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 5);
  run_until_scene("LoadingScene", 2);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
}

TEST_F(DestructionScene05Test, ASkipDuringTheFinaleHandsOverOnceASecondLater) {
  play_to_last_tap();
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("Destruction_Played_Completely"); }, 2));
  engine.run_for(2);
  // Called directly, as the skip button is hidden once the finale has begun.
  mission().Skip_Button_Clicked();
  EXPECT_FALSE(mission().is_invoking("Show_Congratulation_Panel"));
  EXPECT_FALSE(mission().is_invoking("Show_End_Particles"));
  const double skipped = Time::time();
  run_until_scene("LoadingScene", 2);
  EXPECT_NEAR(Time::time() - skipped, 1, 2 * kFrame);
  // The skip at 2 s, its hand-over at 3 s and these 10 s reach about 13 s of the finale, past the
  // 11.5 s at which it stores its completion key. A timer left running by the skip would have had
  // time to act.
  engine.run_for(10);
  int hub_loads = 0;
  // A true comparison counts as 1 in the sum, so this counts the matching names.
  for (const std::string& name : scenes_loaded()) hub_loads += name == "LoadingScene";
  EXPECT_EQ(hub_loads, 1);
}

TEST_F(DestructionScene05Test, ASkipStoresOnlyTheCompletionKeys) {
  open(kScene);
  run_to(0.5);
  mission().Skip_Button_Clicked();
  EXPECT_EQ(Prefs::get_int("SkipLevel_Destruction_Scene_05"), 1);
  // The key has two spaces before its number. The default of -1 tells a missing key from a stored
  // 0.
  EXPECT_EQ(Prefs::get_int("DestructionLevel  5", -1), 0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 5);
  // These three belong to the last roller pass, which a skip at 0.5 s does not reach.
  for (const char* key : {"Destruction_Played_Completely", "Show_Completion_Screen_On_MainMenu", "Completion_Screen_Percentage"})
    EXPECT_FALSE(Prefs::has_key(key)) << key;
}

TEST_F(DestructionScene05Test, TheProgressScreenAtTheFullValueCelebratesWhileTheSceneRuns) {
  open(kScene);
  run_to(0.5);
  mission().Show_Completion_Screen();
  EXPECT_EQ(Prefs::get_int("Completion_Screen_Percentage"), 3);
  EXPECT_TRUE(mission().Congratulation_Panel->active_self());
  // The screen's own animation takes about 4.5 s and started at 0.5 s, so its end has just passed
  // at 5.05 s.
  run_to(0.5 + 4.55);
  EXPECT_TRUE(mission().Completion_Confetti_Particles->is_playing());
  EXPECT_TRUE(mission().Yee_Sound->is_playing());
  EXPECT_FALSE(engine.find("Next_Button")) << "no next button at the full value";
  EXPECT_TRUE(mission().is_invoking("Tap_To_Continue_Invoke"));
}
