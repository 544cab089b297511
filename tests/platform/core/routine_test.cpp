#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Steps : public Behaviour {
 public:
  Steps() { expose("Sequence", &Steps::Sequence); }
  Routine Sequence() {
    log.push_back("begin");
    co_await wait_seconds(0.5);
    log.push_back("half");
    co_await Child();
    log.push_back("after child");
    co_await wait_until([this] { return go; });
    log.push_back("go");
  }
  Routine Child() {
    log.push_back("child");
    co_await next_frame();
    log.push_back("child done");
  }
  Routine Forever() {
    for (;;) {
      co_await next_frame();
      ++frames;
    }
  }
  Routine StopsItself() {
    co_await next_frame();
    stop_all_routines();
    log.push_back("still runs to its next wait");
    co_await next_frame();
    log.push_back("never");
  }
  Routine Throws() {
    co_await next_frame();
    throw std::runtime_error("boom");
  }

  std::vector<std::string> log;
  bool go = false;
  int frames = 0;
};

class RoutineTest : public EngineTest {
 protected:
  Steps* steps = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) { steps = &e.create_object("Steps").add_component<Steps>(); });
  }
};

}  // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenStepByStep) {
  steps->start_routine(steps->Sequence());
  EXPECT_EQ(steps->log, (std::vector<std::string>{"begin"}));
  run(0.5);
  EXPECT_EQ(steps->log, (std::vector<std::string>{"begin", "half", "child"}));
  engine.step_frame();
  EXPECT_EQ(steps->log.back(), "child done");
  engine.step_frame();
  EXPECT_EQ(steps->log.back(), "after child");
  run(1.0);
  EXPECT_EQ(steps->log.back(), "after child");
  steps->go = true;
  engine.step_frame();
  EXPECT_EQ(steps->log.back(), "go");
  EXPECT_EQ(engine.routines().running_count(), 0u);
}

TEST_F(RoutineTest, ARoutineMadeByOneMethodCanBeStartedByAnother) {
  Routine made = steps->Sequence();
  EXPECT_TRUE(steps->log.empty()) << "nothing runs until it is started";
  steps->start_routine(std::move(made));
  EXPECT_EQ(steps->log, (std::vector<std::string>{"begin"}));
  RoutineHandle by_name = steps->start_routine("Sequence");
  EXPECT_TRUE(by_name);
  EXPECT_EQ(steps->log.size(), 2u);
}

TEST_F(RoutineTest, StopOneOrAll) {
  RoutineHandle first = steps->start_routine(steps->Forever());
  steps->start_routine(steps->Forever());
  engine.run_frames(3);
  EXPECT_EQ(steps->frames, 6);
  steps->stop_routine(first);
  engine.run_frames(3);
  EXPECT_EQ(steps->frames, 9);
  steps->stop_all_routines();
  engine.run_frames(3);
  EXPECT_EQ(steps->frames, 9);
}

TEST_F(RoutineTest, StoppingFromInsideTakesEffectAtItsNextWait) {
  steps->start_routine(steps->StopsItself());
  engine.run_frames(3);
  EXPECT_EQ(steps->log, (std::vector<std::string>{"still runs to its next wait"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
  steps->start_routine(steps->Forever());
  engine.destroy(steps->game_object());
  engine.run_frames(2);
  EXPECT_EQ(engine.routines().running_count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  steps->game_object().set_active(false);
  EXPECT_FALSE(steps->start_routine(steps->Forever()));
  EXPECT_TRUE(engine.log().contains("inactive", LogLevel::Error));
}

TEST_F(RoutineTest, AnUncaughtErrorInARoutineReachesTheFrameLoop) {
  steps->start_routine(steps->Throws());
  EXPECT_THROW(engine.step_frame(), std::runtime_error);
  EXPECT_EQ(engine.routines().running_count(), 0u);
  engine.step_frame();  // the engine goes on
}
