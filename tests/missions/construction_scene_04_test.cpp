#include <optional>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_04.h"
#include "missions/construction_mission_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 04";

class ConstructionScene04Test : public testing_support::ConstructionMissionTest {
 protected:
  void SetUp() override {
    AdsIdsDef::reset_run_state();
    ConstructionMissionTest::SetUp();
  }
  void TearDown() override { AdsIdsDef::reset_run_state(); }

  [[nodiscard]] Construction_Scene_04& mission() { return *Construction_Scene_04::instance; }
  [[nodiscard]] bool gate_open() { return mission().TrenchDigger_Holder->get_component<Button>()->enabled(); }
  [[nodiscard]] float holder_x() { return mission().TrenchDigger_Holder->transform().local_position().x; }
  [[nodiscard]] bool hole_shown(int i) { return mission().Sand_Hole_Array[i]->active_self(); }
  void run_until_gate_opens(double max_seconds = 15) {
    ASSERT_TRUE(run_until([&] { return gate_open(); }, max_seconds)) << "the digger never stopped for a tap";
  }
  void set_position(const std::string& position) {
    Prefs::set_string("Next_Scene_Automatically", position);
    Prefs::set_string("Next_Scene", position);
  }
};

}  // namespace

TEST_F(ConstructionScene04Test, TheStartRegistersReportsAndStoresTheDigger) {
  open(kScene);
  EXPECT_EQ(Time::target_frame_rate(), 60);
  EXPECT_EQ(Construction_Scene_04::instance.get_if_alive(), engine.find_object_of_type<Construction_Scene_04>());
  EXPECT_EQ(progression::read_int(progression::Selected_Construction_Truck), 3);
  EXPECT_EQ(custom_events(), (std::vector<std::string>{mission_event(kScene, "Start")}));
  EXPECT_EQ(progressions(), (std::vector<std::string>{"Start Construction Scene 04_GamePlay"}));
  EXPECT_EQ(mission().Button_Press_Counter, -1);
  EXPECT_TRUE(mission().Skip_Button_02->active_self());
}

TEST_F(ConstructionScene04Test, TheDiggerDrivesInForFourSecondsWithItsChainStill) {
  open(kScene);
  run_to(0.1 + 3.6);  // its middle is on the screen by then
  EXPECT_TRUE(mission().TrenchDigger_Animation->active_self());
  EXPECT_FALSE(mission().Moving_Part_Animation->active_self());
  EXPECT_TRUE(mission().Moving_Part_Animation_Dummy->active_self());
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  EXPECT_FALSE(gate_open());
  ASSERT_TRUE(tap("TrenchDigger_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, -1) << "no hole while the digger drives in";
  run_until_gate_opens(5);
  EXPECT_NEAR(since_open(), 4.1, 3 * kFrame);
  EXPECT_FLOAT_EQ(holder_x(), -800);
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
  EXPECT_TRUE(mission().Tap_To_Dig_Hole_Sound->is_playing());
  EXPECT_TRUE(mission().TrenchDigger_Static->active_self());
  EXPECT_FALSE(mission().TrenchDigger_Animation->active_self());
  EXPECT_TRUE(mission().Hand_Indication->active_self());
}

TEST_F(ConstructionScene04Test, EachTapDigsOneHoleAndTheGateStaysClosedUntilTheDiggerHasMovedOn) {
  open(kScene);
  run_until_gate_opens();
  const int praise = Instant_Triggers_Script::rand_num_animator;
  ASSERT_TRUE(tap("TrenchDigger_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 0);
  EXPECT_FALSE(gate_open());
  EXPECT_FALSE(mission().Hand_Indication->active_self());
  EXPECT_TRUE(mission().Button_Sound[0]->is_playing());
  EXPECT_TRUE(mission().Button_Sound[1]->is_playing());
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
  ASSERT_TRUE(run_until([&] { return hole_shown(0); }, 5));
  EXPECT_FALSE(mission().Sand_Cloud->active_self());
  EXPECT_FALSE(mission().Sand_Smoke_Particles[0]->is_playing());
  EXPECT_FALSE(mission().Truck_StoneCrush_Sound->is_playing());
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 1));
  for (const auto& clump : mission().Small_Dirt_Clouds_Array_01)
    EXPECT_EQ(clump->transform().local_scale(), (Vec3{0.15f, 0.22f, 1}));
  EXPECT_FALSE(gate_open());
  run_until_gate_opens(3.5);
  EXPECT_FLOAT_EQ(holder_x(), -465);
  EXPECT_TRUE(mission().Tap_To_Dig_Hole_Sound->is_playing()) << "after hole 1 the prompt comes again";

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
  EXPECT_FALSE(hole_shown(3));
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, praise_counter_after(praise, 3));
}

TEST_F(ConstructionScene04Test, DirtClumpsAppearFromTheLastToTheFirstEveryFourTenthsOfASecond) {
  struct Case {
    int clumps;
    double last_at;
  };
  for (const Case c : {Case{1, 0.4}, Case{12, 4.8}}) {
    SCOPED_TRACE(c.clumps);
    open(kScene);
    run_until_gate_opens();
    auto& list = mission().Small_Dirt_Clouds_Array_02;
    while (static_cast<int>(list.size()) > c.clumps) list.pop_back();
    while (static_cast<int>(list.size()) < c.clumps) {
      GameObject& clump = engine.create_object("Extra_Clump");
      clump.set_active(false);
      list.push_back(&clump);
    }
    mission().Button_Press_Counter = 0;  // the next tap digs hole 2
    ASSERT_TRUE(tap("TrenchDigger_Holder"));
    const double started = Time::time();
    ASSERT_TRUE(run_until([&] { return list.front()->active_self(); }, 6));
    EXPECT_NEAR(Time::time() - started, c.last_at, 3 * kFrame);
    if (c.clumps > 1) {
      EXPECT_FALSE(mission().Moving_Part_Animation->active_self()) << "the chain stopped before";
    }
    open("MainMenu");
  }
}

TEST_F(ConstructionScene04Test, TheChildPlanPlaysTheSceneThroughToWashing) {
  Prefs::set_int("Video_Counter_to_Unlock", 0);
  open(kScene);
  play_child_plan(kScene);
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_04"); }, 15)) << "the completion never ran";
  const double completed = stored_at("SkipLevel_Scene_04");
  EXPECT_EQ(mission().Button_Press_Counter, 3);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(hole_shown(i)) << i;
  EXPECT_FALSE(mission().Skip_Button_02->active_self()) << "the finale hides the skip buttons";
  EXPECT_TRUE(mission().Confetti_Array[5]->is_playing());
  EXPECT_TRUE(mission().TrenchDigger_Animation->active_self());
  EXPECT_EQ(custom_events(), (std::vector<std::string>{mission_event(kScene, "Start"), mission_event(kScene, "Complete")}))
      << "\"Complete\" is sent as the drive-out starts";
  EXPECT_EQ(progressions(), (std::vector<std::string>{"Start Construction Scene 04_GamePlay",
                                                      "Complete Construction Scene 04_GamePlay"}));
  EXPECT_EQ(Prefs::get_int("Level  3"), 0);
  EXPECT_TRUE(Prefs::has_key("Level  3"));
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), 2);
  EXPECT_EQ(mission().Scene_Switch_Image->get_component<Animator>()->current_state(), "Scene_Switch_Anim_In");
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "Construction Scene 03");
  EXPECT_EQ(Prefs::get_string("Next_Scene"), "Construction Scene 03");
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), 4);
  run_until_scene("LoadingScene", 2);
  EXPECT_NEAR(loaded_at("LoadingScene") - completed, 1.0, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
  run_until_scene("Washing", 5);
}

TEST_F(ConstructionScene04Test, TheCompletionWalksTheLevelListAndChoosesTheFlow) {
  struct Case {
    const char* name;
    bool construction;
    int keldro;  // -1: absent
    std::string position;
    std::string position_after;
    int truck_after;
    std::string next;
  };
  const Case cases[] = {
      {"washing flow overrides the walk", true, -1, "Construction Scene 03", "Construction Scene 03", 4, "Washing"},
      {"washing flow at 0", true, 0, "Construction Scene 07", "Construction Scene 03", 4, "Washing"},
      {"straight on to scene 05", true, 1, "Construction Scene 03", "Construction Scene 05", 4, "Construction Scene 05"},
      {"walked past the last level", true, 1, "Construction Scene 13", "MainMenu", 3, "Construction Scene 05"},
      {"a position in no level", true, 1, "Construction Scene 04", "Construction Scene 04", 2, "Construction Scene 05"},
      {"no category chosen: no walk", false, 1, "Construction Scene 03", "Construction Scene 03", 3,
       "Construction Scene 05"},
      {"no category chosen, washing flow", false, 0, "Construction Scene 05", "Construction Scene 03", 4, "Washing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsIdsDef::Is_Construction = c.construction;
    if (c.keldro < 0) Prefs::delete_key("Keldro_Flow");
    else Prefs::set_int("Keldro_Flow", c.keldro);
    set_position(c.position);
    open(kScene);
    engine.run_for(1);
    mission().Show_Congratulation_Panel();
    EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), c.position_after);
    EXPECT_EQ(Prefs::get_string("Next_Scene"), c.position_after);
    EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), c.truck_after) << "3 is the scene's own, unchanged";
    run_until_scene("LoadingScene", 1.5);
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.next);
    run_until_scene(c.next, 5);
  }
}

TEST_F(ConstructionScene04Test, TheCompletionRaisesTheUnlockCounterToTwoButNeverLowersIt) {
  struct Case {
    std::optional<int> stored;
    int after;
  };
  for (const Case c : {Case{std::nullopt, 2}, Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{5, 5}}) {
    SCOPED_TRACE(c.stored.value_or(-99));
    if (c.stored) Prefs::set_int("Video_Counter_to_Unlock", *c.stored);
    else Prefs::delete_key("Video_Counter_to_Unlock");
    open(kScene);
    mission().Show_Congratulation_Panel();
    EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), c.after);
    EXPECT_EQ(Prefs::get_int("Level  3"), 0);
    open("MainMenu");
  }
}

TEST_F(ConstructionScene04Test, AFreeSkipDuringAHoleWritesTheKeysAndTheDiggingGoesOnUntilTheHandOver) {
  Prefs::set_int("SkipLevel_Scene_04", 1);
  open(kScene);
  EXPECT_TRUE(mission().Skip_Button->active_self());
  run_until_gate_opens();
  ASSERT_TRUE(tap("TrenchDigger_Holder"));
  engine.run_for(1);
  ASSERT_TRUE(tap("Skip_Button"));
  const double skipped = stored_at("Level  3");
  EXPECT_EQ(Prefs::get_int("Level  3"), 0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), 2);
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "Construction Scene 03");
  EXPECT_TRUE(mission().Scene_Switch_Image->active_self());
  engine.run_for(0.8);
  EXPECT_TRUE(mission().Moving_Part_Animation->active_self()) << "the digging plays on under the switch animation";
  EXPECT_TRUE(mission().Truck_StoneCrush_Sound->is_playing());
  run_until_scene("LoadingScene", 0.5);
  EXPECT_NEAR(loaded_at("LoadingScene") - skipped, 1.0, 2 * kFrame);
  EXPECT_EQ(custom_events().size(), 1u) << "a skip sends no \"Complete\"";
}

TEST_F(ConstructionScene04Test, ARewardedSkipCompletesTheSceneThroughTheAdManager) {
  open(kScene);
  run_until_gate_opens();
  max->rewarded_loaded = true;
  ASSERT_TRUE(tap("Skip_Button_02"));
  EXPECT_EQ(Prefs::get_string("Rewarded_Skip_Scene_Name"), kScene);
  EXPECT_TRUE(mission().Button_Sound[2]->is_playing());
  deliver();
  engine.step_frame();
  EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_04"), 1);
  EXPECT_EQ(Prefs::get_int("Level  3"), 0);
  run_until_scene("LoadingScene", 1.5);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
}

TEST_F(ConstructionScene04Test, TheBackKeyOpensTheQuitPanelDuringAHoleAndHomeLeavesForTheMenu) {
  open(kScene);
  run_until_gate_opens();
  ASSERT_TRUE(tap("TrenchDigger_Holder"));
  engine.run_for(1);
  back_key();
  EXPECT_TRUE(mission().Exit_Panel->active_self());
  ASSERT_TRUE(run_until([&] { return hole_shown(0); }, 5)) << "the scene runs on beneath the panel";
  mission().Home_Button_Clicked();
  EXPECT_EQ(custom_events().back(), mission_event(kScene, "Back"));
  EXPECT_EQ(progressions().back(), "Fail Construction Scene 04_GamePlay");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
}
