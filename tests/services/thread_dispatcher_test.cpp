// Built twice: into the game tests and, with ThreadSanitizer, into dispatcher_tsan_tests.
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/device/android_bridge.h"
#include "services/ads/ThreadDispatcher.h"

namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  // Boots without a dispatcher object. The tests call Initialize() themselves, which lets one of
  // them post actions before a dispatcher exists.
  DispatcherTest() {
    ThreadDispatcher::reset_run_state();
    engine.scenes().register_scene("Test", [](engine::Engine&) {});
    engine.scenes().register_scene("Other", [](engine::Engine&) {});
    engine.boot("Test");
  }
  ~DispatcherTest() override { ThreadDispatcher::reset_run_state(); }

  engine::Engine engine;
  std::vector<std::string> ran;  // main thread only
};

TEST_F(DispatcherTest, PostsFromThreeWorkersRunInPostingOrderAtTheNextDrainAndNotBefore) {
  ThreadDispatcher::Initialize();
  // Each worker is joined before the next one starts, so the posting order is fixed and the
  // expected list can be exact. The workers only enqueue; the pushes to ran happen on the main
  // thread during the drain.
  for (const char* worker : {"first", "second", "third"})
    std::thread([this, worker] {
      for (int i = 0; i < 2; ++i) ThreadDispatcher::Enqueue([this, worker, i] { ran.push_back(worker + std::to_string(i)); });
    }).join();
  EXPECT_TRUE(ran.empty());
  engine.step_frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first0", "first1", "second0", "second1", "third0", "third1"}));
  engine.step_frame();
  EXPECT_EQ(ran.size(), 6u) << "each action runs once";
}

TEST_F(DispatcherTest, TheDrainRunsAfterTheFramesUpdates) {
  struct Poster : engine::Behaviour {
    std::vector<std::string>* ran = nullptr;
    void update() override {
      // Posted before "update" is recorded, yet it must come last, after late_update. The pointer
      // is copied, so the action doesn't depend on the poster still being there.
      ThreadDispatcher::Enqueue([r = ran] { r->push_back("action"); });
      ran->push_back("update");
    }
    void late_update() override { ran->push_back("late_update"); }
  };
  ThreadDispatcher::Initialize();
  engine.create_object("Poster").add_component<Poster>().ran = &ran;
  engine.step_frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"update", "late_update", "action"}));
}

// A worker's post during a drain waits for the next frame; a running action's own post joins this drain.
TEST_F(DispatcherTest, AWorkerPostingWhileADrainRunsWaitsForTheNextDrainWhatAnActionPostsRunsInThisOne) {
  ThreadDispatcher::Initialize();
  // The running action waits for a worker that is itself inside Enqueue(). The drain must
  // therefore not hold a lock that Enqueue() needs while it runs an action, or the two would wait
  // for each other for good.
  ThreadDispatcher::Enqueue([this] {
    ran.push_back("a");
    // An SDK call made from an action whose callback comes back on the SDK's thread at once.
    std::thread([this] { ThreadDispatcher::Enqueue([this] { ran.push_back("from worker"); }); }).join();
    ThreadDispatcher::Enqueue([this] {
      ran.push_back("from main");
      ThreadDispatcher::Enqueue([this] { ran.push_back("from main, one more"); });
    });
  });
  ThreadDispatcher::Enqueue([this] { ran.push_back("b"); });
  engine.step_frame();
  // The main thread's posts line up behind "b", which was queued earlier. The worker's post was
  // made before them and still isn't here.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "from main", "from main, one more"}));
  engine.step_frame();
  EXPECT_EQ(ran.back(), "from worker");
  EXPECT_EQ(ran.size(), 5u);
}

struct ThrowCase {
  const char* name;
  int use_logs;
  bool plugin_fails;
};

class ThrowingAction : public DispatcherTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowingAction, IsReportedAndTheNextActionRuns) {
  const ThrowCase& c = GetParam();
  // Chooses the route of the report: 1 sends it to the logging plugin, 0 to analytics.
  engine::Prefs::set_int("UseLogs", c.use_logs);
  engine.system<engine::AndroidBridge>().set_plugin_failing(c.plugin_fails);
  ThreadDispatcher::Initialize();
  ThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
  // An empty action between the two that throw must be passed over without a report; the counts
  // below would show one.
  ThreadDispatcher::Enqueue(nullptr);
  // Not derived from std::exception, so it has no message and is reported as "unknown exception".
  ThreadDispatcher::Enqueue([] { throw 42; });
  ThreadDispatcher::Enqueue([this] { ran.push_back("next"); });
  engine.step_frame();
  EXPECT_EQ(ran, std::vector<std::string>{"next"});

  auto plugin = engine.journal().of_type("plugin");
  auto analytics = engine.journal().of_type("analytics");
  if (c.use_logs == 1 && !c.plugin_fails) {
    // Two reports of two lines each: the dispatcher's message, then the detail line with the
    // exception's type.
    ASSERT_EQ(plugin.size(), 4u);
    EXPECT_EQ(plugin[0].fields["method"], "logError");
    EXPECT_EQ(plugin[0].fields["message"], "Dispatcher : Message = boom");
    EXPECT_EQ(plugin[1].fields["message"], "runtime_error: boom");
    EXPECT_EQ(plugin[2].fields["message"], "Dispatcher : Message = unknown exception");
    EXPECT_TRUE(analytics.empty());
  } else if (c.use_logs == 1) {
    EXPECT_TRUE(plugin.empty());
    // When the plugin call itself fails, the failure ends as a warning in the engine's log and
    // must not stop the drain.
    EXPECT_TRUE(engine.log().contains("MonetizationLogger.logError failed", engine::LogLevel::Warning));
  } else {
    EXPECT_TRUE(plugin.empty());
    // One entry for each throw, where the plugin route writes two.
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_EQ(analytics[0].fields["service"], "AppMetrica");
    EXPECT_EQ(analytics[0].fields["error"], "Dispatcher");
    EXPECT_EQ(analytics[0].fields["message"], "boom");
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, ThrowingAction,
                         ::testing::Values(ThrowCase{"LogsOnToThePlugin", 1, false},
                                           ThrowCase{"LogsOnPluginFailing", 1, true},
                                           ThrowCase{"DeviceBuildToAppMetrica", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatcherTest, ActionsPostedBeforeTheDispatcherExistsWaitForItsFirstDrain) {
  ThreadDispatcher::Enqueue([this] { ran.push_back("early"); });
  // Frames alone don't run the queue while there is no dispatcher object. The action stays in the
  // static queue until one is made.
  engine.run_frames(3);
  EXPECT_TRUE(ran.empty());
  ThreadDispatcher::Initialize();
  engine.step_frame();
  EXPECT_EQ(ran, std::vector<std::string>{"early"});
}

TEST_F(DispatcherTest, OneDispatcherObjectPersistsAcrossScenes) {
  ThreadDispatcher::Initialize();
  // The second call finds the dispatcher already there and must not add another.
  ThreadDispatcher::Initialize();
  EXPECT_EQ(engine.find_objects_of_type<ThreadDispatcher>().size(), 1u);
  engine.scenes().load("Other");
  engine.step_frame();
  EXPECT_TRUE(ThreadDispatcher::isInitialized);
  ThreadDispatcher::Enqueue([this] { ran.push_back("after load"); });
  engine.step_frame();
  EXPECT_EQ(ran.size(), 1u);
  // Switching the object off clears isInitialized, so the next Initialize() makes a new one. The
  // search counts active objects only, which is why it still finds one although the old object
  // remains.
  engine.find("Thread Dispatcher")->set_active(false);
  EXPECT_FALSE(ThreadDispatcher::isInitialized);
  ThreadDispatcher::Initialize();
  EXPECT_EQ(engine.find_objects_of_type<ThreadDispatcher>().size(), 1u) << "a new one, active";
}

TEST_F(DispatcherTest, AnEmptyQueueRunsNothing) {
  ThreadDispatcher::Initialize();
  // Drains directly, without a frame. The return value is the number of actions run, so it goes 0,
  // 1 and back to 0 once the single action has been taken out.
  EXPECT_EQ(ThreadDispatcher::RunQueuedActions(), 0u);
  ThreadDispatcher::Enqueue([] {});
  EXPECT_EQ(ThreadDispatcher::RunQueuedActions(), 1u);
  EXPECT_EQ(ThreadDispatcher::RunQueuedActions(), 0u);
}

}  // namespace
