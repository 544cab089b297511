// The shredder's collector on a moving trigger: what it takes, the stones it spills, the hop and shrink
// of each item and the tween library's time scale that the first item raises.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/destruction/Shreder_Collecting_Collider.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// Sets a collector with a trigger at the origin and moves items into it by changing their
// position, so that real physics contacts start the work. One accepted contact raises the counters
// at once, makes the stones a frame later, and sends the item through a jump and then a shrink.
// The tests follow these stages by stepping frames until the counter moves and then measuring from
// there. Two things reach beyond a single collector: the tween speed, which is global, and the
// static registration of the current collector.
constexpr const char* kStoneTemplate = "Prefabs/Stone";
constexpr Vec3 kHolderAt{400, 200, 0};

struct CollectorScene {
  std::string collector_name = Shreder_Collecting_Collider::kOwnName;
  bool with_crush_noise = true;
};

class ShredderCollectorTest : public testing_support::EngineTest {
 protected:
  // A collector at rest, its shredder holder, a stone parent and a row of items far from it.
  void build(const std::string& scene, const CollectorScene& options = {}) {
    engine.resources().register_template(kStoneTemplate, [](GameObject& stone) {
      // Stones start without simulation, so one found falling later must have been switched on
      // after it was made.
      stone.add_component<RigidBody2D>().set_simulated(false);
      stone.add_component<BoxCollider2D>().set_size({20, 20});
    });
    // The options are captured by copy, because a later load of the scene runs this builder again
    // after build() has returned. Each run also overwrites holder, stones and collector, so the
    // fixture points at the newest scene.
    boot_scene(
        [this, options](Engine& e) {
          holder = &e.create_object("Shreder_Holder");
          holder->transform().set_local_position(kHolderAt);
          stones = &e.create_object("Stone_Parent");
          GameObject& mouth = e.create_object(options.collector_name);
          mouth.transform().set_local_position({0, 0, 0});
          auto& body = mouth.add_component<RigidBody2D>();
          // The items have colliders but no body, so the collector brings the body that a trigger
          // contact needs. Being kinematic, it is not pulled away from the origin by gravity.
          body.set_body_type(RigidbodyType2D::Kinematic);
          auto& trigger = mouth.add_component<BoxCollider2D>();
          trigger.set_size({120, 120});
          trigger.set_is_trigger(true);
          collector = &mouth.add_component<Shreder_Collecting_Collider>();
          collector->Shreder_Holder = holder;
          collector->Stone_Parent = stones;
          collector->Stone_Prefeb = kStoneTemplate;
          collector->Stone_Crushing_Particles = &e.create_object("Stone_Crushing_Particles").add_component<ParticleSystem>();
          collector->item_Pick_Crusher_Sound = &sound(e, "item_Pick_Crusher_Sound", 0.5, false);
          if (options.with_crush_noise) collector->Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", 3, true);
        },
        scene);
  }

  static AudioSource& sound(Engine& e, const std::string& name, double length, bool loop) {
    auto& source = e.create_object(name).add_component<AudioSource>();
    source.set_clip(AudioClip{name, length});
    source.set_loop(loop);
    return source;
  }

  // An item lying away from the trigger; feed() puts it into the trigger.
  GameObject& item(const std::string& name, const std::string& tag = Shreder_Collecting_Collider::kDebrisTag) {
    GameObject& it = engine.create_object(name);
    it.set_tag(tag);
    // Far outside the 120 by 120 trigger around the origin.
    it.transform().set_local_position({-3000, -3000, 0});
    it.add_component<BoxCollider2D>().set_size({40, 40});
    return it;
  }
  void feed(GameObject& it) { it.transform().set_local_position({0, 0, 0}); }
  // Steps frames until the collector has taken `count` items in all, at most a second.
  bool until_taken(int count) {
    return engine.run_until([&] { return collector->counter_01 >= count; }, 1);
  }
  // Lets a frame pass with the item still away from the trigger, then puts it in; true once the
  // collector has taken it, within a second.
  bool feed_after_a_frame(GameObject& it) {
    // Read before the frame is stepped, so the wait ends on one more item than had been taken
    // until now.
    const int taken = collector->counter_01;
    engine.step_frame();
    feed(it);
    return until_taken(taken + 1);
  }

  [[nodiscard]] std::vector<std::string> stone_names() const {
    std::vector<std::string> names;
    for (const GameObject* stone : stones->children()) names.push_back(stone->name());
    return names;
  }

  GameObject* holder = nullptr;
  GameObject* stones = nullptr;
  Shreder_Collecting_Collider* collector = nullptr;
};

struct ContactCase {
  const char* label;
  const char* collector_name;
  const char* item_tag;
  bool taken;
};
void PrintTo(const ContactCase& c, std::ostream* out) { *out << c.label; }

class ShredderContactTable : public ShredderCollectorTest, public ::testing::WithParamInterface<ContactCase> {};

}  // namespace

TEST_P(ShredderContactTable, OnlyDebrisMeetingTheNamedCollectorIsTaken) {
  const ContactCase& c = GetParam();
  CollectorScene options;
  options.collector_name = c.collector_name;
  build("Destruction Scene 03", options);
  GameObject& it = item("Item", c.item_tag);
  engine.step_frame();
  feed(it);
  // One second covers the jump, the shrink and the stone's delay, so in the rejected cases the
  // untouched values are final and not merely early.
  engine.run_for(1);
  EXPECT_EQ(collector->counter_01, c.taken ? 1 : 0);
  EXPECT_EQ(collector->stone_counter, c.taken ? 1 : 0);
  EXPECT_EQ(stones->child_count(), c.taken ? 1 : 0);
  EXPECT_EQ(collector->Truck_StoneCrush_Sound->is_playing(), c.taken);
  EXPECT_EQ(collector->Stone_Crushing_Particles->is_playing(), c.taken);
  // The speed goes up once the item's jump has ended, which lies inside the second just run.
  EXPECT_EQ(tween::time_scale(), c.taken ? 2.5 : 1);
  EXPECT_EQ(it.transform().local_scale(), (c.taken ? Vec3{0, 0, 0} : Vec3{1, 1, 1}));
}

// The first case is taken, and each of the other four differs from it in one thing: the tag in
// three, the collector's name in the last. Tags have to match in upper and lower case too.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ShredderContactTable,
    ::testing::Values(ContactCase{"debris", "ShrederCollectingCollider", "DebrisItems", true},
                      ContactCase{"ground", "ShrederCollectingCollider", "Floor", false},
                      ContactCase{"untagged", "ShrederCollectingCollider", "Untagged", false},
                      ContactCase{"tag_differs_in_case", "ShrederCollectingCollider", "debrisitems", false},
                      ContactCase{"collector_renamed", "Shreder_Collider", "DebrisItems", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ShredderCollectorTest, TheCrushingNoiseStartsAtTheFirstItemAndPlaysOnAcrossTheNext) {
  build("Destruction Scene 03");
  GameObject& first = item("Item_1");
  GameObject& second = item("Item_2");
  ASSERT_TRUE(feed_after_a_frame(first));
  const AudioSource& noise = *collector->Truck_StoneCrush_Sound;
  EXPECT_TRUE(noise.is_playing());
  engine.run_for(0.5);
  feed(second);
  ASSERT_TRUE(until_taken(2));
  // A restart would put the clip's time near 0 here, and its length of 3 s keeps it from wrapping
  // round within this half second.
  EXPECT_GT(noise.time(), 0.45) << "a second item does not restart the noise";
  EXPECT_TRUE(collector->item_Pick_Crusher_Sound->is_playing());
}

TEST_F(ShredderCollectorTest, ACollectorWithoutItsCrushingNoiseStillTakesItems) {
  CollectorScene options;
  options.with_crush_noise = false;
  build("Destruction Scene 03", options);
  GameObject& it = item("Item");
  ASSERT_TRUE(feed_after_a_frame(it));
  engine.run_for(0.5);
  // The stone is made a frame after the contact, so finding it shows that the missing sound did
  // not end the work early.
  EXPECT_EQ(stones->child_count(), 1);
}

struct StoneCase {
  const char* scene;
  int items;
  std::vector<std::string> names;
};
void PrintTo(const StoneCase& c, std::ostream* out) { *out << c.scene; }

class ShredderStonesPerScene : public ShredderCollectorTest, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(ShredderStonesPerScene, EachItemSpillsItsScenesStonesNamedInOrder) {
  const StoneCase& c = GetParam();
  build(c.scene);
  std::vector<GameObject*> items;
  for (int i = 0; i < c.items; ++i) items.push_back(&item("Item_" + std::to_string(i + 1)));
  engine.step_frame();
  for (int i = 0; i < c.items; ++i) {
    feed(*items[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(until_taken(i + 1));
    // Half a second lets this item's stones be made and named before the next item raises the
    // counter; without the pause, names could repeat.
    engine.run_for(0.5);
  }
  EXPECT_EQ(stone_names(), c.names);
  // With the holder at (400, 200) the stones start at x 150 and y 65, with z at 1.
  const Vec3 spill{kHolderAt.x - 250, kHolderAt.y - 135, 1};
  for (GameObject* stone : stones->children()) {
    SCOPED_TRACE(stone->name());
    const Vec3 scale = stone->transform().local_scale();
    EXPECT_GE(scale.x, 0.2f);
    EXPECT_LE(scale.x, 0.3f);
    EXPECT_EQ(scale.y, scale.x);
    EXPECT_EQ(scale.z, 1);
    EXPECT_TRUE(stone->get_component<RigidBody2D>()->simulated()) << "the stone falls";
    EXPECT_LT(stone->transform().local_position().y, spill.y) << "it fell from the spill point";
  }
}

// An item spills one stone in scene 03 and three in scene 04, where two items make six and the
// numbering runs on from the first item to the second.
INSTANTIATE_TEST_SUITE_P(Scenes, ShredderStonesPerScene,
                         ::testing::Values(StoneCase{"Destruction Scene 03", 3, {"Stone_1", "Stone_2", "Stone_3"}},
                                           StoneCase{"Destruction Scene 04", 1, {"Stone_1", "Stone_2", "Stone_3"}},
                                           StoneCase{"Destruction Scene 04", 2,
                                                     {"Stone_1", "Stone_2", "Stone_3", "Stone_4", "Stone_5", "Stone_6"}}),
                         [](const auto& info) {
                           // Position 18 is where the scene's number begins, so a case is named
                           // like 03_3_items. Test names may hold only letters, digits and
                           // underscores, which rules out the full scene name with its spaces.
                           return std::string(info.param.scene).substr(18) + "_" + std::to_string(info.param.items) + "_items";
                         });

TEST_F(ShredderCollectorTest, AStoneAppearsAtTheSpillPointOneFrameAfterTheContact) {
  build("Destruction Scene 03");
  GameObject& it = item("Item");
  ASSERT_TRUE(feed_after_a_frame(it));
  EXPECT_EQ(collector->stone_counter, 1) << "counted at once";
  EXPECT_EQ(stones->child_count(), 0) << "made on the next frame";
  engine.step_frame();
  ASSERT_EQ(stones->child_count(), 1);
  const Vec3 at = stones->child(0)->transform().local_position();
  EXPECT_FLOAT_EQ(at.x, kHolderAt.x - 250);
  // The stone has had a frame at most to fall, so its height is still within 1 of 65.
  EXPECT_NEAR(at.y, kHolderAt.y - 135, 1) << "not yet fallen far";
}

TEST_F(ShredderCollectorTest, TwoItemsInOneFrameCountBeforeEitherStoneIsNamed) {
  build("Destruction Scene 03");
  GameObject& first = item("Item_1");
  GameObject& second = item("Item_2");
  engine.step_frame();
  feed(first);
  feed(second);
  ASSERT_TRUE(until_taken(2));
  engine.run_for(0.2);
  // The name uses the counter as it stands a frame after the contact. By then both items have
  // counted, so both stones read 2.
  EXPECT_EQ(stone_names(), (std::vector<std::string>{"Stone_2", "Stone_2"}));
}

TEST_F(ShredderCollectorTest, TheFirstJumpRunsAtNormalSpeedAndEverythingAfterItAtTwoAndAHalf) {
  build("Destruction Scene 03");
  GameObject& it = item("Item");
  ASSERT_TRUE(feed_after_a_frame(it));
  const double taken_at = Time::time();
  // This gives x 175, y 65 and z 1: level with the stones' spill point and 25 to its right.
  const Vec3 mouth{kHolderAt.x - 225, kHolderAt.y - 135, 1};
  engine.run_until([&] { return Time::time() - taken_at >= 0.2; }, 1);
  EXPECT_EQ(tween::time_scale(), 1) << "during the jump";
  EXPECT_NE(it.transform().local_position(), mouth);
  engine.run_until([&] { return tween::time_scale() != 1; }, 1);
  // One and a half frames of slack at 60 per second cover the frame in which the end is noticed.
  EXPECT_NEAR(Time::time() - taken_at, 0.25, 1.5 / 60) << "the jump takes 0.25 s";
  EXPECT_EQ(tween::time_scale(), 2.5);
  EXPECT_EQ(it.transform().local_position(), mouth);
  // The shrink of 0.2 s already runs at 2.5: it ends after 0.08 s.
  const double jumped_at = Time::time();
  engine.run_until([&] { return it.transform().local_scale() == (Vec3{0, 0, 0}); }, 1);
  EXPECT_NEAR(Time::time() - jumped_at, 0.08, 1.5 / 60);
  engine.run_for(0.5);
  EXPECT_TRUE(it.active_self()) << "the item stays, shrunk away";
  EXPECT_EQ(tween::time_scale(), 2.5) << "nothing sets it back but the mission";
}

TEST_F(ShredderCollectorTest, TheCollectorRegistersItselfOnceAndANewSceneReplacesAnEndedOne) {
  build("Destruction Scene 03");
  engine.step_frame();
  // A Ref can be asked whether its object still lives, which a plain pointer cannot, so it is kept
  // across the load.
  const Ref<Shreder_Collecting_Collider> first = collector;
  EXPECT_EQ(Shreder_Collecting_Collider::instance, first);
  Scenes::load("Destruction Scene 03");
  engine.step_frame();
  engine.step_frame();
  EXPECT_FALSE(first.alive());
  // The registration is static and outlives the scene, so this holds only if the new collector has
  // taken the place of the dead one.
  EXPECT_EQ(Shreder_Collecting_Collider::instance.get_if_alive(), collector);
}
