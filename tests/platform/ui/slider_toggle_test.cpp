/*
 * Tests value rules and change events of sliders and toggles by calling the widgets directly. Both
 * fixtures record the events in a list called changes, so a test can check the number and order of
 * reports as well as the final state. The slider's listener is attached after boot, while the
 * toggles' listeners are attached during the scene's construction so that they catch what the
 * group does when it starts.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "support/test_engine.h"
#include "ui_test_support.h"

using namespace engine;
using ui_testing::make_canvas;
using ui_testing::make_element;

namespace {

// Receives a float through a method exposed by name, and keeps each value so that a repeated call
// would show.
class Settings : public Behaviour {
 public:
  Settings() { expose("SetEngineVolume", &Settings::SetEngineVolume); }
  void SetEngineVolume(float v) { stored.push_back(v); }
  std::vector<float> stored;
};

class SliderTest : public testing_support::EngineTest {
 protected:
  Slider* slider = nullptr;
  std::vector<float> changes;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      GameObject& canvas = make_canvas(e);
      slider = &make_element(e, "Volume", canvas, {400, 40}).add_component<Slider>();
    });
    slider->on_value_changed().add_listener([this](float v) { changes.push_back(v); });
  }
};

struct SliderCase {
  float min, max;
  bool whole;
  float set, expected;
};

TEST_F(SliderTest, TheValueIsClampedAndRoundedToWholeNumbers) {
  // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. An empty range such as
  // 5..5 pins the value.
  const std::vector<SliderCase> cases = {
      {0, 10, false, 12, 10},  {0, 10, false, -1, 0},   {0, 10, false, 2.5f, 2.5f}, {0, 10, true, 2.5f, 2},
      {0, 10, true, 3.5f, 4},  {0, 10, true, 3.4f, 3},  {0, 10, true, 9.7f, 10},   {5, 5, false, 7, 5},
      {-1, 1, true, -0.6f, -1}, {10, 0, false, 5, 10},  // min wins over a smaller max, as on the phone
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set);
    // The slider is shared by the cases, and changing a limit re-clamps its value. Whole numbers
    // are switched off and the range opened to -100..100 first, so that 0.123 can be stored
    // unrounded and every case starts from the same value, which none of them expects as a result.
    slider->set_value_without_notify(0.123f);
    slider->set_whole_numbers(false);
    slider->set_min_value(-100);
    slider->set_max_value(100);
    slider->set_value_without_notify(0.123f);
    slider->set_min_value(c.min);
    slider->set_max_value(c.max);
    slider->set_whole_numbers(c.whole);
    slider->set_value(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
  }
}

TEST_F(SliderTest, OnlyARealChangeIsReported) {
  slider->set_value(0.5f);
  slider->set_value(0.5f);
  slider->set_value_without_notify(0.7f);
  slider->set_value(2);  // clamped to 1
  // The repeated 0.5 and the silent 0.7 leave no trace, and the report for 2 carries the clamped
  // value 1, not the requested one.
  EXPECT_EQ(changes, (std::vector<float>{0.5f, 1}));
  EXPECT_FLOAT_EQ(slider->normalized_value(), 1);
  slider->set_max_value(0.5f);  // re-clamps and reports
  EXPECT_EQ(changes.back(), 0.5f);
}

TEST_F(SliderTest, ABindingCanReceiveTheNewValue) {
  Settings& settings = engine.create_object("Settings").add_component<Settings>();
  slider->on_value_changed().add_binding(MethodBinding::call_with_value(settings, "SetEngineVolume"));
  slider->set_value(0.74f);
  EXPECT_EQ(settings.stored, std::vector<float>{0.74f});
}

TEST_F(SliderTest, APressAlongTheSliderSetsTheValue) {
  // Pixel 1060 lies 300 into a slider 400 wide: 300 / 400 = 0.75.
  slider->set_from_screen_point({960 + 100, 540});  // the slider spans 760..1160
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // The direction mirrors the scale, so the left end at 760 now stands for the maximum.
  slider->set_direction(Slider::Direction::RightToLeft);
  slider->set_from_screen_point({760, 540});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->set_from_screen_point({0, 540});
  EXPECT_FLOAT_EQ(slider->value(), 1) << "beyond the end clamps";
  slider->set_interactable(false);
  // The centre would give 0.5; the value staying at 1 shows that a slider that is not interactable
  // ignores the press.
  slider->set_from_screen_point({960, 540});
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

class ToggleTest : public testing_support::EngineTest {
 protected:
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      GameObject& canvas = make_canvas(e);
      group = &canvas.add_component<ToggleGroup>();
      for (int i = 0; i < 3; ++i) {
        Toggle& t = make_element(e, "Toggle" + std::to_string(i), canvas, {50, 50}).add_component<Toggle>();
        t.set_group(group);
        // Each change is logged as the toggle's index and its new state, so "2+" means that the
        // third toggle went on.
        t.on_value_changed().add_listener([this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
      }
    });
    // The group picks its first toggle when it starts, which needs a frame after the scene is
    // built. Without this step no toggle would be on yet.
    engine.step_frame();  // the group starts
  }
};

TEST_F(ToggleTest, AGroupStartsWithOneToggleOn) {
  EXPECT_TRUE(toggles[0]->is_on());
  EXPECT_EQ(group->active_toggles().size(), 1u);
  EXPECT_EQ(changes, std::vector<std::string>{"0+"});
}

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOff) {
  changes.clear();
  EXPECT_TRUE(toggles[2]->click());
  EXPECT_FALSE(toggles[0]->is_on());
  EXPECT_TRUE(toggles[2]->is_on());
  // The order matters to listeners: the old toggle reports going off before the new one reports
  // going on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
}

TEST_F(ToggleTest, TheToggleThatIsOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
  changes.clear();
  toggles[0]->click();
  EXPECT_TRUE(toggles[0]->is_on());
  EXPECT_TRUE(changes.empty());
  // The same click now succeeds, leaving the group with no toggle on.
  group->set_allow_switch_off(true);
  toggles[0]->click();
  EXPECT_FALSE(group->any_toggles_on());
  EXPECT_EQ(changes, std::vector<std::string>{"0-"});
}

TEST_F(ToggleTest, AToggleWithoutAGroupFlipsAndANonInteractableOneDoesNot) {
  toggles[1]->set_group(nullptr);
  // Two clicks take the detached toggle on and off again. Toggle 0 stays on through both because
  // the group is no longer told.
  toggles[1]->click();
  toggles[1]->click();
  EXPECT_FALSE(toggles[1]->is_on());
  EXPECT_TRUE(toggles[0]->is_on()) << "the group no longer reaches it";
  toggles[1]->set_interactable(false);
  // click() returns whether the click was accepted. Interactability guards only that path, so
  // set_is_on still works.
  EXPECT_FALSE(toggles[1]->click());
  EXPECT_FALSE(toggles[1]->is_on());
  toggles[1]->set_is_on(true);
  EXPECT_TRUE(toggles[1]->is_on()) << "code may still set it";
}

}  // namespace
