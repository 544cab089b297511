// When fluent tweens start, where they are along the way, and on which frame they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "anim_doubles.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using anim_testing::Receiver;

namespace {

// Gives each test a box whose Receiver notes the time of its delayed calls, so tweens can be
// compared with calls of the same length.
class TweenTimingTest : public testing_support::EngineTest {
 protected:
  GameObject* box = nullptr;
  Receiver* receiver = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      box = &e.create_object("Box");
      receiver = &box->add_component<Receiver>();
    });
    engine.step_frame();
  }
  Transform& tr() { return box->transform(); }
  float x() { return tr().local_position().x; }
};

}  // namespace

TEST_F(TweenTimingTest, MoveWithDelayEndsOnTheExactFrameAndCompletesOnce) {
  int completions = 0;
  // At 60 frames a second the delay takes 24 frames and the move 48. The steps below stop at
  // frames 24, 48 and 71 before the last one, so ending a frame early or late would be caught.
  tween::local_move_x(tr(), 100, 0.8).set_delay(0.4).set_ease(Ease::Linear).on_complete([&] { ++completions; });
  engine.run_frames(24);  // the delay
  EXPECT_FLOAT_EQ(x(), 0);
  engine.run_frames(24);  // half the move
  EXPECT_NEAR(x(), 50, 1e-3);
  engine.run_frames(23);
  EXPECT_LT(x(), 100);
  EXPECT_EQ(completions, 0);
  engine.step_frame();  // frame 72: 1.2 s after the tween was made
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(completions, 1);
  run(1.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, EndsOnTheSameFrameAsADelayedCallOfTheSameLength) {
  double tween_done = -1;
  // Both callbacks read the scaled time of the frame they run in, so equal times mean the same
  // frame. The tween is made before the call is scheduled, within one frame, and both last 0.25 s.
  tween::local_move(tr(), {1, 2, 3}, 0.25).on_complete([&] { tween_done = Time::time(); });
  receiver->invoke("Done", 0.25);
  run(0.5);
  ASSERT_EQ(receiver->times.size(), 1u);
  EXPECT_DOUBLE_EQ(tween_done, receiver->times[0]);
}

TEST_F(TweenTimingTest, ChainedTweenStartsWhenTheFirstCompletes) {
  double done = -1;
  const double start = Time::time();
  tween::local_move_x(tr(), 10, 0.5).on_complete([&] {
    // Starts from the 10 where the first tween ended and adds its own 0.5 s, so the chain
    // completes 1.0 s after the start.
    tween::local_move_x(tr(), 20, 0.5).on_complete([&] { done = Time::time(); });
  });
  run(1.5);
  EXPECT_NEAR(done - start, 1.0, 1e-9);
  EXPECT_FLOAT_EQ(x(), 20);
}

TEST_F(TweenTimingTest, AChainOfShortTweensEndsOnTheFrameOfItsSummedTime) {
  // 0.75 s delay + 0.08 + 0.1 + 0.12 = 1.05 s, frame 63, though no single link ends on a frame boundary.
  const Vec3 own = tr().local_scale();
  // Rounding each link up to a frame would give 50 (0.83 s is 49.8 frames), then 56, then 64.
  // Ending on 63 means the time by which a tween overruns its end is passed on to the tween its
  // completion makes.
  long done_frame = -1;
  const long start = Time::frame_count();
  // Scaling to the present scale changes nothing visible; these tweens serve only as timers.
  tween::scale(tr(), own, 0.08).set_delay(0.75).on_complete([&] {
    tween::scale(tr(), own, 0.1).on_complete([&] {
      tween::scale(tr(), own, 0.12).on_complete([&] { done_frame = Time::frame_count(); });
    });
  });
  run(2);
  EXPECT_EQ(done_frame - start, 63);
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuad) {
  tween::local_move_x(tr(), 100, 1);
  engine.run_frames(30);
  // Out-quad is 1 - (1 - t)^2, which at t = 0.5 is 0.75 of the way.
  EXPECT_NEAR(x(), 75, 1e-3);
}

TEST_F(TweenTimingTest, EndlessRestartLoopsStartOverAndNeverComplete) {
  bool completed = false;
  tween::local_rotate(tr(), {0, 0, 360}, 1.5, RotateMode::FastBeyond360)
      .set_ease(Ease::Linear)
      .set_loops(-1, LoopType::Restart)
      .on_complete([&] { completed = true; });
  // A turn of 1.5 s is 90 frames, so 45 frames make half a turn.
  engine.run_frames(45);
  EXPECT_NEAR(tr().local_rotation_z(), 180, 1e-3);
  engine.run_frames(90 * 3);  // three more turns
  EXPECT_NEAR(tr().local_rotation_z(), 180, 1e-3);
  // The boundary counts as the start of the next loop, so the angle reads 0 and not 360.
  engine.run_frames(45);  // on a loop boundary: the start of the next turn
  EXPECT_NEAR(tr().local_rotation_z(), 0, 1e-3);
  EXPECT_FALSE(completed);
}

// The share of its loop an endless tween writes each frame is the one worked out from its whole time
// by division, to the bit, also on the frames that cross a loop's bounds and after a restart.
TEST_F(TweenTimingTest, EndlessLoopsWriteTheExactShareOfTheirLoopEveryFrame) {
  for (double duration : {1.0 / 60, 0.05, 0.1, 0.123, 0.25, 7.0 / 60, 1.0 / 3, 0.37, 1.5, 2.9}) {
    SCOPED_TRACE("duration " + std::to_string(duration));
    // The tween of the previous duration is endless and would go on writing x beside the new one.
    tween::kill(*box);
    tr().set_local_position({});
    // Moving from 0 to 1 at a linear ease makes x equal to the share of the loop, so the two can
    // be compared directly.
    TweenHandle spin = tween::local_move_x(tr(), 1, duration).set_ease(Ease::Linear).set_loops(-1);
    double elapsed = 0;
    int mismatches = 0;
    for (int frame = 0; frame < 400; ++frame) {
      if (frame == 250) {
        // Restarted between frames, so the next step is the first to count and the reference time
        // goes back to 0 with it.
        spin.restart();
        elapsed = 0;
      }
      engine.step_frame();
      // Adds up the same frame times in the same order as they pass, since a sum reached another
      // way could differ in its last bits.
      elapsed += engine.clock().delta_time();
      // The epsilon moves a sum that falls a hair short of a boundary into the next loop. With a
      // duration of 0.05 s, the third frame then counts as loop 1, and the clamp below turns a
      // tiny negative share into 0.
      const double loop = std::floor((elapsed + FrameClock::kEpsilon) / duration);
      const auto share = static_cast<float>(std::clamp((elapsed - loop * duration) / duration, 0.0, 1.0));
      // Compares without a tolerance. The count goes up only on a difference, and just the first
      // two are printed in full, so a broken run does not flood the log.
      if (x() != share && ++mismatches < 3) ADD_FAILURE() << "frame " << frame << ": " << x() << " for " << share;
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST_F(TweenTimingTest, YoyoOfTwentyLoopsGoesThereAndBackTenTimesAndEndsWhereItStarted) {
  tr().set_local_position({0, 40, 0});
  int completions = 0;
  // Each way takes 12 frames, so twenty loops take 240. Half way back lies midway between -185 and
  // 40, at -72.5, and an even number of loops ends at the start, 40.
  tween::local_move_y(tr(), -185, 0.2).set_ease(Ease::Linear).set_loops(20, LoopType::Yoyo).on_complete([&] {
    ++completions;
  });
  engine.run_frames(12);  // the end of the first way out
  EXPECT_NEAR(tr().local_position().y, -185, 1e-3);
  engine.run_frames(6);  // half way back
  EXPECT_NEAR(tr().local_position().y, -72.5, 1e-3);
  // Stops on frame 239, one short of the end, as 18 frames have already run.
  engine.run_frames(240 - 18 - 1);
  EXPECT_EQ(completions, 0);
  engine.step_frame();  // 4 s in all
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(tr().local_position().y, 40);
}

TEST_F(TweenTimingTest, IncrementalLoopsGoOnFromWhereTheLastEnded) {
  // The first loop goes from 1 to 2, a step of 1, and each further loop adds the same step: 2, 3,
  // 4. The y scale must stay as it was.
  tween::scale_x(tr(), 2, 0.5).set_loops(3, LoopType::Incremental);
  run(2);
  EXPECT_FLOAT_EQ(tr().local_scale().x, 4);
  EXPECT_FLOAT_EQ(tr().local_scale().y, 1);
}

TEST_F(TweenTimingTest, RotateModesTakeTheirOwnWay) {
  struct Case {
    RotateMode mode;
    float to, halfway, end;
  };
  const Case cases[] = {
      {RotateMode::Fast, 10, 0, 10},             // the short way across 0
      {RotateMode::FastBeyond360, 10, 180, 10},  // back through all the angles between
      {RotateMode::Relative, 10, 355, 360},      // by 10 degrees
      {RotateMode::Fast, -170, 270, -170},       // 350 to 190: the short way is 160 degrees down
  };
  for (const Case& c : cases) {
    // Each case starts again from 350 degrees. The tween before has run its full 60 frames, so it
    // no longer writes the angle.
    tr().set_local_euler_angles({0, 0, 350});
    tween::local_rotate(tr(), {0, 0, c.to}, 1, c.mode).set_ease(Ease::Linear);
    engine.run_frames(30);
    const float z = tr().local_rotation_z();
    // Brings both angles into one turn before comparing, as the same direction may read as 0 or
    // 360, or as a negative angle.
    EXPECT_NEAR(std::fmod(z + 720, 360.f), std::fmod(c.halfway + 720, 360.f), 1e-3) << "to " << c.to;
    engine.run_frames(30);
    // No wrapping here: the final angle has to read as the case gives it, 360 and not 0, or -170
    // and not 190.
    EXPECT_NEAR(tr().local_rotation_z(), c.end, 1e-3) << "to " << c.to;
  }
}

TEST_F(TweenTimingTest, TweensOfSingleAxesRunSideBySide) {
  tween::local_move_x(tr(), 30, 1).set_ease(Ease::Linear);
  // Ends at half time and must then hold -60 while the x tween goes on writing the same position.
  tween::local_move_y(tr(), -60, 0.5).set_ease(Ease::Linear);
  run(1);
  EXPECT_EQ(tr().local_position(), (Vec3{30, -60, 0}));
}

TEST_F(TweenTimingTest, WorldMoveLandsOnTheWorldPositionUnderAMovedParent) {
  GameObject& parent = engine.create_object("Parent");
  parent.transform().set_local_position({100, 0, 0});
  box->set_parent(&parent, false);
  // The target is in world space, so under a parent at x 100 the local x has to end at 50.
  tween::move(tr(), {150, 10, 0}, 0.5);
  run(0.5);
  EXPECT_NEAR(tr().position().x, 150, 1e-3);
  EXPECT_NEAR(tr().local_position().x, 50, 1e-3);
}

TEST_F(TweenTimingTest, JumpRisesByItsPowerAndLandsOnTheTarget) {
  // Half way, the straight line is at (-112.5, -67.5), and the single jump is at its peak, 25
  // above it. At the end the rise is gone and the position is exactly the target.
  tween::local_jump(tr(), {-225, -135, 1}, 25, 1, 1).set_ease(Ease::Linear);
  engine.run_frames(30);
  EXPECT_NEAR(tr().local_position().x, -112.5, 1e-3);
  EXPECT_NEAR(tr().local_position().y, -67.5 + 25, 1e-3);
  engine.run_frames(30);
  EXPECT_EQ(tr().local_position(), (Vec3{-225, -135, 1}));
}

TEST_F(TweenTimingTest, ShakeStaysWithinItsStrengthAndComesBack) {
  tr().set_local_position({5, 5, 0});
  tween::shake_position(tr(), 1, 15, 10, 10, false, true).set_ease(Ease::Linear);
  float widest = 0;
  // Samples the first 59 of 60 frames; the last frame is left for the exact return to the start.
  for (int i = 0; i < 59; ++i) {
    engine.step_frame();
    widest = std::max(widest, distance(tr().local_position(), {5, 5, 0}));
  }
  // Shows that the shake really moves the box, as a tween that did nothing would pass the upper
  // limit. That limit has a little slack for float rounding.
  EXPECT_GT(widest, 5);
  EXPECT_LE(widest, 15 * 1.0001f);
  engine.step_frame();
  EXPECT_EQ(tr().local_position(), (Vec3{5, 5, 0}));
}

TEST_F(TweenTimingTest, UnscaledTweenRunsWhileTheEngineIsPaused) {
  tween::local_move_x(tr(), 10, 0.5).set_update(TweenClock::Unscaled);
  tween::local_move_y(tr(), 10, 0.5);
  // A time scale of 0 holds the scaled y tween at 0, while the unscaled x tween still reaches its
  // end within the run.
  Time::set_time_scale(0);
  run(1);
  EXPECT_FLOAT_EQ(tr().local_position().x, 10);
  EXPECT_FLOAT_EQ(tr().local_position().y, 0);
}

TEST_F(TweenTimingTest, LibraryTimeScaleSpeedsTweensButNotDelayedCalls) {
  double tween_done = -1;
  const double start = Time::time();
  // Tweens run 2.5 times as fast, so 2.5 s of tween takes 1 s of scaled time. The delayed call
  // does not follow this scale and still comes after 2.5 s.
  tween::set_time_scale(2.5);
  tween::local_move_x(tr(), 10, 2.5).on_complete([&] { tween_done = Time::time(); });
  receiver->invoke("Done", 2.5);
  run(3);
  EXPECT_NEAR(tween_done - start, 1.0, 1e-9);
  ASSERT_EQ(receiver->times.size(), 1u);
  EXPECT_NEAR(receiver->times[0] - start, 2.5, 1e-9);
  EXPECT_DOUBLE_EQ(tween::time_scale(), 2.5);
}

TEST_F(TweenTimingTest, LibraryTimeScaleOutlivesASceneChange) {
  tween::set_time_scale(2.5);
  engine.scenes().register_scene("Other", [](Engine& e) { e.create_object("Other"); });
  engine.scenes().load("Other");
  engine.step_frame();
  // Loading a scene does not reset the scale to its default, so a caller that wants normal speed
  // in the next scene has to set it.
  EXPECT_DOUBLE_EQ(tween::time_scale(), 2.5);
}
