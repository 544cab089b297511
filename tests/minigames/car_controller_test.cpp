/*
 * Drives the vehicle controller on simulated physics and checks its motor, speed reading, engine
 * pitch, camera, contacts and pedals. Tests set their options, build the truck, let it settle on
 * the ground, then change the controller's fields and step the engine. The table tests compare a
 * single physics step with numbers worked out by hand. Negative motor speed drives forward and
 * positive backward, and the controller eases its working motor speed towards a target before
 * handing it to the wheel joint.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "minigames/vehicle/CarInput.h"
#include "platform/core/facades.h"
#include "platform/media/mesh_renderer.h"
#include "vehicle_fixture.h"

using namespace engine;
using testing_support::VehicleOptions;
using testing_support::VehicleTest;

namespace {

constexpr float kStep = 0.02f;  // the fixed physics step

// --- Driving on real physics -----------------------------------------------------------------------

class DrivingTest : public VehicleTest {
 protected:
  // The truck needs ground contact before any test drives it, because in the air the motor does
  // not respond to gas.
  void SetUp() override {
    build();
    run(1);  // settle on the ground
  }
};

TEST_F(DrivingTest, AutoMoveDrivesForwardAndTheInstantBrakeHoldsItStillWithGasHeld) {
  ASSERT_TRUE(car->grounded());
  const float start_x = x();
  car->applyGas();
  run(2);
  EXPECT_GT(x() - start_x, 200);
  // Forward is negative, so less than means closer to the target. Each step closes 0.028 of the
  // gap; after 2 s, or 100 steps, about 6 percent is left, which clears the 90 percent asked for
  // here.
  EXPECT_LT(joint_motor_speed(), -0.9f * kPower) << "eased most of the way to the forward target";

  car->applyInstantBrake = true;
  car->HoriTemp = 1;  // the child keeps the gas pressed
  run(1.5);
  EXPECT_FALSE(car->isAutoMove);
  const float parked_x = x();
  // Checked on every frame, because a motor that twitched now and then could still read zero at
  // the end.
  for (int frame = 0; frame < 120; ++frame) {
    engine.step_frame();
    ASSERT_EQ(joint_motor_speed(), 0) << "frame " << frame;
  }
  EXPECT_NEAR(x(), parked_x, 1) << "no creep with gas held";

  // HoriTemp is still 1, so lifting the brake is all it takes to move again.
  car->dissableApplyInstantBrake();
  run(1);
  EXPECT_GT(x() - parked_x, 50) << "sent off again";
}

TEST_F(DrivingTest, ReverseMoveDrivesBackwardAndFollowsWithTheCamera) {
  const float start_x = x();
  car->reverseMove();
  EXPECT_EQ(car->camFollowSpeed, 12);
  run(1.5);
  EXPECT_LT(x() - start_x, -100);
  // The sign of speed comes from the brake input and not from the direction of travel, so rolling
  // backward by itself still reads positive.
  EXPECT_GT(car->speed, 0) << "driving backward on its own is not a brake input";
}

TEST_F(DrivingTest, SpeedIsTheBodysSpeedNegatedWhileBrakeIsHeld) {
  car->applyGas();
  run(1);
  EXPECT_NEAR(car->speed, car->body()->velocity().length(), 1e-3);
  EXPECT_GT(car->speed, 50);
  car->applyBrake();
  // The negative input is what flips the sign. A frame has to pass before speed is read, since it
  // is recomputed from the body as the engine runs.
  car->HoriTemp = -1;
  engine.step_frame();
  EXPECT_NEAR(car->speed, -car->body()->velocity().length(), 1e-3);
}

TEST_F(DrivingTest, SpeedBoostAddsThreeEveryTenthOfASecondUntilStopped) {
  const float start = car->default_power();
  ASSERT_EQ(car->power(), kPower);
  car->startIncreaseSpeed();
  // Four calls of 3 give 12. Stopping at 0.35 s keeps clear of the calls at 0.3 and 0.4 s, so
  // small timing errors cannot change the count.
  run(0.35);  // calls at 0, 0.1, 0.2 and 0.3 s
  EXPECT_FLOAT_EQ(car->power(), start + 12);
  car->stopIncreaseSpeed();
  run(0.3);
  // Stopping drops the whole boost and returns to the default power.
  EXPECT_FLOAT_EQ(car->power(), start);
  car->diggedTruckSpeed();
  EXPECT_FLOAT_EQ(car->power(), start / 2.5f);
}

// --- One physics step of the drive, against hand-computed numbers -----------------------------------

struct DriveCase {
  // Also used as the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  bool auto_move, reverse, instant_brake;
  float input;         // HoriTemp
  float speed;         // as read by the step
  float motor_before;  // working motor speed
  float motor_after;
};

// Settles the truck first, since the rows describe the motor of a grounded vehicle.
class DrivePathTest : public VehicleTest, public testing::WithParamInterface<DriveCase> {
 protected:
  void SetUp() override {
    build();
    run(1);
  }
};

// The share of the remaining gap closed in one step at rate 1.4: 0.02 times 1.4 is 0.028.
constexpr float kTurn = kStep * 1.4f;  // t(1.4) for one fixed step

// Every easing row is the old speed plus a share of the gap to the target. From -500 towards zero,
// braking above the maximum speed (rate 3) gives -470, the dropped target (rate 1.4) gives -486
// and coasting (rate 0.3) gives -497. The limit is strict: exactly at the maximum speed the full
// target still holds, and 0.01 above it the target is zero. The instant brake skips easing and
// gives zero at once.
INSTANTIATE_TEST_SUITE_P(
    Paths, DrivePathTest,
    testing::Values(
        DriveCase{"AutoForward", true, false, false, 0, 0, 0, -VehicleTest::kPower * kTurn},
        DriveCase{"AutoBackward", true, true, false, 0, 0, 0, VehicleTest::kPower * kTurn},
        DriveCase{"Gas", false, false, false, 1, 0, -100, -100 + (-VehicleTest::kPower + 100) * kTurn},
        DriveCase{"BrakeDrivesBackward", false, false, false, -1, -10, 0, VehicleTest::kPower * kTurn},
        DriveCase{"BrakeAboveMaxSpeedEasesToZeroAtRateThree", false, false, false, -1,
                  -(VehicleTest::kMaxSpeed + 1), -500, -500 + 500 * kStep * 3},
        DriveCase{"NoInputCoastsAtTheDecelerationRate", false, false, false, 0, 0, -500, -500 + 500 * kStep * 0.3f},
        DriveCase{"AtMaxSpeedKeepsTheFullTarget", false, false, false, 1, VehicleTest::kMaxSpeed, 0,
                  -VehicleTest::kPower * kTurn},
        DriveCase{"AboveMaxSpeedTheTargetDropsToZero", false, false, false, 1, VehicleTest::kMaxSpeed + 0.01f, -500,
                  -500 + 500 * kTurn},
        DriveCase{"InstantBrakeWithGasHeldGivesTheJointZero", false, false, true, 1, 0, -300, 0},
        DriveCase{"InstantBrakeStopsAutoMove", true, false, true, 0, 0, -300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DrivePathTest, OneStepEasesTheMotorAndWritesItToTheJoint) {
  const DriveCase& c = GetParam();
  ASSERT_TRUE(car->grounded());
  // The row's values go in through the step helper and not beforehand, because an ordinary frame
  // recomputes speed from the body and would overwrite the number under test.
  one_physics_step([&] {
    car->isAutoMove = c.auto_move;
    car->isReverseMove = c.reverse;
    car->applyInstantBrake = c.instant_brake;
    car->HoriTemp = c.input;
    car->speed = c.speed;
    car->motorBack.motor_speed = c.motor_before;
  });
  EXPECT_NEAR(car->motorBack.motor_speed, c.motor_after, 1e-3);
  // The working value and the joint are checked separately, so a result that is computed but never
  // passed on is noticed.
  EXPECT_NEAR(joint_motor_speed(), c.motor_after, 1e-3);
  if (c.instant_brake) {
    EXPECT_FALSE(car->isAutoMove);
  }
}

// --- Ground --------------------------------------------------------------------------------------

TEST_F(VehicleTest, ReadsGroundedOnlyOverGroundAndNotOverItsOwnWheels) {
  // Ground from -1000 to 1000; the truck starts high above the far side of its edge, a third wheel
  // right under the ray, a trigger below it.
  VehicleOptions options;
  options.ground_width = 2000;
  options.at = {3000, 500};
  options.middle_wheel = true;
  // The zone lies straight below the truck, between it and empty space, so a ground ray that
  // counted triggers would wrongly report ground.
  options.extra = [](Engine& e, physics_test::Truck&) {
    auto& zone = e.create_object("Zone");
    zone.transform().set_position({3000, 0});
    physics_test::add_box(zone, {400, 200}, true);
  };
  build(options);
  run(0.1);
  EXPECT_FALSE(car->grounded()) << "nothing but the vehicle itself and a trigger below";

  // In the air the motor keeps its speed under gas, and the body still tilts with the input.
  car->motorBack.motor_speed = -300;
  // Starts from a speed other than zero, so that both easing towards the gas target and dropping
  // to zero would show.
  car->HoriTemp = 1;
  run(0.2);
  EXPECT_EQ(car->motorBack.motor_speed, -300);
  EXPECT_GT(car->body()->angular_velocity(), 0) << "gas tilts the nose up";
  car->HoriTemp = -1;
  // The body is still turning from the gas, so the test compares the change in spin and not its
  // sign.
  const float spin = car->body()->angular_velocity();
  run(0.2);
  EXPECT_LT(car->body()->angular_velocity(), spin) << "brake tilts the other way";

  // Over the ground it lands and reads grounded.
  for (RigidBody2D* rb : truck.root->get_components_in_children<RigidBody2D>()) rb->set_velocity({0, 0});
  // Every body's velocity and spin is cleared and the chassis levelled along with the move;
  // otherwise the truck would carry its fall and tumble into the landing.
  truck.root->transform().set_position({0, 100});
  for (RigidBody2D* rb : truck.root->get_components_in_children<RigidBody2D>()) rb->set_angular_velocity(0);
  truck.chassis->transform().set_euler_angles({0, 0, 0});
  car->HoriTemp = 0;
  run(1.5);
  EXPECT_TRUE(car->grounded());
}

// --- Engine pitch ----------------------------------------------------------------------------------

struct PitchCase {
  const char* name;
  // The name of the vehicle's root object, which the controller's sound rules depend on.
  const char* holder;
  bool driving_scene;
  float input;
  float pitch_after;  // from 1 after one physics step
  bool holder_audio_enabled;
};

class PitchTest : public VehicleTest, public testing::WithParamInterface<PitchCase> {};

// With full input the target pitch is 2.4 and one step covers a tenth of the way from 1, giving
// 1.14. The origTruck name matters only outside a driving scene, where the pitch stays fixed and
// the holder's audio is switched off. The testTruck holder loses its audio even in a driving
// scene.
INSTANTIATE_TEST_SUITE_P(
    Holders, PitchTest,
    testing::Values(PitchCase{"DrivingSceneFollowsTheInput", "Truck", true, 1, 1 + (2.4f - 1) * 0.1f, true},
                    PitchCase{"OrigHolderInADrivingSceneStillFollows", "origTruck", true, 1, 1 + (2.4f - 1) * 0.1f, true},
                    PitchCase{"OrigHolderOutsideDrivingKeepsAFixedPitch", "origTruck", false, 1, 1, false},
                    PitchCase{"TestHolderLosesItsAudio", "testTruck", true, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PitchTest, OneStepMovesThePitchATenthOfTheWayToItsTarget) {
  const PitchCase& c = GetParam();
  VehicleOptions options;
  options.holder_name = c.holder;
  options.driving_scene = c.driving_scene;
  build(options);
  engine.step_frame();
  AudioSource& engine_sound = *car->EngineSoundS;
  EXPECT_FLOAT_EQ(engine_sound.volume(), 0.25f);
  // A known start of 1, set after the first frame so that start-up cannot overwrite it.
  engine_sound.set_pitch(1);
  one_physics_step([&] { car->HoriTemp = c.input; });
  EXPECT_NEAR(engine_sound.pitch(), c.pitch_after, 1e-4);
  EXPECT_EQ(truck.root->get_component<AudioSource>()->enabled(), c.holder_audio_enabled);
}

TEST_F(VehicleTest, InANonDrivingSceneThePitchFollowsSpeedAndDropsWhileParked) {
  build();
  run(1);
  car->applyGas();
  run(1);
  AudioSource& engine_sound = *car->EngineSoundS;
  EXPECT_NEAR(engine_sound.pitch(), 2.4f, 0.05f) << "3 per unit of speed, capped";
  car->applyInstantBrake = true;
  run(2);
  EXPECT_NEAR(engine_sound.pitch(), 1, 0.01f) << "parked reads as standing still";
}

// --- Camera -----------------------------------------------------------------------------------------

TEST_F(VehicleTest, TheCameraFollowsCamPosSidewaysOnlyInADrivingScene) {
  VehicleOptions options;
  options.driving_scene = true;
  build(options);
  engine.step_frame();
  EXPECT_EQ(camera->transform().position().z, -15) << "moved to -cameraDistance when the vehicle woke";
  car->camFollowSpeed = 6;
  const float target_x = engine.find("Truck/Chassis/camPos")->transform().position().x;
  engine.step_frame();
  // The camera starts at x 0, and a follow speed of 6 over a frame of 1/60 s covers a tenth of the
  // gap.
  const float expected = 0 + (target_x - 0) * (6.0f / 60);
  EXPECT_NEAR(camera->transform().position().x, expected, 1);
  EXPECT_EQ(camera->transform().position().y, 300);
  // At a tenth of the gap per frame, 180 frames leave next to nothing of the distance.
  run(3);
  EXPECT_NEAR(camera->transform().position().x, engine.find("Truck/Chassis/camPos")->transform().position().x, 2);
}

// --- Contacts ---------------------------------------------------------------------------------------

struct TriggerCase {
  const char* name;
  const char* vehicle_name;  // the chassis's name
  const char* other_name;
  const char* other_tag;
  // From here on the fields are the state expected after contact, not settings of the case.
  bool other_active, other_has_box, vehicle_active, instant_brake;
  float cam_follow;
};

class TriggerRuleTest : public VehicleTest, public testing::WithParamInterface<TriggerCase> {};

// Rules match on the other object's tag or name, and some also need the vehicle's own name.
// Main_Body_crane meeting destroyMudTruck is parked by one rule and switched off by another, so
// one contact can trigger several. The same craneStopBoundry tag does nothing for a vehicle called
// Chassis.
INSTANTIATE_TEST_SUITE_P(
    Rules, TriggerRuleTest,
    testing::Values(
        TriggerCase{"WashingStopLosesItsCollider", "Chassis", "Stop", "stopBoundryForWashing", true, false, true, false, 0},
        TriggerCase{"FuelingStopLosesItsCollider", "Chassis", "Stop", "stopBoundryForFuel", true, false, true, false, 0},
        TriggerCase{"ReadyBoundaryParks", "Chassis", "Ready", "readyToStartBoundry", false, true, true, true, 1},
        TriggerCase{"OilStopParks", "Chassis", "Oil", "stopBoundryForOil", false, true, true, true, 0},
        TriggerCase{"LevelCompleteWallSwitchesOffTheVehicle", "Chassis", "Wall", "levelCompleteWall", false, true, false,
                    false, 0},
        TriggerCase{"PlantLayersSwitchOff", "Chassis", "Plants", "Grow2ndPlantsLayer", false, true, true, false, 0},
        TriggerCase{"ANameRowAndATagRowBothAct", "Main_Body_crane", "destroyMudTruck", "craneStopBoundry", false, true,
                    false, true, 1},
        TriggerCase{"NameContainingRow", "my_checkingTruck_Body_2", "Check", "destroyCheckTruck", false, true, false,
                    false, 0},
        TriggerCase{"ANameRowNeedsItsName", "Chassis", "Stop", "craneStopBoundry", true, true, true, false, 0},
        TriggerCase{"UnknownTagDoesNothing", "Chassis", "Thing", "Untagged", true, true, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(TriggerRuleTest, EveryMatchingRowActsOnEntry) {
  const TriggerCase& c = GetParam();
  build();
  run(0.5);
  // Renamed before the other object exists, because the names are compared at the moment of entry.
  truck.chassis->set_name(c.vehicle_name);
  auto& other = engine.create_object(c.other_name);
  other.set_tag(c.other_tag);
  // Placed right on the chassis, so the next physics steps report an entry without any driving.
  other.transform().set_position(truck.chassis->transform().position());
  physics_test::add_box(other, {50, 50}, true);
  run(0.1);
  EXPECT_EQ(other.active_self(), c.other_active);
  EXPECT_EQ(other.get_component<BoxCollider2D>() != nullptr, c.other_has_box);
  EXPECT_EQ(truck.root->active_self(), c.vehicle_active);
  EXPECT_EQ(car->applyInstantBrake, c.instant_brake);
  EXPECT_EQ(car->camFollowSpeed, c.cam_follow);
}

TEST_F(VehicleTest, TheBurnStopParksAndSlowsTheVehicle) {
  build();
  run(0.5);
  // Boost, particles, input and the driving flag are all set to the opposite of what the stop
  // should leave, so each check below proves a change.
  car->startIncreaseSpeed();
  car->wheelParticle->play();
  car->HoriTemp = 1;
  car->isDrivingScene = true;
  auto& stop = engine.create_object("Burn");
  stop.set_tag("applyBreakToBurn");
  stop.transform().set_position(truck.chassis->transform().position());
  auto& box = physics_test::add_box(stop, {50, 50}, true);
  run(0.1);
  EXPECT_FALSE(box.enabled());
  EXPECT_TRUE(car->applyInstantBrake);
  EXPECT_FALSE(car->isDrivingScene);
  EXPECT_EQ(car->HoriTemp, 0);
  EXPECT_FLOAT_EQ(car->power(), car->default_power() / 2.5f);
  EXPECT_FALSE(car->wheelParticle->is_playing()) << "the vehicle's first particle system stops";
  EXPECT_FALSE(car->is_invoking("graduallyIncreaseTheSpeed"));
}

TEST_F(VehicleTest, TheDriveEndHandsCamPosToTheMeshAndStopsMobileInput) {
  build();
  run(0.5);
  auto& mesh = engine.create_object("Mesh");
  mesh.add_component<MeshRenderer>();
  auto& end = engine.create_object("End");
  end.set_tag("driveEndCollider");
  end.transform().set_position(truck.chassis->transform().position());
  physics_test::add_box(end, {50, 50}, true);
  run(0.1);
  EXPECT_FALSE(end.active_self());
  // The two paths together show that camPos was moved under the mesh object, not copied or
  // destroyed.
  EXPECT_EQ(engine.find("Truck/Chassis/camPos"), nullptr);
  EXPECT_NE(engine.find("Mesh/camPos"), nullptr);
  EXPECT_FALSE(car->isMobile);
}

TEST_F(VehicleTest, PropsDropTheirParticlesOnceAndSolidBoundariesSwitchOff) {
  build();
  run(0.5);
  const Vec3 at = truck.chassis->transform().position();
  auto& prop = engine.create_object("Prop");
  prop.set_tag("propes");
  // The prop and the wall are solid boxes on either side of the truck, so they test collision
  // contacts where the earlier cases test triggers.
  prop.transform().set_position(at + Vec3{130, 0, 0});
  physics_test::add_box(prop, {40, 40});
  auto& burst = engine.create_object("Burst", &prop).add_component<ParticleSystem>();
  auto& wall = engine.create_object("Wall");
  wall.set_tag("solidBoundry");
  wall.transform().set_position(at + Vec3{-130, 0, 0});
  physics_test::add_box(wall, {40, 40});
  run(0.1);
  // The tag is cleared at the first touch, so later contacts no longer match, while the prop
  // itself stays active for a moment.
  EXPECT_EQ(prop.tag(), "Untagged") << "it acts once";
  EXPECT_TRUE(prop.active_self());
  EXPECT_FALSE(wall.active_self());
  run(0.5);
  EXPECT_FALSE(prop.active_self());
  // The particles are detached before the prop switches off, since as a child of an inactive
  // object they could not keep playing.
  EXPECT_EQ(burst.game_object().parent(), nullptr);
  EXPECT_TRUE(burst.is_playing());
}

// --- The race's pedals ----------------------------------------------------------------------------

TEST_F(VehicleTest, PedalsFindTheVehicleAfterAThirdOfASecond) {
  CarInput* pedals = nullptr;
  VehicleOptions options;
  // Created while the scene is being built, so the pedals and the vehicle start together and the
  // pedals must look the vehicle up themselves.
  options.extra = [&](Engine& e, physics_test::Truck&) { pedals = &e.create_object("Pedals").add_component<CarInput>(); };
  build(options);
  engine.step_frame();
  // A press before the lookup is simply lost; it is not kept and applied later.
  pedals->Gas();
  EXPECT_EQ(car->HoriTemp, 0) << "too early: no vehicle yet";
  run(0.3);
  pedals->Gas();
  EXPECT_EQ(car->HoriTemp, 1);
  EXPECT_EQ(car->camFollowSpeed, 100);
  pedals->Brake();
  EXPECT_EQ(car->HoriTemp, -1);
  pedals->ReleaseGasBrake();
  EXPECT_EQ(car->HoriTemp, 0);
}

}  // namespace
