// A level of each category through the first generation's mini-games, each played by its child plan,
// through the real scene hub.
#include <gtest/gtest.h>

#include "first_generation_fixture.h"
#include "support/screens.h"

using namespace engine;
using testing_support::Category;
using testing_support::kWashing;
namespace keys = progression;

namespace {

class LevelChainTest : public testing_support::FirstGenerationTest {
 protected:
  // Plays the open mini-game and follows the hub to where it leads; returns that scene.
  std::string play_and_follow(const std::string& scene) {
    play_child_plan(scene);
    run_until([&] { return Scenes::active_name() != scene; });
    run_until([&] { return Scenes::active_name() != "LoadingScene"; });
    return Scenes::active_name();
  }
  // Plays the level's three mini-games in turn, each to its hand-over; the last leads to `mission`.
  void play_the_minigames_to(const std::string& mission) {
    ASSERT_EQ(play_and_follow("Washing"), "Assembling");
    engine.step_frame();
    ASSERT_EQ(play_and_follow("Assembling"), "Fueling");
    engine.step_frame();
    EXPECT_EQ(play_and_follow("Fueling"), mission);
  }
};

TEST_F(LevelChainTest, AConstructionWashLeadsThroughAssemblingAndFuelingToTheNextLevelsMission) {
  open_level(kWashing, 1);
  ASSERT_NO_FATAL_FAILURE(play_the_minigames_to("Construction Scene 03"));
  EXPECT_EQ(keys::read_string(keys::Next_Scene), "Construction Scene 03");
  EXPECT_EQ(keys::read_int(keys::Selected_Construction_Truck), 2);
  for (const char* key : {"SkipLevel_Washing_Construction Scene 02", "SkipLevel_Assembling_Construction Scene 03",
                          "SkipLevel_Fueling_Construction Scene 03"})
    EXPECT_EQ(keys::read_int(key), 1) << key;
}

}  // namespace

namespace {

class LevelChainOnScreens : public testing_support::OnScreens<LevelChainTest> {};

INSTANTIATE_TEST_SUITE_P(Screens, LevelChainOnScreens,
                         testing::Values(testing_support::kFiveByFour, testing_support::kFourByThree,
                                         testing_support::kWide),
                         testing_support::screen_name);

// The camera keeps the height in view: narrower screens lose the sides, smaller ones put more world
// units in a pixel. A level still goes through the three mini-games, each played to its end.
TEST_P(LevelChainOnScreens, ADestructionLevelGoesThroughWashingAssemblingAndFuelingToTheNextMission) {
  open("Washing", Category::Destruction, 0, "Destruction Scene 01", "Destruction Scene 01");
  ASSERT_NO_FATAL_FAILURE(play_the_minigames_to("Destruction Scene 02"));
  for (const char* key : {"SkipLevel_Washing_Destruction Scene 01", "SkipLevel_Assembling_Destruction Scene 02",
                          "SkipLevel_Fueling_Destruction Scene 02"})
    EXPECT_EQ(keys::read_int(key), 1) << key;
}

}  // namespace
