// Kill, pause, restart and play of fluent tweens by handle, target and id; component tweens; targets
// that go away; tween animations placed in scene data.
#include <gtest/gtest.h>

#include "anim_doubles.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_animation.h"
#include "platform/anim/tween_manager.h"
#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using anim_testing::AlphaDouble;
using anim_testing::FillDouble;
using anim_testing::VolumeDouble;

namespace {

// Gives each test one box with an AlphaDouble and steps a frame before the test body, so tweens
// are made in a scene that is already running.
class TweenControlTest : public testing_support::EngineTest {
 protected:
  GameObject* box = nullptr;
  AlphaDouble* alpha = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      box = &e.create_object("Box");
      alpha = &box->add_component<AlphaDouble>();
    });
    engine.step_frame();
  }
  Transform& tr() { return box->transform(); }
};

}  // namespace

TEST_F(TweenControlTest, KillWithoutCompletingCallsNoCompletionAndLeavesTheValue) {
  bool completed = false;
  // The linear ease makes the stopping point easy to work out: 30 frames of 1/60 s are half of the
  // 1 s move, so x stands at 50 when the handle kills it.
  auto handle = tween::local_move_x(tr(), 100, 1).set_ease(Ease::Linear).on_complete([&] { completed = true; });
  engine.run_frames(30);
  handle.kill();
  // Runs well past the tween's 1 s length, so a tween that had survived the kill would have
  // reached 100 and called its completion.
  run(2);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(tr().local_position().x, 50, 1e-3);
  EXPECT_FALSE(handle.active());
}

TEST_F(TweenControlTest, KillWithCompletingJumpsToTheEndAndCompletesOnce) {
  int completions = 0, kills = 0;
  // Three yoyo loops go out, back and out again, so the end of the whole tween is 100. With an
  // even number of loops it would be the starting value.
  tween::local_move_x(tr(), 100, 1).set_loops(3, LoopType::Yoyo).on_complete([&] { ++completions; }).on_kill([&] {
    ++kills;
  });
  engine.run_frames(10);
  // Frame 10 is still inside the first loop, so completing here has to skip the two loops that
  // remain. The result is the number of tweens reached.
  EXPECT_EQ(tween::kill(*box, true), 1);
  EXPECT_FLOAT_EQ(tr().local_position().x, 100);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kills, 1);
  // Outlasts the 3 s the loops would have taken, to show that the completion does not come a
  // second time.
  run(4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControlTest, KillByObjectReachesTheTweensOfItsComponents) {
  auto& fill = box->add_component<FillDouble>();
  auto& volume = box->add_component<VolumeDouble>();
  tween::fade(*alpha, 0, 1);
  tween::fill(fill, 1, 1);
  tween::fade_volume(volume, 0, 1);
  tween::scale(tr(), 2, 1);
  // Only the scale tween was made on the transform; the other three belong to components. Counting
  // by transform still gives 4, because a target stands for its whole object.
  EXPECT_EQ(tween::count(tr()), 4);
  EXPECT_EQ(tween::kill(*box), 4);
  EXPECT_EQ(tween::count(*box), 0);
}

TEST_F(TweenControlTest, FadeFillAndVolumeReachTheirValues) {
  auto& fill = box->add_component<FillDouble>();
  auto& volume = box->add_component<VolumeDouble>();
  tween::fade(*alpha, 0.4f, 0.1);
  // Still under way when the values are read: 3 s of 6 s at a linear ease is half of 0.55, or
  // 0.275. The other two tweens are shorter than the run and must sit exactly on their end values.
  tween::fill(fill, 0.55f, 6).set_ease(Ease::Linear);
  tween::fade_volume(volume, 0.6f, 0.5);
  run(3);
  EXPECT_FLOAT_EQ(alpha->value, 0.4f);
  EXPECT_NEAR(fill.value, 0.275f, 1e-4);
  EXPECT_FLOAT_EQ(volume.value, 0.6f);
}

TEST_F(TweenControlTest, PauseAndRestartOfATargetReplayTheDelayFromTheStart) {
  double done = -1;
  // The delay and the move add up to 1.5 s. After the first second, 0.5 s of delay and 0.5 s of
  // movement have passed, which puts x at 50 and alpha at 0.5.
  tween::local_move_x(tr(), 100, 1).set_delay(0.5).set_ease(Ease::Linear).on_complete([&] { done = Time::time(); });
  tween::fade(*alpha, 0, 1).set_delay(0.5).set_ease(Ease::Linear);
  run(1);  // half way
  EXPECT_EQ(tween::pause(*box), 2);
  // A second spent paused must leave both values where they were.
  run(1);
  EXPECT_NEAR(tr().local_position().x, 50, 1e-3);
  EXPECT_NEAR(alpha->value, 0.5f, 1e-4);
  const double restarted = Time::time();
  // Restarting by the transform also reaches the fade on the alpha component, and sets paused
  // tweens going again. Both start values are back at once, before another frame is stepped.
  EXPECT_EQ(tween::restart(tr()), 2);
  EXPECT_FLOAT_EQ(tr().local_position().x, 0);
  EXPECT_FLOAT_EQ(alpha->value, 1);
  run(0.5);  // the delay again
  EXPECT_FLOAT_EQ(tr().local_position().x, 0);
  run(1);
  // Measured from the restart, 0.5 s of delay plus 1 s of movement. Had the delay been skipped the
  // second time, this would be 1.0.
  EXPECT_NEAR(done - restarted, 1.5, 1e-9);
  EXPECT_FLOAT_EQ(alpha->value, 0);
}

TEST_F(TweenControlTest, PausedTweensResumeWhereTheyStoppedWhenPlayed) {
  tween::local_move_x(tr(), 100, 1).set_ease(Ease::Linear);
  run(0.25);
  tween::pause(*box);
  // This second does not count towards the tween: 0.25 s before the pause and 0.25 s after playing
  // make half of the move, so x ends at 50.
  run(1);
  tween::play(*box);
  run(0.25);
  EXPECT_NEAR(tr().local_position().x, 50, 1e-3);
}

TEST_F(TweenControlTest, ControlByIdReachesOnlyTweensWithThatId) {
  GameObject& other = engine.create_object("Other");
  tween::local_move_x(tr(), 100, 1).set_id("step_1");
  tween::local_move_x(other.transform(), 100, 1).set_id("step_1");
  tween::local_move_y(tr(), 100, 1).set_id("step_2");
  EXPECT_EQ(tween::pause("step_1"), 2);
  // Object and id must both match here, so only the box's step_1 resumes. The other object's tween
  // shares the id but stays paused at 0, and step_2 was never paused.
  EXPECT_EQ(tween::play(*box, "step_1"), 1);
  EXPECT_EQ(tween::kill("nothing"), 0);
  run(1);
  EXPECT_FLOAT_EQ(tr().local_position().x, 100);
  EXPECT_FLOAT_EQ(other.transform().local_position().x, 0);
  EXPECT_FLOAT_EQ(tr().local_position().y, 100);
}

TEST_F(TweenControlTest, RestartOfATargetByAWrittenIdReachesOnlyThatId) {
  // Turning auto-kill off keeps a tween after it completes. Both have ended by 1.1 s, and the
  // restart below needs the finished one to be there still.
  tween::local_move_x(tr(), 100, 1).set_id("openFuelTank").set_auto_kill(false);
  tween::local_move_y(tr(), 100, 1).set_id("closeFuelTank").set_auto_kill(false);
  run(1.1);
  EXPECT_EQ(tween::restart(*box, "openFuelTank"), 1);
  // Half a second into the replay the default ease has x at 75, clearly short of 100.
  run(0.5);
  EXPECT_LT(tr().local_position().x, 100) << "the opening plays again";
  EXPECT_FLOAT_EQ(tr().local_position().y, 100) << "the closing stays where it ended";
}

TEST_F(TweenControlTest, ADestroyedTargetEndsItsTweensQuietly) {
  int calls = 0;
  // The completion and kill callbacks share one counter, so a count of 0 shows that neither ran.
  // That is unlike an explicit kill, which does call the kill callback.
  tween::local_move_x(tr(), 100, 0.5).on_complete([&] { ++calls; }).on_kill([&] { ++calls; });
  tween::fade(*alpha, 0, 0.5).on_complete([&] { ++calls; });
  engine.run_frames(5);
  engine.destroy(*box);
  run(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine.system<TweenManager>().active_count(), 0u);
}

TEST_F(TweenControlTest, ADestroyedComponentEndsItsTweenButNotTheObjects) {
  bool fade_done = false, move_done = false;
  tween::fade(*alpha, 0, 0.5).on_complete([&] { fade_done = true; });
  tween::local_move_x(tr(), 10, 0.5).on_complete([&] { move_done = true; });
  // Destroys the component alone. Its fade ends without completing, while the move on the same
  // object's transform goes on to its end.
  engine.destroy(*alpha);
  run(1);
  EXPECT_FALSE(fade_done);
  EXPECT_TRUE(move_done);
}

TEST_F(TweenControlTest, AFadeOfSomethingThatIsNotAComponentIsRefused) {
  // Implements the alpha interface without being a component, so there is no object whose lifetime
  // the tween could follow; the call throws instead of making one.
  struct Loose : AlphaAnimatable {
    float alpha() const override { return 1; }
    void set_alpha(float) override {}
  } loose;
  EXPECT_THROW(tween::fade(loose, 0, 1), EngineError);
}

TEST_F(TweenControlTest, PlacedAnimationWaitsForItsIdAndRestartsAfterCompleting) {
  GameObject* character = nullptr;
  // The builder fills in the captured pointer when the scene is loaded, so character is null until
  // then.
  engine.scenes().register_scene("Placed", [&](Engine& e) {
    character = &e.create_object("chr1");
    auto& walk = character->add_component<TweenAnimation>();
    walk.type = TweenAnimationType::LocalMove;
    walk.end_value = {400, 0, 0};
    walk.duration = 2;
    walk.ease = Ease::Linear;
    walk.autoplay = false;
    walk.id = "char_1";
  });
  engine.scenes().load("Placed");
  engine.step_frame();
  // With autoplay off the tween exists but waits, so a second of running leaves x at 0.
  run(1);
  EXPECT_FLOAT_EQ(character->transform().local_position().x, 0);
  auto* walk = character->get_component<TweenAnimation>();
  EXPECT_EQ(walk->restart_by_id("char_1"), 1);
  run(2);
  EXPECT_FLOAT_EQ(character->transform().local_position().x, 400);
  EXPECT_TRUE(walk->tween().is_complete());
  // The placed tween is still there after completing, and the library's own restart finds it by id
  // just as the component does. It goes back to 0 at once, and 1 s of its 2 s then gives 200.
  EXPECT_EQ(tween::restart("char_1"), 1);
  EXPECT_FLOAT_EQ(character->transform().local_position().x, 0);
  run(1);
  EXPECT_NEAR(character->transform().local_position().x, 200, 1e-3);
}

TEST_F(TweenControlTest, PlacedEndlessSpinPausesAndPlaysById) {
  TweenAnimation* placed = nullptr;
  {
    Engine::BuildScope scope(engine);  // the fields are set before the component wakes
    placed = &box->add_component<TweenAnimation>();
    TweenAnimation& spin = *placed;
    spin.type = TweenAnimationType::LocalRotate;
    spin.rotate_mode = RotateMode::FastBeyond360;
    // No duration is set, so the default of one second applies: -360 degrees a second, which is
    // -180 after 0.5 s and -270 after 0.75 s of playing.
    spin.end_value = {0, 0, -360};
    spin.ease = Ease::Linear;
    spin.loops = -1;
    spin.id = "RotateThe Wheel";
  }
  TweenAnimation& spin = *placed;
  run(0.5);
  EXPECT_NEAR(tr().local_rotation_z(), -180, 1e-3);
  EXPECT_EQ(spin.pause_by_id("RotateThe Wheel"), 1);
  run(0.25);
  EXPECT_NEAR(tr().local_rotation_z(), -180, 1e-3);
  EXPECT_EQ(spin.play_by_id("RotateThe Wheel"), 1);
  run(0.25);
  EXPECT_NEAR(tr().local_rotation_z(), -270, 1e-3);
}

TEST_F(TweenControlTest, ACompletionMayKillAndStartTweensDuringThePass) {
  bool second_done = false, third_done = false;
  GameObject& other = engine.create_object("Other");
  // Both 0.5 s moves fall due on the same frame, and this one was made first. Its completion kills
  // the other before that one's turn, so second_done stays false. The tween it starts needs
  // another 0.5 s, hence the second run.
  tween::local_move_x(tr(), 10, 0.5).on_complete([&] {
    tween::kill(other);
    tween::local_move_y(tr(), 10, 0.5).on_complete([&] { third_done = true; });
  });
  tween::local_move_x(other.transform(), 10, 0.5).on_complete([&] { second_done = true; });
  run(0.5);
  EXPECT_FALSE(second_done);
  EXPECT_FALSE(third_done);
  run(0.5);
  EXPECT_TRUE(third_done);
}

TEST_F(TweenControlTest, PlacedFadeAnimatesTheObjectsAlphaAndAMissingOneIsLogged) {
  GameObject* layer = nullptr;
  GameObject* bare = nullptr;
  engine.scenes().register_scene("Placed", [&](Engine& e) {
    layer = &e.create_object("transitionLayer");
    // An AlphaDouble starts at 1, which is also the end value of this fade, so it is set to 0 to
    // make the change visible.
    layer->add_component<AlphaDouble>().value = 0;
    auto& show = layer->add_component<TweenAnimation>();
    show.type = TweenAnimationType::Fade;
    // A fade reads its end value from the first number only.
    show.end_value = {1, 0, 0};
    show.duration = 0.5;
    show.id = "showTransitionLayer";
    bare = &e.create_object("Bare");
    // The object has nothing that can be filled, so no tween is made for it and an error is
    // logged, while the layer's fade plays as usual.
    bare->add_component<TweenAnimation>().type = TweenAnimationType::Fill;
  });
  engine.scenes().load("Placed");
  engine.step_frame();
  run(0.5);
  EXPECT_FLOAT_EQ(layer->get_component<AlphaDouble>()->value, 1);
  EXPECT_TRUE(engine.log().contains("finds nothing to animate", LogLevel::Error));
  EXPECT_EQ(tween::count(*bare), 0);
}

// A tween's own callbacks may kill it, or every tween of its target, while the frame's pass runs: each
// callback still runs once, and a tween killed before its turn neither moves nor completes.
TEST_F(TweenControlTest, TweensKilledFromTheirOwnCallbacksEndOnce) {
  enum class Killer { OwnCompletion, OwnKill, TargetFromCompletion };
  struct Case {
    const char* name;
    Killer killer;
  };
  for (const Case& c : {Case{"its completion kills it", Killer::OwnCompletion},
                        Case{"its kill callback kills it again", Killer::OwnKill},
                        Case{"its completion kills the target's tweens", Killer::TargetFromCompletion}}) {
    SCOPED_TRACE(c.name);
    // The cases share one box, and the one before leaves it moved.
    tr().set_local_position({});
    int completions = 0, kills = 0, later_completions = 0, later_kills = 0;
    // Declared before it is assigned so that the callbacks can capture it by reference; they run
    // only in later frames, when it already holds the tween.
    TweenHandle first;
    first = tween::local_move_x(tr(), 10, 0.5).on_complete([&] {
      ++completions;
      // Asks for completion from inside the completion itself. The count must stay at 1 instead of
      // the callback calling itself again.
      if (c.killer == Killer::OwnCompletion) first.kill(true);
      if (c.killer == Killer::TargetFromCompletion) tween::kill(*box, false);
    });
    first.on_kill([&] {
      ++kills;
      if (c.killer == Killer::OwnKill) first.kill(true);
    });
    // Made second, so its turn in the pass comes after the first tween's. At 1 s long it is still
    // under way when the first one ends.
    TweenHandle later = tween::local_move_y(tr(), 10, 1).on_complete([&] { ++later_completions; });
    later.on_kill([&] { ++later_kills; });
    run(0.5);
    // Taken after the frame on which the first tween ends, to compare with y once the later
    // tween's full length has passed.
    const float y_at_first_end = tr().local_position().y;
    run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(first.active());
    if (c.killer == Killer::TargetFromCompletion) {
      EXPECT_EQ(later_completions, 0);
      EXPECT_EQ(later_kills, 1);
      EXPECT_EQ(tr().local_position().y, y_at_first_end) << "killed before its turn, it wrote nothing more";
    } else {
      EXPECT_EQ(later_completions, 1);
      // A tween that ends by itself calls its kill callback too, so this count is 1 in both
      // branches and only the completion count differs.
      EXPECT_EQ(later_kills, 1);
    }
    EXPECT_EQ(tween::count(*box), 0);
    EXPECT_EQ(engine.system<TweenManager>().active_count(), 0u);
  }
}
