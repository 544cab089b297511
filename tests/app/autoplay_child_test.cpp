#include <gtest/gtest.h>

#include "app/autoplay_child.h"
#include "platform/core/facades.h"
#include "platform/device/input_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/event_trigger.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "scenes/scene_table.h"

using namespace engine;
using scenes::ChildStep;

namespace {

// A scene with one button that opens the next scene; its row says a child taps it after a second.
scenes::SceneRow button_scene(const std::string& name, const std::string& next) {
  return {.name = name,
          .build =
              [next](Engine& engine) {
                GameObject& canvas = engine.create_object("Canvas");
                canvas.add_component<Canvas>();
                GameObject& play = engine.create_object("Play", &canvas);
                play.add_component<Image>();
                RectTransform::of(play).set_size({300, 120});
                play.add_component<Button>().on_click().add_listener([next] { Scenes::load(next); });
              },
          .play = {ChildStep::wait(1.0), ChildStep::wait_for("Play", 1), ChildStep::tap("Play"), ChildStep::tap("Missing")}};
}

}  // namespace

TEST(AutoplayChildTest, PlaysEachScenesStepsThroughRealTouches) {
  Engine e;
  e.system<EventSystem>();
  const scenes::SceneTable table(
      {button_scene("First", "Second"), button_scene("Second", "Third"), {.name = "Third", .build = [](Engine&) {}}}, {});
  table.register_all(e);
  app::AutoplayChild child(e, table);
  e.boot();
  e.run_for(0.9);
  EXPECT_EQ(Scenes::active_name(), "First") << "the child waits as the plan says";
  e.run_until([] { return Scenes::active_name() == "Third"; }, 5);
  EXPECT_EQ(Scenes::active_name(), "Third");
  EXPECT_TRUE(e.log().contains("nothing to tap at 'Missing'", LogLevel::Warning));
}

TEST(AutoplayChildTest, WithoutInputTheChildSaysSoOnceAndGoesOn) {
  Engine e;
  const scenes::SceneTable table({button_scene("First", "Second")}, {});
  table.register_all(e);
  app::AutoplayChild child(e, table);
  e.boot();
  e.run_for(2);
  EXPECT_EQ(Scenes::active_name(), "First");
  int warnings = 0;
  for (const auto& entry : e.log().entries()) warnings += entry.message.find("no touch input") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

// A pedal that counts how long it is held; a stop sign shows after two seconds of holding, and a
// second scene replaces the first after three.
TEST(AutoplayChildTest, AHoldKeepsTheFingerDownUntilItsSignShowsOrTheSceneChanges) {
  struct Pedal {
    int downs = 0, ups = 0;
    double held = 0;
    bool pressed = false;
  };
  static Pedal pedal;
  pedal = {};
  class Counter : public Behaviour {
   public:
    void update() override {
      if (pedal.pressed) pedal.held += Time::delta_time();
      if (pedal.held >= 2 && sign) sign->set_active(true);
    }
    GameObject* sign = nullptr;
  };
  auto pedal_scene = [](const char* name, const char* until) {
    return scenes::SceneRow{
        .name = name,
        .build =
            [](Engine& engine) {
              GameObject& canvas = engine.create_object("Canvas");
              canvas.add_component<Canvas>();
              GameObject& gas = engine.create_object("Gas", &canvas);
              gas.add_component<Image>();
              RectTransform::of(gas).set_size({200, 200});
              auto& trigger = gas.add_component<EventTrigger>();
              trigger.pointer_down().add_listener([] { ++pedal.downs, pedal.pressed = true; });
              trigger.pointer_up().add_listener([] { ++pedal.ups, pedal.pressed = false; });
              GameObject& sign = engine.create_object("Stop", &canvas);
              sign.set_active(false);
              engine.create_object("Counter").add_component<Counter>().sign = &sign;
            },
        .play = {ChildStep::wait(0.5), ChildStep::hold("Gas", until, 30), ChildStep::wait(1)}};
  };
  Engine e;
  e.system<EventSystem>();
  const scenes::SceneTable table({pedal_scene("Pedal", "Stop"), pedal_scene("Later", "Never")}, {});
  table.register_all(e);
  app::AutoplayChild child(e, table);
  e.boot();
  e.run_for(4);
  EXPECT_EQ(pedal.downs, 1);
  EXPECT_EQ(pedal.ups, 1) << "let go once the stop sign showed";
  EXPECT_NEAR(pedal.held, 2, 0.1);

  pedal = {};
  Scenes::load("Later");
  e.run_for(2);
  EXPECT_EQ(pedal.downs, 1);
  EXPECT_EQ(pedal.ups, 0) << "still held: its sign never shows";
  pedal = {};
  Scenes::load("Pedal");
  e.run_for(1);
  EXPECT_EQ(pedal.downs, 1) << "the finger held over the last scene came up, so the next hold takes";
  EXPECT_EQ(e.system<InputSystem>().touch_count(), 1);
}
