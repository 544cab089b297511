// Which behaviours the contact notifications reach: only those whose type overrides the notification,
// on the collider's object or on its rigid body's object, however many there are.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "support/test_engine.h"

using namespace engine;
using namespace physics_test;

namespace {

// A game base that counts what its derived listeners hear; it overrides no notification itself.
class Tally : public Behaviour {
 public:
  explicit Tally(std::vector<std::string>* log) : log_(log) {}

 protected:
  void note(const std::string& what) { log_->push_back(what); }

 private:
  std::vector<std::string>* log_;
};

struct Silent : Tally {
  using Tally::Tally;
  void fixed_update() override {}
};
struct TriggerEnterOnly : Tally {
  using Tally::Tally;
  void on_trigger_enter_2d(Collider2D&) override { note("enter"); }
};
struct TriggerStayOnly : Tally {
  using Tally::Tally;
  void on_trigger_stay_2d(Collider2D&) override { note("stay"); }
};
struct TriggerExitOnly : Tally {
  using Tally::Tally;
  void on_trigger_exit_2d(Collider2D&) override { note("exit"); }
};
struct CollisionEnterOnly : Tally {
  using Tally::Tally;
  void on_collision_enter_2d(const Collision2D&) override { note("enter"); }
};
struct CollisionStayOnly : Tally {
  using Tally::Tally;
  void on_collision_stay_2d(const Collision2D&) override { note("stay"); }
};
struct CollisionExitOnly : Tally {
  using Tally::Tally;
  void on_collision_exit_2d(const Collision2D&) override { note("exit"); }
};
// Overrides nothing itself: what it hears it has from its base.
struct InheritedTriggerStay : TriggerStayOnly {
  using TriggerStayOnly::TriggerStayOnly;
  void update() override {}
};
struct InheritedCollisionExit : CollisionExitOnly {
  using CollisionExitOnly::CollisionExitOnly;
};
class PrivateCollisionEnter : public Tally {
 public:
  using Tally::Tally;

 private:
  void on_collision_enter_2d(const Collision2D&) override { note("enter"); }
};
// Hears every phase of both kinds: what any listener could hear, for comparison.
struct HearsAll : Tally {
  using Tally::Tally;
  void on_trigger_enter_2d(Collider2D&) override { note("enter"); }
  void on_trigger_stay_2d(Collider2D&) override { note("stay"); }
  void on_trigger_exit_2d(Collider2D&) override { note("exit"); }
  void on_collision_enter_2d(const Collision2D&) override { note("enter"); }
  void on_collision_stay_2d(const Collision2D&) override { note("stay"); }
  void on_collision_exit_2d(const Collision2D&) override { note("exit"); }
};

using AddListener = std::function<void(GameObject&, std::vector<std::string>*)>;
template <class T>
AddListener listener() {
  return [](GameObject& o, std::vector<std::string>* log) { o.add_component<T>(log); };
}

TEST(ContactMethods, ATypeCountsTheNotificationsItOrItsGameBaseOverrides) {
  using namespace contact_methods;
  struct Case {
    const char* type;
    std::function<Component&(GameObject&)> add;
    unsigned expected;
  };
  std::vector<std::string> log;
  const std::vector<Case> cases = {
      {"a behaviour overriding none", [&](GameObject& o) -> Component& { return o.add_component<Silent>(&log); }, 0},
      {"trigger enter", [&](GameObject& o) -> Component& { return o.add_component<TriggerEnterOnly>(&log); }, kTriggerEnter},
      {"trigger stay", [&](GameObject& o) -> Component& { return o.add_component<TriggerStayOnly>(&log); }, kTriggerStay},
      {"trigger exit", [&](GameObject& o) -> Component& { return o.add_component<TriggerExitOnly>(&log); }, kTriggerExit},
      {"collision enter", [&](GameObject& o) -> Component& { return o.add_component<CollisionEnterOnly>(&log); }, kCollisionEnter},
      {"collision stay", [&](GameObject& o) -> Component& { return o.add_component<CollisionStayOnly>(&log); }, kCollisionStay},
      {"collision exit", [&](GameObject& o) -> Component& { return o.add_component<CollisionExitOnly>(&log); }, kCollisionExit},
      {"inherited trigger stay", [&](GameObject& o) -> Component& { return o.add_component<InheritedTriggerStay>(&log); }, kTriggerStay},
      {"inherited collision exit", [&](GameObject& o) -> Component& { return o.add_component<InheritedCollisionExit>(&log); }, kCollisionExit},
      {"a private override", [&](GameObject& o) -> Component& { return o.add_component<PrivateCollisionEnter>(&log); }, kCollisionEnter},
      {"all six", [&](GameObject& o) -> Component& { return o.add_component<HearsAll>(&log); }, kAll},
      {"a collider", [](GameObject& o) -> Component& { return o.add_component<BoxCollider2D>(); }, 0},
  };
  Engine e;
  GameObject& o = e.create_object("Holder");
  for (const Case& c : cases) EXPECT_EQ(c.add(o).contact_methods(), c.expected) << c.type;
}

// A mover (a rigid body whose child "Shape" holds the collider) passes a still box: a trigger dragged
// across it by code, or a ball that drops onto it, rests and is thrown up again.
enum class Kind { Trigger, Collision };
enum class On { Shape, Body };

struct Scene {
  Kind kind;
  On on;
  int crowd;  // behaviours overriding nothing, on the shape's object before the listener
};

std::map<std::string, long> heard_in(const Scene& s, const AddListener& add) {
  std::vector<std::string> log;
  Engine e;
  GameObject* mover = nullptr;
  e.scenes().register_scene("Test", [&](Engine& engine) {
    auto& still = engine.create_object("Still");
    add_box(still, {1000, 100});
    mover = &engine.create_object("Mover");
    auto& rb = mover->add_component<RigidBody2D>();
    auto& shape = engine.create_object("Shape", mover);
    if (s.kind == Kind::Trigger) {
      rb.set_body_type(RigidbodyType2D::Kinematic);
      mover->transform().set_position({-700, 0});
      add_box(shape, {50, 50}, true);
    } else {
      mover->transform().set_position({0, 100});
      shape.add_component<CircleCollider2D>().set_radius(20);
    }
    for (int i = 0; i < s.crowd; ++i) shape.add_component<Silent>(&log);
    add(s.on == On::Shape ? shape : *mover, &log);
  });
  e.boot("Test");
  if (s.kind == Kind::Trigger) {
    for (int frame = 0; frame < 60; ++frame) {
      mover->transform().translate({25, 0, 0});
      e.step_frame();
    }
  } else {
    e.run_for(1);
    mover->get_component<RigidBody2D>()->set_velocity({0, 800});
    e.run_for(0.3);
  }
  std::map<std::string, long> heard;
  for (const std::string& what : log) ++heard[what];
  return heard;
}

TEST(ContactListeners, EachHearsExactlyThePhasesItsTypeOverrides) {
  struct Case {
    const char* listener;
    AddListener add;
    Kind kind;
    std::vector<std::string> hears;
  };
  const std::vector<Case> cases = {
      {"trigger enter", listener<TriggerEnterOnly>(), Kind::Trigger, {"enter"}},
      {"trigger stay", listener<TriggerStayOnly>(), Kind::Trigger, {"stay"}},
      {"trigger exit", listener<TriggerExitOnly>(), Kind::Trigger, {"exit"}},
      {"inherited trigger stay", listener<InheritedTriggerStay>(), Kind::Trigger, {"stay"}},
      {"collision methods on a trigger", listener<CollisionStayOnly>(), Kind::Trigger, {}},
      {"collision enter", listener<CollisionEnterOnly>(), Kind::Collision, {"enter"}},
      {"collision stay", listener<CollisionStayOnly>(), Kind::Collision, {"stay"}},
      {"collision exit", listener<CollisionExitOnly>(), Kind::Collision, {"exit"}},
      {"inherited collision exit", listener<InheritedCollisionExit>(), Kind::Collision, {"exit"}},
      {"a private collision enter", listener<PrivateCollisionEnter>(), Kind::Collision, {"enter"}},
      {"trigger methods on a collision", listener<TriggerStayOnly>(), Kind::Collision, {}},
      {"none", listener<Silent>(), Kind::Collision, {}},
  };
  // On the collider's object or its body's; alone, or after so many others that they no longer fit the
  // collider's list of listeners (on its own object, or reaching past it to the body's).
  const std::vector<std::pair<On, int>> places = {{On::Shape, 0}, {On::Body, 0}, {On::Shape, 5}, {On::Body, 4}, {On::Body, 5}};
  for (const Case& c : cases)
    for (const auto& [on, crowd] : places) {
      SCOPED_TRACE(std::string(c.listener) + (on == On::Body ? " on the body" : " on the shape") + ", " +
                   std::to_string(crowd) + " others");
      const Scene scene{c.kind, on, crowd};
      const std::map<std::string, long> all = heard_in(scene, listener<HearsAll>());
      ASSERT_EQ(all.size(), 3u) << "the scene has an enter, stays and an exit";
      std::map<std::string, long> expected;
      for (const std::string& phase : c.hears) expected[phase] = all.at(phase);
      EXPECT_EQ(heard_in(scene, c.add), expected);
    }
}

// Three listeners on one object are told in the order they were added, each only what it overrides.
TEST(ContactListeners, ListenersOnOneSideAreToldInTheOrderAdded) {
  struct Named : Behaviour {
    Named(std::vector<std::string>* log, std::string label) : log(log), label(std::move(label)) {}
    std::vector<std::string>* log;
    std::string label;
  };
  struct Enters : Named {
    using Named::Named;
    void on_collision_enter_2d(const Collision2D&) override { log->push_back(label + ":enter"); }
  };
  struct EntersAndStays : Enters {
    using Enters::Enters;
    void on_collision_stay_2d(const Collision2D&) override { log->push_back(label + ":stay"); }
  };
  std::vector<std::string> log;
  Engine e;
  e.scenes().register_scene("Test", [&](Engine& engine) {
    make_ground(engine);
    auto& ball = engine.create_object("Ball");
    ball.transform().set_position({0, 100});
    ball.add_component<RigidBody2D>();
    ball.add_component<CircleCollider2D>().set_radius(20);
    ball.add_component<EntersAndStays>(&log, "first");
    ball.add_component<Named>(&log, "quiet");
    ball.add_component<Enters>(&log, "second");
    ball.add_component<EntersAndStays>(&log, "third");
  });
  e.boot("Test");
  e.run_for(2);
  ASSERT_GE(log.size(), 5u);
  const std::vector<std::string> first_step(log.begin(), log.begin() + 3);
  EXPECT_EQ(first_step, (std::vector<std::string>{"first:enter", "second:enter", "third:enter"}));
  EXPECT_EQ(log[3], "first:stay");
  EXPECT_EQ(log[4], "third:stay");
}

class ContactListenersTest : public testing_support::EngineTest {
 protected:
  PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }
};

// A behaviour added by a notification hears the notifications that come after it in the same step,
// even for a pair nobody listened to when the step began; a pair nobody hears before them changes
// nothing.
TEST_F(ContactListenersTest, AListenerAddedByANotificationHearsTheLaterPairsOfTheStep) {
  struct Recorder : Behaviour {
    Recorder(std::vector<std::string>* log, std::string label) : log(log), label(std::move(label)) {}
    void on_trigger_stay_2d(Collider2D&) override { log->push_back(label + ":stay"); }
    std::vector<std::string>* log;
    std::string label;
  };
  struct AddsToB : Recorder {
    using Recorder::Recorder;
    void on_trigger_stay_2d(Collider2D& other) override {
      Recorder::on_trigger_stay_2d(other);
      if (added) return;
      added = true;
      log->push_back("added");
      engine().find("B")->add_component<Recorder>(log, "b");
    }
    bool added = false;
  };
  for (const bool dynamic_tool : {false, true}) {
    SCOPED_TRACE(dynamic_tool ? "a tool on a dynamic body" : "a tool of no body");
    trace.clear();
    Engine local;
    local.scenes().register_scene("Test", [&](Engine& e) {
      add_box(e.create_object("Quiet"), {100, 100});  // registered first, so its pair comes first
      auto& a = e.create_object("A");
      add_box(a, {100, 100});
      a.add_component<AddsToB>(&trace, "a");
      add_box(e.create_object("B"), {100, 100});
      auto& tool = e.create_object("Tool");
      if (dynamic_tool) tool.add_component<RigidBody2D>().set_gravity_scale(0);
      add_box(tool, {50, 50}, true);
    });
    local.boot("Test");
    local.run_for(0.1);
    ASSERT_GE(trace.size(), 5u);
    const std::vector<std::string> first(trace.begin(), trace.begin() + 5);
    EXPECT_EQ(first, (std::vector<std::string>{"a:stay", "added", "b:stay", "a:stay", "b:stay"}));
  }
}

// A collider keeps its pairs while its rigid body comes and goes under it; the stays reach the body's
// object exactly while the collider belongs to the body.
TEST_F(ContactListenersTest, StaysFollowTheColliderOntoItsBodyAndOffAgain) {
  RigidBody2D* body = nullptr;
  boot_scene([&](Engine& e) {
    add_box(e.create_object("Target"), {100, 100});
    auto& holder = e.create_object("Holder");
    body = &holder.add_component<RigidBody2D>();
    body->set_body_type(RigidbodyType2D::Kinematic);
    body->set_enabled(false);
    holder.add_component<TriggerStayOnly>(&trace);
    add_box(e.create_object("Shape", &holder), {50, 50}, true);
  });
  const auto stays_in = [&](double seconds) {
    trace.clear();
    run(seconds);
    return static_cast<long>(trace.size());
  };
  EXPECT_EQ(stays_in(0.2), 0) << "a static collider's listeners are on its own object";
  body->set_enabled(true);
  EXPECT_GE(stays_in(0.2), 10);
  body->set_enabled(false);
  EXPECT_EQ(stays_in(0.2), 0);
  body->set_enabled(true);
  EXPECT_GE(stays_in(0.2), 10);
}

// Balls that landed one after the other rest side by side: each stay reads the contact of its own pair,
// step after step, whatever order the physics lists the contacts in.
TEST_F(ContactListenersTest, EachStayReadsTheContactOfItsOwnPair) {
  struct Where : Behaviour {
    void on_collision_stay_2d(const Collision2D& c) override {
      ++stays;
      if (c.contacts().empty()) return ++without_points, void();
      worst = std::max(worst, std::abs(c.contacts()[0].point.x - transform().position().x));
    }
    int stays = 0, without_points = 0;
    float worst = 0;
  };
  std::vector<Where*> balls;
  boot_scene([&](Engine& e) {
    make_ground(e);
    for (int i = 0; i < 4; ++i) {
      auto& ball = e.create_object("Ball" + std::to_string(i));
      ball.transform().set_position({-300.0f + 200.0f * float(i), 40.0f + 120.0f * float(i)});  // the first lands first
      ball.add_component<RigidBody2D>();
      ball.add_component<CircleCollider2D>().set_radius(20);
      balls.push_back(&ball.add_component<Where>());
    }
  });
  run(3);
  for (const Where* w : balls) {
    EXPECT_GT(w->stays, 60);
    EXPECT_EQ(w->without_points, 0);
    EXPECT_LT(w->worst, 5) << "the point lies under the ball itself";
  }
}

// A body of one polygon, let fall from `at`.
GameObject& dropped_shape(Engine& e, const std::string& name, Vec2 at, std::vector<Vec2> points) {
  GameObject& o = e.create_object(name);
  o.transform().set_position({at.x, at.y});
  o.add_component<RigidBody2D>();
  o.add_component<PolygonCollider2D>().set_points(std::move(points));
  return o;
}

// A concave body rests on several of its parts: one pair, so one stay a step, read from one of the
// parts' contacts.
TEST_F(ContactListenersTest, ABodyOfManyPartsHearsOneStayAStep) {
  struct Counts : Behaviour {
    void fixed_update() override { ++steps; }
    void on_collision_stay_2d(const Collision2D& c) override {
      ++stays;
      if (c.contacts().empty() || std::abs(c.contacts()[0].point.y) > 2) ++stray;
    }
    int steps = 0, stays = 0, stray = 0;
  };
  Counts* counts = nullptr;
  boot_scene([&](Engine& e) {
    make_ground(e);
    GameObject& cup = dropped_shape(e, "Cup", {0, 30},
                                    {{-60, 0}, {60, 0}, {60, 60}, {40, 60}, {40, 20}, {-40, 20}, {-40, 60}, {-60, 60}});
    counts = &cup.add_component<Counts>();
  });
  run(1);
  ASSERT_GT(world().contact_count(), 0u);
  counts->steps = counts->stays = 0;
  run(1);
  EXPECT_GT(counts->steps, 10);
  EXPECT_EQ(counts->stays, counts->steps);
  EXPECT_EQ(counts->stray, 0) << "the point lies on the ground";
}

// A table stands on the ground on both its legs: two Box2D contacts for one pair. Its stays read the
// first of them Box2D lists, step after step.
TEST_F(ContactListenersTest, APairTouchingInTwoPlacesReadsTheFirstContactListed) {
  struct FirstListed : Behaviour {
    void on_collision_stay_2d(const Collision2D& c) override {
      int touching = 0;
      float first_x = 0;
      for (b2Contact* k = engine().system<PhysicsWorld>().box2d().GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching()) continue;
        b2WorldManifold m;
        k->GetWorldManifold(&m);
        if (touching++ == 0) first_x = m.points[0].x;
      }
      both_legs = both_legs || touching >= 2;
      if (c.contacts().empty() || (c.contacts()[0].point.x < 0) != (first_x < 0)) ++other_leg;
      ++stays;
    }
    int stays = 0, other_leg = 0;
    bool both_legs = false;
  };
  FirstListed* table = nullptr;
  boot_scene([&](Engine& e) {
    make_ground(e);
    GameObject& o = dropped_shape(e, "Table", {0, 5},
                                  {{-60, 0}, {-40, 0}, {-40, 40}, {40, 40}, {40, 0}, {60, 0}, {60, 60}, {-60, 60}});
    table = &o.add_component<FirstListed>();
  });
  run(2);
  EXPECT_TRUE(table->both_legs);
  EXPECT_GT(table->stays, 50);
  EXPECT_EQ(table->other_leg, 0);
}

}  // namespace
