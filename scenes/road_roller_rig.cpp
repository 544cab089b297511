/*
 * Assembles the roller, heaps, blockage posts and ground from colliders, rigid bodies and wheel
 * joints on objects made under the caller's parent. make_roller adds the body to the holder before
 * it makes the drums, since each drum's joint is connected to that body. The colliders are either
 * solid, to carry weight, or triggers, which only report an overlap.
 */
#include "scenes/road_roller_rig.h"

#include "platform/core/engine.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"

using namespace engine;

namespace road_roller_rig {

namespace {

BoxCollider2D& box(GameObject& object, Vec2 size, bool trigger) {
  auto& collider = object.add_component<BoxCollider2D>();
  collider.set_size(size);
  collider.set_is_trigger(trigger);
  return collider;
}

GameObject& drum(Engine& e, GameObject& holder, RigidBody2D& body, const std::string& name, float x,
                 const RollerShape& shape) {
  // The drum's centre lies on the body's lower edge. With the default shape y is -70, so a drum of
  // radius 60 reaches down to -130 and keeps the body's box 60 units off the ground.
  const float y = -shape.body.y / 2;
  GameObject& wheel = e.create_object(name, &holder);
  wheel.transform().set_local_position({x, y, 0});
  auto& rb = wheel.add_component<RigidBody2D>();
  rb.set_mass(4);
  auto& circle = wheel.add_component<CircleCollider2D>();
  circle.set_radius(shape.drum_radius);
  circle.set_friction(1);
  auto& joint = wheel.add_component<WheelJoint2D>();
  joint.set_connected_body(&body);
  // Must match the drum's local position, as both are measured from the holder; a different point
  // would make the joint pull the drum out of place.
  joint.set_connected_anchor({x, y});
  joint.set_suspension({1, 0, 90});  // a rigid axle
  joint.set_use_motor(true);
  joint.set_motor({0, shape.max_motor_torque});
  return wheel;
}

}  // namespace

Roller make_roller(Engine& e, GameObject& holder, const std::string& name, float facing, const RollerShape& shape) {
  auto& body = holder.add_component<RigidBody2D>();
  body.set_mass(20);
  body.set_freeze_rotation(true);  // a roller neither tips nor rears on the flat site
  box(holder, shape.body, false).set_friction(0.2f);
  Roller roller;
  // The sign of facing swaps the ends: with the default spacing of 280 the rear drum is at x -140
  // for +1 and at 140 for -1.
  roller.rear_drum = &drum(e, holder, body, name + "_Rear_Drum", -facing * shape.drum_spacing / 2, shape);
  roller.front_drum = &drum(e, holder, body, name + "_Front_Drum", facing * shape.drum_spacing / 2, shape);
  roller.contact = &e.create_object(name + "_Contact", &holder);
  // By default the trigger's centre is 230 out and its box 40 wide, so it covers 210 to 250 and
  // starts just where the 420-wide body ends. A longer body needs a larger contact_reach.
  roller.contact->transform().set_local_position({facing * shape.contact_reach, -shape.body.y / 2, 0});
  box(*roller.contact, {40, shape.drum_radius * 2}, true);
  return roller;
}

void make_heap_colliders(Engine& e, GameObject& heap, int n, Vec2 size) {
  auto& outline = heap.add_component<PolygonCollider2D>();
  outline.set_points({{-size.x / 2, -size.y / 2}, {size.x / 2, -size.y / 2}, {0, size.y / 2}});
  outline.set_is_trigger(true);
  GameObject& inner = e.create_object("Sand_Collider_Inner_0" + std::to_string(n), &heap);
  // A quarter of the heap's width: in a heap 200 wide it covers -25 to 25, so a roller meets it 75
  // units inside the outline's base.
  box(inner, {size.x / 4, size.y}, true);
}

GameObject& make_blockage(Engine& e, const std::string& name, GameObject& parent, Vec2 at) {
  GameObject& post = e.create_object(name, &parent);
  post.transform().set_local_position({at.x, at.y, 0});
  box(post, {40, 400}, true);
  return post;
}

GameObject& make_ground(Engine& e, GameObject& parent, float top_y, float width) {
  GameObject& ground = e.create_object("Ground", &parent);
  // Half the strip's height of 100 is taken off, which leaves the upper edge at top_y.
  ground.transform().set_local_position({0, top_y - 50, 0});
  box(ground, {width, 100}, false).set_friction(1);
  return ground;
}

}  // namespace road_roller_rig
