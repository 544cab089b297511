/*
 * Drives TruckMove against real wheel joints and reads the outcome from the joints' motors, the
 * count of running table tweens and the bar's angle. build() fills the lists and the bar before
 * stepping one frame, so the truck has started by the time a test presses anything. A press starts
 * motors or tweens, run() lets time pass, and the matching stop must leave no tween behind.
 */
#include <gtest/gtest.h>

#include "minigames/vehicle/TruckMove.h"
#include "platform/anim/table_tween.h"
#include "platform/physics/physics_test_scene.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// A truck whose entries 1 and 2 carry its two wheel joints, a trailer joint driven with them, two wheel
// pictures and a bar.
class TruckMoveTest : public testing_support::EngineTest {
 protected:
  TruckMove* truck = nullptr;
  WheelJoint2D* rear = nullptr;
  WheelJoint2D* front = nullptr;
  WheelJoint2D* trailer = nullptr;
  GameObject* bar = nullptr;

  // `things` must lie within 0 to 3, because it indexes `entries`. Passing 2 drops the last entry,
  // so `rear` exists in the scene but is not listed.
  void build(int things = 3) {
    boot_scene([&, things](Engine& e) {
      physics_test::make_ground(e);
      // Each body's first joint is the one the lists reach.
      physics_test::Truck back = physics_test::make_truck(e, {0, 0}, 7777);
      physics_test::Truck cab = physics_test::make_truck(e, {400, 0});
      physics_test::Truck towed = physics_test::make_truck(e, {800, 0});
      rear = back.rear;
      front = cab.rear;
      trailer = towed.rear;
      auto& holder = e.create_object("Holder");
      truck = &holder.add_component<TruckMove>();
      // Entry 0 has no joint; entry 1 leads to `front` and entry 2 to `rear`, the only truck built
      // with torque 7777.
      GameObject* entries[] = {&e.create_object("Cab"), cab.chassis, back.chassis};
      for (int i = 0; i < things; ++i) truck->listofthings.emplace_back(entries[i]);
      truck->listofwheelrot.emplace_back(towed.chassis);
      for (const char* name : {"Wheel_Picture_1", "Wheel_Picture_2"}) truck->listofwheel_tween.emplace_back(e.create_object(name));
      bar = &e.create_object("Bar");
      truck->rotbar = bar;
    });
    engine.step_frame();
  }
  // The angle is signed: 355 reads back as -5.
  [[nodiscard]] float bar_angle() const { return bar->transform().local_euler_angles().z; }
};

TEST_F(TruckMoveTest, TheDriveButtonSetsEveryJointsMotorAndSpinsTheWheelPictures) {
  build();
  EXPECT_EQ(truck->motor.max_motor_torque, 7777) << "taken from entry 2's joint at start";
  truck->move_fun(-400);
  for (WheelJoint2D* joint : {rear, front}) {
    EXPECT_EQ(joint->motor().motor_speed, -400);
    EXPECT_EQ(joint->motor().max_motor_torque, 7777);
  }
  EXPECT_EQ(trailer->motor().motor_speed, -400);
  run(0.5);
  // Half a second at 300 degrees per second gives 150, short of the 180 where a signed angle would
  // flip.
  const float turned = engine.find("Wheel_Picture_1")->transform().local_euler_angles().z;
  EXPECT_NEAR(std::abs(turned), 150, 10) << "300 degrees per second";
  truck->stop_fun(0);
  EXPECT_EQ(rear->motor().motor_speed, 0);
  EXPECT_EQ(table_tween::count(*engine.find("Wheel_Picture_1")), 0);
}

TEST_F(TruckMoveTest, ReversedPicturesStopAsWell) {
  build();
  truck->wheel_rev = true;
  truck->move_fun(2);
  EXPECT_GT(table_tween::count(*engine.find("Wheel_Picture_2")), 0);
  truck->stop_fun(0);
  EXPECT_EQ(table_tween::count(*engine.find("Wheel_Picture_2")), 0);
}

TEST_F(TruckMoveTest, WithoutWheelPicturesAndWithAShortListOnlyThePresentJointsChange) {
  build(2);  // no entry 2
  truck->listofwheel_tween.clear();
  truck->move_fun(300);
  EXPECT_EQ(front->motor().motor_speed, 300);
  EXPECT_EQ(rear->motor().motor_speed, 0) << "not listed";
  EXPECT_EQ(trailer->motor().motor_speed, 300);
}

TEST_F(TruckMoveTest, TheBarTurnsBetweenOneAndThirtyOneDegreesAndASecondPressWaits) {
  build();
  truck->rot_top(1);  // one whole turn at 20 degrees per second
  run(0.5);
  EXPECT_NEAR(bar_angle(), 10, 1.5);
  // Had this press been obeyed, the bar would go down instead of ending at the top.
  truck->rot_top(-1);
  run(3);
  EXPECT_NEAR(bar_angle(), 31, 1) << "held at the top while the tween pushes on (frames between physics steps turn it a little past)";
  truck->rot_stop();
  EXPECT_FALSE(truck->flag);
  EXPECT_EQ(table_tween::count(*bar), 0);
}

TEST_F(TruckMoveTest, ABarJustBelowLevelReadsAsANegativeAngle) {
  build();
  bar->transform().set_local_euler_angles({0, 0, 355});
  truck->rot_top(1);
  EXPECT_EQ(bar_angle(), -5) << "within -12 .. 31 once normalised";
  // At 20 degrees per second this is about 1 degree of turning, so only the lower limit can lift
  // the bar from -5 to 1.
  run(0.05);
  EXPECT_GE(bar_angle(), 1) << "the turning bar stays at or above 1";
  EXPECT_LT(bar_angle(), 5);
}

}  // namespace
