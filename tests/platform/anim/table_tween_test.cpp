// The argument-table tween library: its arguments, completion messages, loops and control by object.
#include <gtest/gtest.h>

#include "anim_doubles.h"
#include "platform/anim/table_tween.h"
#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using anim_testing::Receiver;

namespace {

// Both objects carry a Receiver, so a test can tell which of them a completion message reached.
class TableTweenTest : public testing_support::EngineTest {
 protected:
  GameObject* button = nullptr;
  GameObject* controller = nullptr;
  Receiver* on_button = nullptr;
  Receiver* on_controller = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      button = &e.create_object("Button");
      on_button = &button->add_component<Receiver>();
      controller = &e.create_object("Controller");
      on_controller = &controller->add_component<Receiver>();
    });
    engine.step_frame();
  }
  Transform& tr() { return button->transform(); }
};

}  // namespace

TEST_F(TableTweenTest, OnCompleteReachesTheNamedMethodOnItsTargetOnTheExactFrame) {
  const double start = Time::time();
  table_tween::move_to(*button, {{"x", 120.0}, {"time", 0.5}, {"delay", 0.25}, {"easetype", "linear"},
                                 {"islocal", true}, {"oncomplete", "Done"}, {"oncompletetarget", controller}});
  // The delay takes the first 0.25 s, leaving 0.25 s of a 0.5 s linear tween: half of 120 is 60.
  // Completion is then due at 0.25 + 0.5 = 0.75 s.
  run(0.5);
  EXPECT_NEAR(tr().local_position().x, 60, 1e-3);
  run(1);
  ASSERT_EQ(on_controller->calls, (std::vector<std::string>{"Done"}));
  EXPECT_NEAR(on_controller->times[0] - start, 0.75, 1e-9);
  EXPECT_TRUE(on_button->calls.empty());
  EXPECT_FLOAT_EQ(tr().local_position().x, 120);
}

TEST_F(TableTweenTest, OnCompleteGoesToTheTweenedObjectWithItsParameter) {
  // Without a completion target the message goes to the tweened object itself.
  table_tween::scale_to(*button, {{"scale", Vec3{2, 2, 1}}, {"time", 0.1}, {"oncomplete", "Take"},
                                  {"oncompleteparams", 7}});
  run(0.5);
  EXPECT_EQ(on_button->taken, (std::vector<int>{7}));
  EXPECT_EQ(tr().local_scale(), (Vec3{2, 2, 1}));
}

TEST_F(TableTweenTest, AnUnknownCompletionMethodIsLoggedAndTheTweenEnds) {
  // The missing method shows up as a logged error, not as an exception, and the tween must not
  // linger afterwards.
  table_tween::rotate_to(*button, {{"z", 30.0}, {"time", 0.1}, {"oncomplete", "Nowhere"}});
  run(0.5);
  EXPECT_TRUE(engine.log().contains("Nowhere", LogLevel::Error));
  EXPECT_EQ(table_tween::count(*button), 0);
}

TEST_F(TableTweenTest, BadTablesAreRejectedWithTheArgumentNamed) {
  struct Case {
    TweenArgs args;
    std::string named;
  };
  // Each table has one fault: a misspelt key, a value of the wrong type or an unknown name. The
  // integer 1 is not taken for a bool, nor an object's name for the object.
  const std::vector<Case> cases = {
      {{{"x", 1.0}, {"tiem", 1.0}}, "'tiem'"},
      {{{"time", "fast"}}, "'time'"},
      {{{"easetype", "easeSideways"}}, "'easetype'"},
      {{{"looptype", "forever"}}, "'looptype'"},
      {{{"islocal", 1}}, "'islocal'"},
      {{{"oncompletetarget", std::string("Controller")}}, "'oncompletetarget'"},
      {{{"position", 3.0}}, "'position'"},
  };
  for (const Case& c : cases) {
    try {
      table_tween::move_to(*button, c.args);
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted a table that names " << c.named;
    } catch (const TweenArgumentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("move_to"), std::string::npos) << e.what();
    }
  }
  // Accepted keys depend on the call: islocal is good for move_to but refused by scale_to.
  EXPECT_THROW(table_tween::scale_to(*button, {{"islocal", true}}), TweenArgumentError);
  EXPECT_EQ(table_tween::count(*button), 0);
}

TEST_F(TableTweenTest, PingPongScalePulsesThereAndBackUntilStopped) {
  // Numbers may be given as int, float or double. The scale goes from 1 to 1.2 in the first second
  // and back in the next, so 1.5 s and 2.5 s both read 1.1.
  table_tween::scale_to(*button, {{"x", 1.2f}, {"y", 1.2f}, {"time", 1}, {"easetype", "linear"},
                                  {"looptype", "pingPong"}});
  run(1);
  EXPECT_NEAR(tr().local_scale().x, 1.2f, 1e-5);
  EXPECT_FLOAT_EQ(tr().local_scale().z, 1);
  run(0.5);
  EXPECT_NEAR(tr().local_scale().x, 1.1f, 1e-5);
  run(0.5);
  EXPECT_NEAR(tr().local_scale().x, 1.0f, 1e-5);
  run(0.5);
  EXPECT_NEAR(tr().local_scale().x, 1.1f, 1e-5);
  // Returns how many tweens it stopped. The object keeps the scale it had then, neither finishing
  // nor going back.
  EXPECT_EQ(table_tween::stop(*button), 1);
  run(1);
  EXPECT_NEAR(tr().local_scale().x, 1.1f, 1e-5);
}

TEST_F(TableTweenTest, LoopStartsOverAndSendsItsCompletionEveryLoop) {
  table_tween::move_to(*button, {{"y", 10.0}, {"time", 0.5}, {"easetype", "linear"}, {"looptype", "loop"},
                                 {"oncomplete", "Hit"}});
  // Two whole loops of 0.5 s send two messages; the remaining 0.25 s is half of the third loop,
  // hence y = 5.
  run(1.25);
  EXPECT_EQ(on_button->calls.size(), 2u);
  EXPECT_NEAR(tr().position().y, 5, 1e-3);
}

TEST_F(TableTweenTest, PauseHoldsAndResumeGoesOn) {
  // The curve may be given as an Ease value as well as by name.
  table_tween::move_to(*button, {{"x", 100.0}, {"time", 1.0}, {"easetype", Ease::Linear}});
  run(0.25);
  EXPECT_EQ(table_tween::pause(*button), 1);
  run(1);
  EXPECT_NEAR(tr().position().x, 25, 1e-3);
  EXPECT_EQ(table_tween::resume(*button), 1);
  // A quarter of the second was used before the pause, so 0.75 s completes the move; the paused
  // second does not count.
  run(0.75);
  EXPECT_FLOAT_EQ(tr().position().x, 100);
}

TEST_F(TableTweenTest, FromPutsTheObjectAtTheGivenValueAndTweensItBack) {
  tr().set_local_scale({0.8f, 0.8f, 1});
  // The start values apply at once, before any frame. The scale held at the call becomes the goal,
  // and z, which is not named, stays as it was.
  table_tween::scale_from(*button, {{"x", 0.0}, {"y", 0.0}, {"time", 0.5}});
  EXPECT_EQ(tr().local_scale(), (Vec3{0, 0, 1}));
  run(0.5);
  EXPECT_EQ(tr().local_scale(), (Vec3{0.8f, 0.8f, 1}));
}

TEST_F(TableTweenTest, RotateByTurnsWholeTurnsAtTheGivenSpeed) {
  const double start = Time::time();
  // Here z counts whole turns, unlike rotate_to, which takes degrees: -2 means -720 degrees, and
  // at 300 degrees a second that lasts 2.4 s. The angle read back is not wrapped into one turn.
  table_tween::rotate_by(*button, {{"z", -2}, {"speed", 300}, {"islocal", true}, {"easetype", "linear"},
                                   {"oncomplete", "Done"}});
  run(3);
  ASSERT_EQ(on_button->times.size(), 1u);
  EXPECT_NEAR(on_button->times[0] - start, 720.0 / 300, 1e-9);
  EXPECT_NEAR(tr().local_rotation_z(), -720, 1e-3);
}

TEST_F(TableTweenTest, RotateByAddsItsTurnToWhatTheObjectHoldsMeanwhile) {
  table_tween::rotate_by(*button, {{"z", 1}, {"speed", 360}, {"islocal", true}, {"easetype", "linear"}});
  run(0.25);
  tr().set_local_euler_angles({0, 0, 10});  // a script holds the angle back
  run(0.25);
  // Each frame adds only its own share. A tween that wrote start plus progress would stand near
  // 180 here instead of 100.
  EXPECT_NEAR(tr().local_rotation_z(), 10 + 90, 1) << "the next quarter turn is added, not replayed from the start";
}

TEST_F(TableTweenTest, RotateToTakesTheShortWay) {
  tr().set_local_euler_angles({0, 0, 350});
  table_tween::rotate_to(*button, {{"z", 10.0}, {"time", 1.0}, {"islocal", true}, {"easetype", "linear"}});
  run(0.5);
  // From 350 to 10 the short way is 20 degrees up, so halfway lies at 360, the same as 0; the long
  // way would pass 180. The remainder makes both readings of that angle equal.
  EXPECT_NEAR(std::fmod(tr().local_rotation_z() + 360, 360.f), 0, 1e-3);
}

TEST_F(TableTweenTest, TweensRunOnWhenTheStartingBehaviourIsDisabledAndHoldWhileTheObjectIsInactive) {
  table_tween::move_to(*button, {{"x", 100.0}, {"time", 1.0}, {"easetype", "linear"}});
  on_controller->set_enabled(false);
  on_button->set_enabled(false);
  run(0.5);
  EXPECT_NEAR(tr().position().x, 50, 1e-3);
  // Only the object's own inactivity holds the tween; the half second spent inactive is not made
  // up later.
  button->set_active(false);
  run(0.5);
  EXPECT_NEAR(tr().position().x, 50, 1e-3);
  button->set_active(true);
  run(0.5);
  EXPECT_FLOAT_EQ(tr().position().x, 100);
}

TEST_F(TableTweenTest, ADestroyedObjectEndsItsTweenWithoutItsCompletion) {
  // The target is the other object, which outlives the button and could still record a message.
  // The run after the destruction goes well past the 0.5 s at which it would have come.
  table_tween::move_to(*button, {{"x", 100.0}, {"time", 0.5}, {"oncomplete", "Done"}, {"oncompletetarget", controller}});
  run(0.1);
  engine.destroy(*button);
  run(1);
  EXPECT_TRUE(on_controller->calls.empty());
}
