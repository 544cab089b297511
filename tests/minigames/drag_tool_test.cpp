/*
 * Drives a draggable tool with scripted touches and checks where it goes, how its rubbing flag
 * changes and which events it raises. A fixture boots a small scene, and each test then presses,
 * moves and lifts a finger frame by frame, or lets time run, before reading the tool's state.
 * Since one unit is one pixel, finger offsets from the screen's middle can be compared directly
 * with world positions. The last tests cover a hooked tool and the crane lifter, whose work goes
 * on after the finger is gone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/tools/DragScript.h"
#include "platform/core/camera.h"
#include "platform/core/facades.h"
#include "platform/device/input_system.h"
#include "platform/physics/physics_test_scene.h"
#include "platform/ui/event_system.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// A tool of 100 × 100 units at the middle of a 1920 × 1080 screen; one unit is one pixel, and the
// screen's middle (960, 540) is the world's origin.
class DragToolTest : public testing_support::EngineTest {
 protected:
  static constexpr Vec2 kMiddle{960, 540};
  // Null until build() has run, so a test calls build() before any of the finger helpers.
  DragScript* tool = nullptr;

  // The configure callback runs inside the scene's construction, after the defaults and before the
  // first frame, so a test can override the scales or add components that the tool finds from its
  // first frame on.
  void build(const std::function<void(DragScript&)>& configure = [](DragScript&) {}) {
    engine.system<EventSystem>();
    boot_scene([&](Engine& e) {
      auto& camera = e.create_object("Main Camera");
      camera.set_tag("MainCamera");
      camera.transform().set_position({0, 0, -10});
      // The orthographic size is half the height of the view, so 540 units cover half of the 1080
      // pixels, which gives one unit per pixel.
      camera.add_component<Camera>().set_orthographic_size(540);
      auto& object = e.create_object("Tool");
      physics_test::add_box(object, {100, 100});
      tool = &object.add_component<DragScript>();
      tool->DragScale = {1.2f, 1.2f, 1.2f};
      tool->DropScale = {1, 1, 1};
      configure(*tool);
    });
    engine.step_frame();
  }
  InputSystem& input() { return engine.system<InputSystem>(); }
  // One frame with the finger at `pixel` (down on the first call).
  void finger(Vec2 pixel, bool down = false) {
    if (down) input().touch_down(0, pixel);
    else input().touch_move(0, pixel);
    engine.step_frame();
  }
  // Pressed on the tool and held still until its pick-up jump is over (the jump's tween owns the
  // position for 0.1 s).
  void take(Vec2 pixel) {
    finger(pixel, true);
    // With the press that makes nine frames, or 0.15 s at 60 frames a second, which outlasts the
    // 0.1 s jump.
    for (int i = 0; i < 8; ++i) finger(pixel);
  }
  void lift(Vec2 pixel) {
    input().touch_up(0, pixel);
    engine.step_frame();
  }
  [[nodiscard]] Vec3 at() const { return tool->transform().position(); }
};

// Rubbing strokes: the flag on each move frame of a finger that moves a fixed number of pixels a frame.
struct StrokeCase {
  const char* name;
  Vec2 step;  // pixels per frame
  std::vector<bool> flags;
};

class StrokeTest : public DragToolTest, public testing::WithParamInterface<StrokeCase> {};

// The first row shows that movement is summed: 15 pixels are too few, 30 after two frames are
// enough, and the third frame is false again because the sum starts afresh after a stroke. In the
// last row 26 pixels sideways outweigh 10 upwards, while equal parts on both axes count as no
// stroke at any length.
INSTANTIATE_TEST_SUITE_P(
    Fingers, StrokeTest,
    testing::Values(StrokeCase{"FifteenPixelsAddUpEverySecondFrame", {15, 0}, {false, true, false, true, false, true}},
                    StrokeCase{"TwentyFivePixelsKeepItOn", {0, 25}, {true, true, true, true}},
                    StrokeCase{"ExactDiagonalIsNoStroke", {30, 30}, {false, false, false}},
                    StrokeCase{"MainDirectionWins", {-26, 10}, {true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(StrokeTest, TheRubbingFlagFollowsTheFinger) {
  build();
  Vec2 pixel = kMiddle;
  take(pixel);
  EXPECT_FALSE(tool->isDrag);
  for (std::size_t i = 0; i < GetParam().flags.size(); ++i) {
    // The pixel is advanced before the finger is sent, so flags[0] belongs to the first move away
    // from the resting place.
    pixel = pixel + GetParam().step;
    finger(pixel);
    EXPECT_EQ(tool->isDrag, GetParam().flags[i]) << "move frame " << i;
  }
}

// A finger that stays on one pixel does not clear the flag, so the test has to reset it by hand
// before the mouse part.
TEST_F(DragToolTest, ARestingFingerKeepsTheLastFlagAndMouseInputNeverRubs) {
  build();
  take(kMiddle);
  finger(kMiddle + Vec2{30, 0});
  ASSERT_TRUE(tool->isDrag);
  for (int i = 0; i < 5; ++i) finger(kMiddle + Vec2{30, 0});
  EXPECT_TRUE(tool->isDrag) << "resting";
  lift(kMiddle + Vec2{30, 0});
  // The tool's collider is off while it travels home, so the mouse press has to wait until the
  // tool is back at the middle.
  run(1);

  // A mouse alone makes no touches, so no stroke is ever seen.
  tool->isDrag = false;
  input().mouse_down(kMiddle);
  engine.step_frame();
  run(0.15);
  for (int i = 1; i <= 6; ++i) {
    // Steps of 40 pixels would count as strokes for a finger, so a flag that stays false is due to
    // the input device and not to short moves.
    input().mouse_move(kMiddle + Vec2{40.0f * i, 0});
    engine.step_frame();
  }
  EXPECT_GT(at().x, 100) << "the mouse drags the tool";
  EXPECT_FALSE(tool->isDrag);
}

// The press lands on the tool's own centre, so the x offset is 0 and the y offset is 0 - (-3) = 3.
// With the finger then 100 pixels to the right, the tool stands at 100 + 0 + 10 on x and 0 + 3 +
// 20 on y.
TEST_F(DragToolTest, ThePickUpOffsetIsTakenThreePixelsBelowThePointerPlusTheJump) {
  build([](DragScript& t) { t.offsetValue = {10, 20, 0}; });
  take(kMiddle);
  EXPECT_EQ(tool->offset.y, 3) << "one unit is one pixel here";
  finger(kMiddle + Vec2{100, 0});
  EXPECT_NEAR(at().x, 100 + 10, 1e-3);
  EXPECT_NEAR(at().y, 3 + 20, 1e-3);
  EXPECT_TRUE(tool->transform().local_scale().x > 1) << "growing toward its drag scale";
}

TEST_F(DragToolTest, TheDryerMovesSidewaysOnlyAndSpinsWhileHeld) {
  build([](DragScript& t) {
    t.isDrySpinner = true;
    t.stillSpinner = Sprite{"spinner_still"};
    t.game_object().add_component<Image>();
    // The animator starts disabled, so finding it enabled after the pick-up proves that the
    // pick-up switched it on.
    t.game_object().add_component<Animator>().set_enabled(false);
  });
  take(kMiddle);
  EXPECT_TRUE(tool->get_component<Animator>()->enabled());
  // The finger goes up by 150 as well, and y must still be exactly 0, without even the pick-up
  // offset.
  finger(kMiddle + Vec2{-200, 150});
  EXPECT_NEAR(at().x, -200, 1e-3);
  EXPECT_EQ(at().y, 0);
  lift(kMiddle + Vec2{-200, 150});
  EXPECT_FALSE(tool->get_component<Animator>()->enabled());
  EXPECT_EQ(tool->get_component<Image>()->sprite()->name, "spinner_still");
}

TEST_F(DragToolTest, LetGoItReturnsToWhereItWasLastTakenAndCannotBeTakenOnTheWay) {
  build();
  take(kMiddle);
  finger(kMiddle + Vec2{300, 0});
  lift(kMiddle + Vec2{300, 0});
  auto* box = tool->get_component<BoxCollider2D>();
  EXPECT_FALSE(box->enabled()) << "collider off while returning";
  // A quarter of a second falls in the middle of the return, and by 0.55 s in total the tool is
  // home with its collider on again.
  run(0.25);
  EXPECT_GT(at().x, 0);
  EXPECT_LT(at().x, 300);
  run(0.3);
  EXPECT_NEAR(at().x, 0, 1e-3);
  EXPECT_TRUE(box->enabled());

  // Taken from a new place, it returns there.
  tool->transform().set_position({-400, 0, 0});
  run(0.1);
  // World x -400 is pixel 560. The tool is let go 300 units to the right of that, so ending at
  // -400 shows that the home position is taken anew at each pick-up and not kept from the start.
  take(kMiddle + Vec2{-400, 0});
  finger(kMiddle + Vec2{-100, 0});
  lift(kMiddle + Vec2{-100, 0});
  run(0.6);
  EXPECT_NEAR(at().x, -400, 1e-3);
}

TEST_F(DragToolTest, AToolRemovedOnItsWayHomeLeavesItsObjectWhereTheReturnEnds) {
  build();
  take(kMiddle);
  finger(kMiddle + Vec2{300, 0});
  lift(kMiddle + Vec2{300, 0});
  // The object is fetched first because the tool pointer must not be used once the component is
  // destroyed. Only the component goes, and the motion home continues on the object.
  GameObject& object = tool->game_object();
  Objects::destroy(*tool);  // a finished step takes the drag away while the tool travels back
  run(0.6);
  EXPECT_NEAR(object.transform().position().x, 0, 1e-3);
  EXPECT_FALSE(object.get_component<BoxCollider2D>()->enabled()) << "nothing gave the collider back";
}

// The press frame adds "down" alone, and the first move adds "move" even though the pick-up jump
// is still running. The second move comes after its listener was removed by the id that add()
// returned, so the list holds a single "move".
TEST_F(DragToolTest, EventsAreRaisedOnPickUpDragAndRelease) {
  std::vector<std::string> seen;
  build();
  tool->ActionDownEvent.add([&] { seen.push_back("down"); });
  const int move = tool->ActionMoveEvent.add([&] { seen.push_back("move"); });
  tool->ActionUpEvent.add([&] { seen.push_back("up"); });
  finger(kMiddle, true);
  finger(kMiddle + Vec2{10, 0});
  tool->ActionMoveEvent.remove(move);
  finger(kMiddle + Vec2{20, 0});
  lift(kMiddle + Vec2{20, 0});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "move", "up"}));
}

TEST_F(DragToolTest, AHookedToolLiftsTheStuckWheelOutOfItsHole) {
  build([](DragScript& t) {
    auto& hole_object = Engine::current().create_object("Hole");
    t.digHole = &hole_object.add_component<CircleCollider2D>();
    t.diggedWheel = &Engine::current().create_object("Stuck").add_component<CircleCollider2D>();
    t.timeToLift = 2;
  });
  tool->diggedWheel->set_radius(0.5f);
  // Setting the flag directly starts the lifting without a crane or a drag.
  tool->isHooked = true;
  engine.step_frame();
  // One frame at 60 a second with timeToLift 2 gives a step of 2 / 60, about 0.033. The hole's
  // offset moves by that fraction of 2.8, about 0.093, and the wheel's radius grows from 0.5 to
  // about 0.533.
  EXPECT_NEAR(tool->digHole->offset().x, 2.8f * (2.0f / 60), 1e-4);
  EXPECT_NEAR(tool->diggedWheel->radius(), 0.5f + 2.0f / 60, 1e-4) << "at most Δt × timeToLift";
  // At that step the radius needs 21 frames to get from 0.5 to its end value of 1.2, so four
  // seconds are ample and also show that it stops there.
  run(4);
  EXPECT_NEAR(tool->diggedWheel->radius(), 1.2f, 1e-4);
  EXPECT_NEAR(tool->digHole->offset().y, -103.26f, 0.5f);
}

}  // namespace

#include "minigames/ropes/RopeBridge.h"
#include "platform/media/line_renderer.h"

namespace {

// The checks follow one timeline after the release: at 0.6 s the lifter is at the hook point, at
// 1.1 s the cable's hook moves, by 2.2 s the truck is hooked, at 4.2 s the hook has its final
// place and by 6.3 s its drawing order has changed. The waits build on each other, so changing one
// shifts all later checks.
TEST_F(DragToolTest, TheCraneLifterHooksTheTruckThroughTheRopeBridge) {
  RopeBridge* cable = nullptr;
  GameObject* hook = nullptr;
  build([&](DragScript& t) {
    Engine& e = Engine::current();
    t.isCraneLifter = true;
    t.hookPos = &e.create_object("Hook_Pos");
    t.hookPos->transform().set_position({300, 100, 0});
    t.craneTool = &e.create_object("Crane_Arm");
    t.craneTool_hint = &e.create_object("Crane_Hint");
    t.craneTool_hint->add_component<Image>();
    GameObject& hole_object = e.create_object("Dig_Hole");
    hole_object.transform().set_position({-700, -400, 0});  // away from the finger
    auto& hole = hole_object.add_component<CircleCollider2D>();
    // Starts as a trigger so that the later change to a solid collider can be seen.
    hole.set_is_trigger(true);
    t.digHole = &hole;
    GameObject& holder = e.create_object("Cable");
    holder.add_component<LineRenderer>();
    cable = &holder.add_component<RopeBridge>();
    cable->isCrane = true;
    cable->StartPoint = &e.create_object("Cable_Top");
    cable->EndPoint = &e.create_object("Cable_End");
    GameObject& hook_holder = e.create_object("Hook_Holder");
    // Created before the hook, so the hook starts at sibling index 1 and its move to index 0 is
    // visible.
    e.create_object("Sibling", &hook_holder);
    hook = &e.create_object("Hook", &hook_holder);
    cable->hookImg = hook;
  });
  take(kMiddle);
  lift(kMiddle);
  run(0.6);
  EXPECT_NEAR(at().x, 300, 1e-3) << "the lifter goes to the hook point and stays";
  // An ordinary tool gets its collider back on arrival, whereas the lifter's stays off.
  EXPECT_FALSE(tool->get_component<BoxCollider2D>()->enabled());
  run(0.5);  // the hint has faded: the hook routine runs on the lifter
  EXPECT_TRUE(cable->isHookDrag);
  run(1.1);
  EXPECT_TRUE(tool->isHooked);
  EXPECT_FALSE(tool->digHole->is_trigger()) << "the hole's collider turns solid";
  run(2);
  EXPECT_NEAR(hook->transform().local_position().x, -13, 1e-3);
  EXPECT_NEAR(hook->transform().local_position().y, 5.19f, 1e-3);
  EXPECT_EQ(hook->sibling_index(), 1);
  run(2.1);
  EXPECT_EQ(hook->sibling_index(), 0) << "drawn behind its siblings at the end";
}

}  // namespace
