// Changes made to the scene between physics steps, once bodies and colliders have settled, reach the
// physics world before its next step or query, however they are made.
#include <functional>

#include <gtest/gtest.h>

#include "physics_test_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

// A static post two objects below its site, a kinematic crate below its holder and a root far away:
//   Site (0, 0) / Base / Post: a 20 x 20 box        Holder (300, 0) / Crate: a 20 x 20 box
//   Elsewhere (-1000, 0)
struct Settled {
  GameObject* site;
  GameObject* base;
  GameObject* post;
  GameObject* holder;
  GameObject* crate;
  GameObject* elsewhere;
};

Settled build_settled(Engine& e) {
  Settled s{};
  s.site = &e.create_object("Site");
  s.base = &e.create_object("Base", s.site);
  s.post = &e.create_object("Post", s.base);
  add_box(*s.post, {20, 20});
  s.holder = &e.create_object("Holder");
  s.holder->transform().set_position({300, 0});
  s.crate = &e.create_object("Crate", s.holder);
  s.crate->add_component<RigidBody2D>().set_body_type(RigidbodyType2D::Kinematic);
  add_box(*s.crate, {20, 20});
  s.elsewhere = &e.create_object("Elsewhere");
  s.elsewhere->transform().set_position({-1000, 0});
  return s;
}

struct MoveCase {
  const char* what;
  std::function<void(Settled&)> change;
  Vec2 probe;             // a point only the moved shape covers after the change
  const char* expected;   // the collider found there, by its object's name
};

TEST(SceneMovesTest, ChangesBetweenStepsReachTheWorldBeforeItsNextQueryAndStep) {
  const std::vector<MoveCase> cases = {
      {"a grandparent of a static collider moved", [](Settled& s) { s.site->transform().translate({1000, 0, 0}); },
       {1000, 0}, "Post"},
      {"a parent of a static collider scaled", [](Settled& s) { s.base->transform().set_local_scale({3, 3, 1}); },
       {25, 25}, "Post"},
      {"a parent of a static collider turned",
       [](Settled& s) {
         s.post->transform().set_local_position({100, 0});
         s.site->transform().set_local_euler_angles({0, 0, 90});
       },
       {0, 100}, "Post"},
      {"a static collider moved under another object without keeping its place",
       [](Settled& s) { s.post->set_parent(s.elsewhere, false); }, {-1000, 0}, "Post"},
      {"a static collider's size set", [](Settled& s) { s.post->get_component<BoxCollider2D>()->set_size({100, 100}); },
       {45, 45}, "Post"},
      {"a static collider's offset set", [](Settled& s) { s.post->get_component<BoxCollider2D>()->set_offset({0, 200}); },
       {0, 200}, "Post"},
      {"the parent of a kinematic body moved", [](Settled& s) { s.holder->transform().translate({0, 500, 0}); },
       {300, 500}, "Crate"},
      {"a kinematic body scaled", [](Settled& s) { s.crate->transform().set_local_scale({4, 4, 1}); }, {330, 30}, "Crate"},
      {"the parent of a kinematic body scaled", [](Settled& s) { s.holder->transform().set_local_scale({1, 5, 1}); },
       {300, 40}, "Crate"},
      {"a kinematic body's collider moved on a child of its object",
       [](Settled& s) {
         s.crate->get_component<BoxCollider2D>()->set_enabled(false);
         auto& lid = s.crate->engine().create_object("Lid", s.crate);
         add_box(lid, {20, 20});
         s.crate->engine().system<PhysicsWorld>().step();
         lid.transform().set_local_position({0, -150});
       },
       {300, -150}, "Lid"},
      {"a kinematic body's collider put on a child of its object",
       [](Settled& s) {
         s.crate->get_component<BoxCollider2D>()->set_enabled(false);
         auto& lid = s.crate->engine().create_object("Lid", s.crate);
         lid.transform().set_local_position({0, 100});
         add_box(lid, {20, 20});
       },
       {300, 100}, "Lid"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool query_first : {true, false}) {
      SCOPED_TRACE(query_first ? "a query first" : "a step first");
      Engine e;
      Settled s{};
      e.scenes().register_scene("Test", [&](Engine& engine) { s = build_settled(engine); });
      e.boot("Test");
      e.run_for(0.5);
      auto& world = e.system<PhysicsWorld>();
      ASSERT_EQ(world.overlap_point(c.probe), nullptr);
      c.change(s);
      if (!query_first) world.step();
      const Collider2D* found = world.overlap_point(c.probe);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name(), c.expected);
      e.run_for(0.1);
      found = world.overlap_point(c.probe);
      ASSERT_NE(found, nullptr) << "and it stays there";
      EXPECT_EQ(found->name(), c.expected);
    }
  }
}

// A rider put below a carrier once the bodies have been ordered for writing back (parents first) is
// written back before it; the carrier's move then reaches the rider's transform after the rider was
// read, and the rider's body follows its transform at the next step.
TEST(SceneMovesTest, ABodyMovedBelowAMovingBodyLaterIsCarriedAlong) {
  Engine e;
  GameObject* carrier = nullptr;
  GameObject* rider = nullptr;
  e.scenes().register_scene("Test", [&](Engine& engine) {
    auto make_body = [&](const char* name, Vec2 at, Vec2 size) {
      GameObject& o = engine.create_object(name);
      o.transform().set_position(at);
      o.add_component<RigidBody2D>().set_gravity_scale(0);
      add_box(o, size);
      return &o;
    };
    rider = make_body("Rider", {0, 100}, {10, 10});
    carrier = make_body("Carrier", {0, 0}, {50, 50});
  });
  e.boot("Test");
  e.run_for(0.2);
  rider->set_parent(carrier);
  carrier->get_component<RigidBody2D>()->set_velocity({100, 0});
  e.run_for(1);
  const float carried = carrier->transform().position().x;
  EXPECT_NEAR(carried, 100, 5);
  EXPECT_NEAR(rider->transform().position().x, carried, 2.5f);
  EXPECT_NEAR(rider->get_component<RigidBody2D>()->position().x, carried, 2.5f);
}

}  // namespace

namespace {

// A body made below a moving body, asleep: what the body above writes back carries its transform, but
// is no move by code, so the body itself stays where it went to sleep.
TEST(SceneMovesTest, ASleepingBodyBelowAMovingBodyStaysWhereItRests) {
  Engine e;
  GameObject* carrier = nullptr;
  GameObject* rider = nullptr;
  e.scenes().register_scene("Test", [&](Engine& engine) {
    carrier = &engine.create_object("Carrier");
    carrier->add_component<RigidBody2D>().set_gravity_scale(0);
    add_box(*carrier, {50, 50});
    rider = &engine.create_object("Rider", carrier);
    rider->transform().set_local_position({0, 100});
    rider->add_component<RigidBody2D>().set_gravity_scale(0);
    add_box(*rider, {10, 10});
  });
  e.boot("Test");
  e.run_for(1);
  auto& rider_body = *rider->get_component<RigidBody2D>();
  ASSERT_FALSE(rider_body.is_awake());
  carrier->get_component<RigidBody2D>()->set_velocity({100, 0});
  e.run_for(1);
  e.create_object("Passer-by");  // the scene changes: the world looks over every body again
  e.run_for(0.1);
  EXPECT_NEAR(carrier->transform().position().x, 110, 5);
  EXPECT_NEAR(rider->transform().position().x, carrier->transform().position().x, 0.01);
  EXPECT_EQ(rider_body.position().x, 0);
  EXPECT_FALSE(rider_body.is_awake());
}

}  // namespace
