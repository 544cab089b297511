/*
 * Keeps a rigid body's settings in its own fields and mirrors them into a Box2D body whenever one
 * exists. Setters store the value first and then forward it, so settings made without a body are
 * kept, while forces, impulses and torques are dropped in that case. Getters for motion, mass
 * centre and pose prefer the live Box2D value and fall back to a field or the object's transform.
 * Scene units and degrees are converted to metres and radians on the way in, and back on the way
 * out.
 */
#include "platform/physics/rigid_body_2d.h"

#include <box2d/box2d.h>

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/physics_world.h"

namespace engine {

using namespace physics_units;

namespace {
b2BodyType box2d_type(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

void RigidBody2D::on_enable() { system_of<PhysicsWorld>(engine()).body_state_changed(*this); }

void RigidBody2D::on_disable() {
  if (auto* world = find_system_of<PhysicsWorld>(engine())) world->body_state_changed(*this);
}

// Box2D recomputes the mass from the shapes when a body changes type, so apply_mass has to run
// after SetType to put the body's own mass back. The revision is bumped because a trigger may meet
// other shapes once this body starts or stops being static or kinematic.
void RigidBody2D::set_body_type(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(box2d_type(type));
  world_->resting_shapes_changed();
  apply_mass();
}

void RigidBody2D::set_simulated(bool on) {
  simulated_ = on;
  if (!body_) return;
  body_->SetEnabled(on);
  world_->resting_shapes_changed();
}

void RigidBody2D::set_gravity_scale(float scale) {
  gravity_scale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void RigidBody2D::set_mass(float kilograms) {
  // Zero, negative and NaN values all fail the comparison and become 0.0001, so the mass is always
  // positive.
  mass_ = kilograms > 0 ? kilograms : 0.0001f;
  apply_mass();
}

void RigidBody2D::set_center_of_mass(Vec2 local) {
  custom_center_ = true;
  center_ = local;
  apply_mass();
}

Vec2 RigidBody2D::center_of_mass() const { return body_ ? to_units(body_->GetLocalCenter()) : center_; }
Vec2 RigidBody2D::world_center_of_mass() const { return body_ ? to_units(body_->GetWorldCenter()) : position(); }
float RigidBody2D::inertia() const { return body_ ? inertia_to_units(body_->GetInertia()) : 0; }

// The colliders' shapes give where the mass sits; the body's own mass, and centre when set, win.
void RigidBody2D::apply_mass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // A previous call may have left its own mass in the body; resetting first makes GetMassData
  // report the shapes alone.
  body_->ResetMassData();
  b2MassData shapes;
  body_->GetMassData(&shapes);
  const b2Vec2 center = custom_center_ ? to_metres(center_) : shapes.center;
  float inertia_at_center = 0;
  // Box2D gives inertia about the body's origin, so it is moved to the shapes' centre, scaled to
  // the wanted mass, then moved out to the chosen centre below. With shape mass 2, centre (1, 0),
  // inertia 3 and mass_ 4: (3 - 2) * 2 = 2 at the centre, and 2 + 4 * 1 = 6 about the origin. The
  // test avoids dividing by zero when no shape has mass.
  if (shapes.mass > 0) inertia_at_center = (shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center)) * (mass_ / shapes.mass);
  b2MassData data;
  data.mass = mass_;
  data.center = center;
  data.I = inertia_at_center > 0 ? inertia_at_center + mass_ * b2Dot(center, center) : 0;  // 0: no turning yet
  body_->SetMassData(&data);
}

void RigidBody2D::set_linear_drag(float drag) {
  linear_drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void RigidBody2D::set_angular_drag(float drag) {
  angular_drag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void RigidBody2D::set_freeze_rotation(bool on) {
  freeze_rotation_ = on;
  if (body_) body_->SetFixedRotation(on);
}

Vec2 RigidBody2D::velocity() const { return body_ ? to_units(body_->GetLinearVelocity()) : pending_velocity_; }

void RigidBody2D::set_velocity(Vec2 v) {
  pending_velocity_ = v;
  if (body_) body_->SetLinearVelocity(to_metres(v));
}

float RigidBody2D::angular_velocity() const {
  return body_ ? body_->GetAngularVelocity() * kDegreesPerRadian : pending_angular_velocity_;
}

void RigidBody2D::set_angular_velocity(float degrees_per_second) {
  pending_angular_velocity_ = degrees_per_second;
  if (body_) body_->SetAngularVelocity(degrees_per_second * kRadiansPerDegree);
}

void RigidBody2D::add_force(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  const b2Vec2 f(force_to_newtons(force.x), force_to_newtons(force.y));
  // Passing true wakes a sleeping body, which would otherwise ignore the force. Force acts over
  // the next step, while Impulse changes the velocity at once.
  if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(f, true);
  else body_->ApplyLinearImpulseToCenter(f, true);
}

void RigidBody2D::add_force_at_position(Vec2 force, Vec2 world_point, ForceMode2D mode) {
  if (!body_) return;
  const b2Vec2 f(force_to_newtons(force.x), force_to_newtons(force.y));
  if (mode == ForceMode2D::Force) body_->ApplyForce(f, to_metres(world_point), true);
  else body_->ApplyLinearImpulse(f, to_metres(world_point), true);
}

void RigidBody2D::add_torque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Force) body_->ApplyTorque(torque_to_newton_metres(torque), true);
  else body_->ApplyAngularImpulse(torque_to_newton_metres(torque), true);
}

Vec2 RigidBody2D::position() const {
  // While a body exists this is its origin as Box2D knows it, so a transform just moved by code
  // shows here only after the world has synced it.
  return body_ ? to_units(body_->GetPosition()) : game_object().transform().position().xy();
}

float RigidBody2D::rotation() const {
  return body_ ? body_->GetAngle() * kDegreesPerRadian : game_object().transform().rotation_z();
}

bool RigidBody2D::is_awake() const { return body_ && body_->IsAwake(); }

void RigidBody2D::wake_up() {
  if (body_) body_->SetAwake(true);
}

}  // namespace engine
