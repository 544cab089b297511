/*
 * Holds the settings of a wheel joint and carries them to the Box2D joint that PhysicsWorld builds
 * and destroys. Anchors, suspension and the collision flag take effect by rebuilding the joint,
 * motor settings by changing it in place. With no joint built, setters only store and the readings
 * are 0.
 */
#include "platform/physics/wheel_joint_2d.h"

#include <box2d/box2d.h>

#include "platform/core/engine_system.h"
#include "platform/core/frame_clock.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body_2d.h"

namespace engine {

using namespace physics_units;

void WheelJoint2D::on_enable() { system_of<PhysicsWorld>(engine()).joint_state_changed(*this); }

void WheelJoint2D::on_disable() {
  if (auto* world = find_system_of<PhysicsWorld>(engine())) world->joint_state_changed(*this);
}

void WheelJoint2D::rebuild() {
  if (!world_ || !joint_) return;  // an unbuilt joint is built, with the new settings, before the next step
  world_->destroy_joint(*this);
  world_->build_joint(*this);
}

void WheelJoint2D::set_connected_body(RigidBody2D* body) {
  connected_ = body;
  // Unlike rebuild(), this does not require an existing joint: one that could not be built before
  // may become possible with the new body.
  if (world_) {
    world_->destroy_joint(*this);
    world_->build_joint(*this);
  }
}

void WheelJoint2D::set_anchor(Vec2 local) {
  anchor_ = local;
  rebuild();
}

void WheelJoint2D::set_connected_anchor(Vec2 local) {
  connected_anchor_ = local;
  rebuild();
}

void WheelJoint2D::set_enable_collision(bool on) {
  enable_collision_ = on;
  rebuild();
}

void WheelJoint2D::set_use_motor(bool on) {
  use_motor_ = on;
  apply_motor();
}

void WheelJoint2D::set_motor(JointMotor2D motor) {
  motor_ = motor;
  apply_motor();
}

void WheelJoint2D::apply_motor() {
  if (!joint_) return;
  joint_->EnableMotor(use_motor_);
  joint_->SetMotorSpeed(motor_.motor_speed * kRadiansPerDegree);
  joint_->SetMaxMotorTorque(torque_to_newton_metres(motor_.max_motor_torque));
  // Sleeping bodies are not simulated, so both are woken for the motor to act on them, even when
  // the settings are unchanged.
  joint_->GetBodyA()->SetAwake(true);
  joint_->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::set_suspension(JointSuspension2D suspension) {
  suspension_ = suspension;
  rebuild();
}

float WheelJoint2D::joint_speed() const { return joint_ ? joint_->GetJointAngularSpeed() * kDegreesPerRadian : 0; }

float WheelJoint2D::joint_translation() const { return joint_ ? length_to_units(joint_->GetJointTranslation()) : 0; }

float WheelJoint2D::motor_torque() const {
  if (!joint_) return 0;
  // Box2D keeps the motor's impulse of the last step and needs the inverse step time to turn it
  // into torque: with steps of 0.02 s the factor is 50, so 0.1 N·m·s reads as 5 N·m before
  // conversion to scene units.
  return torque_to_units(joint_->GetMotorTorque(1.0f / static_cast<float>(FrameClock::kFixedStep)));
}

}  // namespace engine
