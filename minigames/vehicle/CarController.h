#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/wheel_joint_2d.h"

// The side-view vehicle of the service scenes and the race: a behaviour on the vehicle's main body
// that eases one wheel joint's motor toward a target speed, reads the ground with a downward ray, tilts
// the body while the drive input is held, bends the engine pitch and lets the camera follow. Scenes
// park it with applyInstantBrake and send it off with isAutoMove; the race's pedals drive HoriTemp.
// Motor speeds are degrees per second (negative rolls forward, to +x); speeds are units per second.
class CarController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> centerOfMass;  // its local x, y become the body's centre of mass
  engine::JointMotor2D motorBack;                // working motor, written to motorWheel every step
  engine::Ref<engine::WheelJoint2D> motorWheel;  // the driven joint
  float speed = 0;             // |velocity|, negative while a brake or reverse input is held
  float groundDistance = 2.1f;  // grounded while the ground is closer than this below the body
  float camFollowSpeed = 0;
  float motorPower = 1400;      // the drive's target; 0 above maxSpeed, else powerTemp
  float decelerationSpeed = 0.3f;
  float maxSpeed = 14;
  float RotateForce = 140;      // tilt torque while the input is held
  engine::Ref<engine::AudioSource> EngineSoundS;
  bool isMobile = false;        // off: HoriTemp follows the horizontal input axis
  bool isDrivingScene = false;  // camera follow; the engine pitch follows the input
  bool isAutoMove = false;
  bool applyInstantBrake = false;
  bool isReverseMove = false;
  engine::Ref<engine::ParticleSystem> wheelParticle;  // wheel dust
  engine::Ref<engine::GameObject> particlePosition;
  bool useSmoke = false;
  engine::Ref<engine::ParticleSystem> smoke;  // optional exhaust
  float smokeTargetSpeed = 17;
  float cameraDistance = 15;
  float Multiplyer = 3;  // pitch per unit of speed or input
  float minP = 1, maxP = 2.4f;
  float HoriTemp = 0;  // drive input: -1 brake or reverse, 0 none, 1 gas

  CarController();
  void awake() override;
  void start() override;
  void fixed_update() override;
  void update() override;
  void late_update() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;
  void on_collision_enter_2d(const engine::Collision2D& collision) override;

  void applyGas();
  void reverseMove();
  void applyBrake();
  void ApplyBrakeSlowly();
  void dissableApplyInstantBrake();
  void startIncreaseSpeed();
  void stopIncreaseSpeed();
  void diggedTruckSpeed();
  void Acceleration();
  void Brake();
  void GasBrakeRelease();
  void EngineSoundMin();
  void EngineSoundMobile();
  void EngineSoundMobile_driving();
  void EngineSoundEditor();

  [[nodiscard]] bool grounded() const { return isGrounded; }
  [[nodiscard]] float power() const { return powerTemp; }
  [[nodiscard]] float default_power() const { return def_powerTemp; }
  [[nodiscard]] engine::RigidBody2D* body() const { return Player.get_if_alive(); }

 private:
  void graduallyIncreaseTheSpeed();
  engine::Routine ground_routine();
  void read_ground();
  void drive(float gas_input);
  void ease_motor_to(float target, float rate);
  void set_wheel_dust(bool driving_slowly);
  void pitch_toward(float target);
  [[nodiscard]] float input_axis() const;
  [[nodiscard]] engine::GameObject& parent() const;

  // Contact effects; the tables in the .cpp name them.
  void switch_off_other_and_parent(engine::GameObject& other);
  void switch_off_parent(engine::GameObject& other);
  void stop_to_burn(engine::GameObject& other);
  void stop_for_oil(engine::GameObject& other);
  void switch_off_other(engine::GameObject& other);
  void steel_crane_stop(engine::GameObject& other);
  void crane_stop(engine::GameObject& other);
  void start_dust_smog(engine::GameObject& other);
  void stop_for_fueling(engine::GameObject& other);
  void stop_for_washing(engine::GameObject& other);
  void ready_to_start(engine::GameObject& other);
  void drive_end(engine::GameObject& other);
  void stop_at_loading_point(engine::GameObject& other);
  void hit_solid_boundary(engine::GameObject& other);
  void hit_prop(engine::GameObject& other);
  engine::Routine drop_prop(engine::Ref<engine::GameObject> prop);

  bool isGrounded = false;
  float powerTemp = 0, def_powerTemp = 0;
  engine::Ref<engine::Camera> cam;
  engine::Vec3 camDefPos{};
  engine::Ref<engine::GameObject> camPos;
  engine::Ref<engine::RigidBody2D> Player;
  bool isOrigional = false;
  std::vector<const engine::RigidBody2D*> wheel_bodies_;  // bodies held by this body's wheel joints
};
