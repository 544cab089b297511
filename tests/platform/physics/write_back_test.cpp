// After every step each moving body's transform holds, bit for bit, what its world pose read and set
// through the transforms' own functions gives, over parents that shift, turn, flip and scale, and
// whatever is done to the scene between steps.
#include <bit>
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "physics_test_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

//   Shifted (100, -0) / Flipped (10, 5; scale -1, 2; 30°) / BoxA (0, 200)
//   Holder1 / Holder2 / Holder3 (all at rest) / BoxB (0, 300)
//   MinusZero (-0, -0, -0; -0°) / BoxC (-0, 400)
//   Road (-500, 0) / Truck (a chassis and two wheels, bodies side by side under one root)
//   Carrier (300, 100), a body drifting right / Rider (0, 50), a body on it
struct Chains {
  // These point at objects the engine owns. The case that destroys Holder1 takes objects below it
  // along, so the pointers are not read again once a case has made its change.
  GameObject* shifted;
  GameObject* flipped;
  GameObject* box_a;
  GameObject* holder1;
  GameObject* holder2;
  GameObject* holder3;
  GameObject* box_b;
  GameObject* minus_zero;
  GameObject* box_c;
  GameObject* carrier;
  GameObject* rider;
};

GameObject& body_box(Engine& e, const char* name, GameObject* parent, Vec3 local, float gravity = 1) {
  GameObject& o = e.create_object(name, parent);
  // The place is set before the body and its box are added, so both start from the final pose and
  // not from the parent's origin.
  o.transform().set_local_position(local);
  o.add_component<RigidBody2D>().set_gravity_scale(gravity);
  add_box(o, {20, 20});
  return o;
}

Chains build_chains(Engine& e) {
  Chains c{};
  make_ground(e, -200);
  c.shifted = &e.create_object("Shifted");
  c.shifted->transform().set_local_position({100, -0.0f, 0});
  c.flipped = &e.create_object("Flipped", c.shifted);
  c.flipped->transform().set_local_position({10, 5, 0});
  c.flipped->transform().set_local_scale({-1, 2, 1});
  c.flipped->transform().set_local_euler_angles({0, 0, 30});
  // The local place passes through Flipped's scale, turn and shift: (0, 200) scales to (0, 400),
  // turns by 30 degrees to about (-200, 346) and lands near (-90, 351) in the world.
  c.box_a = &body_box(e, "BoxA", c.flipped, {0, 200, 0});
  // Three nested parents left as they were made, so BoxB's world place equals its local one until
  // a case moves or reparents a holder.
  c.holder1 = &e.create_object("Holder1");
  c.holder2 = &e.create_object("Holder2", c.holder1);
  c.holder3 = &e.create_object("Holder3", c.holder2);
  c.box_b = &body_box(e, "BoxB", c.holder3, {0, 300, 0});
  c.minus_zero = &e.create_object("MinusZero");
  // Minus zero equals zero in a comparison but has another sign bit, and adding +0 to it gives +0.
  // A shortcut that adds or skips a zero offset where the transforms would not shows up here.
  c.minus_zero->transform().set_local_position({-0.0f, -0.0f, -0.0f});
  c.minus_zero->transform().set_local_euler_angles({0, 0, -0.0f});
  c.box_c = &body_box(e, "BoxC", c.minus_zero, {-0.0f, 400, 0});
  GameObject& road = e.create_object("Road");
  road.transform().set_local_position({-500, 0, 0});
  // With false the truck keeps its local place instead of its world place, so it shifts along with
  // Road by -500.
  make_truck(e, {0, -200}).root->set_parent(&road, false);
  c.carrier = &body_box(e, "Carrier", nullptr, {300, 100, 0}, 0);
  c.carrier->get_component<RigidBody2D>()->set_velocity({40, 0});
  // Rider has no velocity of its own. While it is awake, its local x must shrink by about 40 units
  // per second to keep its world place as Carrier drifts away below it.
  c.rider = &body_box(e, "Rider", c.carrier, {0, 50, 0}, 0);
  return c;
}

bool same_bits(Vec3 a, Vec3 b) {
  // Comparing the bits tells -0 from +0, which == would not, and lets a NaN equal itself.
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

struct Before {
  // The local pose as it stood just before the step. The check starts from it, because parts of
  // the pose that the step leaves alone must keep exactly these bits.
  RigidBody2D* body;
  Vec3 local;
  Vec3 euler;
};

std::vector<Before> note_bodies(const Engine& e) {
  std::vector<Before> noted;
  for (RigidBody2D* rb : e.find_objects_of_type<RigidBody2D>()) {
    const Transform& t = rb->game_object().transform();
    noted.push_back({rb, t.local_position(), t.local_euler_angles()});
  }
  return noted;
}

// What the step's write-back should have left: the body's pose set as world position (keeping the
// world z) and world angle through the parent's own functions, where it differs from what was there.
void expect_written_as_the_transforms_say(const std::vector<Before>& noted, int step, int* checked) {
  for (const Before& b : noted) {
    const RigidBody2D& rb = *b.body;
    // A component that has no Box2D body at the moment has no pose to write back, so it is passed
    // over.
    if (!rb.body()) continue;
    const Transform& t = rb.game_object().transform();
    Vec3 local = b.local, euler = b.euler;
    // Static, unsimulated and sleeping bodies are not written. For them the expected pose stays
    // the noted one, so the comparison below also proves that the step left them alone.
    if (rb.body_type() != RigidbodyType2D::Static && rb.simulated() && rb.is_awake()) {
      const Vec2 p = rb.position();
      const float degrees = rb.rotation();
      const Transform* up = t.parent();
      // The parent already holds its pose for this step, so the old local place is carried into
      // the world through the new parent pose. A child of a drifting body therefore counts as
      // moved even if its own body stood still.
      const Vec3 old = up ? up->transform_point(b.local) : b.local;
      // One differing coordinate rewrites the whole local position. If both match, the noted value
      // must stay, since a trip through the parent and back could change its last bits.
      if (old.x != p.x || old.y != p.y) local = up ? up->inverse_transform_point({p.x, p.y, old.z}) : Vec3{p.x, p.y, old.z};
      const Vec3 up_euler = up ? up->euler_angles() : Vec3{};
      const Vec3 world_euler = up ? up_euler + b.euler : b.euler;
      // Adding and then subtracting the parent's angles rounds, so even the x and y angles may
      // come back with other bits. The expected value has to go through the same sums, and only
      // when the z angle differs.
      if (world_euler.z != degrees) euler = up ? Vec3{world_euler.x, world_euler.y, degrees} - up_euler
                                               : Vec3{b.euler.x, b.euler.y, degrees};
      ++*checked;
    }
    EXPECT_TRUE(same_bits(t.local_position(), local)) << rb.name() << " at step " << step;
    EXPECT_TRUE(same_bits(t.local_euler_angles(), euler)) << rb.name() << " at step " << step;
  }
}

// Adds a body below Holder3 when the first collision starts, while the step's notifications run.
class AddsABodyOnContact : public Behaviour {
 public:
  explicit AddsABodyOnContact(GameObject* under) : under_(under) {}
  void on_collision_enter_2d(const Collision2D&) override {
    // The new body is not among those noted before the step, so it is first compared on a later
    // one.
    if (!added_) body_box(engine(), "Late", under_, {40, 20, 0});
    added_ = true;
  }

 private:
  GameObject* under_;
  bool added_ = false;
};

struct SceneChange {
  const char* what;
  std::function<void(Chains&)> change;
};

TEST(WriteBackTest, BodiesHoldThePoseTheirParentsGiveBitForBitWhateverChangesBetweenSteps) {
  const std::vector<SceneChange> cases = {
      {"nothing", [](Chains&) {}},
      {"a parent moved", [](Chains& c) { c.flipped->transform().translate({-30, 12.5f, 0}); }},
      {"a parent scaled, flipping the other way", [](Chains& c) { c.flipped->transform().set_local_scale({1.5f, -0.5f, 1}); }},
      {"a grandparent turned", [](Chains& c) { c.shifted->transform().set_local_euler_angles({0, 0, 45}); }},
      {"a resting parent moved off zero", [](Chains& c) { c.holder2->transform().set_local_position({-0.0f, 7, 0}); }},
      {"a body moved to another parent", [](Chains& c) { c.box_b->set_parent(c.flipped); }},
      {"a body moved without keeping its place", [](Chains& c) { c.box_c->set_parent(c.shifted, false); }},
      {"a parent moved to another parent", [](Chains& c) { c.holder2->set_parent(c.flipped); }},
      {"a body made a root", [](Chains& c) { c.box_a->set_parent(nullptr); }},
      {"an object put between a body and its parent",
       [](Chains& c) {
         // The new parent's turn of -60 degrees adds a link to the chain between BoxA and Flipped,
         // so anything remembered about BoxA's old parents no longer fits.
         GameObject& between = c.box_a->engine().create_object("Between", c.flipped);
         between.transform().set_local_euler_angles({0, 0, -60});
         c.box_a->set_parent(&between);
       }},
      {"a parent deactivated and activated again",
       [](Chains& c) {
         // Both calls come between steps, so the bodies below leave the world and return without a
         // step seeing them gone.
         c.flipped->set_active(false);
         c.flipped->set_active(true);
       }},
      {"a body added below resting parents", [](Chains& c) { body_box(c.box_a->engine(), "New", c.holder3, {-40, 0, 0}); }},
      {"a body added while a step's contacts are told",
       [](Chains& c) { c.box_b->add_component<AddsABodyOnContact>(c.holder3); }},
      {"a parent destroyed with its body", [](Chains& c) { c.box_a->engine().destroy(*c.holder1); }},
      {"a body's parent set to the moving body", [](Chains& c) { c.box_c->set_parent(c.carrier); }},
  };
  for (const SceneChange& sc : cases) {
    SCOPED_TRACE(sc.what);
    Engine e;
    std::vector<Before> noted;
    int step = 0, checked = 0;
    // The order of the next three statements matters. This hook is added first, asking for the
    // physics world comes second, and the checking hook is added last, so that notes are taken
    // before the physics step and compared after it.
    e.add_stage_hook(FrameStage::FixedSteps, [&] { noted = note_bodies(e); });
    e.system<PhysicsWorld>();
    e.add_stage_hook(FrameStage::FixedSteps, [&] { expect_written_as_the_transforms_say(noted, ++step, &checked); });
    Chains c{};
    e.scenes().register_scene("Test", [&](Engine& engine) { c = build_chains(engine); });
    e.boot("Test");
    // The scene runs a few steps before the change, so the change meets bodies that have already
    // been written back and not a freshly built world.
    e.run_for(0.1);
    sc.change(c);
    e.run_for(1.5);
    // Without this a case could pass with nothing proven: if no body were awake, the loop would
    // compare just untouched poses.
    EXPECT_GT(checked, 0);
    // Failures raised inside the hooks count too. One broken case can fail for many bodies at many
    // steps, so the remaining cases are not run on top of it.
    if (HasFailure()) break;
  }
}

}  // namespace
