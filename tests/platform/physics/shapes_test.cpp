/*
 * Builds small scenes of colliders and checks what the physics world says about them: which points
 * lie inside, what world box a collider reports, and what a ray or a falling body meets. Most
 * tests hand boot_scene a function that creates the objects, then query the live world through the
 * fixture's helpers, stepping it first where something has to fall. The determinism test makes its
 * own engine for each of its two runs, so nothing carries over between them, and compares the end
 * states.
 */
#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "support/test_engine.h"

using namespace engine;
using namespace physics_test;

namespace {

class ShapesTest : public testing_support::EngineTest {
 protected:
  PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }
  // Any collider over the point counts, so a probe has to lie clear of the scene's other shapes to
  // say something about one of them.
  bool hits(Vec2 p) { return world().overlap_point(p) != nullptr; }
};

TEST_F(ShapesTest, ShapesCoverWhatTheirSettingsSay) {
  boot_scene([](Engine& e) {
    auto& circle = e.create_object("Circle");
    circle.transform().set_position({1000, 0});
    circle.transform().set_local_scale({2, 1, 1});  // a circle takes the larger scale
    auto& c = circle.add_component<CircleCollider2D>();
    c.set_radius(10);
    // The offset scales per axis but the radius takes a single scale: 5 * 2 puts the centre at x
    // 1010 and 10 * 2 makes the radius 20, so the rim crosses the x axis at 990 and 1030.
    c.set_offset({5, 0});
    // An L shape: concave, so it is split into triangles.
    auto& ell = e.create_object("Ell");
    // The notch is the square from (20, 20) to (100, 100). The probe at (60, 60) lies in it, so it
    // must miss although the box around the whole shape covers it.
    ell.add_component<PolygonCollider2D>().set_points({{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}});
    auto& turned = e.create_object("Turned");
    turned.transform().set_position({-500, 0});
    turned.transform().set_local_euler_angles({0, 0, 90});
    // The quarter turn swaps the sides: the box spans x -505 to -495 and y -50 to 50. An unturned
    // box would cover the probe at (-545, 0) and not the one at (-500, 45).
    add_box(turned, {100, 10});
  });
  struct Probe {
    Vec2 point;
    bool inside;
  };
  const std::vector<Probe> probes = {
      {{1010 + 19, 0}, true},  {{1010 + 21, 0}, false}, {{1010, 19}, true},  // circle at x+10 (offset scaled), radius 20
      {{90, 10}, true},        {{10, 90}, true},        {{60, 60}, false},   // the L and its missing corner
      {{-500, 45}, true},      {{-545, 0}, false},                          // the box stands upright
  };
  for (const Probe& p : probes)
    EXPECT_EQ(hits(p.point), p.inside) << p.point.x << ", " << p.point.y;
}

// The world box around a shape: the concave polygon's parts together, a turned box, a scaled circle,
// and no size for a collider that is out of the world.
TEST_F(ShapesTest, BoundsAreTheWorldBoxAroundTheShape) {
  Collider2D* circle = nullptr;
  Collider2D* ell = nullptr;
  Collider2D* turned = nullptr;
  Collider2D* off = nullptr;
  boot_scene([&](Engine& e) {
    auto& c = e.create_object("Circle");
    c.transform().set_position({1000, 0});
    c.transform().set_local_scale({2, 1, 1});
    auto& round = c.add_component<CircleCollider2D>();
    round.set_radius(10);
    circle = &round;
    auto& l = e.create_object("Ell");
    l.transform().set_position({-100, -100});
    auto& poly = l.add_component<PolygonCollider2D>();
    poly.set_points({{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}});
    ell = &poly;
    auto& t = e.create_object("Turned");
    t.transform().set_position({-500, 0});
    t.transform().set_local_euler_angles({0, 0, 90});
    turned = &add_box(t, {100, 10});
    auto& o = e.create_object("Off");
    o.transform().set_position({7, 8});
    off = &add_box(o, {50, 50});
    // Switched off after it was sized and placed, so its bounds must shrink to zero extents at the
    // object's own position, not at the origin.
    off->set_enabled(false);
  });
  struct Expected {
    Collider2D* collider;
    Vec2 center, extents;
  };
  // Extents are half sizes. The L runs from -100 to 0 on both axes, which gives centre -50 and
  // extent 50; the turned box gives half of 10 across and half of 100 up.
  for (const Expected& x : {Expected{circle, {1000, 0}, {20, 20}}, Expected{ell, {-50, -50}, {50, 50}},
                            Expected{turned, {-500, 0}, {5, 50}}, Expected{off, {7, 8}, {0, 0}}}) {
    const Collider2D::Bounds b = x.collider->bounds();
    EXPECT_NEAR(b.center.x, x.center.x, 0.01f) << x.collider->name();
    EXPECT_NEAR(b.center.y, x.center.y, 0.01f) << x.collider->name();
    EXPECT_NEAR(b.extents.x, x.extents.x, 0.01f) << x.collider->name();
    EXPECT_NEAR(b.extents.y, x.extents.y, 0.01f) << x.collider->name();
  }
}

TEST_F(ShapesTest, EdgeChainHoldsABodyAndAFlatBoxIsNoShape) {
  boot_scene([](Engine& e) {
    auto& ground = e.create_object("Slope");
    // The chain is flat at height 0 up to x 0 and climbs after that. The ball drops onto the flat
    // part at x -200, so at rest its centre is one radius, 20, above the edge.
    ground.add_component<EdgeCollider2D>().set_points({{-500, 0}, {0, 0}, {500, 100}});
    auto& ball = e.create_object("Ball");
    ball.transform().set_position({-200, 200});
    ball.add_component<RigidBody2D>();
    ball.add_component<CircleCollider2D>().set_radius(20);
    auto& flat = e.create_object("Flat");
    flat.transform().set_position({0, -300});
    // A y scale of 0 leaves the box without area while its object and collider stay in the scene.
    flat.transform().set_local_scale({1, 0, 1});
    add_box(flat, {100, 100});
  });
  run(1.5);
  EXPECT_NEAR(engine.find("Ball")->transform().position().y, 20, 2) << "rests on the edge";
  // The ray starts below the edge chain and runs down to y -700, so the box at y -300 is all it
  // could meet.
  EXPECT_FALSE(world().raycast({0, -200}, {0, -1}, 500)) << "a box flattened to nothing takes no hits";
  // No step runs between this change and the raycast below, so the query itself has to see the
  // rescaled shape.
  engine.find("Flat")->transform().set_local_scale({1, 1, 1});
  EXPECT_TRUE(world().raycast({0, -200}, {0, -1}, 500)) << "and is back when it regains its height";
}

// The same scene and input give the same run, step for step.
TEST_F(ShapesTest, RunsAreDeterministic) {
  auto run_once = [] {
    Engine e;
    Truck truck{};
    e.scenes().register_scene("Run", [&](Engine& engine) {
      make_ground(engine);
      truck = make_truck(engine, {0, 0});
      for (int i = 0; i < 20; ++i) {
        auto& b = engine.create_object("Box" + std::to_string(i));
        // The remainder picks the column and the quotient the row: box 7 starts at (350, 225).
        // Boxes of 20 set 25 apart begin with gaps of 5, so they do not overlap at the start.
        b.transform().set_position({300.0f + float(i % 5) * 25, 200.0f + float(i / 5) * 25});
        b.add_component<RigidBody2D>();
        add_box(b, {20, 20});
      }
    });
    e.boot("Run");
    for (WheelJoint2D* j : {truck.rear, truck.front}) j->set_motor({-720, j->motor().max_motor_torque});
    e.run_for(5);
    std::vector<float> state;
    for (const char* name : {"Truck/Chassis", "Box0", "Box7", "Box19"}) {
      const Vec3 p = e.find(name)->transform().position();
      state.insert(state.end(), {p.x, p.y, e.find(name)->transform().rotation_z()});
    }
    return state;
  };
  // The floats are compared without a tolerance, so the smallest rounding difference between the
  // runs fails the test.
  EXPECT_EQ(run_once(), run_once());
}

}  // namespace
