#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A 2D rigid body. Colliders on its object and below it (down to the next rigid body) move with it.
// Units are the scene's: positions in units, velocities in units per second, angles in degrees,
// angular velocity in degrees per second; forces in kg·units/s², torques in kg·units²/s².
// The object's transform follows the body after every physics step; moving the transform by code
// (a tween, a drag) teleports the body at the next step.
class RigidBody2D : public Component {
 public:
  [[nodiscard]] RigidbodyType2D body_type() const { return type_; }
  void set_body_type(RigidbodyType2D type);
  [[nodiscard]] bool is_kinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void set_is_kinematic(bool on) { set_body_type(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // Not simulated: the body takes part in nothing (no motion, contacts or queries) but keeps its settings.
  [[nodiscard]] bool simulated() const { return simulated_; }
  void set_simulated(bool on);

  [[nodiscard]] float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float scale);
  [[nodiscard]] float mass() const { return mass_; }
  void set_mass(float kilograms);  // usually 1; the colliders' shapes only spread it
  // Centre of mass in the body's local units; the centre of the shapes until set.
  [[nodiscard]] Vec2 center_of_mass() const;
  void set_center_of_mass(Vec2 local);
  [[nodiscard]] Vec2 world_center_of_mass() const;
  [[nodiscard]] float inertia() const;  // kg·units²
  [[nodiscard]] float linear_drag() const { return linear_drag_; }
  void set_linear_drag(float drag);
  [[nodiscard]] float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float drag);  // usually 0.05
  [[nodiscard]] bool freeze_rotation() const { return freeze_rotation_; }
  void set_freeze_rotation(bool on);

  [[nodiscard]] Vec2 velocity() const;  // units per second
  void set_velocity(Vec2 units_per_second);
  [[nodiscard]] float angular_velocity() const;  // degrees per second, counter-clockwise
  void set_angular_velocity(float degrees_per_second);

  void add_force(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void add_force_at_position(Vec2 force, Vec2 world_point, ForceMode2D mode = ForceMode2D::Force);
  void add_torque(float torque, ForceMode2D mode = ForceMode2D::Force);

  [[nodiscard]] Vec2 position() const;  // the body's world position in units
  [[nodiscard]] float rotation() const;  // degrees
  [[nodiscard]] bool is_awake() const;
  void wake_up();

  void on_enable() override;
  void on_disable() override;

  // For the physics world.
  [[nodiscard]] b2Body* body() const { return body_; }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  void apply_mass();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float gravity_scale_ = 1;
  float mass_ = 1;
  bool custom_center_ = false;
  Vec2 center_{};
  float linear_drag_ = 0;
  float angular_drag_ = 0.05f;
  bool freeze_rotation_ = false;

  Vec2 pending_velocity_{};  // kept while there is no Box2D body
  float pending_angular_velocity_ = 0;
  Vec2 velocity_before_step_{};
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  unsigned long synced_revision_ = ~0UL;  // transform chain revision when body and transform last agreed
  unsigned long colliders_behind_ = 0;    // written-back moves its colliders' checked revisions still lack
  int depth_ = 0;                         // hierarchy depth, so parents are written back first
  std::vector<Collider2D*> colliders_;
};

}  // namespace engine
