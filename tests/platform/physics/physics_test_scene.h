/*
 * Shared building blocks for the physics tests: a behaviour that turns contact callbacks into
 * lines of text, and helpers that add boxes, a ground and a two-wheeled truck to an engine. The
 * helpers return references or pointers to what they created, so a test can adjust it further
 * while building its scene.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"

namespace physics_test {

// Writes "label:trigger_enter:Other" and the like into a trace.
class ContactRecorder : public engine::Behaviour {
 public:
  // The trace is only pointed to, so it must outlive the recorder; several recorders may share one
  // and are told apart by label.
  ContactRecorder(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
  void on_trigger_enter_2d(engine::Collider2D& other) override { note("trigger_enter", other.name()); }
  void on_trigger_stay_2d(engine::Collider2D& other) override {
    if (record_stay) note("trigger_stay", other.name());
  }
  void on_trigger_exit_2d(engine::Collider2D& other) override { note("trigger_exit", other.name()); }
  void on_collision_enter_2d(const engine::Collision2D& c) override {
    // Collision enters alone carry the tag, as in ground:collision_enter:Ball/Prop; the other
    // lines end with the name.
    note("collision_enter", c.game_object().name() + "/" + c.game_object().tag());
  }
  void on_collision_stay_2d(const engine::Collision2D& c) override {
    if (record_stay) note("collision_stay", c.game_object().name());
  }
  void on_collision_exit_2d(const engine::Collision2D& c) override { note("collision_exit", c.game_object().name()); }
  // Stays repeat while a contact lasts; turn this off when a test compares or counts just enters
  // and exits.
  bool record_stay = true;

 private:
  void note(const std::string& what, const std::string& other) { trace_->push_back(label_ + ":" + what + ":" + other); }
  std::vector<std::string>* trace_;
  std::string label_;
};

inline engine::BoxCollider2D& add_box(engine::GameObject& o, engine::Vec2 size, bool trigger = false) {
  auto& box = o.add_component<engine::BoxCollider2D>();
  box.set_size(size);
  box.set_is_trigger(trigger);
  return box;
}

inline engine::GameObject& make_ground(engine::Engine& e, float top_y = 0, float width = 100000) {
  auto& ground = e.create_object("Ground");
  ground.set_tag("Floor");
  // The box is 100 high and centred, so its top lies at top_y: for 0 it spans -100 to 0.
  ground.transform().set_position({0, top_y - 50});
  add_box(ground, {width, 100});
  return ground;
}

// A chassis on two wheels joined by motorised wheel joints; the wheels are children of the truck root.
struct Truck {
  engine::GameObject* root;
  engine::GameObject* chassis;
  // The chassis's body; each wheel has its own.
  engine::RigidBody2D* body;
  engine::WheelJoint2D* rear;
  engine::WheelJoint2D* front;
};

inline Truck make_truck(engine::Engine& e, engine::Vec2 at, float motor_torque = 5e5f) {
  using namespace engine;
  Truck t{};
  t.root = &e.create_object("Truck");
  t.root->transform().set_position(at);
  t.chassis = &e.create_object("Chassis", t.root);
  t.chassis->set_tag("Player");
  t.chassis->transform().set_local_position({0, 60});
  t.body = &t.chassis->add_component<RigidBody2D>();
  t.body->set_mass(20);
  add_box(*t.chassis, {240, 60});
  for (int i = 0; i < 2; ++i) {
    auto& wheel = e.create_object(i == 0 ? "RearWheel" : "FrontWheel", t.root);
    const float x = i == 0 ? -80.0f : 80.0f;
    // With a radius of 25 the wheels touch the root's height, so at is a point on the ground under
    // the truck.
    wheel.transform().set_local_position({x, 25});
    auto& rb = wheel.add_component<RigidBody2D>();
    rb.set_mass(2);
    auto& circle = wheel.add_component<CircleCollider2D>();
    circle.set_radius(25);
    circle.set_friction(1);
    auto& joint = t.chassis->add_component<WheelJoint2D>();
    joint.set_connected_body(&rb);
    // Relative to the chassis, which sits at 60: 60 - 35 = 25, the height of the wheel's centre.
    joint.set_anchor({x, -35});
    joint.set_suspension({0.7f, 8, 90});  // stiff enough that the chassis stays above the wheels
    joint.set_use_motor(true);
    joint.set_motor({0, motor_torque});
    (i == 0 ? t.rear : t.front) = &joint;
  }
  return t;
}

}  // namespace physics_test
