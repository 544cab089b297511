#pragma once
#include <array>
#include <span>

#include "platform/core/math.h"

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
  std::array<ContactPoint2D, 2> contact_points{};  // the first contact_count are set; none on exit
  int contact_count = 0;

  [[nodiscard]] std::span<const ContactPoint2D> contacts() const { return {contact_points.data(), std::size_t(contact_count)}; }
  [[nodiscard]] GameObject& game_object() const;  // the other collider's object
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
