#pragma once
// A physics truck with the game's vehicle behaviour on its chassis, over a stretch of ground, in the
// real frame loop. Scene-sized numbers: the chassis sits 60 units above the ground.
#include <functional>

#include "minigames/vehicle/CarController.h"
#include "platform/core/camera.h"
#include "platform/physics/physics_test_scene.h"
#include "support/test_engine.h"

namespace testing_support {

// Counts physics steps, so a test can run exactly one.
class StepCounter : public engine::Behaviour {
 public:
  void fixed_update() override { ++steps; }
  int steps = 0;
};

struct VehicleOptions {
  engine::Vec2 at{0, 0};
  float ground_width = 100000;
  std::string holder_name = "Truck";
  bool driving_scene = false;
  bool middle_wheel = false;  // a third wheel right under the chassis centre
  std::function<void(engine::Engine&, physics_test::Truck&)> extra;
};

class VehicleTest : public EngineTest {
 public:
  static constexpr float kPower = 720;      // degrees per second
  static constexpr float kMaxSpeed = 2000;  // units per second

 protected:
  physics_test::Truck truck{};
  CarController* car = nullptr;
  StepCounter* counter = nullptr;
  engine::Camera* camera = nullptr;

  void build(const VehicleOptions& options = {}) {
    boot_scene([this, options](engine::Engine& e) {
      using namespace engine;
      physics_test::make_ground(e, 0, options.ground_width);
      auto& camera_object = e.create_object("Main Camera");
      camera_object.set_tag("MainCamera");
      camera_object.transform().set_position({0, 300, -10});
      camera = &camera_object.add_component<Camera>();
      truck = physics_test::make_truck(e, options.at);
      truck.front->set_use_motor(false);  // only the driven joint has a motor
      truck.root->set_name(options.holder_name);
      truck.root->add_component<AudioSource>();
      if (options.middle_wheel) add_middle_wheel(e);
      GameObject& chassis = *truck.chassis;
      chassis.add_component<AudioSource>();
      auto& centre = e.create_object("CenterOfMass", &chassis);
      centre.transform().set_local_position({0, -10});
      auto& dust = e.create_object("WheelDust", &chassis);
      auto& dust_particles = dust.add_component<ParticleSystem>();
      dust_particles.set_loop(true);
      auto& dust_spot = e.create_object("DustSpot", &chassis);
      dust_spot.transform().set_local_position({-80, -50});
      e.create_object("camPos", &chassis).transform().set_local_position({200, 0});
      car = &chassis.add_component<CarController>();
      car->centerOfMass = &centre;
      car->motorWheel = truck.rear;
      car->wheelParticle = &dust_particles;
      car->particlePosition = &dust_spot;
      car->groundDistance = 80;
      car->motorPower = kPower;
      car->maxSpeed = kMaxSpeed;
      car->isMobile = true;  // HoriTemp is the test's, not the keyboard's
      car->isDrivingScene = options.driving_scene;
      counter = &e.create_object("Steps").add_component<StepCounter>();
      if (options.extra) options.extra(e, truck);
    });
  }

  // Runs frames until exactly one physics step has run; `prepare` runs before each frame.
  void one_physics_step(const std::function<void()>& prepare = [] {}) {
    const int before = counter->steps;
    do {
      prepare();
      engine.step_frame();
    } while (counter->steps == before);
  }

  [[nodiscard]] float x() const { return truck.chassis->transform().position().x; }
  [[nodiscard]] float joint_motor_speed() const { return truck.rear->motor().motor_speed; }

 private:
  void add_middle_wheel(engine::Engine& e) {
    using namespace engine;
    auto& wheel = e.create_object("MiddleWheel", truck.root);
    wheel.transform().set_local_position({0, 25});
    auto& rb = wheel.add_component<RigidBody2D>();
    rb.set_mass(2);
    wheel.add_component<CircleCollider2D>().set_radius(25);
    auto& joint = truck.chassis->add_component<WheelJoint2D>();
    joint.set_connected_body(&rb);
    joint.set_anchor({0, -35});
    joint.set_suspension({0.7f, 8, 90});
  }
};

}  // namespace testing_support
