#include "platform/core/transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
thread_local unsigned long watched_change_count = 0;
}  // namespace

void Transform::note_watched_change() { ++watched_change_count; }
unsigned long Transform::watched_changes() { return watched_change_count; }

// Keyed by the angle's bits, not its value, so that -0 and +0 keep the sines of their own sign.
const Transform::Turn& Transform::work_out_turn() const {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(local_euler_.z);
  const float a = local_euler_.z * kDegToRad;
  const float back = -local_euler_.z * kDegToRad;
  turn_ = {std::cos(a), std::sin(a), std::cos(back), std::sin(back)};
  turn_degrees_bits_ = bits;
  return turn_;
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::apply_local(Vec3 p) const {
  const Turn& turn = this->turn();
  const float sx = p.x * local_scale_.x, sy = p.y * local_scale_.y;
  const float c = turn.cos, s = turn.sin;
  return {local_position_.x + c * sx - s * sy, local_position_.y + s * sx + c * sy,
          local_position_.z + p.z * local_scale_.z};
}

Vec3 Transform::unapply_local(Vec3 p) const {
  const Turn& turn = this->turn();
  const float dx = p.x - local_position_.x, dy = p.y - local_position_.y;
  const float c = turn.back_cos, s = turn.back_sin;
  auto safe_div = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
  return {safe_div(c * dx - s * dy, local_scale_.x), safe_div(s * dx + c * dy, local_scale_.y),
          safe_div(p.z - local_position_.z, local_scale_.z)};
}

Vec3 Transform::transform_point(Vec3 local) const {
  const Vec3 in_parent = apply_local(local);
  const Transform* p = parent();
  return p ? p->transform_point(in_parent) : in_parent;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  const Transform* p = parent();
  return unapply_local(p ? p->inverse_transform_point(world) : world);
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transform_point(local_position_) : local_position_;
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  set_local_position(p ? p->inverse_transform_point(world) : world);
}

Vec3 Transform::euler_angles() const {
  const Transform* p = parent();
  return p ? p->euler_angles() + local_euler_ : local_euler_;
}

void Transform::set_euler_angles(Vec3 degrees) {
  const Transform* p = parent();
  set_local_euler_angles(p ? degrees - p->euler_angles() : degrees);
}

Vec3 Transform::lossy_scale() const {
  const Transform* p = parent();
  if (!p) return local_scale_;
  const Vec3 ps = p->lossy_scale();
  return {ps.x * local_scale_.x, ps.y * local_scale_.y, ps.z * local_scale_.z};
}

}  // namespace engine
