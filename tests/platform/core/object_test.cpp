/*
 * Tests what happens to engine objects from creation to destruction, along with lookups, messages,
 * templates, transforms, random ranges and the simulated device. Most tests build a small scene,
 * act on it through the engine and then check handles, lookups or the shared trace. Destruction
 * has two steps that many of them depend on: a request makes handles and lookups treat the object
 * as gone at once, while its callbacks wait for a frame to be stepped. The random and device tests
 * need no scene and make their own objects.
 */
#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Controller : public Behaviour {
 public:
  // Static, so it outlives every engine and scene. It can therefore still name a controller that
  // has been destroyed.
  static inline Ref<Controller> instance;
  void awake() override {
    // A handle to a dead controller tests false as well, so a new controller takes its place,
    // while a living one is kept.
    if (!instance) instance = this;
  }
  void Hello() { ++hellos; }
  int hellos = 0;
};

class Receiver : public Behaviour {
 public:
  // Methods are registered by name here, since send_message() is given only a string. The three
  // cover no argument, a number and a string.
  Receiver() {
    expose("Count", &Receiver::Count);
    expose("Add", &Receiver::Add);
    expose("Name", &Receiver::Name);
  }
  void Count() { ++count; }
  void Add(int n) { count += n; }
  void Name(std::string n) { last = n; }
  int count = 0;
  std::string last;
};

}  // namespace

TEST_F(EngineTest, ADestroyedControllerNamedByAStaticTestsDeadAndThrowsOnUse) {
  // Another test here also makes a Controller, so the static may already name one from an earlier
  // engine. Were that one still alive for the handle, awake() would not store the new one.
  Controller::instance = nullptr;
  engine.scenes().register_scene("Other", [](Engine&) {});
  boot_scene([](Engine& e) { e.create_object("Controller").add_component<Controller>(); });
  ASSERT_TRUE(Controller::instance);
  Controller::instance->Hello();
  engine.scenes().load("Other");
  engine.step_frame();
  EXPECT_FALSE(Controller::instance);
  EXPECT_TRUE(Controller::instance == nullptr);
  EXPECT_NE(Controller::instance.unchecked(), nullptr) << "the static still names the dead controller";
  // The arrow operator checks for life before the call, so a dead target throws instead of being
  // used.
  EXPECT_THROW(Controller::instance->Hello(), MissingObjectError);
  // Leaves no handle to this engine's objects behind in the static.
  Controller::instance = nullptr;
}

TEST_F(EngineTest, DestructionIsDeferredButReportedAtOnce) {
  GameObject* object = nullptr;
  boot_scene([&](Engine& e) {
    object = &e.create_object("Doomed");
    // Without per-frame entries, the last entry of the trace is always a lifecycle call, which the
    // checks on back() below need.
    object->add_component<testing_support::TraceBehaviour>(&trace).trace_frames = false;
    e.create_object("Child", object);
  });
  Ref<GameObject> handle(object);
  engine.destroy(*object);
  EXPECT_FALSE(handle);
  EXPECT_EQ(engine.find("Doomed"), nullptr);
  EXPECT_EQ(trace.back(), "on_enable") << "on_destroy waits for the end of the frame";
  engine.step_frame();
  EXPECT_EQ(trace.back(), "on_destroy");
  // The child was never destroyed by name; it went with its parent.
  EXPECT_EQ(engine.object_count(), 0u);
}

// A child destroyed before its parent in the same frame is destroyed once: the parent's destruction
// finds it already gone. Whatever the order the two were asked in, each hears on_disable and
// on_destroy once.
TEST_F(EngineTest, AChildAndItsParentDestroyedInOneFrameAreEachDestroyedOnce) {
  // The name doubles as the label in the trace, so the callbacks of the four objects can be
  // counted separately.
  const auto traced = [&](Engine& e, const std::string& name, GameObject* parent) -> GameObject& {
    GameObject& o = e.create_object(name, parent);
    auto& t = o.add_component<testing_support::TraceBehaviour>(&trace, name);
    t.trace_frames = t.trace_fixed = false;
    return o;
  };
  GameObject *child_first = nullptr, *its_parent = nullptr, *parent_first = nullptr, *its_child = nullptr;
  boot_scene([&](Engine& e) {
    its_parent = &traced(e, "A", nullptr);
    child_first = &traced(e, "A.child", its_parent);
    parent_first = &traced(e, "B", nullptr);
    its_child = &traced(e, "B.child", parent_first);
  });
  trace.clear();
  // The first pair is asked for child before parent, the second parent before child. All four
  // requests fall before one step, so each child is reached both on its own and through its
  // parent.
  engine.destroy(*child_first);
  engine.destroy(*its_parent);
  engine.destroy(*parent_first);
  engine.destroy(*its_child);
  engine.step_frame();
  for (const char* name : {"A", "A.child", "B", "B.child"}) {
    SCOPED_TRACE(name);
    const std::string n = name;
    // Counting finds a second call as well as a missing one, and does not depend on the order
    // between objects.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), n + ":on_disable"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), n + ":on_destroy"), 1);
  }
  EXPECT_EQ(engine.object_count(), 0u);
}

// A component whose on_attached throws is not added: the object does not hold it, lookups do not find
// it, and removing its object later leaves the other components' places in the frame alone.
TEST_F(EngineTest, AComponentWhoseAttachingThrowsIsNotAdded) {
  class Refusing : public Behaviour {
   public:
    // Throws from within add_component(), after the component has been constructed, so the engine
    // has to undo whatever it has set up by then.
    void on_attached() override { throw std::runtime_error("refused"); }
    void update() override {}
  };
  GameObject* keeper = nullptr;
  boot_scene([&](Engine& e) {
    keeper = &e.create_object("Keeper");
    keeper->add_component<testing_support::TraceBehaviour>(&trace, "keeper").trace_fixed = false;
  });
  GameObject& broken = engine.create_object("Broken");
  EXPECT_THROW(broken.add_component<Refusing>(), std::runtime_error);
  EXPECT_EQ(broken.get_component<Refusing>(), nullptr);
  EXPECT_TRUE(broken.components().empty());
  EXPECT_EQ(engine.find_object_of_type<Refusing>(), nullptr);
  // Removing the object must not take out a place in the update list for a component that never
  // got one, as that could drop the keeper's.
  engine.destroy(broken);
  engine.step_frame();
  // The keeper's earlier updates are dropped, so the count below covers exactly one frame.
  trace.clear();
  engine.step_frame();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "keeper:update"), 1) << "the keeper still updates";
}

TEST_F(EngineTest, DestroyAfterADelay) {
  GameObject* object = nullptr;
  boot_scene([&](Engine& e) { object = &e.create_object("Later"); });
  Ref<GameObject> handle(object);
  engine.destroy(*object, 0.5);
  // 0.45 s is short of the 0.5 s delay and 0.55 s in total is past it. The margin of 0.05 s on
  // both sides allows for time advancing in whole frames.
  run(0.45);
  EXPECT_TRUE(handle);
  run(0.1);
  EXPECT_FALSE(handle);
}

TEST_F(EngineTest, LookupByNamePathTagAndType) {
  boot_scene([](Engine& e) {
    GameObject& panel = e.create_object("Panel");
    GameObject& button = e.create_object("Button", &panel);
    button.set_tag("Player");
    button.add_component<Receiver>();
    GameObject& hidden = e.create_object("Hidden", &panel);
    hidden.add_component<Receiver>();
    // The panel now has one active and one inactive receiver below it, which is why the two counts
    // by type further down are 1 and 2.
    hidden.set_active(false);
  });
  ASSERT_NE(engine.find("Button"), nullptr);
  EXPECT_EQ(engine.find("Panel/Button"), engine.find("Button"));
  EXPECT_EQ(engine.find("/Panel/Button"), engine.find("Button"));
  EXPECT_EQ(engine.find("Hidden"), nullptr) << "find sees active objects only";
  EXPECT_NE(engine.find("Panel")->find_child("Hidden"), nullptr) << "a child lookup sees inactive ones";
  EXPECT_EQ(engine.find_with_tag("Player"), engine.find("Button"));
  EXPECT_EQ(engine.find_objects_of_type<Receiver>().size(), 1u);
  EXPECT_EQ(engine.find_objects_of_type<Receiver>(true).size(), 2u);
  EXPECT_NE(engine.find("Panel")->get_component_in_children<Receiver>(), nullptr);
}

// The scripts' lookups by type walk the engine's live components themselves: the same objects in the
// same order as the engine's own lookup, never an inactive object or one being destroyed.
TEST_F(EngineTest, TypeLookupsThroughTheFacadeMatchTheEngine) {
  boot_scene([](Engine& e) {
    for (const char* name : {"First", "Second", "Hidden", "Doomed", "Third"}) {
      GameObject& object = e.create_object(name);
      object.add_component<Receiver>();
      // Two of the five drop out: this one is inactive, and "Doomed" is destroyed after the boot.
      // That leaves three receivers.
      if (std::string_view(name) == "Hidden") object.set_active(false);
    }
    // A second object of the same name, placed below the first. Its controller makes the count for
    // the base type 3 + 1 = 4.
    e.create_object("Second", e.find("Second")).add_component<Controller>();
  });
  engine.destroy(*engine.find("Doomed"));
  const std::vector<Receiver*> expected = engine.find_objects_of_type<Receiver>();
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(Objects::find_objects_of_type<Receiver>(), expected);
  EXPECT_EQ(Objects::find_object_of_type<Receiver>(), expected.front());
  // Every component here is a Behaviour, so this checks that the facade also matches by base
  // class.
  EXPECT_EQ(Objects::find_object_of_type<Behaviour>(), engine.find_object_of_type<Behaviour>());
  EXPECT_EQ(Objects::find_objects_of_type<Behaviour>().size(), 4u);
  EXPECT_EQ(Objects::find_object_of_type<testing_support::TraceBehaviour>(), nullptr);
  EXPECT_TRUE(Scenes::has_scene("Test"));
  EXPECT_FALSE(Scenes::has_scene("Nowhere"));
}

// A system is made once per engine, whichever way it is reached first.
TEST_F(EngineTest, SystemsReachedWithoutTheEngineAreTheEnginesOwn) {
  struct Counter : EngineSystem {
    explicit Counter(Engine&) {}
    int count = 0;
  };
  // Looking a system up does not make it, so the answer is null until system_of() is called below.
  EXPECT_EQ(find_system_of<Counter>(engine), nullptr);
  system_of<Counter>(engine).count = 3;
  // Addresses are compared, not values: a second instance made by the other route would fail here
  // even with an equal count.
  EXPECT_EQ(&engine.system<Counter>(), &current_system<Counter>());
  EXPECT_EQ(engine.find_system<Counter>(), find_system_of<Counter>(engine));
  EXPECT_EQ(current_system<Counter>().count, 3);
}

TEST_F(EngineTest, MessagesWithAndWithoutOneArgument) {
  Receiver* receiver = nullptr;
  boot_scene([&](Engine& e) { receiver = &e.create_object("R").add_component<Receiver>(); });
  GameObject& object = receiver->game_object();
  object.send_message("Count");
  object.send_message("Add", 5);
  object.send_message("Add", 2.0f);  // numbers convert, as the engine's messages do
  object.send_message("Name", std::string("truck"));
  // 1 from "Count", 5 from the first "Add" and 2 from the converted 2.0f make 8.
  EXPECT_EQ(receiver->count, 8);
  EXPECT_EQ(receiver->last, "truck");
  // A number does not convert to a string, so the call is refused with a logged error and not an
  // exception.
  object.send_message("Name", 3);
  EXPECT_TRUE(engine.log().contains("takes one argument", LogLevel::Error));
  // With its argument missing, "Add" must not run with some default, so the count stays at 8.
  object.send_message("Add");
  EXPECT_EQ(receiver->count, 8);
}

TEST_F(EngineTest, InstantiateATemplateByResourcePath) {
  // The callback runs when the template is instantiated, not when it is registered. It gets a root
  // that already exists and only fills it in.
  engine.resources().register_template("Prefabs/InternetPanel", [&](GameObject& root) {
    root.add_component<testing_support::TraceBehaviour>(&trace).trace_frames = false;
    engine.create_object("Text", &root);
  });
  boot_scene([](Engine&) {});
  GameObject* panel = engine.instantiate("Prefabs/InternetPanel");
  ASSERT_NE(panel, nullptr);
  // The name is the last part of the resource path with "(Clone)" added.
  EXPECT_EQ(panel->name(), "InternetPanel(Clone)");
  EXPECT_NE(panel->find_child("Text"), nullptr);
  // No frame has been stepped, so both callbacks ran before instantiate() returned.
  EXPECT_EQ(trace, (std::vector<std::string>{"awake", "on_enable"}));
  EXPECT_THROW(engine.instantiate("Prefabs/Missing"), EngineError);
}

TEST_F(EngineTest, WorldTransformsFollowTheParentChain) {
  GameObject* child = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& parent = e.create_object("Parent");
    parent.transform().set_local_position({100, 50, 0});
    parent.transform().set_local_scale({2, 2, 1});
    parent.transform().set_local_euler_angles({0, 0, 90});
    child = &e.create_object("Child", &parent);
    child->transform().set_local_position({10, 0, 0});
  });
  // The child's (10, 0, 0) is scaled by 2 to (20, 0, 0), turned by 90 degrees to (0, 20, 0) and
  // moved by (100, 50, 0), which gives (100, 70, 0). Another order of the three steps would give
  // another point.
  const Vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 100, 1e-4);
  EXPECT_NEAR(world.y, 70, 1e-4);
  // Sets the world position, so the local one has to be worked out backwards through the parent's
  // move, turn and scale.
  child->transform().set_position({0, 0, 0});
  EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(child->transform().position().y, 0, 1e-4);
  EXPECT_NEAR(child->transform().rotation_z(), 90, 1e-4);
  // Detaching keeps the object where it is in the world, so its local values become the world
  // values: position 0 and the 90 degrees that came from the parent.
  child->set_parent(nullptr);
  EXPECT_NEAR(child->transform().local_position().x, 0, 1e-4);
  EXPECT_NEAR(child->transform().local_rotation_z(), 90, 1e-4);
}

TEST(RandomTest, RangesFollowTheEnginesBounds) {
  Random random(42);
  bool saw_min = false, saw_max_minus_one = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4) << "the integer max is exclusive";
    saw_min |= v == 0;
    saw_max_minus_one |= v == 3;
    const float f = random.range(1.0f, 2.0f);
    // Unlike the integer range, the float range may return its upper bound.
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(saw_min && saw_max_minus_one);
  // An empty or reversed range gives the lower bound, where a plain remainder by max - min would
  // divide by zero for (5, 5).
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
  // Generators with the same seed must agree draw by draw, so that a run can be repeated.
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(DeviceTest, LocalClockRunsWithSimulatedTime) {
  EngineOptions options;
  // One second before midnight, so a single simulated second has to carry through seconds, minutes
  // and hours into the day.
  options.device.local_start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} + std::chrono::hours{23} +
                               std::chrono::minutes{59} + std::chrono::seconds{59};
  Engine engine(options);
  LocalDateTime before = engine.device().local_now();
  EXPECT_EQ(before.day_of_week, 6);  // Saturday
  engine.run_for(1.0);
  LocalDateTime after = engine.device().local_now();
  EXPECT_EQ(after.day, 27);
  // Days of the week count from 0 for Sunday, so the day after 6 wraps round to 0.
  EXPECT_EQ(after.day_of_week, 0);
  EXPECT_EQ(after.hour, 0);
}

TEST(DeviceTest, OutwardActionsReachTheJournal) {
  Engine engine;
  engine.device().vibrate(40);
  // The ampersand and the quotes would show any escaping left in the journal; the address must
  // come back unchanged.
  engine.device().open_url("https://example.com/privacy?a=1&b=\"x\"");
  engine.device().quit();
  // The second call adds no entry: one vibration, one address and one quit make three.
  engine.device().quit();
  ASSERT_EQ(engine.journal().entries().size(), 3u);
  EXPECT_EQ(engine.journal().entries()[0].fields["ms"], 40);
  EXPECT_EQ(engine.journal().of_type("url")[0].fields["url"], "https://example.com/privacy?a=1&b=\"x\"");
  EXPECT_TRUE(engine.device().quit_requested());
  EXPECT_FLOAT_EQ(Engine::current().device().aspect(), 1920.0f / 1080.0f);
}
