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

class ConstructionScene05Test : public testing_support::ConstructionMissionTest {
 protected:
  [[nodiscard]] Construction_Scene_05& mission() { return *Construction_Scene_05::instance; }
  [[nodiscard]] bool gate_open() { return mission().PillerDriver_Holder->get_component<Button>()->enabled(); }
  [[nodiscard]] float holder_x() { return mission().PillerDriver_Holder->transform().local_position().x; }
  [[nodiscard]] Vec3 holder_scale() { return mission().PillerDriver_Holder->transform().local_scale(); }
  [[nodiscard]] bool driving_wheels_shown() {
    return mission().Tyres_Array[0]->active_self() && !mission().Tyres_Array_Dummy[0]->active_self();
  }
  void run_until_gate_opens(double max_seconds = 15) {
    ASSERT_TRUE(run_until([&] { return gate_open(); }, max_seconds)) << "the driver never stopped for a tap";
  }
};

}  // namespace

TEST_F(ConstructionScene05Test, TheStartRegistersReportsAndStoresThePileDriver) {
  open(kScene);
  EXPECT_EQ(Time::target_frame_rate(), 60);
  EXPECT_EQ(Construction_Scene_05::instance.get_if_alive(), engine.find_object_of_type<Construction_Scene_05>());
  EXPECT_EQ(progression::read_int(progression::Selected_Construction_Truck), 4);
  EXPECT_EQ(custom_events(), (std::vector<std::string>{mission_event(kScene, "Start")}));
  EXPECT_EQ(progressions(), (std::vector<std::string>{"Start Construction Scene 05_GamePlay"}));
  EXPECT_EQ(mission().Button_Press_Counter, -1);
}

TEST_F(ConstructionScene05Test, TheChildCanTapAtTheArrivalDuringThePauseStepsThatKeepTheSize) {
  open(kScene);
  const Vec3 size = holder_scale();
  run_until_gate_opens(5);
  EXPECT_NEAR(since_open(), 4.1, 3 * kFrame);
  EXPECT_FLOAT_EQ(holder_x(), -750);
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
  EXPECT_TRUE(mission().Tap_To_Press_Hole_Sound->is_playing());
  EXPECT_TRUE(mission().PillerDriver_Static->active_self());
  EXPECT_TRUE(mission().Hand_Indication->active_self());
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
  const float hammer_y = mission().Moving_Part_Animation->transform().local_position().y;
  const float mast_y = mission().Moving_Part_Animation_02->transform().local_position().y;
  ASSERT_TRUE(tap("PillerDriver_Holder"));
  EXPECT_FALSE(gate_open());
  EXPECT_FALSE(mission().Hand_Indication->active_self());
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
  const double pounded = Time::time();
  run_until_gate_opens(3);
  EXPECT_NEAR(Time::time() - pounded, 1.5 + 0.45, 3 * kFrame) << "the move and the four pause steps";
  EXPECT_FLOAT_EQ(holder_x(), -425);
  EXPECT_TRUE(mission().Tap_To_Press_Hole_Sound->is_playing());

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
  EXPECT_TRUE(mission().Sand_Front_Layers_Demo_Array[3]->active_self());
}

TEST_F(ConstructionScene05Test, TheChildPlanPlaysTheSceneThroughToScene06) {
  open(kScene);
  play_child_plan(kScene);
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_05"); }, 15)) << "the completion never ran";
  const double completed = stored_at("SkipLevel_Scene_05");
  EXPECT_EQ(mission().Button_Press_Counter, 3);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(mission().Sand_Front_Layers_Demo_Array[i]->active_self()) << i;
  EXPECT_TRUE(mission().PillerDriver_Animation->active_self()) << "it drives out with its animated art";
  EXPECT_TRUE(driving_wheels_shown());
  EXPECT_FALSE(gate_open());
  EXPECT_FALSE(mission().Skip_Button_02->active_self()) << "the finale hides the skip buttons";
  EXPECT_TRUE(mission().Confetti_Array[5]->is_playing());
  EXPECT_EQ(custom_events(), (std::vector<std::string>{mission_event(kScene, "Start"), mission_event(kScene, "Complete")}));
  EXPECT_EQ(progressions(), (std::vector<std::string>{"Start Construction Scene 05_GamePlay",
                                                      "Complete Construction Scene 05_GamePlay"}));
  EXPECT_EQ(mission().Scene_Switch_Image->get_component<Animator>()->current_state(), "Scene_Switch_Anim_In");
  EXPECT_FALSE(Prefs::has_key("Video_Counter_to_Unlock")) << "no unlock writes";
  run_until_scene("LoadingScene", 2);
  EXPECT_NEAR(loaded_at("LoadingScene") - completed, 1.0, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 06");
  run_until_scene("Construction Scene 06", 5);
}

TEST_F(ConstructionScene05Test, TheConfettiComesTwoSecondsAfterTheFinaleAndTheCompletionAtThreeAndAHalf) {
  open(kScene);
  for (int pile = 0; pile < 4; ++pile) {
    run_until_gate_opens();
    ASSERT_TRUE(tap("PillerDriver_Holder"));
  }
  EXPECT_TRUE(mission().Button_Sound[2]->is_playing()) << "pile 4 sounds as pile 3";
  EXPECT_FALSE(mission().Button_Sound[0]->is_playing());
  ASSERT_TRUE(run_until([&] { return custom_events().size() == 2; }, 5));
  const double finale = Time::time();
  ASSERT_TRUE(run_until([&] { return mission().Confetti_Array[5]->is_playing(); }, 3));
  EXPECT_NEAR(Time::time() - finale, 2, 2 * kFrame);
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_05"); }, 3));
  EXPECT_NEAR(Time::time() - finale, 3.5, 2 * kFrame);
  ASSERT_TRUE(run_until([&] { return holder_x() >= 1300; }, 3));
  EXPECT_NEAR(Time::time() - finale, 4, 2 * kFrame);
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
}

TEST_F(ConstructionScene05Test, AFreeSkipDuringAPileHandsOverASecondLaterWhileThePileGoesOn) {
  Prefs::set_int("SkipLevel_Scene_05", 1);
  open(kScene);
  EXPECT_TRUE(mission().Skip_Button->active_self());
  run_until_gate_opens();
  ASSERT_TRUE(tap("PillerDriver_Holder"));
  engine.run_for(1);
  ASSERT_TRUE(tap("Skip_Button"));
  const double skipped = Time::time();
  EXPECT_TRUE(mission().Scene_Switch_Image->active_self());
  engine.run_for(0.8);
  EXPECT_TRUE(mission().Moving_Part_Animation->active_self()) << "the pounding plays on";
  run_until_scene("LoadingScene", 0.5);
  EXPECT_NEAR(loaded_at("LoadingScene") - skipped, 1.0, 3 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 06");
  EXPECT_EQ(custom_events().size(), 1u) << "a skip sends no \"Complete\"";
}

TEST_F(ConstructionScene05Test, ARewardedSkipCompletesTheSceneThroughTheAdManager) {
  open(kScene);
  run_until_gate_opens();
  max->rewarded_loaded = true;
  ASSERT_TRUE(tap("Skip_Button_02"));
  EXPECT_EQ(Prefs::get_string("Rewarded_Skip_Scene_Name"), kScene);
  EXPECT_TRUE(mission().Button_Sound[2]->is_playing());
  deliver();
  engine.step_frame();
  EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_05"), 1);
  run_until_scene("LoadingScene", 1.5);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 06");
}

TEST_F(ConstructionScene05Test, TheNextButtonHandsOverAtOnceAndTheBackKeyOpensTheQuitPanel) {
  open(kScene);
  run_until_gate_opens();
  ASSERT_TRUE(tap("PillerDriver_Holder"));
  back_key();
  EXPECT_TRUE(mission().Exit_Panel->active_self());
  EXPECT_TRUE(mission().Moving_Part_Animation->active_self()) << "the scene runs on beneath the panel";
  mission().Next_Button_Func();
  engine.step_frame();
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 06");
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_FALSE(Prefs::has_key("SkipLevel_Scene_05"));
}
