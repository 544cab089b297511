// "Construction Scene 12": the two batches of bricks, and the completion's walk of the category level
// lists with its truck tables, which hands over to scene 13 at once in every case.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/chain_completion_cases.h"
#include "missions/construction/Construction_Scene_12.h"
#include "missions/truck_stages_fixture.h"
#include "shell/loadingScene.h"

using namespace engine;
using testing_support::Category;
using testing_support::StoredChain;

namespace {

// Plays the two brick batches, then drives the completion through a table of level lists and
// stored positions. Each table case starts from an empty preference store, opens the scene,
// replaces its lists and compares the whole stored chain afterwards. The chain depends on the
// category and the position, while the scene loaded next does not. Set-up has to follow the order
// in the loop, because opening the scene writes a preference of its own.
constexpr const char* kScene = "Construction Scene 12";

using ConstructionScene12Test = testing_support::LifterSceneTest<Construction_Scene_12>;

// Builds a level list from names alone. The size of {1, 1} is the same for every entry, so the
// cases differ only in the names and their order.
std::vector<Sprite> sprites(std::initializer_list<const char*> names) {
  std::vector<Sprite> list;
  for (const char* name : names) list.push_back(Sprite{name, {1, 1}});
  return list;
}

}  // namespace

// A brick leaves every 0.3 s, its load item with it; the platform comes down after the second batch.
TEST_F(ConstructionScene12Test, EachTapSendsItsBatchAndTheLastLowersThePlatformBeforeTheBursts) {
  open(kScene);
  // The ranges exclude their end, so the batches hold 10 and 9 bricks. That is why 9 load items
  // remain after the first and none after the second.
  play_batches(lifter().Pillar_01, {{0, 10, 0.3}, {10, 19, 0.3}}, {600, -65, 0}, [this](int stage, double) {
    EXPECT_EQ(lifter().Inner_Rods_In_Truck_Counter, stage == 0 ? 9 : 0);
    if (stage == 0) {
      EXPECT_EQ(lifter().Pillar_Index, 10) << "kept for the next batch";
      return;
    }
    // Waits for one burst and checks the other two in the same frame, which shows that they start
    // together. The platform's height of 200 at that moment shows that it was already down.
    ASSERT_TRUE(run_until([&] { return lifter().Hit_03->is_playing(); }, 3));
    EXPECT_TRUE(lifter().Hit_01->is_playing() && lifter().Hit_02->is_playing()) << "the three bursts start together";
    EXPECT_FLOAT_EQ(lifter().Grill->transform().local_position().y, 200);
  });
}

TEST_F(ConstructionScene12Test, TheCompletionMovesTheLevelChainOnInTheCategoryInPlay) {
  struct Case {
    const char* name;
    Category category;
    std::vector<Sprite> construction_list, destruction_list;
    const char* position;
    StoredChain after;  // "Next_Scene" holds "Before" where the completion leaves it
  };
  const std::vector<Sprite> both = sprites({"Construction Scene 11", "Construction Scene 13"});
  const std::vector<Sprite> destruction = sprites({"Destruction Scene 02", "Destruction Scene 03"});
  // A matching position moves to the next entry, or to "MainMenu" after the last. "Next_Scene"
  // changes only on a construction match and keeps "Before" elsewhere. The truck goes with the
  // position after the walk: scene 13 or 12 gives 8, scene 09 gives 7 and destruction scene 03
  // gives 2, while "MainMenu" gives none. std::nullopt means that the truck's key must not be
  // stored.
  const Case cases[] = {
      {"construction", Category::Construction, both, destruction, "Construction Scene 11",
       {"Construction Scene 13", "Construction Scene 13", 8, std::nullopt}},
      {"last entry", Category::Construction, both, destruction, "Construction Scene 13",
       {"MainMenu", "MainMenu", std::nullopt, std::nullopt}},
      {"no match", Category::Construction, both, destruction, "Construction Scene 12",
       {"Construction Scene 12", "Before", 8, std::nullopt}},
      {"empty list", Category::Construction, {}, destruction, "Construction Scene 09",
       {"Construction Scene 09", "Before", 7, std::nullopt}},
      {"destruction", Category::Destruction, both, destruction, "Destruction Scene 02",
       {"Destruction Scene 03", "Before", std::nullopt, 2}},
      {"destruction past the end", Category::Destruction, both, destruction, "Destruction Scene 03",
       {"MainMenu", "Before", std::nullopt, std::nullopt}},
      {"neither flag", Category::None, both, destruction, "Construction Scene 11",
       {"Construction Scene 11", "Before", std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case stored; otherwise an old truck number could stand where this
    // case expects no key.
    Prefs::delete_all();
    testing_support::choose(c.category);
    Prefs::set_string("Next_Scene_Automatically", c.position);
    Prefs::set_string("Next_Scene", "Before");
    Prefs::set_int("Video_Counter_to_Unlock", 9);
    open(kScene);
    // Must come after the opening and before the completion. If the key stayed, cases such as
    // "last entry" and "neither flag", which expect no construction truck, would see the number
    // from the scene's start.
    Prefs::delete_key("Selected_Construction_Truck");  // as the start stored it
    lifter().Construction_Images = c.construction_list;
    lifter().Destruction_Images = c.destruction_list;
    lifter().Show_Congratulation();
    EXPECT_EQ(testing_support::stored_chain(), c.after);
    EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_12"), 1);
    EXPECT_EQ(Prefs::get_int("Level  7", -1), 0);
    EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), 9) << "a larger counter stays";
    engine.step_frame();
    EXPECT_EQ(Scenes::active_name(), "LoadingScene") << "at once";
    // The same target in every case, even where the chain now says "MainMenu" or a destruction
    // scene: the hand-over does not follow the stored position.
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 13");
    open("MainMenu");
  }
}
