// The engine's error rule: an exception that escapes a callback fails that callback alone, is logged
// and journaled, and the frame goes on; under the strict switch it is rethrown where it happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/ui_test_support.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// A type of its own lets EXPECT_THROW tell the planned failure from other runtime errors the
// engine might raise.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws in the one callback named by `fails_in`, counts what the engine called, and goes on
// counting in every other callback, so a test sees what still ran.
class Faulty : public Behaviour {
 public:
  // Exposing makes the two methods reachable by name, which invoke("Fire"), call_method("Press")
  // and MethodBinding::call(f, "Press") rely on.
  Faulty() {
    expose("Fire", &Faulty::Fire);
    expose("Press", &Faulty::Press);
  }
  void awake() override { hit("awake"); }
  void on_enable() override { hit("on_enable"); }
  void start() override { hit("start"); }
  // The count goes up before hit() can throw, so a failing call still counts. The Update case
  // needs this: it expects three more updates in three frames although each of them throws.
  void update() override {
    ++updates;
    hit("update");
  }
  void late_update() override {
    ++late_updates;
    hit("late_update");
  }
  void on_trigger_enter_2d(Collider2D&) override { hit("contact"); }
  void Fire() {
    ++fired;
    hit("Fire");
  }
  void Press() { hit("Press"); }
  // The first step passes and waits for the next frame; the second raises steps to 2 and throws.
  // The failure therefore comes from a resumed routine, not from the call that started it. The
  // loop has no end, so steps staying at 2 shows that the routine was dropped.
  Routine Steps() {
    for (;;) {
      ++steps;
      if (steps == 2) hit("routine");
      co_await next_frame();
    }
  }

  // Must equal a string passed to hit(). It is set after add_component returns, which is early
  // enough even for awake, because objects are woken only once the scene's builder has finished.
  std::string fails_in;
  int updates = 0, late_updates = 0, fired = 0, steps = 0;

 private:
  // The text is part of what the tests check: "update" gives "update failed", compared with the
  // journal's message and looked up in the log.
  void hit(const std::string& where) {
    if (fails_in == where) throw Fault(where + " failed");
  }
};

// Counts frames from a callback that never fails: the frame went on when it counted.
class Witness : public Behaviour {
 public:
  void late_update() override { ++frames; }
  int frames = 0;
};

// One site of the rule: how to make its callback fail, and the method the report names.
struct SiteCase {
  // Becomes the last part of the test's name, through case_name.
  std::string name;
  std::string fails_in;
  // Null where the frame calls the method by itself, as with awake or update; the tests check for
  // that before calling it.
  std::function<void(Faulty&)> arm;  // after the scene has booted
  // Names the place where the engine catches the exception, usually "Type.method". The tween and
  // the button both end in Faulty::Press, yet one is reported as "tween completion" and the other
  // as "Faulty.Press".
  std::string reported_method;
};

// Runs each test once per entry of kSites. The two pointers are set inside the scene's builder and
// refer to components the engine holds, so they are usable only after boot().
class ErrorRuleTest : public testing_support::EngineTest, public ::testing::WithParamInterface<SiteCase> {
 protected:
  Faulty* faulty = nullptr;
  Witness* witness = nullptr;

  // The witness sits on an object of its own, so nothing that happens to Faulty's object can stop
  // its count.
  void boot(const std::string& fails_in) {
    boot_scene([&](Engine& e) {
      GameObject& object = e.create_object("Faulty");
      add_box(object);
      faulty = &object.add_component<Faulty>();
      faulty->fails_in = fails_in;
      witness = &e.create_object("Witness").add_component<Witness>();
      GameObject& tool = e.create_object("Tool");
      // Both boxes are 100 wide and their objects stand 500 apart, which leaves a gap of 400. No
      // contact happens until the Contact case moves the tool to the origin.
      tool.transform().set_position({-500, 0});
      add_box(tool).set_is_trigger(true);
    });
  }
  static BoxCollider2D& add_box(GameObject& object) {
    auto& box = object.add_component<BoxCollider2D>();
    box.set_size({100, 100});
    return box;
  }
  [[nodiscard]] std::vector<JournalEntry> errors() { return engine.journal().of_type("error"); }
};

// The entries without an arm function fail during boot or in the ordinary passes of a frame; the
// others need a call, routine, tween, click or movement set up first.
const SiteCase kSites[] = {
    {"Awake", "awake", nullptr, "Faulty.awake"},
    {"OnEnable", "on_enable", nullptr, "Faulty.on_enable"},
    {"Start", "start", nullptr, "Faulty.start"},
    {"Update", "update", nullptr, "Faulty.update"},
    {"LateUpdate", "late_update", nullptr, "Faulty.late_update"},
    {"DelayedCall", "Fire", [](Faulty& f) { f.invoke("Fire", 0.1); }, "Faulty.Fire"},
    {"Routine", "routine", [](Faulty& f) { f.start_routine(f.Steps()); }, "Faulty.routine"},
    {"TweenCompletion", "Press",
     [](Faulty& f) { tween::local_move_x(f.transform(), 10, 0.1).on_complete([&f] { f.call_method("Press"); }); },
     "tween completion"},
    {"ButtonHandler", "Press",
     [](Faulty& f) {
       auto& button = f.game_object().add_component<Button>();
       button.on_click().add_binding(MethodBinding::call(f, "Press"));
       button.click();
     },
     "Faulty.Press"},
    {"Contact", "contact",
     [](Faulty&) { Engine::current().find("Tool")->transform().set_position({0, 0}); },
     "Faulty.on_trigger_enter_2d"},
};

// Test names must be unique and made of letters and digits, so a new site needs a name in the same
// style.
std::string case_name(const ::testing::TestParamInfo<SiteCase>& info) { return info.param.name; }
// GoogleTest finds this by argument type and prints the site's name in place of the raw bytes of
// the struct.
void PrintTo(const SiteCase& site, std::ostream* out) { *out << site.name; }

// Runs frames until the armed callback has failed once (at most 2 s).
void run_past_the_fault(Engine& e, const std::function<bool()>& failed) { e.run_until(failed, 2); }

}  // namespace

TEST_P(ErrorRuleTest, AFailingCallbackFailsAloneAndTheFrameGoesOn) {
  // Has to come before boot(), since awake and on_enable may already fail while the scene starts.
  engine.error_rule().set_strict(false);
  const SiteCase& site = GetParam();
  boot(site.fails_in);
  if (site.arm) site.arm(*faulty);
  run_past_the_fault(engine, [&] { return engine.error_rule().failures() > 0; });
  // At least one, not exactly one: a failing update throws again every frame. Stopping here on
  // zero also keeps front() from being called on an empty list.
  ASSERT_GE(engine.error_rule().failures(), 1);
  // A copy, because errors() returns its list by value and that list is gone after this statement.
  const JournalEntry first = errors().front();
  EXPECT_EQ(first.fields.value("method", ""), site.reported_method);
  EXPECT_EQ(first.fields.value("object", ""), "Faulty");
  EXPECT_EQ(first.fields.value("scene", ""), "Test");
  EXPECT_EQ(first.fields.value("message", ""), site.fails_in + " failed");
  EXPECT_TRUE(engine.log().contains(site.fails_in + " failed", LogLevel::Error));

  // Counted from here, after the first failure. The checks below also cover the Awake, OnEnable
  // and Start cases: a component whose start threw still gets its updates.
  const int frames = witness->frames, updates = faulty->updates, late = faulty->late_updates;
  engine.run_frames(3);
  EXPECT_EQ(witness->frames, frames + 3) << "the frames go on";
  EXPECT_GE(faulty->updates, updates + 3) << "the failing behaviour is still called";
  EXPECT_GE(faulty->late_updates, late + 3);
}

TEST_P(ErrorRuleTest, UnderTheStrictSwitchTheFailureIsRethrownWhereItHappened) {
  const SiteCase& site = GetParam();
  ASSERT_TRUE(engine.error_rule().strict()) << "tests run strict unless they say otherwise";
  // Boot, arm and frames share one function because the exception can come out of any of them:
  // awake fails early, a delayed call only some frames later.
  const auto boot_and_run = [&] {
    boot(site.fails_in);
    if (site.arm) site.arm(*faulty);
    // At 1/60 s a frame this is 2 s, the same limit as in the test above and well past the 0.1 s
    // delays.
    engine.run_frames(120);
  };
  EXPECT_THROW(boot_and_run(), Fault);
  // A rethrown failure is neither counted nor journaled; whoever receives the exception has to
  // deal with it.
  EXPECT_EQ(engine.error_rule().failures(), 0);
  EXPECT_TRUE(errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Sites, ErrorRuleTest, ::testing::ValuesIn(kSites), case_name);

class ErrorRuleDetailTest : public testing_support::EngineTest {
 protected:
  // Switched off before the test body boots its scene, so failures at boot are contained as well.
  void SetUp() override { engine.error_rule().set_strict(false); }
};

TEST_F(ErrorRuleDetailTest, ARepeatingCallThatThrowsKeepsItsSchedule) {
  Faulty* faulty = nullptr;
  boot_scene([&](Engine& e) { faulty = &e.create_object("Faulty").add_component<Faulty>(); });
  faulty->fails_in = "Fire";
  // Due at 0.1, 0.35, 0.6 and 0.85 s; the next would be at 1.1 s, after the run ends. That gives
  // four calls, each of which throws and is counted.
  faulty->invoke_repeating("Fire", 0.1, 0.25);
  run(1.0);
  EXPECT_EQ(faulty->fired, 4);
  EXPECT_EQ(engine.error_rule().failures(), 4);
  EXPECT_TRUE(faulty->is_invoking("Fire"));
}

TEST_F(ErrorRuleDetailTest, ARoutineThatThrowsEnds) {
  Faulty* faulty = nullptr;
  boot_scene([&](Engine& e) { faulty = &e.create_object("Faulty").add_component<Faulty>(); });
  faulty->fails_in = "routine";
  faulty->start_routine(faulty->Steps());
  run(1.0);
  EXPECT_EQ(faulty->steps, 2) << "no step after the one that threw";
  EXPECT_EQ(engine.routines().running_count(), 0u);
  EXPECT_EQ(engine.error_rule().failures(), 1);
}

TEST_F(ErrorRuleDetailTest, LoadingAnUnregisteredSceneFailsTheCallerAndTheSceneStays) {
  struct LoadsNowhere : Behaviour {
    void start() override { Scenes::load("Nowhere"); }
  };
  boot_scene([](Engine& e) { e.create_object("Loader").add_component<LoadsNowhere>(); });
  run(0.5);
  EXPECT_EQ(engine.scenes().active_scene_name(), "Test");
  ASSERT_EQ(engine.error_rule().failures(), 1);
  // Only the quoted scene name is looked for, so the rest of the message may change freely.
  EXPECT_NE(engine.journal().of_type("error").front().fields.value("message", "").find("'Nowhere'"), std::string::npos);
  EXPECT_NE(engine.find("Loader"), nullptr);
}

TEST_F(ErrorRuleDetailTest, AFailingSceneChangeCallbackFailsAloneAndTheSwitchStands) {
  boot_scene([](Engine&) {});
  engine.scenes().register_scene("Next", [](Engine& e) { e.create_object("Arrived"); });
  std::vector<std::string> told;
  // The failing listener is registered before the good one, and the failing completion below
  // likewise, so the good ones are reached only if the engine goes on after a throw.
  engine.scenes().on_active_scene_changed(
      [](const std::string&, const std::string&) { throw Fault("listener failed"); });
  engine.scenes().on_active_scene_changed([&](const std::string&, const std::string& to) { told.push_back(to); });
  const auto operation = engine.scenes().load_async("Next");
  operation->on_completed([] { throw Fault("completion failed"); });
  operation->on_completed([&] { told.push_back("completed"); });
  run(0.5);
  EXPECT_EQ(engine.scenes().active_scene_name(), "Next");
  EXPECT_NE(engine.find("Arrived"), nullptr);
  EXPECT_TRUE(operation->is_done());
  // Also fixes the order: an operation's completion callbacks run before the listeners for the
  // scene change. The two failures are journaled in that same order.
  EXPECT_EQ(told, (std::vector<std::string>{"completed", "Next"}));
  std::vector<std::string> failed;
  for (const JournalEntry& error : engine.journal().of_type("error"))
    failed.push_back(error.fields.value("message", ""));
  EXPECT_EQ(failed, (std::vector<std::string>{"completion failed", "listener failed"}));
}

// A finger's tap reaches a handler that throws: that handler fails, the button beside it is still
// clicked by the same tap, and the frames go on.
TEST_F(ErrorRuleDetailTest, APointerHandlerThatThrowsFailsAloneAndTheTapGoesOn) {
  struct ThrowsOnPress : Behaviour {
    void on_pointer_down(const PointerEventData&) override { throw Fault("press failed"); }
  };
  struct Counter : Behaviour {
    Counter() { expose("Count", &Counter::Count); }
    void Count() { ++count; }
    int count = 0;
  };
  Counter* counter = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& canvas = ui_testing::make_canvas(e);
    GameObject& play = ui_testing::make_element(e, "Play", canvas, {200, 100});
    play.add_component<Image>();
    // On the same object as the button, so one press concerns both components.
    play.add_component<ThrowsOnPress>();
    counter = &e.create_object("Counter").add_component<Counter>();
    play.add_component<Button>().on_click().add_binding(MethodBinding::call(*counter, "Count"));
  });
  ScriptedTouches& touches = engine.system<EventSystem>().scripted();
  ASSERT_TRUE(touches.tap("Play"));
  // The tap is played over several frames, so the test steps until the script is idle, for at most
  // 5 s, and then two frames more.
  engine.run_until([&] { return !touches.busy(); }, 5);
  engine.run_frames(2);
  EXPECT_EQ(counter->count, 1);
  ASSERT_EQ(engine.error_rule().failures(), 1);
  EXPECT_EQ(engine.journal().of_type("error").front().fields.value("method", ""), "ThrowsOnPress.on_pointer_down");
}

TEST_F(ErrorRuleDetailTest, AFailedCallbackOfANonStandardExceptionIsReportedToo) {
  struct ThrowsAnInt : Behaviour {
    // An int does not derive from std::exception, so a handler for that type alone would miss it.
    // It carries no message either, which is why only the method is checked.
    void start() override { throw 7; }
  };
  boot_scene([](Engine& e) { e.create_object("Odd").add_component<ThrowsAnInt>(); });
  engine.step_frame();
  ASSERT_EQ(engine.error_rule().failures(), 1);
  EXPECT_EQ(engine.journal().of_type("error").front().fields.value("method", ""), "ThrowsAnInt.start");
}

namespace {

using testing_support::TraceBehaviour;

// A scene "Test" with one traced object, and a scene "Broken" whose builder makes an object (whose
// awake would throw, were it ever woken) and then throws.
class FailingBuildTest : public testing_support::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter is the strict switch. The healthy scene runs one frame before the object count
  // is taken and the trace cleared, so later checks see only what the failed load did.
  void SetUp() override {
    engine.error_rule().set_strict(GetParam());
    boot_scene([this](Engine& e) { e.create_object("Kept").add_component<TraceBehaviour>(&trace, "kept"); });
    engine.scenes().register_scene("Broken", [this](Engine& e) {
      GameObject& half = e.create_object("Half");
      half.add_component<TraceBehaviour>(&trace, "half");
      half.add_component<Faulty>().fails_in = "awake";
      // A child shows that clearing up reaches below the root objects; one left behind would raise
      // the object count.
      e.create_object("Child", &half);
      throw Fault("the builder failed");
    });
    engine.step_frame();
    objects_before = engine.object_count();
    trace.clear();
  }
  // Steps the frame in which the switch fails: strict, the failure comes out of it; else it is reported.
  void step_failing_frame() {
    if (GetParam()) {
      EXPECT_THROW(engine.step_frame(), Fault);
    } else {
      engine.step_frame();
      // A fatal assertion ends only this helper, not the test that called it; the calling test
      // goes on to its next check.
      ASSERT_EQ(engine.error_rule().failures(), 1) << "the builder's failure alone; nothing it made woke";
      const JournalEntry error = engine.journal().of_type("error").front();
      EXPECT_EQ(error.fields.value("message", ""), "the builder failed");
      EXPECT_EQ(error.fields.value("method", ""), "load of scene 'Broken'");
      // The failure is filed under the scene that is still active, not under the one being built.
      EXPECT_EQ(error.fields.value("scene", ""), "Test");
    }
  }
  void expect_the_previous_scene_stands() {
    EXPECT_EQ(engine.scenes().active_scene_name(), "Test");
    EXPECT_NE(engine.find("Kept"), nullptr);
    EXPECT_EQ(engine.find("Half"), nullptr);
    EXPECT_EQ(engine.object_count(), objects_before) << "what the builder made is gone";
    // rfind with position 0 tests for a prefix: it finds "half:awake" but not "kept:update", so no
    // event of the half-built object may appear.
    for (const std::string& event : trace) EXPECT_EQ(event.rfind("half:", 0), std::string::npos) << event;
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "kept:on_destroy"), 0);
    for (const JournalEntry& scene : engine.journal().of_type("scene"))
      EXPECT_NE(scene.fields.value("name", ""), "Broken");
    trace.clear();
    // The trace was just cleared and one frame is stepped, so exactly one update is expected from
    // the kept object.
    engine.step_frame();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "kept:update"), 1) << "the old scene runs on";
  }
  std::size_t objects_before = 0;
};

}  // namespace

TEST_P(FailingBuildTest, ALoadWhoseBuilderThrowsLeavesThePreviousScene) {
  // The call itself does not throw, even under the strict switch; the builder runs, and fails, in
  // the next frame.
  engine.scenes().load("Broken");
  step_failing_frame();
  expect_the_previous_scene_stands();
}

TEST_P(FailingBuildTest, ABackgroundLoadWhoseBuilderThrowsNeverCompletes) {
  const auto operation = engine.scenes().load_async("Broken");
  // Steps one frame fewer than kLoadFrames, all of which must pass quietly. If the constant were
  // 3, two frames would run here and the third would be the failing one.
  for (int frame = 1; frame < AsyncOperation::kLoadFrames; ++frame) engine.step_frame();
  step_failing_frame();
  EXPECT_FALSE(operation->is_done());
  expect_the_previous_scene_stands();
}

TEST_P(FailingBuildTest, ATemplateThatThrowsLeavesNothingAndFailsItsCaller) {
  engine.resources().register_template("Broken/Part", [this](GameObject& root) {
    // Reuses the label "half" so the same prefix check covers the template's objects.
    root.add_component<TraceBehaviour>(&trace, "half");
    root.engine().create_object("Child", &root);
    throw Fault("the builder failed");
  });
  // Expected with the switch on and off alike, unlike the scene loads above.
  EXPECT_THROW(engine.instantiate("Broken/Part"), Fault) << "instantiation is not a callback: its caller fails";
  engine.step_frame();
  EXPECT_EQ(engine.find("Part(Clone)"), nullptr);
  EXPECT_EQ(engine.object_count(), objects_before);
  for (const std::string& event : trace) EXPECT_EQ(event.rfind("half:", 0), std::string::npos) << event;
}

// Runs each of the three tests twice, with the switch off as "Contained" and on as "Strict".
INSTANTIATE_TEST_SUITE_P(Strictness, FailingBuildTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Strict" : "Contained"; });
