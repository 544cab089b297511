/*
 * Boots small scenes and checks what the physics world reports about them: enter, stay and exit
 * callbacks, collision details, point, area and ray queries, and how bodies follow code, velocity
 * and forces. Many tests attach a ContactRecorder while the scene is built, advance the engine by
 * frames or seconds, then compare the lines gathered in the trace. Pointers to objects and
 * components are filled by the scene lambda, so they are used only after the boot. The two tests
 * that loop over several set-ups give each one a fresh Engine and log, so no contact carries over.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "support/test_engine.h"

using namespace engine;
using namespace physics_test;

namespace {

// Recorders write into the inherited trace; folded reads it back by label and count by exact line.
class ContactsTest : public testing_support::EngineTest {
 protected:
  // The trace of one label with repeated stays folded into one.
  std::vector<std::string> folded(const std::string& label) const {
    // Lines of other labels are skipped before the comparison with the last kept line, so two
    // recorders writing in turn still fold. A trace of tool enter, tool stay, target stay, tool
    // stay, tool exit gives enter, stay, exit for the label tool.
    std::vector<std::string> out;
    // rfind from position 0 matches only at the start of a line, and the colon keeps a label from
    // matching a longer one that begins the same way.
    for (const auto& line : trace)
      if (line.rfind(label + ":", 0) == 0 && (out.empty() || out.back() != line)) out.push_back(line);
    return out;
  }
  // Counts without folding, so a callback delivered twice in a row shows up here although folded
  // hides it.
  long count(const std::string& line) const { return std::count(trace.begin(), trace.end(), line); }
  PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }
  // A trigger, recorded as "tool", 200 units left of the origin.
  GameObject& add_recorded_tool(Engine& e) {
    // The right edge starts at -200 + 25 = -175, clear of a 100-unit box at the origin whose left
    // edge is at -50, so the first contact comes from the sweep and not from the boot.
    GameObject& tool = e.create_object("Tool");
    tool.transform().set_position({-200, 0});
    add_box(tool, {50, 50}, true);
    tool.add_component<ContactRecorder>(&trace, "tool");
    return tool;
  }
  // Moves the tool 10 units right in each of 40 frames, across whatever stands at the origin.
  void sweep(GameObject& tool) {
    // The moves take the tool from -200 to 200. Against a 100-unit box at the origin it overlaps
    // while its x is between -75 and 75 (50 + 25), so one sweep covers both the enter and the
    // exit.
    for (int frame = 0; frame < 40; ++frame) {
      tool.transform().translate({10, 0, 0});
      // Each move gets its own frame; a single jump of 400 units would land beyond the target
      // without ever overlapping it.
      engine.step_frame();
    }
  }
};

// How the moving trigger travels across the still target in each case.
struct TriggerCase {
  // Printed when an expectation fails.
  const char* name;
  bool mover_has_body;
  // Read only when mover_has_body is set, so it has no effect in the case without a body.
  RigidbodyType2D mover_type;
  bool target_is_trigger;
};

class TriggerSequenceTest : public ContactsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerSequenceTest, EnterStayAndExitFireOnceEachInOrder) {
  const TriggerCase c = GetParam();
  GameObject* mover = nullptr;
  boot_scene([&](Engine& e) {
    auto& target = e.create_object("Target");
    add_box(target, {100, 100}, c.target_is_trigger);
    target.add_component<ContactRecorder>(&trace, "target");
    mover = &e.create_object("Tool");
    mover->transform().set_position({-300, 0});
    if (c.mover_has_body) {
      auto& rb = mover->add_component<RigidBody2D>();
      rb.set_body_type(c.mover_type);
      // Gravity would pull the dynamic mover off the target's height during the 60 frames, since
      // the drag by code changes only x.
      rb.set_gravity_scale(0);
    }
    add_box(*mover, {50, 50}, true);
    mover->add_component<ContactRecorder>(&trace, "tool");
  });
  // The mover goes from x = -300 to 300 and overlaps the target between about -75 and 75, which
  // leaves many frames for stays and room for the exit.
  for (int frame = 0; frame < 60; ++frame) {  // dragged across by code, 10 units a frame
    mover->transform().translate({10, 0, 0});
    engine.step_frame();
  }
  const std::vector<std::string> expected_tool = {"tool:trigger_enter:Target", "tool:trigger_stay:Target",
                                                  "tool:trigger_exit:Target"};
  const std::vector<std::string> expected_target = {"target:trigger_enter:Tool", "target:trigger_stay:Tool",
                                                    "target:trigger_exit:Tool"};
  EXPECT_EQ(folded("tool"), expected_tool) << c.name;
  EXPECT_EQ(folded("target"), expected_target) << c.name;
  // folded would merge two enters in a row into one, so the raw counts are what prove that enter
  // and exit came once.
  EXPECT_EQ(count("tool:trigger_enter:Target"), 1);
  EXPECT_EQ(count("tool:trigger_exit:Target"), 1);
}

// gtest allows only letters, digits and underscores in test names, so the tests are called Case0,
// Case1 and so on, and the readable text stays in the case itself.
INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerSequenceTest,
    ::testing::Values(TriggerCase{"trigger without a body over a static collider", false, RigidbodyType2D::Static, false},
                      TriggerCase{"kinematic trigger over a static collider", true, RigidbodyType2D::Kinematic, false},
                      TriggerCase{"kinematic trigger over a static trigger", true, RigidbodyType2D::Kinematic, true},
                      TriggerCase{"dynamic trigger over a static collider", true, RigidbodyType2D::Dynamic, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ContactsTest, FallingBodyReportsCollisionWithTheOtherObjectsNameAndTag) {
  RigidBody2D* ball_body = nullptr;
  boot_scene([&](Engine& e) {
    auto& ground = make_ground(e);
    ground.add_component<ContactRecorder>(&trace, "ground").record_stay = false;
    auto& ball = e.create_object("Ball");
    // The recorder adds the tag to collision enters, which gives the Ball/Prop expected below.
    ball.set_tag("Prop");
    ball.transform().set_position({0, 200});
    ball_body = &ball.add_component<RigidBody2D>();
    ball.add_component<CircleCollider2D>().set_radius(20);
  });
  // The ball's lower edge starts at 200 - 20 = 180 above the ground; the two seconds cover the
  // fall and the settling.
  run(2);
  EXPECT_EQ(count("ground:collision_enter:Ball/Prop"), 1);
  EXPECT_NEAR(ball_body->velocity().y, 0, 1);
  // At rest the centre lies one radius above the ground's top: 0 + 20.
  EXPECT_NEAR(engine.find("Ball")->transform().position().y, 20, 2);
}

TEST_F(ContactsTest, CollisionDetailsPointTowardTheReceiver) {
  struct Details : Behaviour {
    // Holds copies, because the details are read after the run, long after the callback's
    // reference was handed in.
    std::vector<Collision2D> seen;
    void on_collision_enter_2d(const Collision2D& c) override { seen.push_back(c); }
  };
  Details* ball_side = nullptr;
  Details* ground_side = nullptr;
  boot_scene([&](Engine& e) {
    // The same behaviour sits on both objects, so one contact can be compared as each receiver
    // sees it.
    ground_side = &make_ground(e).add_component<Details>();
    auto& ball = e.create_object("Ball");
    ball.transform().set_position({0, 100});
    ball.add_component<RigidBody2D>();
    ball.add_component<CircleCollider2D>().set_radius(20);
    ball_side = &ball.add_component<Details>();
  });
  run(2);
  // Asserted, not just expected, because the lines below index the first entry.
  ASSERT_EQ(ball_side->seen.size(), 1u);
  ASSERT_EQ(ground_side->seen.size(), 1u);
  const Collision2D& b = ball_side->seen[0];
  EXPECT_EQ(b.game_object().name(), "Ground");
  // rigidbody belongs to the other object, and the ground has no RigidBody2D.
  EXPECT_EQ(b.rigidbody, nullptr);
  ASSERT_FALSE(b.contacts().empty());
  EXPECT_NEAR(b.contacts()[0].normal.y, 1, 1e-3) << "from the ground toward the ball";
  // This is the other's velocity minus the receiver's: a ball falling at speed v gives 0 - (-v) =
  // v, a positive y.
  EXPECT_GT(b.relative_velocity.y, 100) << "the ground moves up relative to the falling ball";
  const Collision2D& g = ground_side->seen[0];
  EXPECT_EQ(g.game_object().name(), "Ball");
  // Seen from the ground, the same contact has its normal flipped, from the ball down toward the
  // ground.
  EXPECT_NEAR(g.contacts()[0].normal.y, -1, 1e-3);
  EXPECT_NEAR(g.contacts()[0].point.y, 0, 1);
}

TEST_F(ContactsTest, ColliderDestroyedInItsOwnCallbackIsGoneAfterTheStep) {
  struct SelfDestruct : Behaviour {
    void on_trigger_enter_2d(Collider2D&) override {
      ++enters;
      // Removes the very collider whose notification is being delivered, so the world has to lose
      // a shape while it is still handing out callbacks.
      engine().destroy(*get_component<Collider2D>());
    }
    int enters = 0;
  };
  SelfDestruct* target = nullptr;
  GameObject* tool = nullptr;
  boot_scene([&](Engine& e) {
    auto& t = e.create_object("Target");
    add_box(t, {100, 100});
    target = &t.add_component<SelfDestruct>();
    tool = &add_recorded_tool(e);
  });
  // Taken after the boot, so it covers the target and the tool; the sweep should leave one fewer.
  const std::size_t colliders_before = world().collider_count();
  sweep(*tool);
  EXPECT_EQ(target->enters, 1);
  EXPECT_EQ(world().collider_count(), colliders_before - 1);
  EXPECT_EQ(engine.find("Target")->get_component<Collider2D>(), nullptr);
  EXPECT_TRUE(world().overlap_point_all({0, 0}).size() <= 1u);
  // There is no stay between the two: the target's collider goes in the step of its enter, so no
  // later step finds the pair touching.
  const std::vector<std::string> expected = {"tool:trigger_enter:Target", "tool:trigger_exit:Target"};
  EXPECT_EQ(folded("tool"), expected) << "the tool is told the target left";
}

TEST_F(ContactsTest, ObjectDestroyedInItsCallbackEndsContactsWithoutCrashing) {
  GameObject* tool = nullptr;
  boot_scene([&](Engine& e) {
    for (int i = 0; i < 3; ++i) {
      auto& t = e.create_object("Target" + std::to_string(i));
      // The left edges lie at -50, -45 and -40, within a single 10-unit move of the tool, so the
      // objects vanish in the same step or close to one another.
      t.transform().set_position({float(i) * 5, 0});
      add_box(t, {100, 100});
      struct Vanish : Behaviour {
        void on_trigger_enter_2d(Collider2D&) override { engine().destroy(game_object()); }
      };
      t.add_component<Vanish>();
    }
    tool = &add_recorded_tool(e);
  });
  sweep(*tool);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Target" + std::to_string(i);
    EXPECT_EQ(count("tool:trigger_enter:" + name), 1);
    EXPECT_EQ(count("tool:trigger_exit:" + name), 1);
    EXPECT_EQ(engine.find(name), nullptr);
  }
  // Only the tool's collider is left once the three targets are gone.
  EXPECT_EQ(world().collider_count(), 1u);
}

TEST_F(ContactsTest, ColliderDisabledByAnotherCallbackGetsNoMoreNotificationsThisStep) {
  GameObject* tool = nullptr;
  boot_scene([&](Engine& e) {
    auto& a = e.create_object("A");
    add_box(a, {100, 100});
    auto& b = e.create_object("B");
    add_box(b, {100, 100});
    b.add_component<ContactRecorder>(&trace, "b");
    struct DisableB : Behaviour {
      // The collider switched off here belongs to a third object, neither the receiver nor the one
      // passed in, and its own contact with the tool may be due in the same step.
      void on_trigger_enter_2d(Collider2D&) override { engine().find("B")->get_component<Collider2D>()->set_enabled(false); }
    };
    a.add_component<DisableB>();
    tool = &add_recorded_tool(e);
  });
  sweep(*tool);
  // A's collider was registered first, so its enter runs first and switches B off before B's enter.
  EXPECT_EQ(count("tool:trigger_enter:A"), 1);
  // Comparing the counts accepts either no notification or a matched pair for the tool; an exit
  // alone fails.
  EXPECT_EQ(count("tool:trigger_enter:B"), count("tool:trigger_exit:B")) << "no exit without an enter";
  EXPECT_EQ(count("b:trigger_enter:Tool"), 0);
  // B still exists and can be found; just its collider has left the world.
  EXPECT_FALSE(engine.find("B")->get_component<Collider2D>()->in_world());
}

TEST_F(ContactsTest, DeactivatingAnObjectMidContactTellsTheOtherSide) {
  GameObject* target = nullptr;
  boot_scene([&](Engine& e) {
    target = &e.create_object("Target");
    add_box(*target, {100, 100});
    target->add_component<ContactRecorder>(&trace, "target");
    auto& tool = e.create_object("Tool");
    // Neither object is given a position, so they overlap from the start and the first run
    // delivers the enter.
    add_box(tool, {50, 50}, true);
    tool.add_component<ContactRecorder>(&trace, "tool");
  });
  run(0.1);
  EXPECT_EQ(count("tool:trigger_enter:Target"), 1);
  target->set_active(false);
  // Checked before another step runs, so the exit has to come from set_active itself.
  EXPECT_EQ(count("tool:trigger_exit:Target"), 1) << "delivered at once";
  EXPECT_EQ(count("target:trigger_exit:Tool"), 0) << "the inactive side hears nothing";
  run(0.1);
  // The steps after the deactivation must not send the exit a second time.
  EXPECT_EQ(count("tool:trigger_exit:Target"), 1);
  // Emptied so that the counts below see only what follows the reactivation.
  trace.clear();
  // Back again: a fresh enter.
  target->set_active(true);
  run(0.1);
  EXPECT_EQ(count("tool:trigger_enter:Target"), 1);
  EXPECT_EQ(count("target:trigger_enter:Tool"), 1);
}

TEST_F(ContactsTest, DisabledAndInactiveCollidersTakePartInNothing) {
  boot_scene([&](Engine& e) {
    auto& a = e.create_object("A");
    // A is an active object with its collider off; B is an inactive object with its collider left
    // on. Either one is enough to keep a shape out of the queries.
    add_box(a, {100, 100}).set_enabled(false);
    auto& b = e.create_object("B");
    add_box(b, {100, 100});
    b.set_active(false);
  });
  EXPECT_TRUE(world().overlap_point_all({0, 0}).empty());
  // The ray runs straight down the y axis, through the place where both boxes would be.
  EXPECT_FALSE(world().raycast({0, 500}, {0, -1}));
  // The query that follows must see the change with no step in between; B is still inactive, so
  // there is one hit.
  engine.find("A")->get_component<Collider2D>()->set_enabled(true);
  ASSERT_EQ(world().overlap_point_all({0, 0}).size(), 1u);
  EXPECT_EQ(world().overlap_point({0, 0})->name(), "A");
}

TEST_F(ContactsTest, OverlapsListTheTopMostFirst) {
  boot_scene([&](Engine& e) {
    for (const char* name : {"Back", "Middle", "Front"}) add_box(e.create_object(name), {100, 100});
    // A greater z puts Back behind the other two.
    engine.find("Back")->transform().set_position({0, 0, 5});
    // Middle and Front share z 0: the later one in the hierarchy is on top.
  });
  std::vector<std::string> names;
  for (Collider2D* c : world().overlap_point_all({10, 10})) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Front", "Middle", "Back"}));
  // The boxes end at 50, so an area starting at 40 catches their corners, while the one below,
  // starting at 60, misses them all.
  EXPECT_EQ(world().overlap_area({40, 40}, {200, 200})->name(), "Front");
  EXPECT_TRUE(world().overlap_area_all({60, 60}, {200, 200}).empty());
  EXPECT_EQ(world().overlap_point({500, 0}), nullptr);
}

// A trigger zone that gravity does not move, and a body resting in it or passing through it by
// other means than a move by code; the trace the zone keeps.
struct RestingZoneCase {
  const char* what;
  RigidbodyType2D visitor_type;
  Vec2 visitor_at, visitor_velocity;
  std::function<void(RigidBody2D& visitor)> change;  // half a second in
  std::vector<std::string> expected;
};

TEST_F(ContactsTest, AZoneOfNoBodyFollowsWhatMovesOrChangesAmongTheShapesAtRest) {
  // The zone reaches 100 from the origin and the visitor is 50 wide, so they touch while its
  // centre is within 125. At 800 units a second from x = -400, the enter comes at 275 / 800 = 0.34
  // s and the exit at 525 / 800 = 0.66 s. The box that grows to 500 high around y = 300 reaches
  // down to y = 50, inside the zone.
  const std::vector<RestingZoneCase> cases = {
      {"a kinematic body carried through by its velocity", RigidbodyType2D::Kinematic, {-400, 0}, {800, 0}, {},
       {"zone:trigger_enter:Visitor", "zone:trigger_exit:Visitor"}},
      {"a body inside that turns kinematic", RigidbodyType2D::Dynamic, {0, 0}, {},
       [](RigidBody2D& rb) { rb.set_body_type(RigidbodyType2D::Kinematic); }, {"zone:trigger_enter:Visitor"}},
      {"a kinematic body inside that stops being simulated", RigidbodyType2D::Kinematic, {0, 0}, {},
       [](RigidBody2D& rb) { rb.set_simulated(false); }, {"zone:trigger_enter:Visitor", "zone:trigger_exit:Visitor"}},
      {"a kinematic body inside whose collider goes", RigidbodyType2D::Kinematic, {0, 0}, {},
       [](RigidBody2D& rb) { rb.get_component<Collider2D>()->set_enabled(false); },
       {"zone:trigger_enter:Visitor", "zone:trigger_exit:Visitor"}},
      {"a kinematic body that grows into it", RigidbodyType2D::Kinematic, {0, 300}, {},
       [](RigidBody2D& rb) { rb.get_component<BoxCollider2D>()->set_size({50, 500}); }, {"zone:trigger_enter:Visitor"}},
  };
  for (const RestingZoneCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine local;
    std::vector<std::string> log;
    RigidBody2D* visitor = nullptr;
    local.scenes().register_scene("Test", [&](Engine& e) {
      auto& zone = e.create_object("Zone");
      add_box(zone, {200, 200}, true);
      auto& recorder = zone.add_component<ContactRecorder>(&log, "zone");
      // With stays left out, the whole log can be compared exactly, so a change of body type that
      // caused an extra exit and enter would fail.
      recorder.record_stay = false;
      auto& o = e.create_object("Visitor");
      o.transform().set_position({c.visitor_at.x, c.visitor_at.y});
      visitor = &o.add_component<RigidBody2D>();
      visitor->set_body_type(c.visitor_type);
      visitor->set_gravity_scale(0);
      visitor->set_velocity(c.visitor_velocity);
      add_box(o, {50, 50});
    });
    local.boot("Test");
    local.run_for(0.5);
    // The case driven by velocity alone has no change, and calling an empty std::function throws.
    if (c.change) c.change(*visitor);
    local.run_for(0.5);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(ContactsTest, BehavioursAddedOrRemovedLaterHearOrStopHearingTheContacts) {
  struct Normals : Behaviour {
    void on_collision_stay_2d(const Collision2D& c) override {
      if (!c.contacts().empty()) last_normal_y = c.contacts()[0].normal.y;
      ++stays;
    }
    float last_normal_y = 0;
    int stays = 0;
  };
  GameObject* body = nullptr;
  boot_scene([&](Engine& e) {
    make_ground(e);
    body = &e.create_object("Body");
    body->transform().set_position({0, 100});
    body->add_component<RigidBody2D>();
    // The collider is on the child and the rigid body on the parent, so a contact of the foot
    // concerns both objects.
    auto& foot = e.create_object("Foot", body);
    add_box(foot, {40, 20});
  });
  run(2);
  // Added once the body has come to rest on the ground, so these behaviours join a contact that is
  // already going on.
  auto& on_body = body->add_component<Normals>();
  auto& on_foot = engine.find("Body/Foot")->add_component<Normals>();
  // The five stays expected from 0.1 s mean fixed steps of 0.02 s.
  run(0.1);
  EXPECT_EQ(on_body.stays, 5) << "one a fixed step, on the rigid body's object";
  EXPECT_EQ(on_foot.stays, 5);
  EXPECT_NEAR(on_foot.last_normal_y, 1, 1e-3) << "read during the notification";
  // on_foot must not be read after this. The body's count still has to go from 5 to 10, as its
  // behaviour does not depend on the one on the foot.
  engine.destroy(on_foot);
  run(0.1);
  EXPECT_EQ(on_body.stays, 10);
  body->get_component<RigidBody2D>()->set_enabled(false);
  engine.find("Ground")->add_component<Normals>();
  run(0.1);
  EXPECT_EQ(on_body.stays, 10) << "the foot is static now: its contacts are no longer the body's";
}

TEST_F(ContactsTest, EveryBehaviourOnBothObjectsHearsHoweverManyThereAre) {
  for (const int on_each : {1, 3, 6}) {
    SCOPED_TRACE(on_each);
    Engine local;
    std::vector<std::string> log;
    local.scenes().register_scene("Test", [&](Engine& e) {
      make_ground(e);
      auto& body = e.create_object("Body");
      body.transform().set_position({0, 100});
      body.add_component<RigidBody2D>();
      auto& foot = e.create_object("Foot", &body);
      add_box(foot, {40, 20});
      // Body and foot get on_each recorders apiece, so a single contact has 2, 6 and then 12 of
      // them to tell.
      for (int i = 0; i < on_each; ++i) {
        body.add_component<ContactRecorder>(&log, "body").record_stay = false;
        foot.add_component<ContactRecorder>(&log, "foot").record_stay = false;
      }
    });
    local.boot("Test");
    local.run_for(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "body:collision_enter:Ground/Floor"), on_each);
    EXPECT_EQ(std::count(log.begin(), log.end(), "foot:collision_enter:Ground/Floor"), on_each);
  }
}

TEST_F(ContactsTest, ObjectsMovedByCodeMoveTheirColliders) {
  GameObject* holder = nullptr;
  boot_scene([&](Engine& e) {
    holder = &e.create_object("Holder");
    auto& kid = e.create_object("Kid", holder);
    add_box(kid, {20, 20});
    auto& body = e.create_object("Body", holder);
    body.transform().set_local_position({100, 0});
    body.add_component<RigidBody2D>().set_gravity_scale(0);
    add_box(body, {20, 20});
  });
  // Kid goes to (500, 300) with its parent, and Body, 100 to the right of it, to (600, 300). Kid
  // is looked up before any step has run.
  holder->transform().set_position({500, 300});
  EXPECT_EQ(world().overlap_point({500, 300})->name(), "Kid");
  // Steps must keep the body where its parent's move put it, not write its earlier position back.
  run(0.1);
  EXPECT_EQ(world().overlap_point({600, 300})->name(), "Body");
  EXPECT_NEAR(engine.find("Holder/Body")->transform().position().x, 600, 0.01);
  // Kid's half size grows from 10 to 30, so it now spans 470 to 530 in x and 270 to 330 in y;
  // (525, 325) lay outside it before.
  holder->transform().set_local_scale({3, 3, 1});
  EXPECT_EQ(world().overlap_point({525, 325})->name(), "Kid") << "the shape grew with its parent's scale";
}

TEST_F(ContactsTest, ChildColliderMovesWithItsRigidBody) {
  GameObject* body = nullptr;
  boot_scene([&](Engine& e) {
    make_ground(e);
    body = &e.create_object("Body");
    body->transform().set_position({0, 300});
    body->add_component<RigidBody2D>();
    auto& foot = e.create_object("Foot", body);
    foot.transform().set_local_position({0, -50});
    add_box(foot, {40, 20});
  });
  run(2);
  auto* foot = engine.find("Body/Foot");
  // Foot has no body of its own, so its collider belongs to the one on its parent.
  EXPECT_EQ(foot->get_component<Collider2D>()->attached_rigidbody(), body->get_component<RigidBody2D>());
  EXPECT_NEAR(foot->transform().position().y, 10, 2) << "the foot rests on the ground";
  // The foot's centre rests at its half height, 10, and the body sits 50 above it.
  EXPECT_NEAR(body->transform().position().y, 60, 2);
}

TEST_F(ContactsTest, NotSimulatedBodyNeitherMovesNorTouches) {
  RigidBody2D* rb = nullptr;
  boot_scene([&](Engine& e) {
    auto& trigger = e.create_object("Zone");
    // Reaches 200 from the origin, so the ball at y = 100 is inside from the start and still
    // inside after 0.1 s of falling.
    add_box(trigger, {400, 400}, true);
    trigger.add_component<ContactRecorder>(&trace, "zone");
    auto& ball = e.create_object("Ball");
    ball.transform().set_position({0, 100});
    rb = &ball.add_component<RigidBody2D>();
    ball.add_component<CircleCollider2D>().set_radius(10);
  });
  run(0.1);
  EXPECT_EQ(count("zone:trigger_enter:Ball"), 1);
  // The ball stays inside the zone, so the exit expected below comes from leaving the simulation
  // and not from moving away.
  rb->set_simulated(false);
  const Vec3 at = engine.find("Ball")->transform().position();
  run(0.5);
  EXPECT_EQ(engine.find("Ball")->transform().position(), at);
  EXPECT_EQ(count("zone:trigger_exit:Ball"), 1);
}

TEST_F(ContactsTest, AKinematicBodyAloneInTheWorldMovesWithItsVelocity) {
  GameObject* platform = nullptr;
  boot_scene([&](Engine& e) {
    // The wall's left edge is at 975 and the platform's right edge gets to about 125, so the two
    // never meet.
    e.create_object("Wall").transform().set_position({1000, 0});
    add_box(*e.find("Wall"), {50, 50});
    platform = &e.create_object("Platform");
    auto& rb = platform->add_component<RigidBody2D>();
    rb.set_body_type(RigidbodyType2D::Kinematic);
    rb.set_velocity({100, 0});
    add_box(*platform, {50, 50});
  });
  run(1);
  EXPECT_NEAR(platform->transform().position().x, 100, 5);
}

TEST_F(ContactsTest, ForcesImpulsesAndTorque) {
  RigidBody2D* rb = nullptr;
  boot_scene([&](Engine& e) {
    auto& box = e.create_object("Box");
    rb = &box.add_component<RigidBody2D>();
    rb->set_gravity_scale(0);
    rb->set_mass(2);
    rb->set_angular_drag(0);
    add_box(box, {100, 100});
  });
  rb->add_force({200, 0}, ForceMode2D::Impulse);  // 2 kg: 100 units per second
  // An impulse changes the velocity at once; no step has run yet.
  EXPECT_NEAR(rb->velocity().x, 100, 1e-3);
  rb->set_velocity({});
  for (int i = 0; i < 50; ++i) {  // 1 s of 400 kg·units/s²: 200 units/s²
    // A force lasts for one step, so it is added again before each of the 50 steps of 0.02 s.
    rb->add_force({400, 0});
    world().step();
  }
  EXPECT_NEAR(rb->velocity().x, 200, 1);
  rb->add_torque(rb->inertia() * 90 * 3.14159265f / 180, ForceMode2D::Impulse);  // inertia × 90°/s in radians
  // angular_velocity is in degrees per second, while the impulse above had to be given in radians.
  EXPECT_NEAR(rb->angular_velocity(), 90, 0.1);
  EXPECT_NEAR(rb->mass(), 2, 1e-6);
  rb->set_center_of_mass({10, 0});
  EXPECT_NEAR(rb->center_of_mass().x, 10, 1e-3);
}

}  // namespace
