#pragma once
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class GameObject;

// Position, z rotation (degrees) and scale of an object relative to its parent. World values are
// derived through the parent chain; x and y rotations are kept for callers that flip sprites.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  [[nodiscard]] GameObject& game_object() const { return *owner_; }
  [[nodiscard]] Transform* parent() const;

  [[nodiscard]] Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) { local_position_ = p; touch(); }
  [[nodiscard]] Vec3 position() const;
  void set_position(Vec3 world);

  [[nodiscard]] Vec3 local_euler_angles() const { return local_euler_; }
  void set_local_euler_angles(Vec3 degrees) { local_euler_ = degrees; touch(); }
  [[nodiscard]] Vec3 euler_angles() const;
  void set_euler_angles(Vec3 degrees);
  [[nodiscard]] float local_rotation_z() const { return local_euler_.z; }
  [[nodiscard]] float rotation_z() const { return euler_angles().z; }

  [[nodiscard]] Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; touch(); }
  [[nodiscard]] Vec3 lossy_scale() const;

  void translate(Vec3 delta) { set_position(position() + delta); }
  void rotate_z(float degrees) { local_euler_.z += degrees; touch(); }

  // Local point of this transform to world, and back.
  [[nodiscard]] Vec3 transform_point(Vec3 local) const;
  [[nodiscard]] Vec3 inverse_transform_point(Vec3 world) const;

  // Grows on every change here or in a parent's chain reads; physics uses it to notice moves by code.
  [[nodiscard]] unsigned long revision() const { return revision_; }

  // Physics watches the transforms its bodies and colliders hang from. Every change to a watched
  // transform counts in watched_changes(), kept per thread as an engine runs on one: while the count
  // stays where it was, none of them has moved.
  void watch() { watched_ = true; }
  [[nodiscard]] static unsigned long watched_changes();

 private:
  friend class TransformChain;
  void touch() {
    ++revision_;
    if (watched_) note_watched_change();
  }
  static void note_watched_change();
  [[nodiscard]] Vec3 apply_local(Vec3 p) const;
  [[nodiscard]] Vec3 unapply_local(Vec3 p) const;
  // The cosine and sine of the local z rotation (and of its opposite), worked out again only when the
  // rotation has changed since: reading world positions walks every parent.
  struct Turn {
    float cos, sin, back_cos, back_sin;
  };
  [[nodiscard]] const Turn& turn() const {
    return std::bit_cast<std::uint32_t>(local_euler_.z) == turn_degrees_bits_ ? turn_ : work_out_turn();
  }
  const Turn& work_out_turn() const;
  // No turn, a scale of 1 in x and y and no -0 in the x and y position: this transform only shifts
  // what hangs from it. Worked out again after any change to it.
  [[nodiscard]] bool shifts_only() const { return shifts_revision_ == revision_ ? shifts_only_ : work_out_shifts_only(); }
  bool work_out_shifts_only() const;

  GameObject* owner_;
  Vec3 local_position_{};
  Vec3 local_euler_{};
  Vec3 local_scale_ = Vec3::one();
  unsigned long revision_ = 0;
  bool watched_ = false;
  mutable std::uint32_t turn_degrees_bits_ = 0;  // the local z rotation's bits the turn was worked out for
  mutable Turn turn_{1.0f, 0.0f, 1.0f, -0.0f};   // that of a rotation of +0 degrees
  mutable bool shifts_only_ = false;
  mutable unsigned long shifts_revision_ = ~0UL;  // the revision shifts_only_ was worked out for
};

// A transform and its parents, nearest first, as list() gives them (never none): world points, the
// way back and world angles read through it are those the nearest transform's own functions give,
// bit for bit, without walking up the parents again for each. The list holds while no object in it
// is moved to another parent.
class TransformChain {
 public:
  explicit TransformChain(std::span<const Transform* const> levels) : levels_(levels) {}
  // Appends the transform and each of its parents in turn.
  static void list(const Transform& nearest, std::vector<const Transform*>& levels);

  [[nodiscard]] Vec3 transform_point(Vec3 local) const;
  [[nodiscard]] Vec3 inverse_transform_point(Vec3 world) const;
  [[nodiscard]] Vec3 euler_angles() const;

 private:
  std::span<const Transform* const> levels_;
};

}  // namespace engine
