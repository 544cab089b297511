// The widgets driven through the event system, as a finger drives them.
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/ui_selection.h"
#include "support/test_engine.h"
#include "ui_test_support.h"

using namespace engine;
using ui_testing::make_canvas;
using ui_testing::make_element;

namespace {

// Count is exposed under its name because the button's binding finds the method by that string.
// The tests read the total to see how many clicks got through.
class Counter : public Behaviour {
 public:
  Counter() { expose("Count", &Counter::Count); }
  void Count() { ++count; }
  int count = 0;
};

// Each test starts with a 200x100 button centred 400 units left of the middle of a 1920x1080
// canvas, at pixel (960 - 400, 540) = (560, 540). Its label is a child covering the same area, so
// a tap on the text has to reach the Button on the parent.
class PointerWidgetsTest : public testing_support::EngineTest {
 protected:
  GameObject* canvas = nullptr;
  Counter* counter = nullptr;
  Button* button = nullptr;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      canvas = &make_canvas(e);
      counter = &e.create_object("Counter").add_component<Counter>();
      GameObject& b = make_element(e, "Play", *canvas, {200, 100}, {-400, 0});
      b.add_component<Image>();
      button = &b.add_component<Button>();
      button->on_click().add_binding(MethodBinding::call(*counter, "Count"));
      make_element(e, "Label", b, {200, 100}).add_component<Text>().set_text("Play");
    });
  }
  ScriptedTouches& touches() { return engine.system<EventSystem>().scripted(); }
  // Scripted touches play out over frames, so a test must wait for the script to finish before
  // checking results. The limit of 5 ends the wait if the script stays busy, and two more frames
  // let the final release take effect.
  void settle() { engine.run_until([this] { return !touches().busy(); }, 5); engine.run_frames(2); }
};

TEST_F(PointerWidgetsTest, ATapOnTheButtonsLabelClicksTheButtonAndSelectsIt) {
  ASSERT_TRUE(touches().tap("Label"));
  settle();
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(UiSelection::current_selected_game_object(), &button->game_object());
}

TEST_F(PointerWidgetsTest, ATapOnAButtonUnderANonInteractableGroupDoesNothing) {
  canvas->add_component<CanvasGroup>().set_interactable(false);
  touches().tap("Play");
  settle();
  EXPECT_EQ(counter->count, 0);
}

TEST_F(PointerWidgetsTest, ATapPassesThroughAGroupThatDoesNotBlockRaycasts) {
  canvas->add_component<CanvasGroup>().set_blocks_raycasts(false);
  // The point is the button's centre, so an empty hit means the group has taken its children out
  // of hit testing.
  EXPECT_FALSE(engine.system<EventSystem>().hit_test({560, 540}).object);
  touches().tap_at({560, 540});
  settle();
  EXPECT_EQ(counter->count, 0);
}

TEST_F(PointerWidgetsTest, ATapFlipsAToggle) {
  Toggle& toggle = make_element(engine, "Assist", *canvas, {100, 100}, {400, 0}).add_component<Toggle>();
  toggle.game_object().add_component<Image>();
  engine.step_frame();
  touches().tap("Assist");
  settle();
  EXPECT_TRUE(toggle.is_on());
}

TEST_F(PointerWidgetsTest, PressingAndDraggingAlongASliderSetsItsValue) {
  GameObject& s = make_element(engine, "Volume", *canvas, {400, 40}, {0, -300});
  s.add_component<Image>();
  Slider& slider = s.add_component<Slider>();
  engine.step_frame();
  // The slider is 400 wide around x = 960, so it spans 760 to 1160, and it lies at y = 540 - 300 =
  // 240. The finger ends at (1060 - 760) / 400 = 0.75.
  touches().drag_along({{860, 240}, {1060, 240}});  // from a quarter to three quarters
  settle();
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
}

TEST_F(PointerWidgetsTest, DraggingAScrollViewMovesItsContentAndClicksNoButtonOnIt) {
  GameObject& view = make_element(engine, "Scroll View", *canvas, {800, 600}, {300, 0});
  view.add_component<Image>();
  auto& scroll = view.add_component<ScrollRect>();
  scroll.set_vertical(false);
  GameObject& content = make_element(engine, "Content", view, {2400, 600});
  scroll.set_content(content.get_component<RectTransform>());
  GameObject& page = make_element(engine, "Page", content, {800, 600});
  page.add_component<Image>();
  page.add_component<Button>().on_click().add_binding(MethodBinding::call(*counter, "Count"));
  engine.step_frame();
  // The drag starts at the centre of the view, where the page's button also lies, so both could
  // claim the press. The finger moves 200 pixels left and the content has 800 units of room that
  // way, so no edge interferes. The check asks for only 150.
  touches().drag_along({{1260, 540}, {1060, 540}}, 10);
  settle();
  EXPECT_EQ(counter->count, 0) << "a drag is no click";
  EXPECT_LT(content.get_component<RectTransform>()->anchored_position().x, -150);
  EXPECT_FALSE(scroll.dragging());
}

}  // namespace
