#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <array>

#include <box2d/box2d.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/guarded_call.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body_2d.h"

namespace engine {

using namespace physics_units;

namespace {

Collider2D* collider_of(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Calls visit(contact, a, b) for Box2D's touching contacts between two colliders, in its list's order,
// until visit returns false (then false).
template <class Visit>
bool for_each_touching(b2World& world, Visit&& visit) {
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    Collider2D* x = collider_of(c->GetFixtureA());
    Collider2D* y = collider_of(c->GetFixtureB());
    if (x != y && !visit(c, x, y)) return false;
  }
  return true;
}

constexpr std::uint64_t kTriggerBit = 1ULL << 63;

// The behaviours told about a collider's contacts: those on its object and on its rigid body's object.
// Kept on the stack for the usual few; behaviours added during the notification wait for the next.
// The notification's name, for error reports: [trigger][phase].
constexpr const char* kNotificationNames[2][3] = {
    {"on_collision_enter_2d", "on_collision_stay_2d", "on_collision_exit_2d"},
    {"on_trigger_enter_2d", "on_trigger_stay_2d", "on_trigger_exit_2d"}};

// Who hears of one side of a contact now: the collider's cached listeners on objects still active and
// not being destroyed. Copied out on the stack (for the usual few), so behaviours added or removed
// by the notifications themselves change nothing until the next one.
class Recipients {
 public:
  template <class Listeners>  // the collider's (a type private to the colliders and the tracker)
  Recipients(Collider2D& collider, const Listeners& listeners, unsigned method) : method_(method) {
    const RigidBody2D* rb = listeners.body;
    const GameObject* body_object = rb && &rb->game_object() != &collider.game_object() ? &rb->game_object() : nullptr;
    if (listeners.overflow) {
      add_all_from(collider.game_object());
      if (body_object) add_all_from(*body_object);
      return;
    }
    const auto kept = listeners.kept.begin();
    add_from(collider.game_object(), kept, kept + listeners.own_count);
    if (body_object) add_from(*body_object, kept + listeners.own_count, kept + listeners.own_count + listeners.body_count);
  }
  [[nodiscard]] bool empty() const { return count_ == 0 && more_.empty(); }
  template <class Fn>
  void for_each(Fn&& fn) const {
    for (std::size_t i = 0; i < count_; ++i)
      if (few_[i]->alive()) fn(*few_[i]);
    for (Behaviour* b : more_)
      if (b->alive()) fn(*b);
  }

 private:
  static bool listening(const GameObject& o) { return o.active_in_hierarchy() && !o.destroy_pending(); }
  template <class It>
  void add_from(const GameObject& o, It first, It last) {
    if (first == last || !listening(o)) return;
    for (It it = first; it != last; ++it)
      if ((*it)->alive() && overrides(**it)) add(*it);
  }
  void add_all_from(const GameObject& o) {
    if (!listening(o)) return;
    for (const auto& c : o.components())
      if (Behaviour* b = c->as_behaviour(); b && b->alive() && overrides(*b)) add(b);
  }
  // A behaviour that keeps the base's empty notification is not called for it.
  [[nodiscard]] bool overrides(const Behaviour& b) const { return (b.contact_methods() & method_) != 0; }
  void add(Behaviour* b) {
    if (count_ < few_.size()) few_[count_++] = b;
    else more_.push_back(b);
  }
  unsigned method_;  // the contact_methods bit of the notification
  std::array<Behaviour*, 6> few_;  // the first count_ are set
  std::size_t count_ = 0;
  std::vector<Behaviour*> more_;
};

}  // namespace

// Box2D calls BeginContact when a contact starts touching and EndContact when it stops, or when a
// touching one is destroyed; it lists new contacts first and keeps the order of the others. While it
// has called neither, the touching contacts are the very ones of the last listing, in the same order.
class ContactTracker::TouchWatch : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { touching_changed = true; }
  void EndContact(b2Contact*) override { touching_changed = true; }
  bool touching_changed = true;
};

ContactTracker::ContactTracker(PhysicsWorld& world)
    : world_(world),
      touch_watch_(std::make_unique<TouchWatch>()),
      replaced_listener_(world.world_->GetContactManager().m_contactListener) {
  world.world_->SetContactListener(touch_watch_.get());
}

ContactTracker::~ContactTracker() { world_.world_->SetContactListener(replaced_listener_); }

// Appends the object's live behaviours to the kept ones while they fit, and adds the notifications
// they override to the listeners' methods; false when they do not all fit.
bool ContactTracker::keep_behaviours(const GameObject& o, Collider2D::Listeners& l, std::uint8_t& count) {
  bool all_fit = true;
  for (const auto& c : o.components())
    if (Behaviour* b = c->as_behaviour(); b && b->alive()) {
      l.methods |= static_cast<std::uint8_t>(b->contact_methods());
      const std::size_t at = l.own_count + l.body_count;
      if (at == l.kept.size()) {
        all_fit = false;
        continue;
      }
      l.kept[at] = b;
      ++count;
    }
  return all_fit;
}

const Collider2D::Listeners& ContactTracker::listeners_of(Collider2D& collider, unsigned long revision) {
  const Collider2D::Listeners& l = collider.listeners_;
  if (l.structure_revision == revision && l.body == collider.rigidbody_) [[likely]] return l;
  return gather_listeners(collider, revision);
}

const Collider2D::Listeners& ContactTracker::gather_listeners(Collider2D& collider, unsigned long revision) {
  Collider2D::Listeners& l = collider.listeners_;
  l.structure_revision = revision;
  l.body = collider.rigidbody_;
  l.own_count = l.body_count = 0;
  l.methods = 0;
  const GameObject& own = collider.game_object();
  l.overflow = !keep_behaviours(own, l, l.own_count);
  // Looked at even past an overflow, for the methods they override.
  if (l.body && &l.body->game_object() != &own && !keep_behaviours(l.body->game_object(), l, l.body_count))
    l.overflow = true;
  return l;
}

ContactTracker::Pair ContactTracker::make_pair(Collider2D* x, Collider2D* y, b2Contact* contact) {
  if (x->id_ > y->id_) std::swap(x, y);
  const bool trigger = x->is_trigger() || y->is_trigger();
  const std::uint64_t key = (static_cast<std::uint64_t>(x->id_) << 32 | y->id_) | (trigger ? kTriggerBit : 0);
  return {key, x, y, trigger, contact};
}

// Still in the world: enabled, on an active object. A collider destroyed meanwhile still counts until
// the end of the frame, when it leaves (its own behaviours are told nothing more, being destroyed).
bool ContactTracker::taking_part(const Collider2D& collider) {
  return collider.in_world() && collider.enabled() && collider.game_object().active_in_hierarchy();
}

void ContactTracker::gather_box2d(b2World& world, std::vector<Pair>& out) {
  last_fixtures_.clear();
  for_each_touching(world, [&](b2Contact* c, Collider2D* x, Collider2D* y) {
    out.push_back(make_pair(x, y, c));
    last_fixtures_.emplace_back(c->GetFixtureA(), c->GetFixtureB());
    return true;
  });
  fixtures_revision_ = world_.resting_shapes_revision_;
}

// Box2D pairs a body only with dynamic ones; a trigger on a static or kinematic body (a dragged tool
// without physics, a target area) must still notice static and kinematic colliders.
void ContactTracker::gather_static_triggers(b2World& world, const std::vector<Collider2D*>& colliders,
                                            std::vector<Pair>& out) {
  class Candidates : public b2QueryCallback {
   public:
    explicit Candidates(std::vector<b2Fixture*>& buffer) : found(buffer) {}
    std::vector<b2Fixture*>& found;
    bool ReportFixture(b2Fixture* fixture) override {
      if (fixture->GetBody()->GetType() != b2_dynamicBody) found.push_back(fixture);
      return true;
    }
  } candidates(candidates_);
  // Nothing these pairs depend on moves on its own, so they are looked for again only after a change.
  if (resting_revision_ == world_.resting_shapes_revision_) {
    out.insert(out.end(), resting_pairs_.begin(), resting_pairs_.end());
    return;
  }
  resting_revision_ = world_.resting_shapes_revision_;
  resting_pairs_.clear();
  for (Collider2D* trigger : colliders) {
    if (!trigger->is_trigger() || trigger->fixtures_.empty()) continue;
    const b2Body* body = trigger->body_;
    if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f : trigger->fixtures_) {
      candidates.found.clear();
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) world.QueryAABB(&candidates, f->GetAABB(child));
      for (b2Fixture* g : candidates.found) {
        Collider2D* other = collider_of(g);
        if (other == trigger || g->GetBody() == f->GetBody()) continue;
        bool touching = false;
        for (int i = 0; i < f->GetShape()->GetChildCount() && !touching; ++i)
          for (int j = 0; j < g->GetShape()->GetChildCount() && !touching; ++j)
            touching = b2TestOverlap(f->GetShape(), i, g->GetShape(), j, f->GetBody()->GetTransform(),
                                     g->GetBody()->GetTransform());
        if (touching) resting_pairs_.push_back(make_pair(trigger, other, nullptr));
      }
    }
  }
  out.insert(out.end(), resting_pairs_.begin(), resting_pairs_.end());
}

Collision2D ContactTracker::describe(const Pair& pair, bool for_a) {
  Collider2D* own = for_a ? pair.a : pair.b;
  Collider2D* other = for_a ? pair.b : pair.a;
  Collision2D c;
  c.collider = other;
  c.other_collider = own;
  c.rigidbody = other->attached_rigidbody();
  const RigidBody2D* own_rb = own->attached_rigidbody();
  // Velocities from before the step, so an enter tells how fast the two met.
  const Vec2 v_other = c.rigidbody ? c.rigidbody->velocity_before_step_ : Vec2{};
  const Vec2 v_own = own_rb ? own_rb->velocity_before_step_ : Vec2{};
  c.relative_velocity = v_other - v_own;
  c.contact_source_ = pair.contact;
  return c;
}

// The order the last sort found is tried first (the keys may be the same after a pair ended early).
// One pair per key stays: the first found, which is one with a Box2D contact when there is one, as
// those are gathered before the overlap pass's.
void ContactTracker::sort_by_key(std::vector<Pair>& pairs, std::size_t from_box2d) {
  const bool same_keys = pairs.size() == last_keys_.size() && from_box2d == last_from_box2d_ &&
                         std::equal(pairs.begin(), pairs.end(), last_keys_.begin(),
                                    [](const Pair& p, std::uint64_t key) { return p.key == key; });
  if (!same_keys) {
    last_from_box2d_ = from_box2d;
    last_keys_.clear();
    by_key_.clear();
    for (std::uint32_t i = 0; i < pairs.size(); ++i) {
      last_keys_.push_back(pairs[i].key);
      by_key_.emplace_back(pairs[i].key, i);
    }
    std::sort(by_key_.begin(), by_key_.end());  // by key, then by position: all distinct
    order_.clear();
    for (std::size_t k = 0; k < by_key_.size(); ++k)
      if (k == 0 || by_key_[k].first != by_key_[k - 1].first) order_.push_back(by_key_[k].second);
  }
  sorted_.clear();
  for (std::uint32_t i : order_) sorted_.push_back(pairs[i]);
  pairs.swap(sorted_);
}

// Box2D keeps its contact list in the same order from step to step until contacts come or go, and the
// resting triggers' pairs change only with the shapes at rest; on most steps every pair stays.
bool ContactTracker::refresh_unchanged_pairs(b2World& world, const std::vector<Collider2D*>& colliders) {
  const bool touching_unchanged = !touch_watch_->touching_changed &&
                                  world.GetContactManager().m_contactListener == touch_watch_.get();
  touch_watch_->touching_changed = false;  // the contacts are listed now, here or in find_changes
  if (!pairs_intact_) return false;
  // With touching unchanged, the pairs keep their contacts, and each its chosen one; only the resting
  // triggers' are left to check.
  if (!touching_unchanged) {
    const bool fixtures_known = fixtures_revision_ == world_.resting_shapes_revision_;
    if (!(fixtures_known ? same_box2d_fixtures(world) : same_box2d_keys(world))) return false;
  }
  if (resting_revision_ != world_.resting_shapes_revision_) {
    resting_now_.clear();
    gather_static_triggers(world, colliders, resting_now_);  // what find_changes would gather next
    if (!std::equal(resting_now_.begin(), resting_now_.end(), last_keys_.begin() + last_from_box2d_, last_keys_.end(),
                    [](const Pair& p, std::uint64_t key) { return p.key == key; }))
      return false;
  }
  if (touching_unchanged) return true;
  // The same keys in the same order keep the same sorted pairs; each takes the contact now at the
  // position its own came from (the overlap pass's have none).
  for (std::size_t k = 0; k < pairs_.size(); ++k)
    pairs_[k].contact = order_[k] < last_from_box2d_ ? touching_[order_[k]] : nullptr;
  return true;
}

// Whether Box2D's touching contacts give the last step's keys in the same order; lists their fixtures
// and contacts on the way.
bool ContactTracker::same_box2d_keys(b2World& world) {
  touching_.clear();
  last_fixtures_.clear();
  const bool same_so_far = for_each_touching(world, [&](b2Contact* c, Collider2D* x, Collider2D* y) {
    const std::size_t at = touching_.size();
    if (at == last_from_box2d_ || last_keys_[at] != make_pair(x, y, c).key) return false;
    touching_.push_back(c);
    last_fixtures_.emplace_back(c->GetFixtureA(), c->GetFixtureB());
    return true;
  });
  if (!same_so_far) return false;
  fixtures_revision_ = world_.resting_shapes_revision_;
  return touching_.size() == last_from_box2d_;
}

// The same, read from the contacts alone while the last step's fixtures still stand.
bool ContactTracker::same_box2d_fixtures(b2World& world) {
  touching_.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    const std::size_t at = touching_.size();
    if (at == last_fixtures_.size() || last_fixtures_[at].first != c->GetFixtureA() ||
        last_fixtures_[at].second != c->GetFixtureB())
      return false;
    touching_.push_back(c);
  }
  return touching_.size() == last_fixtures_.size();
}

void ContactTracker::find_changes(b2World& world, const std::vector<Collider2D*>& colliders) {
  now_.clear();
  gather_box2d(world, now_);
  const std::size_t from_box2d = now_.size();
  gather_static_triggers(world, colliders, now_);
  sort_by_key(now_, from_box2d);
  stays_unheard_ = false;

  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < now_.size()) {
    if (j == now_.size() || (i < pairs_.size() && pairs_[i].key < now_[j].key)) {
      Pair gone = pairs_[i++];
      gone.contact = nullptr;  // Box2D may have freed it during the step
      events_.push_back({Phase::Exit, gone});
    } else if (i == pairs_.size() || now_[j].key < pairs_[i].key) {
      enters_.push_back({Phase::Enter, now_[j++]});
    } else {
      stay_slots_.push_back(static_cast<std::uint32_t>(j));
      ++i, ++j;
    }
  }
  pairs_.swap(now_);
}

void ContactTracker::update(b2World& world, const std::vector<Collider2D*>& colliders) {
  events_.clear();  // the exits
  enters_.clear();
  stay_slots_.clear();
  const bool every_pair_stays = refresh_unchanged_pairs(world, colliders);
  if (!every_pair_stays) find_changes(world, colliders);
  pairs_intact_ = true;
  // Delivered from local vectors, so nothing the notifications do can touch them; the buffers are
  // handed back for the next step.
  std::vector<Event> exits, enters;
  exits.swap(events_);
  enters.swap(enters_);
  deliver(exits);
  deliver(enters);
  exits.clear();
  enters.clear();
  events_.swap(exits);
  enters_.swap(enters);
  deliver_stays(every_pair_stays);
}

void ContactTracker::deliver(const std::vector<Event>& events) {
  for (const Event& e : events) {
    notify_side(e.phase, e.pair, true);
    notify_side(e.phase, e.pair, false);
  }
}

// The stays are read from the pairs themselves: while the notifications run the world is locked, so
// nothing ends a pair (end_pairs_of waits) until they are over. A pair no side of which listens to its
// stay is passed over; whether a side listens is asked as each pair comes, so that a behaviour added
// by an earlier notification hears the later ones.
void ContactTracker::deliver_stays(bool every_pair) {
  const unsigned long structure = world_.engine_.structure_revision();
  const unsigned long shapes = world_.resting_shapes_revision_;
  // Nothing that decides who listens has changed since these pairs' stays were last heard by nobody.
  if (every_pair && stays_unheard_ && structure == unheard_structure_ && shapes == unheard_shapes_) return;
  bool any_heard = false;
  const std::size_t count = every_pair ? pairs_.size() : stay_slots_.size();
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t slot = every_pair ? k : stay_slots_[k];
    if (slot >= pairs_.size()) break;  // only should a notification have run a physics step itself
    const Pair pair = pairs_[slot];
    const unsigned method = method_of(pair.trigger, Phase::Stay);
    if (!heard(*pair.a, method) && !heard(*pair.b, method)) continue;
    any_heard = true;
    notify_side(Phase::Stay, pair, true);
    notify_side(Phase::Stay, pair, false);
  }
  // With nobody told, nothing ran that could change the revisions meanwhile.
  stays_unheard_ = every_pair && !any_heard;
  unheard_structure_ = structure;
  unheard_shapes_ = shapes;
}

bool ContactTracker::heard(Collider2D& collider, unsigned method) const {
  return (listeners_of(collider, world_.engine_.structure_revision()).methods & method) != 0;
}

unsigned ContactTracker::method_of(bool trigger, Phase phase) {
  using namespace contact_methods;
  constexpr unsigned kMethods[2][3] = {{kCollisionEnter, kCollisionStay, kCollisionExit},
                                       {kTriggerEnter, kTriggerStay, kTriggerExit}};
  return kMethods[trigger ? 1 : 0][static_cast<int>(phase)];
}

void ContactTracker::notify_side(Phase phase, const Pair& pair, bool to_a) {
  Collider2D& own = to_a ? *pair.a : *pair.b;
  Collider2D& other = to_a ? *pair.b : *pair.a;
  const unsigned method = method_of(pair.trigger, phase);
  const Collider2D::Listeners& listeners = listeners_of(own, world_.engine_.structure_revision());
  if (!(listeners.methods & method)) return;  // nobody listens to this notification
  const Recipients recipients(own, listeners, method);
  if (recipients.empty()) return;
  // A side whose collider left the world during earlier notifications of this step hears no more.
  if (phase != Phase::Exit && !taking_part(own)) return;
  const Collision2D collision = pair.trigger ? Collision2D{} : describe(pair, to_a);
  recipients.for_each([&](Behaviour& b) {
    guarded_call(b.engine(), {&b, nullptr, kNotificationNames[pair.trigger ? 1 : 0][static_cast<int>(phase)]}, [&] {
      if (pair.trigger) {
        if (phase == Phase::Enter) b.on_trigger_enter_2d(other);
        else if (phase == Phase::Stay) b.on_trigger_stay_2d(other);
        else b.on_trigger_exit_2d(other);
      } else {
        if (phase == Phase::Enter) b.on_collision_enter_2d(collision);
        else if (phase == Phase::Stay) b.on_collision_stay_2d(collision);
        else b.on_collision_exit_2d(collision);
      }
    });
  });
}

void ContactTracker::end_pairs_of(const Collider2D& collider) {
  std::vector<Pair> ended;
  std::erase_if(pairs_, [&](Pair p) {
    if (p.a != &collider && p.b != &collider) return false;
    p.contact = nullptr;
    ended.push_back(p);
    return true;
  });
  if (ended.empty()) return;
  pairs_intact_ = false;
  stays_unheard_ = false;
  ++world_.lock_depth_;
  for (const Pair& p : ended) notify_side(Phase::Exit, p, p.a != &collider);
  --world_.lock_depth_;
  world_.flush_deferred();
}

}  // namespace engine
