/*
 * Drives a motorised roller over a strip of ground with three sand heaps between two blockage
 * posts. The sign of the motor speed must decide the direction, and the front trigger must meet
 * the heaps and the far post in driving order. A test calls build() first, because it fills the
 * pointers that drive(), x() and the list of meetings rely on.
 */
#include "scenes/road_roller_rig.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "support/test_engine.h"

using namespace engine;
using namespace road_roller_rig;

namespace {

constexpr float kGroundTop = -300;

// What the roller's front trigger meets, by name.
class Meetings : public Behaviour {
 public:
  // Names are kept in order of entry and repeats are kept too, so meeting a collider twice would
  // change the list that the tests compare.
  std::vector<std::string> names;
  void on_trigger_enter_2d(Collider2D& other) override { names.push_back(other.game_object().name()); }
};

class RoadRollerRigTest : public testing_support::EngineTest {
 protected:
  GameObject* holder = nullptr;
  Roller roller;
  Meetings* meetings = nullptr;

  void build(float facing, float start_x) {
    boot_scene([=, this](Engine& e) {
      GameObject& site = e.create_object("Site");
      make_ground(e, site, kGroundTop, 4000);
      for (int n = 1; n <= 3; ++n) {
        GameObject& heap = e.create_object("Sand_Helping_0" + std::to_string(n), &site);
        // Heaps 1, 2 and 3 stand at x 300, 0 and -300, so a roller going left meets them in number
        // order and one going right meets them in reverse.
        heap.transform().set_local_position({300.0f - 300 * (n - 1), kGroundTop + 40, 0});
        make_heap_colliders(e, heap, n, {220, 80});
      }
      make_blockage(e, "LeftSide Roller Blockage", site, {-950, kGroundTop + 200});
      make_blockage(e, "RightSide Roller Blockage", site, {950, kGroundTop + 200});
      holder = &e.create_object("Roller", &site);
      holder->transform().set_local_position({start_x, kGroundTop + 130, 0});
      roller = make_roller(e, *holder, "Roller", facing);
      meetings = &roller.contact->add_component<Meetings>();
    });
    run(0.5);  // settle on the ground
  }
  void drive(float degrees_per_second) {
    for (GameObject* drum : {roller.rear_drum, roller.front_drum}) {
      auto& joint = *drum->get_component<WheelJoint2D>();
      // Only the speed changes. The joint keeps its torque limit, which is what lets drive(0)
      // brake the drums.
      joint.set_motor({degrees_per_second, joint.motor().max_motor_torque});
    }
  }
  [[nodiscard]] float x() const { return holder->transform().position().x; }
  // Drops the ground and the heap objects' own names, leaving the inner heap colliders and the
  // posts: four entries for a full crossing.
  [[nodiscard]] std::vector<std::string> heaps_and_posts_met() const {
    std::vector<std::string> out;
    for (const std::string& name : meetings->names)
      if (name != "Ground" && !name.starts_with("Sand_Helping")) out.push_back(name);
    return out;
  }
};

}  // namespace

TEST_F(RoadRollerRigTest, ANegativeMotorSpeedRollsTheRollerLeftOverTheHeapsToTheLeftPost) {
  build(-1, 585);
  EXPECT_NEAR(holder->transform().position().y, kGroundTop + 130, 3) << "it rests on its drums";
  EXPECT_TRUE(heaps_and_posts_met().empty()) << "nothing met while standing";
  drive(-150);
  ASSERT_TRUE(engine.run_until([&] { return heaps_and_posts_met().size() == 4; }, 20));
  EXPECT_EQ(heaps_and_posts_met(), (std::vector<std::string>{"Sand_Collider_Inner_01", "Sand_Collider_Inner_02",
                                                             "Sand_Collider_Inner_03", "LeftSide Roller Blockage"}));
  drive(0);
  // Stopping is checked in two steps: up to 40 units of travel while braking, then at most 0.5 in
  // the following second.
  const float braked_at = x();
  run(2);
  EXPECT_NEAR(x(), braked_at, 40) << "a motor at speed 0 holds the drums: the roller stops";
  const float stopped = x();
  run(1);
  EXPECT_NEAR(x(), stopped, 0.5);
}

TEST_F(RoadRollerRigTest, APositiveMotorSpeedRollsTheOtherRollerRightToTheRightPost) {
  // The mirror image of the other test: the facing, the starting side and the motor sign are all
  // reversed.
  build(+1, -585);
  const float start = x();
  drive(150);
  run(1);
  // A drum of radius 60 turning 150 degrees a second covers about 157 units a second.
  EXPECT_NEAR(x() - start, 157, 30);
  ASSERT_TRUE(engine.run_until([&] { return heaps_and_posts_met().size() == 4; }, 20));
  EXPECT_EQ(heaps_and_posts_met(), (std::vector<std::string>{"Sand_Collider_Inner_03", "Sand_Collider_Inner_02",
                                                             "Sand_Collider_Inner_01", "RightSide Roller Blockage"}));
}
