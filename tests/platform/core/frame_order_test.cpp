/*
 * Pins the order of the engine's frame by letting behaviours and stage hooks append strings to one
 * shared trace, which is then compared with an exact list. Each test boots a scene through a
 * builder callback, moves time on by hand and reads what was added. The trace grows until it is
 * cleared, so a test either clears it first or expects the sum of the frames so far. Some tests
 * count hook calls or compare a field instead.
 */
#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::TraceBehaviour;

namespace {

class RoutineTracer : public Behaviour {
 public:
  // The vector is borrowed, not copied, so it must outlive the component.
  explicit RoutineTracer(std::vector<std::string>* trace) : trace_(trace) {}
  void start() override { start_routine(loop()); }

 private:
  Routine loop() {
    for (;;) {
      // Without this wait the endless loop would never hand control back to the engine. Each
      // resume adds one entry.
      co_await next_frame();
      trace_->push_back("routine");
    }
  }
  std::vector<std::string>* trace_;
};

}  // namespace

TEST_F(EngineTest, OneFrameRunsItsStagesInTheDocumentedOrder) {
  GameObject* doomed = nullptr;
  TraceBehaviour* actor = nullptr;
  engine.scenes().register_scene("Next", [&](Engine& e) { e.create_object("Fresh").add_component<TraceBehaviour>(&trace, "next"); });
  boot_scene([&](Engine& e) {
    actor = &e.create_object("Actor").add_component<TraceBehaviour>(&trace);
    e.create_object("Routines").add_component<RoutineTracer>(&trace);
    doomed = &e.create_object("Doomed");
    doomed->add_component<TraceBehaviour>(&trace, "doomed").trace_frames = false;
  });
  engine.clock().set_target_frame_rate(50);  // exactly one fixed step per frame
  for (auto stage : {FrameStage::Input, FrameStage::FixedSteps, FrameStage::Animation, FrameStage::EndOfFrame,
                     FrameStage::StoreCommit}) {
    // The stage is copied into the hook because the loop variable is gone by the time the hook
    // runs. The label is the enum's number, so renumbering FrameStage changes the expected "hook"
    // entries.
    engine.add_stage_hook(stage, [this, stage] { trace.push_back("hook" + std::to_string(static_cast<int>(stage))); });
  }
  engine.step_frame();  // first frame: start() runs before anything else of the frame
  EXPECT_EQ(trace[4], "start");  // after the boot's awake and on_enable of two traced objects
  trace.clear();

  // Both objects write to the same trace. Silencing this one leaves a single "fixed_update", the
  // actor's.
  doomed->get_component<TraceBehaviour>()->trace_fixed = false;
  actor->trace_fixed = true;
  actor->invoke("Ping", 0);
  // Destroying and loading are only requested here. Both take effect late in the next step, so the
  // actor still gets its whole frame first.
  engine.destroy(*doomed);
  engine.scenes().load("Next");
  engine.step_frame();

  const std::vector<std::string> expected = {
      "hook1",                                 // input
      "fixed_update", "hook2",                 // fixed step: behaviours, then physics hooks
      "update",                                // update
      "Ping",                                  // delayed calls
      "routine",                               // routines
      "late_update",                           // late update
      "hook7",                                 // tweens and animators
      "hook8",                                 // end of frame: dispatcher
      "doomed:on_disable", "doomed:on_destroy",  // destruction
      "on_disable", "on_destroy",              // scene switch: the old scene goes...
      "next:awake", "next:on_enable",          // ...and the new one wakes
      "hook11",                                // store commit
  };
  EXPECT_EQ(trace, expected);
}

TEST_F(EngineTest, StartRunsOnceBeforeTheFirstUpdateAndAwakeWaitsForActivation) {
  GameObject* hidden = nullptr;
  boot_scene([&](Engine& e) {
    hidden = &e.create_object("Hidden");
    auto& b = hidden->add_component<TraceBehaviour>(&trace);
    // With these entries off, the trace holds lifecycle calls only and can be compared exactly.
    b.trace_fixed = b.trace_frames = false;
    hidden->set_active(false);
  });
  engine.run_frames(3);
  EXPECT_TRUE(trace.empty()) << "an inactive object is not woken";
  hidden->set_active(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"awake", "on_enable"}));
  engine.run_frames(2);
  EXPECT_EQ(trace.back(), "start");
  // Toggling adds on_disable and on_enable, but neither awake nor start a second time.
  hidden->set_active(false);
  hidden->set_active(true);
  engine.run_frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"awake", "on_enable", "start", "on_disable", "on_enable"}));
}

TEST_F(EngineTest, BuilderFieldsAreSetBeforeAwake) {
  struct Reader : Behaviour {
    int value = 0;
    // -1 tells an awake() that never ran from one that ran too early and saw 0.
    int seen_in_awake = -1;
    void awake() override { seen_in_awake = value; }
  };
  Reader* reader = nullptr;
  boot_scene([&](Engine& e) {
    reader = &e.create_object("R").add_component<Reader>();
    // The field is set after add_component() has returned, so the test passes only if awake()
    // waits for the builder to finish.
    reader->value = 7;
  });
  EXPECT_EQ(reader->seen_in_awake, 7);
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
  int steps = 0;
  boot_scene([](Engine&) {});
  engine.add_stage_hook(FrameStage::FixedSteps, [&] { ++steps; });
  engine.run_for(1.0);
  EXPECT_EQ(steps, 50);
  steps = 0;
  Time::set_time_scale(0);
  engine.run_for(1.0);
  EXPECT_EQ(steps, 0);
  Time::set_time_scale(2.5);
  engine.run_for(1.0);
  // One second at scale 2.5 is 2.5 seconds of scaled time, and 2.5 * 50 steps = 125.
  EXPECT_EQ(steps, 125);
}

TEST_F(EngineTest, ComponentsAddedDuringAPassWaitForTheNextFrame) {
  struct Spawner : Behaviour {
    std::vector<std::string>* trace;
    bool spawned = false;
    explicit Spawner(std::vector<std::string>* t) : trace(t) {}
    void update() override {
      // One child is enough: a new one each frame would add its own entries to the second
      // comparison.
      if (spawned) return;
      spawned = true;
      auto& b = engine().create_object("Child").add_component<TraceBehaviour>(trace, "child");
      b.trace_fixed = false;
    }
  };
  boot_scene([&](Engine& e) { e.create_object("S").add_component<Spawner>(&trace); });
  engine.step_frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"child:awake", "child:on_enable"}));
  // The trace is not cleared in between, so the second list repeats the first two entries and adds
  // the child's first full frame.
  engine.step_frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"child:awake", "child:on_enable", "child:start", "child:update",
                                             "child:late_update"}));
}

TEST_F(EngineTest, AHookMayAddHooksToItsOwnStage) {
  boot_scene([](Engine&) {});
  int added_ran = 0;
  engine.add_stage_hook(FrameStage::Animation, [&] {
    // Many additions in one pass would make a contiguous container reallocate while it is being
    // walked. Only one frame is stepped, because the outer hook adds another 64 each time it runs.
    for (int i = 0; i < 64; ++i) engine.add_stage_hook(FrameStage::Animation, [&] { ++added_ran; });
  });
  engine.step_frame();
  EXPECT_EQ(added_ran, 64) << "hooks added during the stage run in it";
}

TEST_F(EngineTest, AnObjectDestroyedBeforeItsFirstFrameNeverStarts) {
  boot_scene([](Engine&) {});
  GameObject& late = engine.create_object("Late");
  late.add_component<TraceBehaviour>(&trace, "late");
  engine.destroy(late);
  engine.step_frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"late:awake", "late:on_enable", "late:on_disable", "late:on_destroy"}));
}
