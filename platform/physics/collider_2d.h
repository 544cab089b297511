#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_math.h>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Behaviour;
class PhysicsWorld;
class RigidBody2D;

// Base of the 2D colliders. A collider belongs to the nearest enabled rigid body on its object or
// above it; without one it is static. A trigger reports overlaps (trigger enter, stay, exit) and
// pushes nothing; any other collider reports collisions. A disabled collider, or one on an inactive
// object, takes part in nothing: no contacts, queries or pointer hits.
class Collider2D : public Component {
 public:
  [[nodiscard]] bool is_trigger() const { return is_trigger_; }
  void set_is_trigger(bool on);
  [[nodiscard]] Vec2 offset() const { return offset_; }  // in the object's local units
  void set_offset(Vec2 offset);
  [[nodiscard]] float density() const { return density_; }
  [[nodiscard]] float friction() const { return friction_; }
  void set_friction(float friction);  // usually 0.4
  [[nodiscard]] float bounciness() const { return bounciness_; }
  void set_bounciness(float bounciness);

  // The rigid body it moves with; null for a static collider.
  [[nodiscard]] RigidBody2D* attached_rigidbody() const { return rigidbody_; }
  // True while it is in the physics world (enabled, object active, its body simulated).
  [[nodiscard]] bool in_world() const;
  [[nodiscard]] bool overlap_point(Vec2 world_point) const;
  // A point inside the shape (its centre where it has one), in world units; what a tap aims at.
  [[nodiscard]] Vec2 world_center() const;
  // The world-aligned box around the shape, in units: its centre and half sizes. A collider out of the
  // world has a box of no size at its object's position.
  struct Bounds {
    Vec2 center;
    Vec2 extents;
  };
  [[nodiscard]] Bounds bounds() const;

  void on_enable() override;
  void on_disable() override;

 protected:
  // Called after a shape setting changed; the fixtures are rebuilt before the next step or query.
  void shape_changed();
  // A point in the object's local units (offset already added by the caller) to the body's frame, metres.
  struct Frame {
    const Collider2D* collider;
    b2Vec2 body_position;  // metres
    float body_angle;      // radians
    [[nodiscard]] b2Vec2 to_body(Vec2 local_units) const;
    [[nodiscard]] float scale() const;  // the larger of the object's x and y scale, for radii
  };
  // The Box2D shapes of this collider in the body's frame; several for a concave polygon.
  virtual void build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
  // The shape's centre in the object's local units (offset included).
  [[nodiscard]] virtual Vec2 local_center() const { return offset_; }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  bool is_trigger_ = false;
  Vec2 offset_{};
  float density_ = 1;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  PhysicsWorld* world_ = nullptr;
  unsigned id_ = 0;                  // the world's number for contact pairs; 0 while out of the world
  RigidBody2D* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;           // the rigid body's, or the collider's own static body
  bool own_static_body_ = false;
  std::vector<b2Fixture*> fixtures_;
  bool shape_dirty_ = false;
  unsigned long shape_revision_ = ~0UL;  // transform revisions between the collider and its body
  Vec3 body_scale_{};
  unsigned long static_synced_revision_ = ~0UL;
  unsigned long checked_revision_ = ~0UL;  // transform chain revision at the last check
  // The behaviours told about its contacts: those on its object, then those on its rigid body's
  // object; kept while the scene's structure and its body stay as they are.
  struct Listeners {
    static constexpr std::size_t kKept = 4;
    unsigned long structure_revision = ~0UL;
    const RigidBody2D* body = nullptr;
    std::array<Behaviour*, kKept> kept{};  // those on its own object first
    std::uint8_t own_count = 0, body_count = 0;
    std::uint8_t methods = 0;  // the contact_methods any of them overrides, overflow or not
    bool overflow = false;  // more than kKept: they are looked up afresh for every notification
  };
  Listeners listeners_;
};

}  // namespace engine
