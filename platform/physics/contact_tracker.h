#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"

class b2Contact;
class b2ContactListener;
class b2Fixture;
class b2World;

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class PhysicsWorld;

// Which colliders touch, step by step, and the enter / stay / exit notifications that follow.
// Pairs are kept by the colliders' world numbers, so the order of delivery is the same every run.
class ContactTracker {
 public:
  explicit ContactTracker(PhysicsWorld& world);
  ~ContactTracker();
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  // After a Box2D step: gathers touching pairs, adds the trigger overlaps Box2D leaves out, and
  // delivers the differences from the last step.
  void update(b2World& world, const std::vector<Collider2D*>& colliders);
  // The collider leaves the world: its pairs end now and the other side of each is told.
  void end_pairs_of(const Collider2D& collider);
  [[nodiscard]] std::size_t pair_count() const { return pairs_.size(); }
  // The collider's listeners, brought up to date with the scene's structure.
  [[nodiscard]] static const Collider2D::Listeners& listeners_of(Collider2D& collider, unsigned long structure_revision);

 private:
  struct Pair {
    std::uint64_t key;
    Collider2D* a;  // the collider with the lower number
    Collider2D* b;
    bool trigger;
    b2Contact* contact;  // for collision details; null for pairs found by the overlap pass
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    Pair pair;
  };

  // True when the touching pairs are those of the last step, with only their Box2D contacts renewed
  // (which it writes into the kept pairs): the common step, with nothing to sort or compare.
  [[nodiscard]] bool refresh_unchanged_pairs(b2World& world, const std::vector<Collider2D*>& colliders);
  // Gathers, sorts and compares the pairs afresh: the exits and enters of the step, and its stays.
  void find_changes(b2World& world, const std::vector<Collider2D*>& colliders);
  void gather_box2d(b2World& world, std::vector<Pair>& out);
  [[nodiscard]] bool same_box2d_keys(b2World& world);
  [[nodiscard]] bool same_box2d_fixtures(b2World& world);
  void gather_static_triggers(b2World& world, const std::vector<Collider2D*>& colliders,
                              std::vector<Pair>& out);
  [[nodiscard]] static const Collider2D::Listeners& gather_listeners(Collider2D& collider, unsigned long structure_revision);
  static bool keep_behaviours(const GameObject& object, Collider2D::Listeners& listeners, std::uint8_t& count);
  void sort_by_key(std::vector<Pair>& pairs, std::size_t from_box2d);
  [[nodiscard]] static Pair make_pair(Collider2D* x, Collider2D* y, b2Contact* contact);
  [[nodiscard]] static Collision2D describe(const Pair& pair, bool for_a);
  void deliver(const std::vector<Event>& events);
  void deliver_stays(bool every_pair);
  void notify_side(Phase phase, const Pair& pair, bool to_a);
  [[nodiscard]] bool heard(Collider2D& collider, unsigned method) const;
  [[nodiscard]] static unsigned method_of(bool trigger, Phase phase);
  [[nodiscard]] static bool taking_part(const Collider2D& collider);

  class TouchWatch;

  PhysicsWorld& world_;
  // Box2D's word that a contact began or stopped touching since the touching ones were last listed.
  std::unique_ptr<TouchWatch> touch_watch_;
  b2ContactListener* replaced_listener_;  // Box2D's own, given back at the end
  std::vector<Pair> pairs_;  // touching after the last step, sorted by key
  bool pairs_intact_ = true;  // none of them ended early since (by end_pairs_of)
  std::vector<Pair> now_;    // buffers kept between steps
  std::vector<Pair> sorted_;
  std::vector<std::uint64_t> last_keys_;  // the keys of the last step's pairs as gathered
  std::size_t last_from_box2d_ = 0;       // how many of them Box2D's contacts gave
  std::vector<std::uint32_t> order_;      // the positions in that list of the sorted pairs kept
  std::vector<std::pair<std::uint64_t, std::uint32_t>> by_key_;  // keys and positions, for sorting
  std::vector<b2Contact*> touching_;      // the step's touching Box2D contacts, when the pairs are unchanged
  // The fixtures of the Box2D part of the last step's list. While no fixture has been made or destroyed
  // since (the resting shapes' revision is the one they were listed at) a fixture names its collider
  // for good, so the same fixtures in the same order give the same keys.
  std::vector<std::pair<const b2Fixture*, const b2Fixture*>> last_fixtures_;
  unsigned long fixtures_revision_ = ~0UL;
  // The stays of the pairs as they are were last found heard by nobody, at these revisions of the
  // scene's structure and of the resting shapes (which also moves whenever a collider changes body).
  bool stays_unheard_ = false;
  unsigned long unheard_structure_ = 0, unheard_shapes_ = 0;
  // The step's exits and enters, delivered in that order, and then its stays: every pair when the pairs
  // are those of the last step, else these positions in pairs_.
  std::vector<Event> events_, enters_;
  std::vector<std::uint32_t> stay_slots_;
  std::vector<b2Fixture*> candidates_;  // fixtures near a trigger, kept between steps
  // Pairs of a static or kinematic trigger with other resting shapes, as of this revision of them.
  std::vector<Pair> resting_pairs_;
  std::vector<Pair> resting_now_;  // a fresh look for them, to compare with the last step's
  unsigned long resting_revision_ = ~0UL;
};

}  // namespace engine
