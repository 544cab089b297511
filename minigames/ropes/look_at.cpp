/*
 * Splits the direction to the point into pitch, from its height, and yaw, from its heading in x
 * and z.
 */
#include "minigames/ropes/look_at.h"

#include <cmath>
#include <numbers>

using engine::Vec3;

void look_at(engine::Transform& transform, Vec3 point) {
  const Vec3 forward = point - transform.position();
  const float length = forward.length();
  if (length <= 1e-5f) return;
  constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
  // A direction of (0, 1, 1) gives pitch -45 and yaw 0.
  const float pitch = -std::asin(forward.y / length) * kDegrees;
  const float yaw = std::atan2(forward.x, forward.z) * kDegrees;
  transform.set_euler_angles({pitch, yaw, 0});
}
