/*
 * Works out a collision's contact points on demand and leads from collisions and ray hits to their
 * objects and bodies. The Box2D contact is read at most once, by contacts() or by a copy, and its
 * pointer is then dropped.
 */
#include "platform/physics/collision_2d.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_units.h"

namespace engine {

GameObject& Collision2D::game_object() const { return collider->game_object(); }

Collision2D::Collision2D(const Collision2D& other)
    : collider(other.collider),
      other_collider(other.other_collider),
      rigidbody(other.rigidbody),
      relative_velocity(other.relative_velocity) {
  // Read before copying, since the new object's own contact pointer stays null; the copy can
  // therefore outlive the notification.
  other.read_contact();
  contact_points_ = other.contact_points_;
  contact_count_ = other.contact_count_;
}

Collision2D& Collision2D::operator=(const Collision2D& other) {
  if (this != &other) *this = Collision2D(other);
  return *this;
}

std::span<const ContactPoint2D> Collision2D::contacts() const {
  read_contact();
  // The span views this object's own array, so it must not outlive the collision.
  return {contact_points_.data(), static_cast<std::size_t>(contact_count_)};
}

void Collision2D::read_contact() const {
  b2Contact* contact = contact_source_;
  if (!contact) return;
  contact_source_ = nullptr;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Box2D's normal points from fixture A to fixture B; the receiver gets it pointing toward itself.
  const auto* own_fixture_a = reinterpret_cast<const Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
  const float sign = own_fixture_a == other_collider ? -1.0f : 1.0f;
  // The world manifold carries no count, so it comes from the local one.
  contact_count_ = std::min(contact->GetManifold()->pointCount, static_cast<int>(contact_points_.size()));
  for (int i = 0; i < contact_count_; ++i)
    contact_points_[static_cast<std::size_t>(i)] = {physics_units::to_units(manifold.points[i]),
                                                    {manifold.normal.x * sign, manifold.normal.y * sign}};
}
// Needs a hit, as collider is dereferenced unchecked; rigidbody() returns null on a miss.
GameObject& RaycastHit2D::game_object() const { return collider->game_object(); }
RigidBody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attached_rigidbody() : nullptr; }

}  // namespace engine
