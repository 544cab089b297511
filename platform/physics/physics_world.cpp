#include "platform/physics/physics_world.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/wheel_joint_2d.h"

namespace engine {

using namespace physics_units;

namespace {

constexpr float kDefaultGravity = -9.81f;  // m/s²
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Grows whenever the object's transform or any parent's changes. The world keeps in step with every
// chain it reads so, so its transforms are watched from then on.
unsigned long watched_chain_revision(GameObject& object) {
  unsigned long sum = 0;
  for (GameObject* o = &object; o; o = o->parent()) {
    o->transform().watch();
    sum += o->transform().revision();
  }
  return sum;
}

// Changes of the transforms from the object up to (not including) the ancestor.
unsigned long revision_below(const GameObject& object, const GameObject& ancestor) {
  unsigned long sum = 0;
  for (const GameObject* o = &object; o && o != &ancestor; o = o->parent()) sum += o->transform().revision();
  return sum;
}

// The same, watching those transforms from then on; false when the ancestor is not above the object.
bool watched_revision_below(GameObject& object, const GameObject& ancestor, unsigned long& sum) {
  sum = 0;
  for (GameObject* o = &object; o != &ancestor; o = o->parent()) {
    if (!o) return false;
    o->transform().watch();
    sum += o->transform().revision();
  }
  return true;
}

int depth_of(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

b2Transform pose_of(const GameObject& object) {
  const Transform& t = object.transform();
  return b2Transform(to_metres(t.position().xy()), b2Rot(t.rotation_z() * kRadiansPerDegree));
}

bool layer_in(const Collider2D& collider, std::uint32_t mask) {
  const int layer = collider.game_object().layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

Collider2D* collider_of(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The sibling-index path from the root; a later path is later in the hierarchy.
std::vector<int> hierarchy_path(const GameObject& object) {
  std::vector<int> path;
  for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->sibling_index());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

class PhysicsWorld::DestructionListener : public b2DestructionListener {
 public:
  explicit DestructionListener(PhysicsWorld& world) : world_(world) {}
  void SayGoodbye(b2Joint* joint) override {
    if (auto* owner = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) {
      owner->joint_ = nullptr;
      world_.joint_missing_ = true;
    }
  }
  void SayGoodbye(b2Fixture*) override {}

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0, kDefaultGravity))),
      destruction_listener_(std::make_unique<DestructionListener>(*this)),
      contacts_(std::make_unique<ContactTracker>(*this)) {
  world_->SetDestructionListener(destruction_listener_.get());
  world_->SetContinuousPhysics(false);  // discrete collision, the phone engine's default for 2D bodies
  engine_.add_stage_hook(FrameStage::FixedSteps, [this] { step(); });
}

PhysicsWorld::~PhysicsWorld() {
  for (RigidBody2D* b : bodies_) b->body_ = nullptr, b->world_ = nullptr;
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->body_ = nullptr;
    c->world_ = nullptr;
    c->id_ = 0;
  }
  for (WheelJoint2D* j : joints_) j->joint_ = nullptr, j->world_ = nullptr;
}

Vec2 PhysicsWorld::gravity() const { return to_units(world_->GetGravity()); }
void PhysicsWorld::set_gravity(Vec2 g) { world_->SetGravity(to_metres(g)); }
std::size_t PhysicsWorld::contact_count() const { return contacts_->pair_count(); }

// ---- the step ----

void PhysicsWorld::step() {
  sync_transforms();
  // Without a dynamic or kinematic body Box2D has nothing to move and no pair to touch (it pairs static
  // shapes with nothing), so the step, its timers and its broad phase are left out.
  if (note_velocities_before_step())
    world_->Step(static_cast<float>(engine_.clock().fixed_delta_time()), kVelocityIterations, kPositionIterations);
  write_back();
  ++lock_depth_;
  contacts_->update(*world_, colliders_);
  --lock_depth_;
  flush_deferred();
}

// Also notices a kinematic body about to move, which may carry a trigger onto other resting shapes.
// True when there is a dynamic or kinematic body the step can move.
bool PhysicsWorld::note_velocities_before_step() {
  bool kinematic_moves = false;
  bool movable = false;
  for (RigidBody2D* b : bodies_) {
    const b2Body* body = b->body_;
    const b2Vec2 velocity = body->GetLinearVelocity();
    b->velocity_before_step_ = to_units(velocity);
    const b2BodyType type = body->GetType();
    if (type == b2_staticBody || !body->IsEnabled()) continue;
    movable = true;
    if (type == b2_kinematicBody && body->IsAwake() &&
        (velocity.x != 0 || velocity.y != 0 || body->GetAngularVelocity() != 0))
      kinematic_moves = true;
  }
  if (kinematic_moves) resting_shapes_changed();
  return movable;
}

void PhysicsWorld::sync_transforms() {
  build_missing_joints();
  if (in_step_with_scene()) return;
  for (RigidBody2D* b : bodies_) sync_body(*b);
  for (Collider2D* c : colliders_) sync_collider(*c);
  // During notifications colliders keep the step's shapes, so what moved meanwhile still waits.
  if (!locked()) note_in_step_with_scene();
}

// Nothing a body or collider hangs from has moved, the scene's structure is as it was and no shape
// or registration changed since bodies, colliders and transforms last agreed.
bool PhysicsWorld::in_step_with_scene() const {
  return !sync_pending_ && Transform::watched_changes() == synced_changes_ &&
         engine_.structure_revision() == synced_structure_;
}

void PhysicsWorld::note_in_step_with_scene() {
  sync_pending_ = false;
  synced_changes_ = Transform::watched_changes();
  synced_structure_ = engine_.structure_revision();
}

void PhysicsWorld::sync_body(RigidBody2D& body) {
  const unsigned long revision = watched_chain_revision(body.game_object());
  if (revision == body.synced_revision_) return;
  body.synced_revision_ = revision;
  const b2Transform pose = pose_of(body.game_object());
  const b2Transform& now = body.body_->GetTransform();
  if (pose.p == now.p && pose.q.GetAngle() == now.q.GetAngle()) return;
  body.body_->SetTransform(pose.p, pose.q.GetAngle());
  body.body_->SetAwake(true);
  if (body.body_->GetType() != b2_dynamicBody) resting_shapes_changed();
}

// Adds to the body's colliders the moves written back since they were last looked at.
void PhysicsWorld::catch_up_colliders(RigidBody2D& body) {
  if (!body.colliders_behind_) return;
  for (Collider2D* c : body.colliders_) c->checked_revision_ += body.colliders_behind_;
  body.colliders_behind_ = 0;
}

// Once every body has been synced, a body's synced revision is its chain's: a collider below its
// body's object adds to it only the part of its chain below that object.
unsigned long PhysicsWorld::collider_chain_revision(Collider2D& collider) const {
  unsigned long below = 0;
  if (const RigidBody2D* body = collider.rigidbody_; body && watched_revision_below(collider.game_object(), body->game_object(), below))
    return below + body->synced_revision_;
  return watched_chain_revision(collider.game_object());
}

// Run after every body has been synced.
void PhysicsWorld::sync_collider(Collider2D& collider) {
  if (collider.rigidbody_) catch_up_colliders(*collider.rigidbody_);
  GameObject& own = collider.game_object();
  const unsigned long revision = collider_chain_revision(collider);
  if (!collider.shape_dirty_ && revision == collider.checked_revision_) return;  // nothing above it moved
  if (locked()) return;  // notifications hold Box2D contacts; a query during them sees the step's state
  collider.checked_revision_ = revision;
  if (collider.own_static_body_ && revision != collider.static_synced_revision_) {
    collider.static_synced_revision_ = revision;
    const b2Transform pose = pose_of(own);
    collider.body_->SetTransform(pose.p, pose.q.GetAngle());
    resting_shapes_changed();
  }
  const GameObject& body_object = collider.rigidbody_ ? collider.rigidbody_->game_object() : own;
  const unsigned long below = collider.rigidbody_ ? revision_below(own, body_object) : 0;
  const Vec3 scale = body_object.transform().lossy_scale();
  if (!collider.shape_dirty_ && below == collider.shape_revision_ && scale == collider.body_scale_) return;
  destroy_fixtures(collider);
  build_fixtures(collider);
}

// Parents come first, so a body's chain revision is read after every body above it has been written.
void PhysicsWorld::write_back() {
  if (!bodies_sorted_) sort_bodies();
  // When every body is written after all the bodies above it, and no two share an object, the moves
  // written here are all a body's chain revision can have gained since the sync before the step:
  // its own and those of the bodies above it. Added up on the way down, they spare the walks up the
  // chains, and bodies and colliders stay in step with the scene.
  const bool parents_first = writes_reach_later_bodies_only();
  const bool stays_in_step = parents_first && in_step_with_scene();
  moved_.resize(bodies_.size());
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    RigidBody2D* b = bodies_[i];
    const b2Body* body = b->body_;
    const Transform& t = b->game_object().transform();
    const unsigned long own_before = t.revision();
    if (body->GetType() != b2_staticBody && body->IsEnabled() && body->IsAwake()) write_pose(*b, parent_chain(i));
    unsigned long moved = 0;
    if (parents_first) {
      moved = t.revision() - own_before;
      if (carrier_[i] != kNoCarrier) moved += moved_[carrier_[i]];
    } else {
      moved = watched_chain_revision(b->game_object()) - b->synced_revision_;
    }
    moved_[i] = moved;
    // A write-back moves only body objects, never the objects between a body and its colliders, so a
    // collider's chain revision grows by its body's; carried over, it spares the next sync a check that
    // would find the shapes unchanged. It reaches the colliders when they are next looked at.
    b->colliders_behind_ += moved;
    b->synced_revision_ += moved;
  }
  if (stays_in_step) note_in_step_with_scene();
}

// False when a body shares its object with another, or hangs below one written after it (it was
// moved under it since the bodies were ordered): such a body's chain changes after it was read.
// Otherwise notes for each body the nearest body above it (its carrier), written before it.
// Either way lists each body's parents for its write-back.
bool PhysicsWorld::writes_reach_later_bodies_only() {
  if (write_order_structure_ == engine_.structure_revision() && write_order_known_) return write_order_sound_;
  write_order_structure_ = engine_.structure_revision();
  write_order_known_ = true;
  list_parent_chains();
  return write_order_sound_ = find_carriers();
}

void PhysicsWorld::list_parent_chains() {
  chain_levels_.clear();
  chain_ends_.clear();
  for (const RigidBody2D* b : bodies_) {
    if (const GameObject* up = b->game_object().parent()) TransformChain::list(up->transform(), chain_levels_);
    chain_ends_.push_back(static_cast<std::uint32_t>(chain_levels_.size()));
  }
}

std::span<const Transform* const> PhysicsWorld::parent_chain(std::size_t body) const {
  const std::uint32_t begin = body == 0 ? 0 : chain_ends_[body - 1];
  return std::span<const Transform* const>(chain_levels_).subspan(begin, chain_ends_[body] - begin);
}

bool PhysicsWorld::find_carriers() {
  body_places_.clear();
  for (std::uint32_t i = 0; i < bodies_.size(); ++i) body_places_.push_back({&bodies_[i]->game_object(), i});
  std::sort(body_places_.begin(), body_places_.end());
  const auto same_object = [](const BodyPlace& a, const BodyPlace& b) { return a.object == b.object; };
  if (std::adjacent_find(body_places_.begin(), body_places_.end(), same_object) != body_places_.end()) return false;
  carrier_.assign(bodies_.size(), kNoCarrier);
  for (std::uint32_t i = 0; i < bodies_.size(); ++i)
    for (const Transform* level : parent_chain(i)) {
      const GameObject* o = &level->game_object();
      const auto it = std::lower_bound(body_places_.begin(), body_places_.end(), BodyPlace{o, 0});
      if (it == body_places_.end() || it->object != o) continue;
      if (it->index > i) return false;
      if (carrier_[i] == kNoCarrier) carrier_[i] = it->index;
    }
  return true;
}

// The same reads and writes as through the transform's world position and angles, with the parent's
// chain walked once for its world point, the way back and its angles.
void PhysicsWorld::write_pose(RigidBody2D& rb, std::span<const Transform* const> parents) {
  const b2Body* body = rb.body_;
  Transform& t = rb.game_object().transform();
  const Vec2 p = to_units(body->GetPosition());
  const float degrees = body->GetAngle() * kDegreesPerRadian;
  if (parents.empty()) {  // a root's pose is its local one: the same writes without the parent walks
    const Vec3 old = t.local_position();
    if (old.x != p.x || old.y != p.y) t.set_local_position({p.x, p.y, old.z});
    const Vec3 euler = t.local_euler_angles();
    if (euler.z != degrees) t.set_local_euler_angles({euler.x, euler.y, degrees});
    return;
  }
  const TransformChain up(parents);
  const Vec3 old = up.transform_point(t.local_position());
  if (old.x != p.x || old.y != p.y) t.set_local_position(up.inverse_transform_point({p.x, p.y, old.z}));
  const Vec3 up_euler = up.euler_angles();
  const Vec3 euler = up_euler + t.local_euler_angles();
  if (euler.z != degrees) t.set_local_euler_angles(Vec3{euler.x, euler.y, degrees} - up_euler);
}

void PhysicsWorld::sort_bodies() {
  for (RigidBody2D* b : bodies_) b->depth_ = depth_of(b->game_object());
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [](const RigidBody2D* x, const RigidBody2D* y) { return x->depth_ < y->depth_; });
  bodies_sorted_ = true;
}

// ---- registration ----

void PhysicsWorld::body_state_changed(RigidBody2D& body) {
  if (locked()) return deferred_.push_back({Deferred::Kind::Body, &body});
  const bool wanted = body.is_active_and_enabled();
  if (wanted && !body.body_) add_body(body);
  else if (!wanted && body.body_) remove_body(body);
}

void PhysicsWorld::collider_state_changed(Collider2D& collider) {
  if (locked()) return deferred_.push_back({Deferred::Kind::Collider, &collider});
  const bool wanted = collider.is_active_and_enabled();
  if (wanted && collider.id_ == 0) add_collider(collider);
  else if (!wanted && collider.id_ != 0) remove_collider(collider);
}

void PhysicsWorld::joint_state_changed(WheelJoint2D& joint) {
  if (locked()) return deferred_.push_back({Deferred::Kind::Joint, &joint});
  const bool wanted = joint.is_active_and_enabled();
  const bool listed = std::find(joints_.begin(), joints_.end(), &joint) != joints_.end();
  if (wanted && !listed) add_joint(joint);
  else if (!wanted && listed) remove_joint(joint);
}

void PhysicsWorld::flush_deferred() {
  while (!deferred_.empty() && !locked()) {
    std::vector<Deferred> batch;
    batch.swap(deferred_);
    for (const Deferred& d : batch) {
      switch (d.kind) {
        case Deferred::Kind::Body: body_state_changed(*static_cast<RigidBody2D*>(d.component)); break;
        case Deferred::Kind::Collider: collider_state_changed(*static_cast<Collider2D*>(d.component)); break;
        case Deferred::Kind::Joint: joint_state_changed(*static_cast<WheelJoint2D*>(d.component)); break;
      }
    }
  }
}

void PhysicsWorld::add_body(RigidBody2D& rb) {
  b2BodyDef def;
  const b2Transform pose = pose_of(rb.game_object());
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.type = rb.type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
             : rb.type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                      : b2_staticBody;
  def.gravityScale = rb.gravity_scale_;
  def.linearDamping = rb.linear_drag_;
  def.angularDamping = rb.angular_drag_;
  def.fixedRotation = rb.freeze_rotation_;
  def.enabled = rb.simulated_;
  def.linearVelocity = to_metres(rb.pending_velocity_);
  def.angularVelocity = rb.pending_angular_velocity_ * kRadiansPerDegree;
  rb.body_ = world_->CreateBody(&def);
  rb.world_ = this;
  resting_shapes_changed();
  rb.synced_revision_ = watched_chain_revision(rb.game_object());
  bodies_.push_back(&rb);
  bodies_sorted_ = false;
  bodies_changed();
  // Colliders below it that belonged to a body further up, or were static, now move with it.
  for (Collider2D* c : rb.game_object().get_components_in_children<Collider2D>())
    if (c->id_ != 0 && body_for(*c) != c->rigidbody_) {
      detach(*c);
      attach(*c);
    }
  rb.apply_mass();
}

void PhysicsWorld::remove_body(RigidBody2D& rb) {
  rb.pending_velocity_ = rb.velocity();
  rb.pending_angular_velocity_ = rb.angular_velocity();
  const std::vector<Collider2D*> moved = rb.colliders_;
  for (Collider2D* c : moved) detach(*c);
  world_->DestroyBody(rb.body_);  // its joints go with it; the destruction listener clears them
  resting_shapes_changed();
  rb.body_ = nullptr;
  rb.world_ = nullptr;
  std::erase(bodies_, &rb);
  bodies_changed();
  for (Collider2D* c : moved) attach(*c);
}

void PhysicsWorld::add_collider(Collider2D& collider) {
  collider.id_ = next_collider_id_++;
  collider.world_ = this;
  colliders_.push_back(&collider);
  attach(collider);
}

void PhysicsWorld::remove_collider(Collider2D& collider) {
  contacts_->end_pairs_of(collider);  // may run notifications; changes they make wait
  detach(collider);
  std::erase(colliders_, &collider);
  collider.id_ = 0;
  collider.world_ = nullptr;
}

RigidBody2D* PhysicsWorld::body_for(const Collider2D& collider) const {
  for (const GameObject* o = &collider.game_object(); o; o = o->parent())
    for (RigidBody2D* rb : o->get_components<RigidBody2D>())
      if (rb->body_) return rb;
  return nullptr;
}

void PhysicsWorld::attach(Collider2D& collider) {
  sync_pending_ = true;
  collider.rigidbody_ = body_for(collider);
  if (collider.rigidbody_) {
    collider.body_ = collider.rigidbody_->body_;
    collider.own_static_body_ = false;
    catch_up_colliders(*collider.rigidbody_);
    collider.rigidbody_->colliders_.push_back(&collider);
  } else {
    b2BodyDef def;
    const b2Transform pose = pose_of(collider.game_object());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    collider.body_ = world_->CreateBody(&def);
    collider.own_static_body_ = true;
    collider.static_synced_revision_ = watched_chain_revision(collider.game_object());
  }
  build_fixtures(collider);
}

void PhysicsWorld::detach(Collider2D& collider) {
  sync_pending_ = true;
  destroy_fixtures(collider);
  if (collider.own_static_body_ && collider.body_) world_->DestroyBody(collider.body_);
  if (collider.rigidbody_) {
    catch_up_colliders(*collider.rigidbody_);
    std::erase(collider.rigidbody_->colliders_, &collider);
    collider.rigidbody_->apply_mass();
  }
  collider.body_ = nullptr;
  collider.rigidbody_ = nullptr;
  collider.own_static_body_ = false;
}

void PhysicsWorld::build_fixtures(Collider2D& collider) {
  const GameObject& body_object = collider.rigidbody_ ? collider.rigidbody_->game_object() : collider.game_object();
  collider.shape_revision_ = collider.rigidbody_ ? revision_below(collider.game_object(), body_object) : 0;
  collider.body_scale_ = body_object.transform().lossy_scale();
  collider.shape_dirty_ = false;
  resting_shapes_changed();
  const b2Transform& xf = collider.body_->GetTransform();
  std::vector<std::unique_ptr<b2Shape>> shapes;
  collider.build_shapes({&collider, xf.p, xf.q.GetAngle()}, shapes);
  for (const auto& shape : shapes) {
    b2FixtureDef def;
    def.shape = shape.get();
    def.isSensor = collider.is_trigger_;
    def.friction = collider.friction_;
    def.restitution = collider.bounciness_;
    def.density = collider.density_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixtures_.push_back(collider.body_->CreateFixture(&def));
  }
  if (collider.rigidbody_) collider.rigidbody_->apply_mass();
}

void PhysicsWorld::destroy_fixtures(Collider2D& collider) {
  resting_shapes_changed();
  for (b2Fixture* f : collider.fixtures_) collider.body_->DestroyFixture(f);
  collider.fixtures_.clear();
}

// ---- joints ----

// Joints whose bodies were missing (or went) are built once both are there.
void PhysicsWorld::build_missing_joints() {
  if (!joint_missing_) return;
  joint_missing_ = false;  // set again by any joint that still cannot be built
  for (WheelJoint2D* j : joints_)
    if (!j->joint_) build_joint(*j);
}

void PhysicsWorld::add_joint(WheelJoint2D& joint) {
  joints_.push_back(&joint);
  joint.world_ = this;
  build_joint(joint);
}

void PhysicsWorld::remove_joint(WheelJoint2D& joint) {
  destroy_joint(joint);
  std::erase(joints_, &joint);
  joint.world_ = nullptr;
}

void PhysicsWorld::build_joint(WheelJoint2D& joint) {
  RigidBody2D* own = nullptr;
  for (RigidBody2D* rb : joint.game_object().get_components<RigidBody2D>())
    if (rb->body_) own = rb;
  RigidBody2D* wheel = joint.connected_body();
  if (!own || !wheel || !wheel->body_ || wheel == own) {
    joint_missing_ = true;
    return;
  }
  b2Body* a = own->body_;
  b2Body* b = wheel->body_;
  b2WheelJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  // Anchors are in the objects' local units (scaled with them), as the editor shows them.
  const Vec3 world_anchor = own->transform().transform_point(Vec3(joint.anchor_));
  const Vec3 world_connected = wheel->transform().transform_point(Vec3(joint.connected_anchor_));
  def.localAnchorA = a->GetLocalPoint(to_metres(world_anchor.xy()));
  def.localAnchorB = b->GetLocalPoint(to_metres(world_connected.xy()));
  const float angle = joint.suspension_.angle * kRadiansPerDegree;
  def.localAxisA = a->GetLocalVector(b2Vec2(std::cos(angle), std::sin(angle)));
  def.collideConnected = joint.enable_collision_;
  def.enableMotor = joint.use_motor_;
  def.motorSpeed = joint.motor_.motor_speed * kRadiansPerDegree;
  def.maxMotorTorque = torque_to_newton_metres(joint.motor_.max_motor_torque);
  if (joint.suspension_.frequency > 0) {
    b2LinearStiffness(def.stiffness, def.damping, joint.suspension_.frequency, joint.suspension_.damping_ratio, a, b);
  } else {
    def.stiffness = 0;
    def.damping = 0;
    def.enableLimit = true;  // rigid: no travel along the axis
  }
  def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
  joint.joint_ = static_cast<b2WheelJoint*>(world_->CreateJoint(&def));
}

void PhysicsWorld::destroy_joint(WheelJoint2D& joint) {
  if (joint.joint_) world_->DestroyJoint(joint.joint_);
  joint.joint_ = nullptr;
  joint_missing_ = true;
}

// ---- queries ----

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, const RaycastQuery& query) {
  sync_transforms();
  const float length = direction.length();
  RaycastHit2D best;
  if (length <= 0 || distance <= 0) return best;
  const Vec2 unit = direction * (1.0f / length);
  const b2Vec2 p1 = to_metres(origin);
  const b2Vec2 p2 = to_metres(origin + unit * std::min(distance, kFar));

  class Closest : public b2RayCastCallback {
   public:
    Closest(const RaycastQuery& q, RaycastHit2D& hit) : query_(q), hit_(hit) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = collider_of(fixture);
      if (!layer_in(*c, query_.layer_mask) || (!query_.hit_triggers && c->is_trigger())) return -1;
      const RigidBody2D* rb = c->attached_rigidbody();
      if (query_.ignore) {
        const GameObject& o = c->game_object();
        if (o.is_child_of(*query_.ignore) || (rb && &rb->game_object() == query_.ignore)) return -1;
      }
      if (rb && std::ranges::find(query_.ignore_bodies, rb) != query_.ignore_bodies.end()) return -1;
      hit_.collider = c;
      hit_.point = to_units(point);
      hit_.normal = {normal.x, normal.y};
      hit_.fraction = fraction;
      return fraction;
    }

   private:
    const RaycastQuery& query_;
    RaycastHit2D& hit_;
  } callback(query, best);
  world_->RayCast(&callback, p1, p2);
  if (best) best.distance = length_to_units(b2Distance(p1, p2)) * best.fraction;
  return best;
}

namespace {

class AabbCollector : public b2QueryCallback {
 public:
  explicit AabbCollector(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

std::vector<Collider2D*> unique_top_first(std::vector<Collider2D*> found) {
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::stable_sort(found.begin(), found.end(),
                   [](const Collider2D* a, const Collider2D* b) { return PhysicsWorld::is_above(*a, *b); });
  return found;
}

}  // namespace

std::vector<Collider2D*> PhysicsWorld::overlap_point_all(Vec2 point, std::uint32_t layer_mask) {
  sync_transforms();
  const b2Vec2 p = to_metres(point);
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  std::vector<b2Fixture*> candidates;
  AabbCollector collector(candidates);
  world_->QueryAABB(&collector, box);
  std::vector<Collider2D*> found;
  for (b2Fixture* f : candidates) {
    Collider2D* c = collider_of(f);
    if (layer_in(*c, layer_mask) && f->TestPoint(p)) found.push_back(c);
  }
  return unique_top_first(std::move(found));
}

Collider2D* PhysicsWorld::overlap_point(Vec2 point, std::uint32_t layer_mask) {
  auto all = overlap_point_all(point, layer_mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::overlap_area_all(Vec2 corner_a, Vec2 corner_b, std::uint32_t layer_mask) {
  sync_transforms();
  const b2Vec2 lo = to_metres({std::min(corner_a.x, corner_b.x), std::min(corner_a.y, corner_b.y)});
  const b2Vec2 hi = to_metres({std::max(corner_a.x, corner_b.x), std::max(corner_a.y, corner_b.y)});
  b2AABB box;
  box.lowerBound = lo;
  box.upperBound = hi;
  std::vector<b2Fixture*> candidates;
  AabbCollector collector(candidates);
  world_->QueryAABB(&collector, box);
  b2PolygonShape area;
  area.SetAsBox(std::max((hi.x - lo.x) / 2, 1e-5f), std::max((hi.y - lo.y) / 2, 1e-5f), 0.5f * (lo + hi), 0);
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  std::vector<Collider2D*> found;
  for (b2Fixture* f : candidates) {
    Collider2D* c = collider_of(f);
    if (!layer_in(*c, layer_mask)) continue;
    const b2Shape* shape = f->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child)
      if (b2TestOverlap(&area, 0, shape, child, identity, f->GetBody()->GetTransform())) {
        found.push_back(c);
        break;
      }
  }
  return unique_top_first(std::move(found));
}

Collider2D* PhysicsWorld::overlap_area(Vec2 corner_a, Vec2 corner_b, std::uint32_t layer_mask) {
  auto all = overlap_area_all(corner_a, corner_b, layer_mask);
  return all.empty() ? nullptr : all.front();
}

bool PhysicsWorld::is_above(const Collider2D& a, const Collider2D& b) {
  const float za = a.transform().position().z, zb = b.transform().position().z;
  if (za != zb) return za < zb;
  if (&a.game_object() == &b.game_object()) return false;
  return hierarchy_path(a.game_object()) > hierarchy_path(b.game_object());
}

}  // namespace engine

// Box2D times the phases of every step for its profile (b2World::GetProfile), which the engine never
// reads; its timer asks the system clock several times a step. These definitions take the place of the
// library's own (its calls to them go through the dynamic linker, and a definition in the program comes
// first), so a step reads no clock and its profile stays zero.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
