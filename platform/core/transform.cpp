#include "platform/core/transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
thread_local unsigned long watched_change_count = 0;

bool finite(float v) { return (std::bit_cast<std::uint32_t>(v) & 0x7fffffffu) < 0x7f800000u; }
bool minus_zero(float v) { return std::bit_cast<std::uint32_t>(v) == 0x80000000u; }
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

bool Transform::work_out_shifts_only() const {
  const Turn& t = turn();
  shifts_only_ = t.cos == 1 && t.sin == 0 && t.back_cos == 1 && t.back_sin == 0 && local_scale_.x == 1 &&
                 local_scale_.y == 1 && !minus_zero(local_position_.x) && !minus_zero(local_position_.y);
  shifts_revision_ = revision_;
  return shifts_only_;
}

// Through a transform that only shifts, the general form below comes down to adding the position, bit
// for bit, for a point finite in x and y: its products with 1 and with a zero sine change nothing
// there (with a position of -0, a zero's sign could).
Vec3 Transform::apply_local(Vec3 p) const {
  if (shifts_only() && finite(p.x) && finite(p.y))
    return {local_position_.x + p.x, local_position_.y + p.y, local_position_.z + p.z * local_scale_.z};
  const Turn& turn = this->turn();
  const float sx = p.x * local_scale_.x, sy = p.y * local_scale_.y;
  const float c = turn.cos, s = turn.sin;
  return {local_position_.x + c * sx - s * sy, local_position_.y + s * sx + c * sy,
          local_position_.z + p.z * local_scale_.z};
}

// The way back through a transform that only shifts is the difference alone, bit for bit, when both
// differences are finite and neither is -0. A division by a scale of 1 gives what it divides.
Vec3 Transform::unapply_local(Vec3 p) const {
  const float dx = p.x - local_position_.x, dy = p.y - local_position_.y, dz = p.z - local_position_.z;
  auto safe_div = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
  const float z = local_scale_.z == 1 ? dz : safe_div(dz, local_scale_.z);
  if (shifts_only() && finite(dx) && finite(dy) && !minus_zero(dx) && !minus_zero(dy)) return {dx, dy, z};
  const Turn& turn = this->turn();
  const float c = turn.back_cos, s = turn.back_sin;
  return {safe_div(c * dx - s * dy, local_scale_.x), safe_div(s * dx + c * dy, local_scale_.y), z};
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

void TransformChain::list(const Transform& nearest, std::vector<const Transform*>& levels) {
  for (const Transform* t = &nearest; t; t = t->parent()) levels.push_back(t);
}

// The same steps in the same order as the transform's own recursive walks.
Vec3 TransformChain::transform_point(Vec3 local) const {
  for (const Transform* t : levels_) local = t->apply_local(local);
  return local;
}

Vec3 TransformChain::inverse_transform_point(Vec3 world) const {
  for (auto t = levels_.rbegin(); t != levels_.rend(); ++t) world = (*t)->unapply_local(world);
  return world;
}

Vec3 TransformChain::euler_angles() const {
  auto t = levels_.rbegin();
  Vec3 sum = (*t)->local_euler_;
  while (++t != levels_.rend()) sum = sum + (*t)->local_euler_;
  return sum;
}

}  // namespace engine
