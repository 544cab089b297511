/*
 * Drives a two-wheeled truck through its wheel joint motors, casts rays around it, and checks on a
 * separate rig that a wheel joint holds however its two bodies came into the world. The vehicle
 * fixture builds ground and truck and lets them settle, so its tests start from rest; they set
 * motor speeds or cast rays, and read results through the pointers kept in the truck. The joint
 * test boots a new engine for each case and lets the case interfere while the scene is built or
 * after it has run briefly.
 */
#include <functional>

#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "support/test_engine.h"

using namespace engine;
using namespace physics_test;

namespace {

class VehicleTest : public testing_support::EngineTest {
 protected:
  // Filled in while the scene is built. The pointers lead to objects of the fixture's engine, so
  // they are good only while those objects live.
  Truck truck{};
  void SetUp() override {
    boot_scene([this](Engine& e) {
      make_ground(e);
      truck = make_truck(e, {0, 0});
    });
    run(1);  // settle on the ground
  }
  void set_motor_speed(float degrees_per_second) {
    // Just the speed changes: each joint's own torque limit is read and written back, because
    // set_motor takes both values together.
    for (WheelJoint2D* j : {truck.rear, truck.front}) j->set_motor({degrees_per_second, j->motor().max_motor_torque});
  }
};

TEST_F(VehicleTest, DrivesForwardWithTheMotorAndStopsWhenItStops) {
  const float start_x = truck.chassis->transform().position().x;
  EXPECT_NEAR(truck.body->velocity().x, 0, 1);

  set_motor_speed(-360);  // clockwise: rolls to +x
  run(2);
  // Two seconds at 157 would be 314 units; the lower bound of 200 leaves room for getting up to
  // speed.
  const float driven_x = truck.chassis->transform().position().x;
  // One turn per second of a wheel of radius 25 is about 157 units per second.
  EXPECT_GT(driven_x - start_x, 200);
  EXPECT_NEAR(truck.rear->joint_speed(), -360, 20);
  EXPECT_NEAR(truck.body->velocity().x, 157, 25);

  set_motor_speed(0);  // the motor now holds the wheels: a brake
  run(1.5);
  EXPECT_NEAR(truck.body->velocity().x, 0, 2);
  const float stopped_x = truck.chassis->transform().position().x;
  // The speed check above would let a creep of almost 2 units per second pass. Another second with
  // at most 1 unit of movement shows that the brake really holds.
  run(1);
  EXPECT_NEAR(truck.chassis->transform().position().x, stopped_x, 1);
  EXPECT_NEAR(truck.rear->joint_speed(), 0, 5);
}

TEST_F(VehicleTest, ReverseMotorDrivesBackward) {
  const float start_x = truck.chassis->transform().position().x;
  set_motor_speed(360);
  run(1);
  // A full second at top speed would be about 157 units, so 80 asks for roughly half of it and
  // allows for the start.
  EXPECT_LT(truck.chassis->transform().position().x - start_x, -80);
}

TEST_F(VehicleTest, WheelsAndChassisWriteTheirPositionsBackToTheirObjects) {
  set_motor_speed(-360);
  run(1);
  auto* wheel = engine.find("Truck/RearWheel");
  ASSERT_NE(wheel, nullptr);
  // The wheel sits under the truck, so its body's position has to be compared with the object's
  // world position and not with its local one.
  const Vec2 body = wheel->get_component<RigidBody2D>()->position();
  EXPECT_NEAR(wheel->transform().position().x, body.x, 0.01);
  EXPECT_NEAR(wheel->transform().position().y, body.y, 0.01);
  EXPECT_NE(wheel->transform().rotation_z(), 0);  // it rolled
}

TEST_F(VehicleTest, RaycastDownFindsTheGroundAndNotTheCaster) {
  const Vec2 origin = truck.chassis->transform().position().xy();
  RaycastQuery ignore_truck;
  // Ignoring the root has to leave out the objects below it as well: the ray starts at the chassis
  // centre, and the first thing it may report is the ground.
  ignore_truck.ignore = truck.root;
  RaycastHit2D hit = engine.system<PhysicsWorld>().raycast(origin, {0, -1}, 1000, ignore_truck);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.game_object().name(), "Ground");
  EXPECT_NEAR(hit.point.y, 0, 1);
  // The ground's surface is at y 0 and the ray points straight down, so the distance equals the
  // height it started from.
  EXPECT_NEAR(hit.distance, origin.y, 1);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4);

  // Cast from the chassis, ignoring only the chassis: the wheels below it still count.
  RaycastQuery ignore_chassis;
  ignore_chassis.ignore = truck.chassis;
  // Moving the start 80 to the left puts the ray above the rear wheel. The wheel belongs to the
  // same truck but not to the ignored chassis, so it is hit before the ground.
  hit = engine.system<PhysicsWorld>().raycast(origin + Vec2{-80, 0}, {0, -1}, 1000, ignore_chassis);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.game_object().name(), "RearWheel");
}

TEST_F(VehicleTest, RaycastHonoursTheLayerMaskAndLength) {
  auto& world = engine.system<PhysicsWorld>();
  engine.find("Ground")->set_layer(8);
  RaycastQuery query;
  query.ignore = truck.root;
  // Layer n is bit n of the mask. Clearing bit 8 shuts out the ground moved to layer 8, and
  // setting that bit alone lets it back in.
  query.layer_mask = kAllLayers & ~(1u << 8);
  EXPECT_FALSE(world.raycast({500, 100}, {0, -1}, 1000, query));
  query.layer_mask = 1u << 8;
  EXPECT_TRUE(world.raycast({500, 100}, {0, -1}, 1000, query));
  EXPECT_FALSE(world.raycast({500, 100}, {0, -1}, 50, query)) << "the ground is 100 below";
}

TEST_F(VehicleTest, TimeScaleZeroFreezesBodies) {
  set_motor_speed(-360);
  run(0.5);
  engine.clock().set_time_scale(0);
  const Vec3 frozen = truck.chassis->transform().position();
  // Position and velocity are compared exactly. The velocity must be kept and not zeroed, so that
  // the truck rolls on when the time scale returns to 1.
  const Vec2 velocity = truck.body->velocity();
  run(1);
  EXPECT_EQ(truck.chassis->transform().position(), frozen);
  EXPECT_EQ(truck.body->velocity(), velocity);
  engine.clock().set_time_scale(1);
  run(0.2);
  EXPECT_GT(truck.chassis->transform().position().x, frozen.x);
}

}  // namespace

namespace {

// A kinematic hub in the air and a wheel held to it by a rigid wheel joint; the joint is built, or
// built again, whenever both its bodies are in the world, however they came and went.
struct HeldWheelCase {
  const char* what;
  // Either function may be empty. The test looks before it calls, because calling an empty
  // std::function throws.
  std::function<void(RigidBody2D& wheel, WheelJoint2D& joint)> before;  // while building the scene
  std::function<void(RigidBody2D& wheel, WheelJoint2D& joint)> after;   // once a few steps have run
};

TEST(WheelJointTest, AJointHoldsItsWheelOnceBothBodiesAreThere) {
  const std::vector<HeldWheelCase> cases = {
      {"both there from the start", {}, {}},
      {"the wheel's body enabled later", [](RigidBody2D& wheel, WheelJoint2D&) { wheel.set_enabled(false); },
       [](RigidBody2D& wheel, WheelJoint2D&) { wheel.set_enabled(true); }},
      {"the wheel's body gone and back", {},
       [](RigidBody2D& wheel, WheelJoint2D&) {
         // No step runs between the two calls, so the body leaves and returns before the world
         // next advances, and the joint still has to hold it afterwards.
         wheel.set_enabled(false);
         wheel.set_enabled(true);
       }},
      {"the wheel connected later", [](RigidBody2D&, WheelJoint2D& joint) { joint.set_connected_body(nullptr); },
       [](RigidBody2D& wheel, WheelJoint2D& joint) { joint.set_connected_body(&wheel); }},
  };
  for (const HeldWheelCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    RigidBody2D* wheel = nullptr;
    WheelJoint2D* joint = nullptr;
    e.scenes().register_scene("Test", [&](Engine& engine) {
      auto& hub = engine.create_object("Hub");
      hub.transform().set_position({0, 1000});
      // A kinematic body is moved neither by gravity nor by the wheel's weight, so the hub stays
      // at height 1000 as a fixed point to hang from.
      hub.add_component<RigidBody2D>().set_body_type(RigidbodyType2D::Kinematic);
      add_box(hub, {40, 40});
      auto& w = engine.create_object("Wheel");
      w.transform().set_position({0, 950});
      wheel = &w.add_component<RigidBody2D>();
      w.add_component<CircleCollider2D>().set_radius(20);
      joint = &hub.add_component<WheelJoint2D>();
      joint->set_connected_body(wheel);
      // The anchor is in the hub's space: 1000 - 50 = 950, the height where the wheel starts and
      // where it is expected at the end.
      joint->set_anchor({0, -50});
      joint->set_suspension({0.7f, 0, 90});
      if (c.before) c.before(*wheel, *joint);
    });
    e.boot("Test");
    // In the case that connects the wheel later, the wheel falls freely during this time, so the
    // joint must also bring it back to within 5 units of its place.
    e.run_for(0.1);
    if (c.after) c.after(*wheel, *joint);
    e.run_for(1);
    EXPECT_NEAR(wheel->position().y, 950, 5) << "held below the hub, not fallen";
  }
}

}  // namespace
