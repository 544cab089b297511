/*
 * Runs small made-up scenes under an AutoplayChild and judges its plans by the active scene, the
 * log, the journal and counters that the scenes' listeners bump. Each test registers a SceneTable
 * with a new Engine, creates the child on both and only then boots; after that, simulated time
 * moves on through run_for and run_until. Touches need the EventSystem, which one test leaves out
 * on purpose. Counters that scene builders share with a test are static locals, set back before
 * use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay_child.h"
#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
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
                // next is captured by value at both levels: the builder runs when the scene loads,
                // after button_scene has returned, and the click comes later still.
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
  // 0.9 s falls short of the 1 s wait that opens the plan, so no tap can have happened yet.
  e.run_for(0.9);
  EXPECT_EQ(Scenes::active_name(), "First") << "the child waits as the plan says";
  // Each scene waits 1 s before its tap, so the two hops take a little over 2 s, well inside the 5
  // given here.
  e.run_until([] { return Scenes::active_name() == "Third"; }, 5);
  EXPECT_EQ(Scenes::active_name(), "Third");
  // No builder creates an object called Missing, so the step that taps it can only end in this
  // warning; the plan must survive it.
  EXPECT_TRUE(e.log().contains("nothing to tap at 'Missing'", LogLevel::Warning));
}

TEST(AutoplayChildTest, WithoutInputTheChildSaysSoOnceAndGoesOn) {
  Engine e;
  const scenes::SceneTable table({button_scene("First", "Second")}, {});
  table.register_all(e);
  app::AutoplayChild child(e, table);
  e.boot();
  // Two seconds reach past the 1 s wait to the tap on Play, which can't be delivered because this
  // engine was given no EventSystem.
  e.run_for(2);
  EXPECT_EQ(Scenes::active_name(), "First");
  int warnings = 0;
  // The comparison yields a bool, so a matching entry adds 1 and another adds 0. The plan holds
  // two taps, yet the total has to stay at 1.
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
  // Static because the local class and the listeners without captures below can reach a local
  // variable only if it is. A static also outlives the test body, hence the reset on the next
  // line.
  static Pedal pedal;
  pedal = {};
  class Counter : public Behaviour {
   public:
    void update() override {
      // Held time is summed from simulated frames, so it reaches 2 after two simulated seconds of
      // pressing, however fast the test itself runs.
      if (pedal.pressed) pedal.held += Time::delta_time();
      if (pedal.held >= 2 && sign) sign->set_active(true);
    }
    GameObject* sign = nullptr;
  };
  // until names the object whose showing ends the hold. Both scenes contain Stop and neither
  // contains Never, so the finger lets go by itself only in the scene built with Stop.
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
              // The sign has to start hidden, or the hold would find it showing at once and end
              // before any time was counted.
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
  // The plan takes 0.5 s of waiting, about 2 s of holding and 1 s of waiting, 3.5 s together, so 4
  // s cover all of it.
  e.run_for(4);
  EXPECT_EQ(pedal.downs, 1);
  EXPECT_EQ(pedal.ups, 1) << "let go once the stop sign showed";
  // The tolerance leaves room for the few frames between the sign showing and the finger coming
  // up.
  EXPECT_NEAR(pedal.held, 2, 0.1);

  pedal = {};
  Scenes::load("Later");
  // The press comes after 0.5 s, so about 1.5 s of holding fit in here and the finger is still
  // down when the checks run.
  e.run_for(2);
  EXPECT_EQ(pedal.downs, 1);
  EXPECT_EQ(pedal.ups, 0) << "still held: its sign never shows";
  // Zeroed while the finger is still down, so that downs can get back to 1 only through a new
  // press in the next scene.
  pedal = {};
  Scenes::load("Pedal");
  e.run_for(1);
  EXPECT_EQ(pedal.downs, 1) << "the finger held over the last scene came up, so the next hold takes";
  // One touch, not two: the finger from Later is gone and only the new hold is down.
  EXPECT_EQ(e.system<InputSystem>().touch_count(), 1);
}

// A menu with three level buttons and, on its first visit only, a prize that shows a moment late; each
// level has a home button. The menu's plan taps the prize if it shows and then the first level the
// child has not been in yet.
TEST(AutoplayChildTest, APlanLeavesOutWhatWasPlayedAndTapsWhatShowsInTime) {
  static int prize_taps = 0;
  static bool prize_offered = false;
  prize_taps = 0;
  prize_offered = false;
  class PrizeShow : public Behaviour {
   public:
    void update() override {
      // The && stops at a null prize, so time is added only while one is waiting, and clearing the
      // pointer makes the showing happen once. It comes at 0.3 s, inside the 1 s that the plan's
      // first step gives it.
      if (prize && (waited += Time::delta_time()) >= 0.3) prize->set_active(true), prize = nullptr;
    }
    GameObject* prize = nullptr;
    double waited = 0;
  };
  auto add_button = [](Engine& engine, GameObject& canvas, const std::string& name, float x, auto on_click) {
    GameObject& object = engine.create_object(name, &canvas);
    object.add_component<Image>();
    RectTransform::of(object).set_size({200, 120});
    object.transform().set_local_position({x, 0, 0});
    object.add_component<Button>().on_click().add_listener(on_click);
    return &object;
  };
  // The 2 in each skip step covers the tap and the wait that follow it. On the second visit A has
  // been played, so its pair is passed over and B is tapped; adding a step to a level's group
  // means raising its number.
  scenes::SceneRow menu{
      .name = "Menu",
      .build =
          [add_button](Engine& engine) {
            GameObject& canvas = engine.create_object("Canvas");
            canvas.add_component<Canvas>();
            // *level - 'A' gives 0, 1 and 2, so the buttons sit at x -600, -300 and 0. At 200 wide
            // they leave gaps of 100, and a tap on one can't land on its neighbour.
            for (const char* level : {"A", "B", "C"})
              add_button(engine, canvas, level, -600 + 300 * (*level - 'A'), [level] { Scenes::load(level); });
            GameObject* prize = add_button(engine, canvas, "Prize", 600, [] { ++prize_taps; });
            prize->set_active(false);
            // prize_offered outlives the scene, so on later visits nothing ever activates the
            // prize and the plan has to go on without it.
            if (!prize_offered) engine.create_object("PrizeShow").add_component<PrizeShow>().prize = prize;
            prize_offered = true;
          },
      .play = {ChildStep::tap_if_shown("Prize", 1), ChildStep::skip_if_played("A", 2), ChildStep::tap("A"),
               ChildStep::wait(1), ChildStep::skip_if_played("B", 2), ChildStep::tap("B"), ChildStep::wait(1),
               ChildStep::skip_if_played("C", 2), ChildStep::tap("C"), ChildStep::wait(1)}};
  std::vector<scenes::SceneRow> rows = {menu};
  for (const char* level : {"A", "B", "C"})
    rows.push_back({.name = level,
                    .build =
                        [add_button](Engine& engine) {
                          GameObject& canvas = engine.create_object("Canvas");
                          canvas.add_component<Canvas>();
                          add_button(engine, canvas, "Home", 0, [] { Scenes::load("Menu"); });
                        },
                    .play = {ChildStep::wait(0.5), ChildStep::tap("Home")}});
  Engine e;
  e.system<EventSystem>();
  const scenes::SceneTable table(rows, {});
  table.register_all(e);
  app::AutoplayChild child(e, table);
  e.boot();
  e.run_for(20);
  std::vector<std::string> scenes;
  for (const auto& entry : e.journal().of_type("scene")) scenes.push_back(entry.fields["name"]);
  // Scene entries come in the order of the visits. On the last menu visit all three levels are
  // skipped, so the list ends there although time is left.
  EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "A", "Menu", "B", "Menu", "C", "Menu"}));
  EXPECT_EQ(prize_taps, 1) << "tapped when it showed late; not waited for in vain later";
  // Leaving out a step is normal play, so a prize that stays hidden or a level already played must
  // not put an Autoplay message in the log.
  for (const auto& entry : e.log().entries())
    EXPECT_EQ(entry.message.find("Autoplay"), std::string::npos) << entry.message;
}
