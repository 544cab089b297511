#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/physics/collision_2d.h"

class b2World;
class b2Contact;

namespace engine {

class Component;
class GameObject;
class Transform;

class Behaviour;
class Collider2D;
class ContactTracker;
class RigidBody2D;
class WheelJoint2D;

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

struct RaycastQuery {
  std::uint32_t layer_mask = kAllLayers;  // bit n set: colliders on layer n are hit
  // Colliders on this object, below it, or moving with its rigid body are passed through (the caster).
  const GameObject* ignore = nullptr;
  // Colliders moving with these bodies are passed through as well (a vehicle's wheels, say).
  std::span<const RigidBody2D* const> ignore_bodies{};
  bool hit_triggers = true;
};

// The 2D physics of one engine, on Box2D. Created on first use (engine.system<PhysicsWorld>()), it
// steps once per fixed step (0.02 s of scaled time, so nothing moves while the time scale is 0):
//   1. bodies and static colliders moved by code since the last step follow their transforms;
//   2. Box2D steps (8 velocity, 3 position iterations, discrete collision; resting bodies sleep), unless
//      no dynamic or kinematic body is there to move;
//   3. moving bodies write their position and rotation back to their objects (parents first);
//   4. contacts are compared with the last step's: exits, then enters, then stays are delivered to the
//      behaviours of both colliders' objects (and of their rigid bodies' objects), enabled or not, on
//      active objects. A trigger on a static or kinematic body also meets static and kinematic
//      colliders (Box2D alone only pairs them with dynamic bodies).
// Rules for changes made during notifications: adding, removing, enabling or disabling bodies,
// colliders and joints while notifications run takes effect when they are all delivered; the side of
// a collider that has been disabled or deactivated meanwhile hears no more of them (a destroyed one
// stays until the end of the frame, but its behaviours are gone). A collider that leaves
// the world (disabled, its object deactivated or destroyed) ends its contacts at once: the other side
// receives the exit, the leaving side nothing.
// Queries (raycasts, overlaps) first bring objects moved by code up to date (during notifications,
// shapes keep the step's state). Layers only filter queries; every layer collides with every other.
// Units: scene units throughout, physics_units.h holds the one scale to Box2D's metres.
class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  [[nodiscard]] Vec2 gravity() const;  // units per second squared; usually (0, -981)
  void set_gravity(Vec2 units_per_second_squared);

  // The nearest collider along the ray; a collider that contains the origin is not hit.
  [[nodiscard]] RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kFar,
                                     const RaycastQuery& query = {});
  // Colliders containing the point, or overlapping the rectangle between two corners, top-most first
  // (smaller world z first, then later in the hierarchy).
  [[nodiscard]] std::vector<Collider2D*> overlap_point_all(Vec2 point, std::uint32_t layer_mask = kAllLayers);
  [[nodiscard]] Collider2D* overlap_point(Vec2 point, std::uint32_t layer_mask = kAllLayers);
  [[nodiscard]] std::vector<Collider2D*> overlap_area_all(Vec2 corner_a, Vec2 corner_b,
                                                          std::uint32_t layer_mask = kAllLayers);
  [[nodiscard]] Collider2D* overlap_area(Vec2 corner_a, Vec2 corner_b, std::uint32_t layer_mask = kAllLayers);
  // True when a is drawn, and so hit, above b: the pointer's order.
  [[nodiscard]] static bool is_above(const Collider2D& a, const Collider2D& b);

  // One fixed step; the engine runs it from the fixed-step stage.
  void step();
  // Brings bodies, static colliders, shapes and joints up to date with the scene.
  void sync_transforms();

  [[nodiscard]] std::size_t body_count() const { return bodies_.size(); }
  [[nodiscard]] std::size_t collider_count() const { return colliders_.size(); }
  [[nodiscard]] std::size_t contact_count() const;  // touching pairs after the last step
  [[nodiscard]] b2World& box2d() { return *world_; }

  static constexpr float kFar = 1e6f;  // units; what "no limit" means for a ray

 private:
  friend class RigidBody2D;
  friend class Collider2D;
  friend class WheelJoint2D;
  friend class ContactTracker;
  class DestructionListener;

  // Registration, from the components' on_enable / on_disable. Deferred while notifications run.
  void body_state_changed(RigidBody2D& body);
  void collider_state_changed(Collider2D& collider);
  void joint_state_changed(WheelJoint2D& joint);
  void flush_deferred();
  [[nodiscard]] bool locked() const { return lock_depth_ > 0; }

  void add_body(RigidBody2D& body);
  void remove_body(RigidBody2D& body);
  void add_collider(Collider2D& collider);
  void remove_collider(Collider2D& collider);
  void attach(Collider2D& collider);
  void detach(Collider2D& collider);
  void build_fixtures(Collider2D& collider);
  void destroy_fixtures(Collider2D& collider);
  [[nodiscard]] RigidBody2D* body_for(const Collider2D& collider) const;
  void add_joint(WheelJoint2D& joint);
  void remove_joint(WheelJoint2D& joint);
  void build_missing_joints();
  void build_joint(WheelJoint2D& joint);
  void destroy_joint(WheelJoint2D& joint);

  bool note_velocities_before_step();
  // Static and kinematic shapes moved, came, went or changed: what a trigger on them meets may change.
  void resting_shapes_changed() { ++resting_shapes_revision_; }
  [[nodiscard]] bool in_step_with_scene() const;
  void note_in_step_with_scene();
  void bodies_changed() {
    sync_pending_ = true;
    write_order_known_ = false;
  }
  [[nodiscard]] bool writes_reach_later_bodies_only();
  void list_parent_chains();
  [[nodiscard]] std::span<const Transform* const> parent_chain(std::size_t body) const;
  [[nodiscard]] bool find_carriers();
  void sync_body(RigidBody2D& body);
  void sync_collider(Collider2D& collider);
  void catch_up_colliders(RigidBody2D& body);
  [[nodiscard]] unsigned long collider_chain_revision(Collider2D& collider) const;
  void write_back();
  void write_pose(RigidBody2D& body, std::span<const Transform* const> parents);
  void sort_bodies();

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<DestructionListener> destruction_listener_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<RigidBody2D*> bodies_;  // parents before children once sorted
  bool bodies_sorted_ = true;
  std::vector<Collider2D*> colliders_;
  std::vector<WheelJoint2D*> joints_;
  bool joint_missing_ = false;  // some joint listed may have no Box2D joint
  std::uint32_t next_collider_id_ = 1;
  // Grows whenever a shape is built or destroyed, or a body that gravity does not move is moved,
  // enabled, disabled or changes type, and at every step a kinematic body moves.
  unsigned long resting_shapes_revision_ = 0;
  // Where bodies, colliders and the scene last agreed (see in_step_with_scene); pending after any
  // registration or shape change.
  bool sync_pending_ = true;
  unsigned long synced_changes_ = 0;
  unsigned long synced_structure_ = 0;
  // Whether write-backs reach only bodies later in the list, as of this structure of the scene.
  bool write_order_known_ = false;
  bool write_order_sound_ = false;
  unsigned long write_order_structure_ = 0;
  static constexpr std::uint32_t kNoCarrier = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> carrier_;  // per body: the position of the nearest body above it, if any
  // Every body's parents, nearest first, body after body; body i's end where chain_ends_[i] says.
  std::vector<const Transform*> chain_levels_;
  std::vector<std::uint32_t> chain_ends_;
  struct BodyPlace {
    const GameObject* object;
    std::uint32_t index;  // in bodies_
    auto operator<=>(const BodyPlace&) const = default;
  };
  std::vector<BodyPlace> body_places_;  // sorted by object
  std::vector<unsigned long> moved_;    // per body: how much its chain revision grew in this write-back
  int lock_depth_ = 0;
  struct Deferred {
    enum class Kind { Body, Collider, Joint } kind;
    Component* component;
  };
  std::vector<Deferred> deferred_;
};

}  // namespace engine
