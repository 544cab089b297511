#pragma once
#include <array>
#include <span>

#include "platform/core/math.h"

class b2Contact;

namespace engine {

class Collider2D;
class GameObject;
class RigidBody2D;

struct ContactPoint2D {
  Vec2 point;   // world units
  Vec2 normal;  // from the other collider toward the receiving one's side, unit length
};

// What a collision notification tells the receiving behaviour. `collider` is the other one.
struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* other_collider = nullptr;  // the receiving side's own collider
  RigidBody2D* rigidbody = nullptr;      // the other collider's body; null when it is static
  Vec2 relative_velocity;  // the other body's velocity minus the own one before the step, units per second

  // Where the two touch (at most two points); none on exit. Worked out from the physics contact when
  // first asked for, so notifications that never ask cost nothing; a copy made during the
  // notification keeps them.
  [[nodiscard]] std::span<const ContactPoint2D> contacts() const;
  [[nodiscard]] GameObject& game_object() const;  // the other collider's object

  Collision2D() = default;
  Collision2D(const Collision2D& other);
  Collision2D& operator=(const Collision2D& other);
  Collision2D(Collision2D&&) noexcept = default;
  Collision2D& operator=(Collision2D&&) noexcept = default;
  ~Collision2D() = default;

 private:
  friend class ContactTracker;
  void read_contact() const;

  mutable b2Contact* contact_source_ = nullptr;  // until read; valid during the notification only
  mutable std::array<ContactPoint2D, 2> contact_points_{};
  mutable int contact_count_ = 0;
};

// The nearest hit of a ray; false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;  // units from the origin
  float fraction = 0;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
  [[nodiscard]] GameObject& game_object() const;
  [[nodiscard]] RigidBody2D* rigidbody() const;
};

}  // namespace engine
