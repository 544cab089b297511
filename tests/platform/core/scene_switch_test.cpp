// What a scene switch keeps however often it runs: the order of the old scene's on_disable / on_destroy
// and the new one's awake / on_enable / start, objects made and destroyed from inside those callbacks,
// the lookup by name of what stays and what goes, and what a reloaded scene finds.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Traces its lifecycle under a label and runs a test's work in awake, start or on_destroy.
class Scripted : public Behaviour {
 public:
  Scripted(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
  void awake() override { note("awake", at_awake); }
  void on_enable() override { note("on_enable", nullptr); }
  void start() override { note("start", at_start); }
  void on_disable() override { note("on_disable", nullptr); }
  void on_destroy() override { note("on_destroy", at_destroy); }

  std::function<void(Scripted&)> at_awake, at_start, at_destroy;

 private:
  void note(const char* what, const std::function<void(Scripted&)>& then) {
    trace_->push_back(label_ + ":" + what);
    if (then) then(*this);
  }
  std::vector<std::string>* trace_;
  std::string label_;
};

struct SwitchCase {
  const char* name;
  // Builds the scene that is left; the scene switched to holds one object, "new".
  std::function<void(Engine&, std::vector<std::string>*)> old_scene;
  std::vector<std::string> trace;  // from the load of the new scene to the end of the next frame
};

Scripted& scripted(Engine& e, std::vector<std::string>* trace, const std::string& label, GameObject* parent = nullptr) {
  return e.create_object(label, parent).add_component<Scripted>(trace, label);
}

const SwitchCase kSwitchCases[] = {
    {"ParentsGoBeforeTheirChildrenAndRootsInTheirOrder",
     [](Engine& e, std::vector<std::string>* t) {
       GameObject& a = scripted(e, t, "a").game_object();
       scripted(e, t, "a1", &a);
       scripted(e, t, "b");
     },
     {"a:on_disable", "a1:on_disable", "a:on_destroy", "a1:on_destroy", "b:on_disable", "b:on_destroy",
      "new:awake", "new:on_enable", "new:start"}},
    {"AnOnDestroyThatMakesAnObjectToKeepAndOneToDestroy",
     [](Engine& e, std::vector<std::string>* t) {
       scripted(e, t, "a").at_destroy = [t](Scripted& s) {
         scripted(s.engine(), t, "made");
         Objects::destroy(scripted(s.engine(), t, "doomed").game_object());
       };
       scripted(e, t, "b");
     },
     {"a:on_disable", "a:on_destroy", "made:awake", "made:on_enable", "doomed:awake", "doomed:on_enable",
      "b:on_disable", "b:on_destroy", "doomed:on_disable", "doomed:on_destroy", "new:awake", "new:on_enable",
      "made:start", "new:start"}},
    {"AnOnDestroyThatInstantiatesATemplate",
     [](Engine& e, std::vector<std::string>* t) {
       e.resources().register_template("Prefabs/Spawn", [t](GameObject& root) {
         scripted(root.engine(), t, "spawn-child", &root);
         root.add_component<Scripted>(t, "spawn");
       });
       scripted(e, t, "a").at_destroy = [](Scripted& s) { s.engine().instantiate("Prefabs/Spawn"); };
       scripted(e, t, "b");
     },
     {"a:on_disable", "a:on_destroy", "spawn-child:awake", "spawn-child:on_enable", "spawn:awake", "spawn:on_enable",
      "b:on_disable", "b:on_destroy", "new:awake", "new:on_enable", "spawn-child:start", "spawn:start", "new:start"}},
    {"AnOnDestroyThatRemovesAComponentOfAPersistentObject",
     [](Engine& e, std::vector<std::string>* t) {
       Scripted& kept = scripted(e, t, "kept");
       e.dont_destroy_on_load(kept.game_object());
       Scripted& extra = kept.game_object().add_component<Scripted>(t, "extra");
       scripted(e, t, "a").at_destroy = [&extra](Scripted&) { Objects::destroy(extra); };
     },
     {"a:on_disable", "a:on_destroy", "extra:on_disable", "extra:on_destroy", "new:awake", "new:on_enable",
      "new:start"}},
    {"AnOnDestroyThatDestroysItsOwnChildAndAPersistentObject",
     [](Engine& e, std::vector<std::string>* t) {
       Scripted& kept = scripted(e, t, "kept");
       e.dont_destroy_on_load(kept.game_object());
       Scripted& a = scripted(e, t, "a");
       scripted(e, t, "a1", &a.game_object());
       a.at_destroy = [&kept](Scripted& s) {
         Objects::destroy(*s.game_object().child(0));
         Objects::destroy(kept.game_object());
       };
     },
     {"a:on_disable", "a1:on_disable", "a:on_destroy", "a1:on_destroy", "kept:on_disable", "kept:on_destroy",
      "new:awake", "new:on_enable", "new:start"}},
};

class SceneSwitchTest : public EngineTest, public ::testing::WithParamInterface<SwitchCase> {};

}  // namespace

TEST_P(SceneSwitchTest, OldCallbacksComeFirstAndWhatTheyMakeOrDestroyKeepsItsPlace) {
  const SwitchCase& c = GetParam();
  std::vector<std::string>* t = &trace;
  engine.scenes().register_scene("New", [t](Engine& e) { scripted(e, t, "new"); });
  boot_scene([&](Engine& e) { c.old_scene(e, t); });
  engine.step_frame();
  trace.clear();
  Scenes::load("New");
  engine.step_frame();
  engine.step_frame();
  EXPECT_EQ(trace, c.trace);
  for (const char* gone : {"a", "a1", "b", "doomed"}) EXPECT_EQ(engine.find(gone), nullptr) << gone;
  EXPECT_NE(engine.find("new"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneSwitchTest, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Callbacks of the new scene that make objects while the new scene wakes or starts: what they make
// wakes with them, in the order made, and starts in the same frame as the scene.
TEST_F(EngineTest, ObjectsMadeWhileTheNewSceneWakesAndStartsJoinItsFirstFrame) {
  std::vector<std::string>* t = &trace;
  engine.resources().register_template("Prefabs/Spawn", [t](GameObject& root) { root.add_component<Scripted>(t, "spawn"); });
  engine.scenes().register_scene("New", [t](Engine& e) {
    scripted(e, t, "first").at_awake = [](Scripted& s) { s.engine().instantiate("Prefabs/Spawn"); };
    scripted(e, t, "second").at_start = [t](Scripted& s) { s.game_object().add_component<Scripted>(t, "late"); };
    scripted(e, t, "third");
  });
  boot_scene([](Engine&) {});
  Scenes::load("New");
  engine.step_frame();
  engine.step_frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"first:awake", "spawn:awake", "spawn:on_enable", "first:on_enable",
                                             "second:awake", "second:on_enable", "third:awake", "third:on_enable",
                                             "spawn:start", "first:start", "second:start", "late:awake",
                                             "late:on_enable", "third:start", "late:start"}));
}

// A scene loaded over itself again and again: each load's objects replace the last load's, names find
// the newest, and an object made in one load and kept does not keep the next load's objects alive.
TEST_F(EngineTest, AReloadedSceneReplacesItsObjectsEveryTime) {
  engine.scenes().register_scene("Other", [](Engine& e) { e.create_object("Other_Root"); });
  boot_scene([](Engine& e) {
    GameObject& root = e.create_object("Root");
    for (int i = 0; i < 3; ++i) e.create_object("Child_" + std::to_string(i), &root);
    e.create_object("Shared");
  });
  const std::size_t objects = engine.object_count();
  for (int round = 0; round < 5; ++round) {
    const Ref<GameObject> old_root(engine.find("Root"));
    const Ref<GameObject> old_child(engine.find("Root/Child_1"));
    const unsigned long revision = engine.structure_revision();
    Scenes::load("Test");
    engine.step_frame();
    SCOPED_TRACE(round);
    EXPECT_FALSE(old_root.alive());
    EXPECT_FALSE(old_child.alive());
    ASSERT_NE(engine.find("Root/Child_1"), nullptr);
    EXPECT_EQ(engine.find("Root/Child_1")->parent(), engine.find("Root"));
    EXPECT_EQ(engine.object_count(), objects);
    EXPECT_EQ(engine.root_objects().size(), 2u);
    EXPECT_GT(engine.structure_revision(), revision);
  }
  Scenes::load("Other");
  engine.step_frame();
  for (const char* gone : {"Root", "Shared", "Root/Child_0"}) EXPECT_EQ(engine.find(gone), nullptr) << gone;
  Scenes::load("Test");
  engine.step_frame();
  EXPECT_EQ(engine.find("Other_Root"), nullptr) << "what the last load made goes at the next";
  EXPECT_NE(engine.find("Shared"), nullptr);
}

// Thousands of names come and go, some shared by two objects; the names still held and those given again
// are found, the others are not.
TEST_F(EngineTest, NamesComeAndGoInLargeNumbersAndLookupsFollow) {
  boot_scene([](Engine& e) { e.create_object("Steady"); });
  constexpr int kWave = 3000;
  std::vector<GameObject*> wave;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    wave.clear();
    for (int i = 0; i < kWave; ++i) wave.push_back(&Objects::create("Name_" + std::to_string(round * kWave + i)));
    GameObject& kept = Objects::create("Name_" + std::to_string(round * kWave));  // a second of the first name
    for (GameObject* o : wave) Objects::destroy(*o);
    engine.step_frame();
    EXPECT_EQ(engine.find("Name_" + std::to_string(round * kWave)), &kept);
    EXPECT_EQ(engine.find("Name_" + std::to_string(round * kWave + 1)), nullptr);
    EXPECT_NE(engine.find("Steady"), nullptr);
    GameObject& again = Objects::create("Name_" + std::to_string(round * kWave + 1));
    EXPECT_EQ(engine.find("Name_" + std::to_string(round * kWave + 1)), &again);
    again.set_name("Renamed_" + std::to_string(round));
    EXPECT_EQ(engine.find("Name_" + std::to_string(round * kWave + 1)), nullptr);
    EXPECT_EQ(engine.find("Renamed_" + std::to_string(round)), &again);
  }
  for (int round = 0; round < 4; ++round) EXPECT_NE(engine.find("Renamed_" + std::to_string(round)), nullptr);
}

// Whoever follows the active scene by its change count sees every name it takes: the count moves with
// every switch, also one to the same scene or one whose build fails, and stands between them.
TEST(SceneChangeCountTest, TheCountMovesWithEverySwitchAndStandsBetweenThem) {
  struct Case {
    const char* name;
    const char* load;  // null: frames alone
    bool moves;
    const char* active_after;
  };
  const Case cases[] = {
      {"frames without a load", nullptr, false, "A"},
      {"a load of another scene", "B", true, "B"},
      {"a reload of the same scene", "A", true, "A"},
      {"a load whose build fails", "Broken", true, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineOptions options;
    options.strict_errors = false;  // the failed build is contained, as in the executable
    Engine e(options);
    e.scenes().register_scene("A", [](Engine& engine) { engine.create_object("InA"); });
    e.scenes().register_scene("B", [](Engine& engine) { engine.create_object("InB"); });
    e.scenes().register_scene("Broken", [](Engine&) { throw std::runtime_error("no scene here"); });
    e.boot("A");
    e.run_frames(2);
    const unsigned long before = e.scenes().active_changes();
    if (c.load) e.scenes().load(c.load);
    e.run_frames(3);
    EXPECT_EQ(e.scenes().active_changes() != before, c.moves);
    EXPECT_EQ(e.scenes().active_scene_name(), c.active_after);
  }
}
