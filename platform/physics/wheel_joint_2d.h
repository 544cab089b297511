#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class b2WheelJoint;

namespace engine {

class PhysicsWorld;
class RigidBody2D;

// A wheel joint's motor: the speed it drives toward and the most torque it may use to get there.
struct JointMotor2D {
  float motor_speed = 0;          // degrees per second; negative turns clockwise (rolls a wheel to +x)
  float max_motor_torque = 10000;  // kg·units²/s²
  bool operator==(const JointMotor2D&) const = default;
};

// The spring between body and wheel along the suspension angle.
struct JointSuspension2D {
  float damping_ratio = 0.7f;  // 0 springy .. 1 critically damped
  float frequency = 2;         // Hz; 0 makes the suspension rigid
  float angle = 90;            // world degrees the wheel moves along (90: up and down)
  bool operator==(const JointSuspension2D&) const = default;
};

// Holds a wheel (the connected body) to the rigid body on this object: the wheel turns freely about
// its connected anchor and slides along the suspension, and the motor, when used, turns it.
class WheelJoint2D : public Component {
 public:
  [[nodiscard]] RigidBody2D* connected_body() const { return connected_.get_if_alive(); }
  void set_connected_body(RigidBody2D* body);
  [[nodiscard]] Vec2 anchor() const { return anchor_; }  // on this object's body, local units
  void set_anchor(Vec2 local);
  [[nodiscard]] Vec2 connected_anchor() const { return connected_anchor_; }  // on the wheel, local units
  void set_connected_anchor(Vec2 local);
  [[nodiscard]] bool enable_collision() const { return enable_collision_; }
  void set_enable_collision(bool on);

  [[nodiscard]] bool use_motor() const { return use_motor_; }
  void set_use_motor(bool on);
  [[nodiscard]] JointMotor2D motor() const { return motor_; }
  void set_motor(JointMotor2D motor);  // takes effect at once; the motor keeps it until set again
  [[nodiscard]] JointSuspension2D suspension() const { return suspension_; }
  void set_suspension(JointSuspension2D suspension);

  // The wheel's turning speed relative to the body, degrees per second; 0 while the joint is not built.
  [[nodiscard]] float joint_speed() const;
  [[nodiscard]] float joint_translation() const;  // along the suspension, units
  [[nodiscard]] float motor_torque() const;       // applied in the last step, kg·units²/s²
  [[nodiscard]] bool built() const { return joint_ != nullptr; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class PhysicsWorld;
  void apply_motor();
  void rebuild();

  Ref<RigidBody2D> connected_;
  Vec2 anchor_{};
  Vec2 connected_anchor_{};
  bool enable_collision_ = false;
  bool use_motor_ = false;
  JointMotor2D motor_;
  JointSuspension2D suspension_;

  PhysicsWorld* world_ = nullptr;
  b2WheelJoint* joint_ = nullptr;
};

}  // namespace engine
