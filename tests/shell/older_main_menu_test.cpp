// The carousel menu of the construction levels, on its scene data: the steps of the carousel with its
// keys, texts and arrows, the wrap at both ends, the play routing and the rate-us link.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "scenes/scene_table.h"
#include "services/ads_test_fixture.h"
#include "shell/MainMenu.h"

namespace {

using engine::Prefs;

class OlderMainMenu : public testing_support::AdsFixture {
 protected:
  // Scenes must be registered before enter() loads one. The two play targets are registered with
  // empty builders, so a route can arrive there without their content.
  void SetUp() override {
    engine.system<engine::EventSystem>();
    scenes::SceneTable().register_only(engine, {"LoadingScene", "MainMenu_Carousel"});
    for (const char* name : {"Assembling", "Construction Scene 14"}) engine.scenes().register_scene(name, [](engine::Engine&) {});
    boot_ads();
    enter();
  }
  // Also serves as a second visit within a test: the preferences remain while the scene is loaded
  // anew, and menu must be fetched again because the old pointer belongs to the previous load.
  void enter() {
    engine::Scenes::load("MainMenu_Carousel");
    engine.run_frames(2);
    menu = engine.find_object_of_type<MainMenu>();
    ASSERT_NE(menu, nullptr);
  }
  // The touch is played over several frames, so the helper waits until the script is no longer
  // busy and then runs one more frame for the click to take effect.
  void tap(const std::string& name) {
    auto& touches = engine.system<engine::EventSystem>().scripted();
    ASSERT_TRUE(touches.tap(name)) << name;
    engine.run_until([&] { return !touches.busy(); }, 1);
    engine.step_frame();
  }
  // A tap on an arrow, and the half second the carousel takes to turn.
  void step(const std::string& arrow) {
    tap(arrow);
    engine.run_for(0.6);
  }
  // For indices 0 to 5 the text shows the index plus one and the scene number is twice the index
  // plus one: index 5 gives Level 6 and Construction Scene 11. The last card breaks the pattern
  // for the index alone, with -1, Level 7 and Construction Scene 13.
  void expect_centre(int middle, const std::string& level_text, const std::string& scene) {
    EXPECT_EQ(menu->Middle_Int, middle);
    EXPECT_EQ(Prefs::get_int("Middle_Integer"), middle);
    EXPECT_EQ(menu->Level_Number_Text->text(), level_text);
    EXPECT_EQ(menu->Middle_Sprite->sprite()->name, scene);
    EXPECT_EQ(Prefs::get_string("Next_Scene"), scene);
    EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), scene);
  }
  MainMenu* menu = nullptr;
};

// From the first card six steps on to the last one, whose index is -1 and whose text reads 7; one step
// back from there; and, on a new visit, one step back from the first card.
TEST_F(OlderMainMenu, TheCarouselStepsWrapsAndReadsTheLastCardAsSeven) {
  EXPECT_EQ(menu->Level_Number_Text->text(), "Level 1");
  EXPECT_EQ(menu->Middle_Sprite->sprite()->name, "Construction Scene 01");
  EXPECT_FALSE(menu->Left_Move_Button->interactable()) << "at the first card";
  EXPECT_TRUE(menu->Right_Move_Button->interactable());

  // Uses tap() and not step(), because the locked arrows can only be seen before the turn is over.
  tap("Right_Move_Button");
  EXPECT_FALSE(menu->Right_Move_Button->enabled()) << "no second step while the carousel turns";
  EXPECT_FALSE(menu->Left_Move_Button->enabled());
  engine.run_for(0.6);
  expect_centre(1, "Level 2", "Construction Scene 03");
  EXPECT_EQ(MainMenu::Left_Button_Counter, 1);
  EXPECT_TRUE(menu->Right_Move_Button->enabled());
  EXPECT_TRUE(menu->Left_Move_Button->interactable());
  EXPECT_EQ(menu->Selection_Holder->transform().local_scale(), (engine::Vec3{1.2f, 1.2f, 1})) << "16:9";
  EXPECT_EQ(menu->Middle->transform().local_position(), (engine::Vec3{0, -50, 0})) << "back at its place";
  EXPECT_EQ(menu->Left_02->transform().local_scale(), (engine::Vec3{0.75f, 0.75f, 1}));
  EXPECT_EQ(menu->Left_01->transform().local_scale(), (engine::Vec3{0.5f, 0.5f, 1}));
  EXPECT_EQ(menu->Right_Dummy->transform().local_scale().x, 0);
  EXPECT_FALSE(menu->Right_Dummy_Middle->active_self());
  EXPECT_EQ(menu->Middle_Sprite_01->sprite(), menu->Middle_Original_Sprite);

  // One step was taken above, so four more lead from index 1 to index 5, the card before the last.
  for (int more = 0; more < 4; ++more) step("Right_Move_Button");
  expect_centre(5, "Level 6", "Construction Scene 11");
  step("Right_Move_Button");
  expect_centre(-1, "Level 7", "Construction Scene 13");
  EXPECT_FALSE(menu->Right_Move_Button->interactable()) << "at the last card";
  // Here too tap() is followed by the full turning time, so a step that did start would have
  // changed the index by the check.
  tap("Right_Move_Button");
  engine.run_for(0.6);
  EXPECT_EQ(menu->Middle_Int, -1) << "a tap on the arrow at the last card does nothing";

  step("Left_Move_Button");
  expect_centre(5, "Level 6", "Construction Scene 11");
  EXPECT_EQ(MainMenu::Left_Button_Counter, 5);
  EXPECT_EQ(menu->Selection_Holder->transform().local_scale(), (engine::Vec3{-1.2f, 1.2f, 1})) << "mirrored";
  // The holder's x scale of -1.2 would mirror the text as well; the text's own -1 cancels it, as
  // -1.2 * -1 is positive again.
  EXPECT_EQ(menu->Level_Number_Text->transform().local_scale().x, -1) << "read the right way round";

  enter();
  EXPECT_EQ(MainMenu::Left_Button_Counter, 0);
  // This handler steps back, although the arrow of that name steps forward: from the first card it
  // reaches index 5, the same card that a step back from the last one reaches.
  menu->Right_Button_Clicked();  // the arrow is not interactable at the first card; a binding may still call it
  engine.run_for(0.6);
  expect_centre(5, "Level 6", "Construction Scene 11");
}

// One stored level and its route. Levels 01, 07 and 13 select trucks 1, 6 and 8; scene 14 and an
// empty key leave the 3 set beforehand. Scene 14 alone skips Assembling and is its own target.
struct PlayCase {
  const char* name;
  const char* next_scene;
  int truck_after;  // "Selected_Construction_Truck", 3 before
  const char* target;
};

class OlderMainMenuPlay : public OlderMainMenu, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(OlderMainMenuPlay, StartsTheStoredLevelThroughTheHub) {
  const PlayCase& c = GetParam();
  // Written after SetUp has loaded the menu, so the play button meets this value and not one the
  // carousel stored.
  Prefs::set_string("Next_Scene", c.next_scene);
  Prefs::set_int("Selected_Construction_Truck", 3);
  tap("Play_Button");
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), c.truck_after);
  // The play button changes scene within the tap helper's frames, without the delay of a card
  // start; the loading scene then passes on to the target within 5 seconds.
  EXPECT_EQ(engine::Scenes::active_name(), "LoadingScene");
  ASSERT_TRUE(engine.run_until([&] { return engine::Scenes::active_name() == c.target; }, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Routing, OlderMainMenuPlay,
    ::testing::Values(PlayCase{"FirstLevel", "Construction Scene 01", 1, "Assembling"},
                      PlayCase{"FourthLevel", "Construction Scene 07", 6, "Assembling"},
                      PlayCase{"LastLevel", "Construction Scene 13", 8, "Assembling"},
                      PlayCase{"TheParkDirectly", "Construction Scene 14", 3, "Construction Scene 14"},
                      PlayCase{"NothingStored", "", 3, "Assembling"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OlderMainMenu, TheRateUsLinkOpensTheGamesOwnStorePageAndTheBackKeyTheQuitPanel) {
  tap("RateUs_Button");
  ASSERT_TRUE(menu->RateUs_Panel->active_self());
  tap("RateUs_Yes");
  EXPECT_FALSE(menu->RateUs_Panel->active_self());
  ASSERT_EQ(journal("url").size(), 1u);
  EXPECT_EQ(journal("url")[0].fields["url"], menu->RateUs_Url);
  // The two links must differ, otherwise the comparison above could not tell which of them was
  // opened.
  EXPECT_NE(menu->RateUs_Url, menu->MoreGames_Url);
  tap("MoreGames_Button");
  EXPECT_EQ(journal("url").back().fields["url"], menu->MoreGames_Url);

  engine.system<engine::EventSystem>().scripted().press_back();
  engine.run_frames(3);
  EXPECT_TRUE(menu->Exit_Panel->active_self());
}

}  // namespace
