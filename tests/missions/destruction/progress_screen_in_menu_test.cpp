// The menu shows the progress screen at the full value after the last destruction mission: the marker
// and fill complete, nothing celebrates (that mission has ended) and no next button shows.
#include <gtest/gtest.h>

#include "missions/destruction/Completion_Screen.h"
#include "shell/main_menu_fixture.h"

using namespace engine;

namespace {

class ProgressScreenInMenuTest : public testing_support::MainMenuFixture {};

}  // namespace

TEST_F(ProgressScreenInMenuTest, TheMenuShowsTheWholeSetAfterTheLastMission) {
  returning_child();
  Prefs::set_int("Show_Completion_Screen_On_MainMenu", 1);
  Prefs::set_int("Completion_Screen_Percentage", 3);
  enter_menu();
  run_to(1.5);
  GameObject* panel = engine.find("Completion_Screen");
  ASSERT_NE(panel, nullptr);
  const auto* screen = panel->get_component<Completion_Screen>();
  ASSERT_NE(screen, nullptr);
  run_to(1.4 + 4.6);
  EXPECT_FLOAT_EQ(screen->Original_Image->fill_amount(), 1);
  EXPECT_FLOAT_EQ(screen->Line->transform().local_position().y, 136);
  EXPECT_FALSE(screen->Next_Button->active_self());
  EXPECT_TRUE(screen->Hand_Indication_Holder->active_self());
  EXPECT_TRUE(menu->is_invoking("Tap_To_Continue_Invoke"));
}
