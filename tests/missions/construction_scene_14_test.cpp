// "Construction Scene 14", the park: the ramp and the grass, the plants, the parade's timeline and its
// short lists, the balloons, home, and the taps a stage does not take.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_14.h"
#include "missions/construction_mission_fixture.h"
#include "platform/ui/widgets/image.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

// Takes the park from its opening through two taps, the ramp with the grass and then the plants,
// into a parade that ends in the main menu without another tap. A stored key marks the start of
// the parade, and the later times are measured from it. The lists of plants and vehicles set how
// long everything takes, so shortened lists are checked against recomputed totals. Balloons, the
// home button and the back key are tested apart from the stages.
constexpr const char* kScene = "Construction Scene 14";

class ConstructionScene14Test : public testing_support::ConstructionSceneTest<Construction_Scene_14> {
 protected:
  // In this scene the button's enabled flag tells whether a stage tap is accepted. It turns false
  // with the tap and true again when the stage is over.
  [[nodiscard]] bool tap_open() { return mission().DropSide_Holder->get_component<Button>()->enabled(); }
  [[nodiscard]] float grass() { return fill_of(mission().Grass_Roller_Layer); }
  // Opens the park and taps once the hand shows, twice: the ramp and grass, then the plants.
  void tap_twice() {
    // The helper returns nothing because ASSERT_TRUE can only be used in a void function. It ends
    // right after the second tap, so a caller can still change the plant lists or take the time
    // before the plants grow.
    open(kScene);
    ASSERT_TRUE(run_until([&] { return mission().Hand_Indication->active_self(); }, 1));
    ASSERT_TRUE(tap("DropSide_Holder"));
    ASSERT_TRUE(run_until([&] { return tap_open(); }, 6));
    ASSERT_TRUE(tap("DropSide_Holder"));
  }
  // When the parade starts, by its stored key; -1 before.
  [[nodiscard]] double parade_started() { return stored_at("Contruction_Played_Completely"); }
};

}  // namespace

TEST_F(ConstructionScene14Test, TheFirstTapLaysTheRampAndRollsOutTheGrassBeforeTheSecondIsTaken) {
  open(kScene);
  // Compares the whole list, so any additional event at the opening fails the test too.
  EXPECT_EQ(custom_events(), (std::vector<std::string>{mission_event(kScene, "Start")}));
  EXPECT_FALSE(engine.find("Skip_Button")) << "the park has no skip";
  ASSERT_TRUE(run_until([&] { return mission().Hand_Indication->active_self(); }, 1));
  EXPECT_NEAR(since_open(), 0.1, 2 * kFrame);
  EXPECT_TRUE(mission().Tap_To_Start_Sound->is_playing());
  ASSERT_TRUE(tap("DropSide_Holder"));
  const double tapped = Time::time();
  EXPECT_EQ(mission().Button_Press_Counter, 0);
  EXPECT_FALSE(tap_open());
  EXPECT_FALSE(mission().Hand_Indication->active_self());
  ASSERT_TRUE(run_until([&] { return mission().Grass_Particles->is_playing(); }, 2));
  EXPECT_NEAR(Time::time() - tapped, 0.15 + 1, 2 * kFrame) << "the ramp first";
  EXPECT_EQ(mission().Ramp->transform().local_scale(), (Vec3{0.76f, 0.9f, 1}));
  engine.run_for(1);
  // Sent about a second into the grass. The tap is delivered, but the counter stays at 0, the
  // value the first tap gave it.
  ASSERT_TRUE(tap("DropSide_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 0) << "a tap during the stage is not taken";
  ASSERT_TRUE(run_until([&] { return tap_open(); }, 4));
  // The stage takes 4.65 s from the tap: 0.15 s, 1 s for the ramp and 3.5 s until taps are
  // accepted again.
  EXPECT_NEAR(Time::time() - tapped, 0.15 + 1 + 3.5, 2 * kFrame);
  EXPECT_FLOAT_EQ(grass(), 1);
  EXPECT_TRUE(mission().Hand_Indication->active_self());
}

// From the parade's start: the key at once, bursts at 0, 1.5 and 3 s with "Complete" at 3 s, vehicle k
// leaving at 3k s, the last arriving at 37 s and the menu asked for 3.5 s later.
TEST_F(ConstructionScene14Test, ThePlantsGrowOneByOneAndThenTheParadeCrossesToTheMenu) {
  tap_twice();
  const double tapped = Time::time();
  ASSERT_TRUE(run_until([&] { return parade_started() >= 0; }, 6));
  // That makes 3.85 s from the second tap to the parade: 0.15 s, six plants in 3.6 s and a last
  // 0.1 s.
  EXPECT_NEAR(parade_started() - tapped, 0.15 + 6 * 0.6 + 0.1, 2 * kFrame) << "six plants, one every 0.6 s";
  EXPECT_EQ(mission().plantNumber, 6);
  for (const auto& plant : mission().Plants_Array) EXPECT_EQ(plant->transform().local_scale(), (Vec3{0.72f, 0.72f, 1}));
  const double start = parade_started();
  EXPECT_TRUE(mission().Kids_Happy_Sound->is_playing());
  EXPECT_TRUE(mission().End_Particles_01->is_playing());
  EXPECT_TRUE(mission().Hit_Particles_Array[0]->is_playing());
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  EXPECT_FALSE(mission().Move_Sound->is_playing());
  ASSERT_TRUE(run_until([&] { return custom_events().back() == mission_event(kScene, "Complete"); }, 4));
  EXPECT_NEAR(Time::time() - start, 3, 2 * kFrame);
  EXPECT_EQ(progressions().back(), "Complete Construction Scene 14_GamePlay");
  const Transform& last = mission().Vehicles_Array.back()->transform();
  // Passing -1300 shows that the last vehicle has set off. Counting from zero, the tenth is
  // vehicle 9 and leaves at 3 * 9 = 27 s; its crossing takes 10 s, which gives the 37 s below.
  ASSERT_TRUE(run_until([&] { return last.local_position().x > -1300; }, 30));
  EXPECT_NEAR(Time::time() - start, 27, 2 * kFrame) << "the tenth leaves at 27 s";
  ASSERT_TRUE(run_until([&] { return mission().End_Particles_02->is_playing(); }, 11));
  EXPECT_NEAR(Time::time() - start, 37, 2 * kFrame);
  EXPECT_FALSE(mission().Truck_Sound->is_playing());
  EXPECT_TRUE(mission().Task_Completetion_Sound[3]->is_playing());
  run_until_scene("LoadingScene", 4);
  EXPECT_NEAR(loaded_at("LoadingScene") - start, 40.5, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  EXPECT_EQ(Prefs::get_int("Contruction_Played_Completely"), 1);
}

TEST_F(ConstructionScene14Test, ShortListsStillEndTheParade) {
  struct Case {
    const char* name;
    std::size_t plants, vehicles;
    double menu_after_second_tap;  // seconds
  };
  // Each sum follows the timeline with fewer steps. Three vehicles mean that the last leaves at 6
  // s, so the menu comes 0.15 + 3.6 + 0.1 + 6 + 10 + 3.5 = 23.35 s after the tap. Without plants
  // the 3.6 s drop out, and without vehicles the departures and the 10 s crossing do too, which
  // leaves 3.75 s.
  const Case cases[] = {
      {"no plants: the parade at once", 0, 10, 0.15 + 0.1 + 27 + 10 + 3.5},
      {"three vehicles: the third ends it", 6, 3, 0.15 + 3.6 + 0.1 + 6 + 10 + 3.5},
      {"no vehicles: the menu 3.5 s after the start", 0, 0, 0.15 + 0.1 + 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case loads the same scenes again, so the entries of the case before are dropped first.
    engine.journal().clear();
    open(kScene);
    // Both plant lists are cut to the same length, so no plant is left without its sparkle; that
    // situation has its own test.
    mission().Plants_Array.resize(c.plants);
    mission().Plant_Particles_Array.resize(c.plants);
    mission().Vehicles_Array.resize(c.vehicles);
    ASSERT_TRUE(run_until([&] { return mission().Hand_Indication->active_self(); }, 1));
    ASSERT_TRUE(tap("DropSide_Holder"));
    ASSERT_TRUE(run_until([&] { return tap_open(); }, 6));
    ASSERT_TRUE(tap("DropSide_Holder"));
    const double tapped = Time::time();
    run_until_scene("LoadingScene", 60);
    EXPECT_NEAR(loaded_at("LoadingScene") - tapped, c.menu_after_second_tap, 3 * kFrame);
    EXPECT_EQ(Prefs::get_int("Contruction_Played_Completely"), 1);
    open("MainMenu");
    // Removes the played-through key, so the next case has to store it itself.
    Prefs::delete_all();
  }
}

TEST_F(ConstructionScene14Test, APlantWithoutItsSparkleIsLoggedOnceAndThePlantsGoOn) {
  tap_twice();
  Debug::set_log_enabled(true);
  // Only the first two plants keep a sparkle. The four after them find none, yet just one warning
  // may appear, and all six must still be counted.
  mission().Plant_Particles_Array.resize(2);
  ASSERT_TRUE(run_until([&] { return parade_started() >= 0; }, 6));
  EXPECT_EQ(mission().plantNumber, 6);
  int warnings = 0;
  for (const LogEntry& entry : engine.log().entries())
    warnings += entry.level == LogLevel::Warning && entry.message.starts_with("Plant_Particles_Array");
  EXPECT_EQ(warnings, 1);
}

TEST_F(ConstructionScene14Test, HomeDuringTheParadeLeavesTheCategoryPlayedThrough) {
  tap_twice();
  ASSERT_TRUE(run_until([&] { return parade_started() >= 0; }, 6));
  // One second in lies between the start of the parade, when the key is stored, and the "Complete"
  // event at 3 s. Leaving here is therefore reported as "Back" and "Fail", although the category
  // already counts as played through.
  engine.run_for(1);
  ASSERT_TRUE(tap("Home_Button"));
  EXPECT_EQ(custom_events().back(), mission_event(kScene, "Back"));
  EXPECT_EQ(progressions().back(), "Fail Construction Scene 14_GamePlay");
  for (const std::string& event : custom_events()) EXPECT_NE(event, mission_event(kScene, "Complete")) << "not yet";
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  EXPECT_EQ(Prefs::get_int("Contruction_Played_Completely"), 1);
}

TEST_F(ConstructionScene14Test, ABalloonPopsAtAnyTimeAndOneWithoutChildrenKeepsItsButton) {
  open(kScene);
  GameObject& popping = *engine.find("Balloon_01");
  ASSERT_TRUE(tap("Balloon_01"));
  EXPECT_FALSE(popping.get_component<Image>()->enabled());
  EXPECT_FALSE(popping.get_component<Button>()->enabled());
  EXPECT_TRUE(popping.children().front()->get_component<ParticleSystem>()->is_playing());
  EXPECT_TRUE(mission().Balloon_Pop_Sound->is_playing());
  GameObject& bare = *engine.find("Balloon_02");
  engine.destroy(*bare.children().front());
  engine.step_frame();
  // Silences the first pop, so the sound checked below can only come from the second balloon.
  mission().Balloon_Pop_Sound->stop();
  ASSERT_TRUE(tap("Balloon_02"));
  EXPECT_FALSE(bare.get_component<Image>()->enabled());
  EXPECT_TRUE(bare.get_component<Button>()->enabled()) << "no child: the button stays";
  EXPECT_TRUE(mission().Balloon_Pop_Sound->is_playing());
  // The counter is still at its value from before any stage tap; the first stage tap would make it
  // 0.
  EXPECT_EQ(mission().Button_Press_Counter, -1) << "the stages do not hear the balloons";
}

TEST_F(ConstructionScene14Test, TheBackKeyOpensTheQuitPanel) {
  open(kScene);
  back_key();
  EXPECT_TRUE(mission().Exit_Panel->active_self());
}
