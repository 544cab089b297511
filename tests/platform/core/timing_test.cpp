#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Records the scaled and real time at which each of its waits ended.
class Waiter : public Behaviour {
 public:
  Waiter() {
    expose("Fire", &Waiter::Fire);
    expose("Tick", &Waiter::Tick);
  }
  Routine scaled(double seconds) {
    co_await wait_seconds(seconds);
    scaled_done_at = Time::realtime_since_startup();
  }
  Routine real(double seconds) {
    co_await wait_real_seconds(seconds);
    real_done_at = Time::realtime_since_startup();
  }
  void Fire() { fired_at = Time::realtime_since_startup(); }
  void Tick() { ++ticks; }

  double scaled_done_at = -1, real_done_at = -1, fired_at = -1;
  int ticks = 0;
};

class TimingTest : public EngineTest {
 protected:
  Waiter* waiter = nullptr;
  GameObject* object = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      object = &e.create_object("Waiter");
      waiter = &object->add_component<Waiter>();
    });
    engine.step_frame();
  }
};

}  // namespace

TEST_F(TimingTest, TimeScaleZeroPausesScaledWaitsAndDelayedCallsButNotRealWaits) {
  waiter->start_routine(waiter->scaled(1.0));
  waiter->start_routine(waiter->real(1.0));
  waiter->invoke("Fire", 1.0);
  Time::set_time_scale(0);
  run(2.0);
  EXPECT_LT(waiter->scaled_done_at, 0);
  EXPECT_LT(waiter->fired_at, 0);
  EXPECT_GT(waiter->real_done_at, 0);
  EXPECT_NEAR(waiter->real_done_at, 1.0 + 1.0 / 60, 1e-6);
  Time::set_time_scale(1);
  run(1.5);
  EXPECT_GT(waiter->scaled_done_at, 2.9);
  EXPECT_GT(waiter->fired_at, 2.9);
}

TEST_F(TimingTest, DelayedCallFiresOnTheFrameItComesDue) {
  const double start = Time::realtime_since_startup();
  waiter->invoke("Fire", 0.25);  // 15 frames at 60 fps
  engine.run_frames(14);
  EXPECT_LT(waiter->fired_at, 0);
  engine.step_frame();
  EXPECT_NEAR(waiter->fired_at - start, 0.25, 1e-9);
}

TEST_F(TimingTest, WaitOfZeroSecondsResumesOnTheNextFrame) {
  const long frame = Time::frame_count();
  waiter->start_routine(waiter->scaled(0));
  EXPECT_LT(waiter->scaled_done_at, 0) << "a zero wait does not finish within the frame that started it";
  engine.step_frame();
  EXPECT_GT(waiter->scaled_done_at, 0);
  EXPECT_EQ(Time::frame_count(), frame + 1);
}

TEST_F(TimingTest, RepeatingCallsCanBeCancelledByNameOrAll) {
  waiter->invoke_repeating("Tick", 0.1, 0.1);
  waiter->invoke("Fire", 5);
  run(1.0);
  EXPECT_EQ(waiter->ticks, 10);
  EXPECT_TRUE(waiter->is_invoking("Tick"));
  waiter->cancel_invoke("Tick");
  EXPECT_FALSE(waiter->is_invoking("Tick"));
  EXPECT_TRUE(waiter->is_invoking("Fire"));
  run(1.0);
  EXPECT_EQ(waiter->ticks, 10);
  waiter->cancel_invoke();
  EXPECT_FALSE(waiter->is_invoking());
  run(5.0);
  EXPECT_LT(waiter->fired_at, 0);
}

TEST_F(TimingTest, RepeatingCallCatchesUpAtHighTimeScale) {
  waiter->invoke_repeating("Tick", 0, 0.01);
  Time::set_time_scale(5);
  run(1.0);
  EXPECT_NEAR(waiter->ticks, 500, 1);
}

// Its owner goes in the middle of a frame's catch-up repeats: the ones still due that frame are dropped.
TEST_F(TimingTest, AnOwnerDestroyedDuringCatchUpRepeatsGetsNoFurtherRepeat) {
  struct SelfDestroying : Behaviour {
    explicit SelfDestroying(int* ticks) : ticks(ticks) { expose("Tick", &SelfDestroying::Tick); }
    void Tick() {
      if (++*ticks == 3) engine().destroy(game_object());
    }
    int* ticks;
  };
  int ticks = 0;
  engine.create_object("Ticker").add_component<SelfDestroying>(&ticks).invoke_repeating("Tick", 0, 0.001);
  Time::set_time_scale(5);  // a frame is 1/12 s of scaled time: dozens of repeats come due at once
  engine.step_frame();
  EXPECT_EQ(ticks, 3);
  run(0.5);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(engine.timers().size(), 0u);
}

TEST_F(TimingTest, DelayedCallSurvivesDeactivationAndDiesWithDestruction) {
  waiter->invoke("Fire", 0.5);
  object->set_active(false);
  run(1.0);
  EXPECT_GT(waiter->fired_at, 0) << "deactivation keeps delayed calls";
  object->set_active(true);
  waiter->fired_at = -1;
  waiter->invoke("Fire", 0.5);
  engine.destroy(*object);
  run(1.0);
  EXPECT_EQ(engine.timers().size(), 0u);
}

TEST_F(TimingTest, RoutineEndsWhenItsObjectIsDeactivatedButNotWhenDisabled) {
  waiter->start_routine(waiter->scaled(0.5));
  waiter->set_enabled(false);
  run(1.0);
  EXPECT_GT(waiter->scaled_done_at, 0) << "disabling the behaviour keeps its routines";
  waiter->scaled_done_at = -1;
  waiter->start_routine(waiter->scaled(0.5));
  object->set_active(false);
  object->set_active(true);
  run(1.0);
  EXPECT_LT(waiter->scaled_done_at, 0) << "deactivating the object stops them";
  EXPECT_EQ(engine.routines().running_count(), 0u);
}

TEST_F(TimingTest, UnknownMethodNamesLogAnErrorAndDoNothing) {
  waiter->invoke("NoSuchMethod", 0.1);
  EXPECT_TRUE(engine.log().contains("NoSuchMethod", LogLevel::Error));
  EXPECT_FALSE(waiter->is_invoking());
  EXPECT_FALSE(waiter->call_method("AlsoMissing"));
  object->send_message("Nobody");
  EXPECT_TRUE(engine.log().contains("SendMessage Nobody has no receiver", LogLevel::Error));
  run(0.5);
}

TEST(FrameClockTest, NegativeTimeScaleIsRefused) {
  FrameClock clock;
  EXPECT_THROW(clock.set_time_scale(-1), EngineError);
  EXPECT_EQ(clock.time_scale(), 1);
}

TEST(FrameClockTest, TargetFrameRateSetsTheFrameLength) {
  FrameClock clock;
  EXPECT_DOUBLE_EQ(clock.frame_length(), 1.0 / 60);
  clock.set_target_frame_rate(30);
  clock.begin_frame();
  EXPECT_DOUBLE_EQ(clock.unscaled_delta_time(), 1.0 / 30);
}
