#include "platform/physics/collision_2d.h"

#include "platform/physics/collider_2d.h"

namespace engine {

GameObject& Collision2D::game_object() const { return collider->game_object(); }
GameObject& RaycastHit2D::game_object() const { return collider->game_object(); }
RigidBody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attached_rigidbody() : nullptr; }

}  // namespace engine
