#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::TraceBehaviour;

namespace {

class Loader : public Behaviour {
 public:
  Routine load(std::string scene) {
    operation = Scenes::load_async(scene);
    while (!operation->is_done()) {
      progress.push_back(operation->progress());
      co_await next_frame();
    }
  }
  std::shared_ptr<AsyncOperation> operation;
  std::vector<float> progress;
};

class SceneTest : public EngineTest {
 protected:
  static void quiet(TraceBehaviour& b) { b.trace_frames = b.trace_fixed = false; }
  void SetUp() override {
    engine.scenes().register_scene("First", [this](Engine& e) {
      quiet(e.create_object("Local").add_component<TraceBehaviour>(&trace, "local"));
      GameObject& keeper = e.create_object("Keeper");
      quiet(keeper.add_component<TraceBehaviour>(&trace, "keeper"));
      keeper.add_component<Loader>();
      e.dont_destroy_on_load(keeper);
    });
    engine.scenes().register_scene("Second", [this](Engine& e) {
      quiet(e.create_object("Fresh").add_component<TraceBehaviour>(&trace, "second"));
    });
    engine.boot();
    engine.step_frame();
    trace.clear();
  }
};

}  // namespace

TEST_F(SceneTest, SyncLoadSwitchesAtTheFrameEndAndKeepsOnlyPersistentObjects) {
  std::vector<std::string> changes;
  engine.scenes().on_active_scene_changed([&](const std::string& from, const std::string& to) {
    changes.push_back(from + ">" + to);
  });
  Scenes::load("Second");
  EXPECT_EQ(Scenes::active_name(), "First") << "nothing changes before the frame ends";
  EXPECT_NE(engine.find("Local"), nullptr);
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "Second");
  EXPECT_EQ(engine.find("Local"), nullptr);
  EXPECT_NE(engine.find("Keeper"), nullptr);
  EXPECT_NE(engine.find("Fresh"), nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"local:on_disable", "local:on_destroy", "second:awake",
                                             "second:on_enable"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"First>Second"}));
  EXPECT_EQ(engine.journal().of_type("scene").back().fields["name"], "Second");
}

TEST_F(SceneTest, LoadByIndexAndReload) {
  Scenes::load(1);
  engine.step_frame();
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "Second");
  EXPECT_EQ(Scenes::active_index(), 1);
  trace.clear();
  engine.scenes().reload();
  engine.step_frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"second:on_disable", "second:on_destroy", "second:awake",
                                             "second:on_enable"}));
  EXPECT_THROW(Scenes::load(5), UnknownSceneError);
}

TEST_F(SceneTest, AsyncLoadCompletesOverFrames) {
  auto* loader = engine.find("Keeper")->get_component<Loader>();
  loader->start_routine(loader->load("Second"));
  auto operation = loader->operation;
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "First");
  EXPECT_GT(operation->progress(), 0.0f);
  EXPECT_FALSE(operation->is_done());
  engine.run_until([&] { return operation->is_done(); }, 1.0);
  EXPECT_TRUE(operation->is_done());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(Scenes::active_name(), "Second");
  EXPECT_GE(engine.clock().frame_count(), AsyncOperation::kLoadFrames);
  for (std::size_t i = 1; i < loader->progress.size(); ++i) EXPECT_GE(loader->progress[i], loader->progress[i - 1]);
}

TEST_F(SceneTest, UnknownSceneNamesTheSceneAndTheRegisteredOnes) {
  try {
    Scenes::load("Nowhere");
    FAIL() << "an unknown scene must throw";
  } catch (const UnknownSceneError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Nowhere"), std::string::npos);
    EXPECT_NE(message.find("\"First\", \"Second\""), std::string::npos);
  }
  EXPECT_THROW(Scenes::load_async("Nowhere"), UnknownSceneError);
}

TEST_F(SceneTest, ChildrenOfPersistentObjectsPersist) {
  GameObject* keeper = engine.find("Keeper");
  engine.create_object("Badge", keeper);
  Scenes::load("Second");
  engine.step_frame();
  EXPECT_NE(engine.find("Keeper/Badge"), nullptr);
}
