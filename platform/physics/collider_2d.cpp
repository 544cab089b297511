/*
 * Keeps a collider's settings in step with its Box2D fixtures and answers questions about its
 * shape. Friction and bounciness go straight to the live fixtures, while a trigger or offset
 * change marks the shape dirty and leaves the rebuilding to the physics world's next sync. Box2D
 * works in metres, so points are converted on the way in and out.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body_2d.h"

namespace engine {

using namespace physics_units;

void Collider2D::on_enable() { system_of<PhysicsWorld>(engine()).collider_state_changed(*this); }

void Collider2D::on_disable() {
  if (auto* world = find_system_of<PhysicsWorld>(engine())) world->collider_state_changed(*this);
}

// A rigid body's Box2D body is enabled exactly while it is simulated; a static collider's own always is.
bool Collider2D::in_world() const {
  return !fixtures_.empty() && body_ && (!rigidbody_ || rigidbody_->simulated());
}

void Collider2D::shape_changed() {
  shape_dirty_ = true;
  // Outside a world only the dirty flag is kept, as there is no sync to ask for.
  if (world_) world_->sync_pending_ = true;
}

void Collider2D::set_is_trigger(bool on) {
  if (is_trigger_ == on) return;
  is_trigger_ = on;
  shape_changed();
}

void Collider2D::set_offset(Vec2 offset) {
  offset_ = offset;
  shape_changed();
}

void Collider2D::set_friction(float friction) {
  friction_ = friction;
  // Box2D mixes friction into a contact when it creates it, so contacts that already exist keep
  // their old value.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::set_bounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

bool Collider2D::overlap_point(Vec2 world_point) const {
  if (!in_world()) return false;
  const b2Vec2 p = to_metres(world_point);
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](const b2Fixture* f) { return f->TestPoint(p); });
}

Vec2 Collider2D::world_center() const { return transform().transform_point(Vec3(local_center())).xy(); }

Collider2D::Bounds Collider2D::bounds() const {
  // Synced before in_world() is asked, so the check and the boxes below read the same up-to-date
  // state.
  system_of<PhysicsWorld>(engine()).sync_transforms();
  if (!in_world()) return {transform().position().xy(), {0, 0}};
  // Starts inside out, so the first part replaces both corners; in_world() has ensured there is at
  // least one fixture.
  b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB part;
      shape->ComputeAABB(&part, body_->GetTransform(), child);
      // Box2D adds its collision skin around polygons and edges; a circle's radius is its size.
      const float skin = shape->GetType() == b2Shape::e_circle ? 0 : shape->m_radius;
      lo = b2Min(lo, part.lowerBound + b2Vec2(skin, skin));
      hi = b2Max(hi, part.upperBound - b2Vec2(skin, skin));
    }
  }
  const Vec2 low = to_units(lo), high = to_units(hi);
  return {{(low.x + high.x) / 2, (low.y + high.y) / 2}, {(high.x - low.x) / 2, (high.y - low.y) / 2}};
}

b2Vec2 Collider2D::Frame::to_body(Vec2 local_units) const {
  const Vec2 world = collider->transform().transform_point(Vec3(local_units)).xy();
  // The inverse of the body's pose: with the body at (2, 0) turned 90 degrees, world point (2, 3)
  // becomes (3, 0).
  return b2MulT(b2Transform(body_position, b2Rot(body_angle)), to_metres(world));
}

float Collider2D::Frame::scale() const {
  const Vec3 s = collider->transform().lossy_scale();
  // A mirrored object has a negative scale, yet a radius must stay positive: (-2, 1) gives 2.
  return std::max(std::abs(s.x), std::abs(s.y));
}

}  // namespace engine
