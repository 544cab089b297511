/*
 * Checks what a click on a button does: which bindings and listeners it runs, when it is refused,
 * and what it leaves selected. The fixture builds a canvas, a panel and a button inside each
 * other, and a separate Menu whose methods write their name and argument into `calls`, so a test
 * reads from that list what ran and in which order. Bindings reach Menu by method name; the
 * selection is read through static UiSelection calls, outside the fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/ui_selection.h"
#include "support/test_engine.h"
#include "ui_test_support.h"

using namespace engine;
using ui_testing::make_canvas;
using ui_testing::make_element;

namespace {

class Menu : public Behaviour {
 public:
  // A binding finds a method by the name given to expose(), so a name that is not exposed here,
  // such as "No_Such_Method", ends in a logged error.
  Menu() {
    expose("Show_Panel", &Menu::Show_Panel);
    expose("PlayButton_Func", &Menu::PlayButton_Func);
    expose("Next_Button_Func", &Menu::Next_Button_Func);
  }
  void Show_Panel() { calls.push_back("Show_Panel"); }
  void PlayButton_Func(int index) { calls.push_back("PlayButton_Func " + std::to_string(index)); }
  void Next_Button_Func(std::string scene) { calls.push_back("Next_Button_Func " + scene); }
  std::vector<std::string> calls;
};

class ButtonTest : public testing_support::EngineTest {
 public:
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  Button* button = nullptr;
  Menu* menu = nullptr;

  // The panel sits between canvas and button so that a CanvasGroup can be put on the direct parent
  // or further up.
  void SetUp() override {
    boot_scene([this](Engine& e) {
      canvas = &make_canvas(e);
      menu = &e.create_object("MainMenu").add_component<Menu>();
      panel = &make_element(e, "Panel", *canvas, {400, 400});
      GameObject& b = make_element(e, "Play", *panel, {100, 100});
      b.add_component<Image>();
      button = &b.add_component<Button>();
    });
  }
};

TEST_F(ButtonTest, BindingsByMethodNameCallTheirTargetWithTheirArgument) {
  button->on_click().add_binding(MethodBinding::call(*menu, "Show_Panel"));
  button->on_click().add_binding(MethodBinding::call(*menu, "PlayButton_Func", 3));
  button->on_click().add_binding(MethodBinding::call(*menu, "Next_Button_Func", std::string("Fueling")));
  button->on_click().add_listener([this] { menu->calls.push_back("listener"); });
  EXPECT_TRUE(button->click());
  EXPECT_EQ(menu->calls,
            (std::vector<std::string>{"Show_Panel", "PlayButton_Func 3", "Next_Button_Func Fueling", "listener"}));
}

TEST_F(ButtonTest, AMessageBindingReachesEveryBehaviourOfTheObject) {
  // Both Menu components sit on one object; one call in each list shows that the message reaches
  // both and neither twice.
  Menu& second = menu->game_object().add_component<Menu>();
  button->on_click().add_binding(MethodBinding::message(menu->game_object(), "Show_Panel"));
  button->click();
  EXPECT_EQ(menu->calls.size(), 1u);
  EXPECT_EQ(second.calls.size(), 1u);
}

TEST_F(ButtonTest, AnUnknownMethodOrADestroyedTargetLogsAnErrorAndTheRestStillRuns) {
  // The two failing bindings stand before the good one, so its call proves that the click went on
  // past both errors.
  button->on_click().add_binding(MethodBinding::call(*menu, "No_Such_Method"));
  GameObject& gone = engine.create_object("Gone");
  Menu& doomed = gone.add_component<Menu>();
  button->on_click().add_binding(MethodBinding::call(doomed, "Show_Panel"));
  button->on_click().add_binding(MethodBinding::call(*menu, "Show_Panel"));
  engine.destroy(gone);
  // Completes the destruction before the click, so the second binding outlives its target.
  engine.step_frame();
  button->click();
  EXPECT_TRUE(engine.log().contains("No_Such_Method", LogLevel::Error));
  EXPECT_TRUE(engine.log().contains("destroyed", LogLevel::Error));
  EXPECT_EQ(menu->calls, std::vector<std::string>{"Show_Panel"});
}

struct Refusal {
  const char* what;
  std::function<void(ButtonTest&)> apply;
};

TEST_F(ButtonTest, AButtonThatTakesNoInputSwallowsTheClick) {
  const std::vector<Refusal> refusals = {
      {"not interactable", [](ButtonTest& t) { t.button->set_interactable(false); }},
      {"disabled", [](ButtonTest& t) { t.button->set_enabled(false); }},
      {"inactive", [](ButtonTest& t) { t.button->game_object().set_active(false); }},
      {"group above not interactable",
       [](ButtonTest& t) { t.panel->add_component<CanvasGroup>().set_interactable(false); }},
      {"group on the canvas not interactable",
       [](ButtonTest& t) { t.canvas->add_component<CanvasGroup>().set_interactable(false); }},
  };
  button->on_click().add_binding(MethodBinding::call(*menu, "Show_Panel"));
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    r.apply(*this);
    EXPECT_FALSE(button->click());
    EXPECT_TRUE(menu->calls.empty());
    EXPECT_EQ(UiSelection::current_selected_game_object(), nullptr);
    // Undo for the next case.
    button->set_interactable(true);
    button->set_enabled(true);
    button->game_object().set_active(true);
    // Only the last two cases add a group, so in the others this finds none.
    for (GameObject* o : {panel, canvas})
      if (auto* g = o->get_component<CanvasGroup>()) engine.destroy(*g);
    engine.step_frame();
    // An accepted click proves that the undo worked; otherwise the next refusal could pass because
    // of an earlier case. It also records a call and selects the button, so both are cleared
    // below.
    ASSERT_TRUE(button->click());
    menu->calls.clear();
    UiSelection::set_selected_game_object(nullptr);
  }
}

TEST_F(ButtonTest, AGroupThatIgnoresParentGroupsLetsTheButtonWork) {
  canvas->add_component<CanvasGroup>().set_interactable(false);
  // The panel's own group stays interactable, and its flag keeps the canvas's group from counting.
  panel->add_component<CanvasGroup>().set_ignore_parent_groups(true);
  EXPECT_TRUE(button->click());
}

TEST_F(ButtonTest, AClickSelectsTheButtonUntilItIsDestroyed) {
  button->click();
  EXPECT_EQ(UiSelection::current_selected_game_object(), &button->game_object());
  // The selection must not keep pointing at an object that no longer exists.
  engine.destroy(button->game_object());
  engine.step_frame();
  EXPECT_EQ(UiSelection::current_selected_game_object(), nullptr);
}

TEST_F(ButtonTest, RemovingListenersKeepsTheSceneBindings) {
  int listened = 0;
  button->on_click().add_binding(MethodBinding::call(*menu, "Show_Panel"));
  button->on_click().add_listener([&] { ++listened; });
  button->on_click().remove_all_listeners();
  button->click();
  EXPECT_EQ(listened, 0);
  EXPECT_EQ(menu->calls.size(), 1u);
}

}  // namespace
