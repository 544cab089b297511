/*
 * Drives a 2D vehicle by easing one wheel joint's motor speed toward a target, and turns contacts
 * with tagged or named objects into stops, switch-offs and calls to scene controllers. Buttons,
 * scene events and contact handlers leave the joint alone: they set shared state such as
 * isAutoMove, HoriTemp, powerTemp and applyInstantBrake, which fixed_update turns into motor
 * speed. The ground routine supplies isGrounded and late_update the signed speed, so each physics
 * step works with values read earlier. start has to store the body, motor, power and sound before
 * the first step uses them.
 */
#include "minigames/vehicle/CarController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "minigames/contact_rules.h"
#include "minigames/scene_lookup.h"
#include "minigames/tools/scene_partners.h"
#include "minigames/washing/washingScene.h"
#include "platform/anim/tween.h"
#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/shape_colliders_2d.h"

using namespace engine;
namespace rules = contact_rules;
using scene_lookup::parent_of;
using scene_lookup::required;

namespace {

// The rates here are multiplied by the frame time to give the share of the remaining gap closed
// per step: at 0.02 s, 1.4 closes 2.8 percent.
constexpr float kDriveRate = 1.4f;       // easing rate toward the drive target
constexpr float kOverspeedBrakeRate = 3;  // easing rate to 0 when braking above maxSpeed
constexpr float kDustBelowSpeed = 4.3f;
constexpr float kPitchRate = 5;
constexpr float kGroundRayLength = 1000;
constexpr double kSpeedStepSeconds = 0.1;
constexpr float kSpeedStep = 3;
constexpr float kDiggedPowerDivisor = 2.5f;
constexpr double kPropDropSeconds = 0.5;

float clamp01(double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }
bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Accepts null, so awake can pass the holder of a vehicle that has no parent.
void disable_audio_of(GameObject* object) {
  if (!object) return;
  if (auto* audio = object->get_component<AudioSource>()) audio->set_enabled(false);
}

}  // namespace

CarController::CarController() {
  // invoke_repeating and cancel_invoke refer to graduallyIncreaseTheSpeed by its name as text, so
  // renaming it means changing those strings too.
  EXPOSE_METHODS(&CarController::applyGas, &CarController::reverseMove, &CarController::applyBrake,
                 &CarController::ApplyBrakeSlowly, &CarController::dissableApplyInstantBrake,
                 &CarController::startIncreaseSpeed, &CarController::stopIncreaseSpeed,
                 &CarController::graduallyIncreaseTheSpeed, &CarController::diggedTruckSpeed,
                 &CarController::Acceleration, &CarController::Brake, &CarController::GasBrakeRelease,
                 &CarController::EngineSoundMin, &CarController::EngineSoundMobile,
                 &CarController::EngineSoundMobile_driving, &CarController::EngineSoundEditor);
}

void CarController::awake() {
  GameObject* holder = game_object().parent();
  const std::string& holder_name = holder ? holder->name() : std::string();
  // Only a holder named with "orig" outside a driving scene leaves isOrigional as it was. Any
  // other vehicle, even one without a holder, sets it, and fixed_update then steers its engine
  // pitch.
  if (contains(holder_name, "orig") && !isDrivingScene) disable_audio_of(holder);
  else isOrigional = true;
  if (contains(holder_name, "test")) disable_audio_of(holder);
  if (Camera* main = Camera::main()) {
    Transform& t = main->transform();
    t.set_position({t.position().x, t.position().y, -cameraDistance});
  }
}

void CarController::start() {
  if (Camera* first = Objects::find_object_of_type<Camera>()) {
    cam = first;
    // Recorded after awake has moved the main camera to -cameraDistance, so when this is that
    // camera, update keeps the adjusted depth.
    camDefPos = first->transform().position();
    if (GameObject* follow = game_object().find_child("camPos")) camPos = follow;
  }
  Player = get_component<RigidBody2D>();
  const Vec3 centre = centerOfMass->transform().local_position();
  Player->set_center_of_mass({centre.x, centre.y});
  motorBack = motorWheel->motor();
  // The wheels are separate bodies, so they are gathered here for read_ground to ignore; otherwise
  // the downward ray could hit a wheel and report ground in mid-air.
  for (WheelJoint2D* joint : game_object().get_components<WheelJoint2D>())
    if (RigidBody2D* wheel = joint->connected_body()) wheel_bodies_.push_back(wheel);
  start_routine(ground_routine());
  EngineSoundS = get_component<AudioSource>();
  EngineSoundS->set_volume(0.25f);
  if (GameObject* holder = game_object().parent(); holder && contains(holder->name(), "orag"))
    EngineSoundS->set_enabled(false);
  // The configured power is saved now because fixed_update overwrites motorPower on every step.
  // powerTemp is the working value; def_powerTemp is what stopIncreaseSpeed restores.
  powerTemp = def_powerTemp = motorPower;
  wheelParticle->set_emission_enabled(false);
  if (ParticleSystem* exhaust = smoke.get_if_alive()) exhaust->set_emission_enabled(false);
}

// --- The drive, once per physics step ---------------------------------------------------------------

void CarController::fixed_update() {
  // Above maxSpeed the target power becomes 0, so the motor eases off instead of being cut. With
  // the brake held speed is negative and this test cannot trigger; drive checks that direction
  // itself.
  motorPower = speed > maxSpeed ? 0 : powerTemp;
  const float axis = input_axis();
  // Gas wins when the axis and HoriTemp disagree, because drive and the torque below both test it
  // first.
  const bool gas = axis > 0 || HoriTemp > 0;
  const bool brake = axis < 0 || HoriTemp < 0;
  drive(axis);
  // Parked: the working motor is stopped before the joint receives it, so gas held cannot creep.
  if (applyInstantBrake) {
    // Cleared on every parked step, so applyGas has no lasting effect until
    // dissableApplyInstantBrake lifts the flag.
    isAutoMove = false;
    motorBack.motor_speed = 0;
  }
  motorWheel->set_motor(motorBack);
  // The torque does not depend on isGrounded, so input still tilts the body in the air, where
  // ease_motor_to leaves the motor alone.
  if (gas) Player->add_torque(RotateForce);
  else if (brake) Player->add_torque(-RotateForce);
  if (isOrigional) {
    if (isDrivingScene) EngineSoundMobile_driving();
    else EngineSoundMobile();
  }
  // Without isMobile the axis replaces HoriTemp at the end of each step, so a value set by
  // Acceleration or Brake lasts one step at most.
  if (!isMobile) HoriTemp = axis;
  if (useSmoke) {
    if (ParticleSystem* exhaust = smoke.get_if_alive())
      exhaust->set_emission_enabled((input_axis() > 0 || HoriTemp > 0) && speed < smokeTargetSpeed);
  }
}

// Picks one target per step, in the order auto-move, gas, brake, coasting. Negative motor speed is
// forward, which is why gas aims at -motorPower and reverse at +motorPower. Auto-move comes first,
// so held input cannot change the direction while it is on.
void CarController::drive(float axis) {
  const bool driving_slowly = isGrounded && speed < kDustBelowSpeed;
  if (isAutoMove) {
    ease_motor_to(isReverseMove ? motorPower : -motorPower, kDriveRate);
    set_wheel_dust(driving_slowly);
  } else if (axis > 0 || HoriTemp > 0) {
    ease_motor_to(-motorPower, kDriveRate);
    set_wheel_dust(driving_slowly);
  } else if (axis < 0 || HoriTemp < 0) {
    // While braking `speed` is negative, so this reads "faster than maxSpeed in any direction".
    if (speed < -maxSpeed) ease_motor_to(0, kOverspeedBrakeRate);
    else ease_motor_to(motorPower, kDriveRate);
  } else {
    // With no input the motor runs down at decelerationSpeed; this is also what follows
    // applyBrake, which merely ends auto-move.
    ease_motor_to(0, decelerationSpeed);
  }
}

void CarController::ease_motor_to(float target, float rate) {
  if (!isGrounded) return;  // in the air the motor keeps its last speed
  const float t = clamp01(Time::delta_time() * rate);
  // Moves a share of the gap, so the change shrinks near the target: from 0 toward -1000 with t =
  // 0.028 the first step gives -28, the next about -55.2.
  motorBack.motor_speed += (target - motorBack.motor_speed) * t;
}

void CarController::set_wheel_dust(bool driving_slowly) {
  if (driving_slowly) {
    // The emitter is moved to its marker on each slow step, so dust starts where the vehicle is
    // now.
    wheelParticle->transform().set_position(particlePosition->transform().position());
    wheelParticle->set_emission_enabled(true);
  } else {
    wheelParticle->set_emission_enabled(false);
  }
}

float CarController::input_axis() const { return Input::get_axis("Horizontal"); }

// --- Ground, speed and camera, once per frame -------------------------------------------------------

Routine CarController::ground_routine() {
  for (;;) {
    co_await next_frame();
    read_ground();
  }
}

void CarController::read_ground() {
  // The ray passes through the vehicle itself (its body and its wheels) and through triggers.
  RaycastQuery query;
  query.ignore = &game_object();
  query.ignore_bodies = wheel_bodies_;
  query.hit_triggers = false;
  const Vec2 origin = transform().position().xy();
  const RaycastHit2D hit = system_of<PhysicsWorld>(engine()).raycast(origin, {0, -1}, kGroundRayLength, query);
  // The ray reaches far, but only a hit nearer than groundDistance counts. A miss gives false
  // without reading the hit point.
  isGrounded = hit && std::abs(hit.point.y - origin.y) < groundDistance;
}

void CarController::late_update() {
  // Velocity length has no sign, so the input supplies it: 6 units per second with the brake held
  // becomes -6, even while the vehicle still rolls forward.
  speed = Player->velocity().length();
  if (input_axis() < 0 || HoriTemp < 0) speed = -speed;
}

void CarController::update() {
  if (!isDrivingScene) return;
  Camera* camera = cam.get_if_alive();
  GameObject* follow = camPos.get_if_alive();
  if (!camera || !follow) return;
  Transform& t = camera->transform();
  const float x = t.position().x;
  // camFollowSpeed sets how tightly the camera trails. At 1/60 s, 12 closes a fifth of the gap per
  // frame, while 100 gives 1.67, capped to 1, so the camera snaps to the target.
  const float next_x = x + (follow->transform().position().x - x) * clamp01(Time::delta_time() * camFollowSpeed);
  t.set_position({next_x, camDefPos.y, camDefPos.z});
}

// --- Operations bound in scene data -----------------------------------------------------------------

void CarController::applyGas() {
  isReverseMove = false;
  isAutoMove = true;
}

void CarController::reverseMove() {
  camFollowSpeed = 12;
  isAutoMove = true;
  isReverseMove = true;
}

void CarController::applyBrake() { isAutoMove = false; }

void CarController::ApplyBrakeSlowly() {
  isAutoMove = false;
  // Eases once per call at rate 1, about 2 percent of the motor speed for a 0.02 s frame; drive
  // does the rest of the slowing.
  if (isGrounded) motorBack.motor_speed += (0 - motorBack.motor_speed) * clamp01(Time::delta_time());
}

// Lifts the parked state and drives off at once, in whichever direction isReverseMove last held.
void CarController::dissableApplyInstantBrake() {
  isAutoMove = true;
  applyInstantBrake = false;
}

// Adds 3 every 0.1 s, about 30 per second. powerTemp has no ceiling here; it grows until
// stopIncreaseSpeed, while the maxSpeed test in fixed_update limits the motor.
void CarController::startIncreaseSpeed() { invoke_repeating("graduallyIncreaseTheSpeed", 0, kSpeedStepSeconds); }

void CarController::graduallyIncreaseTheSpeed() { powerTemp += kSpeedStep; }

void CarController::stopIncreaseSpeed() {
  cancel_invoke("graduallyIncreaseTheSpeed");
  powerTemp = def_powerTemp;
}

// Derived from the saved default, not from powerTemp, so repeated calls do not compound: 1000
// gives 400 each time.
void CarController::diggedTruckSpeed() { powerTemp = def_powerTemp / kDiggedPowerDivisor; }

void CarController::Acceleration() {
  camFollowSpeed = 100;
  HoriTemp = 1;
}

void CarController::Brake() {
  camFollowSpeed = 100;
  HoriTemp = -1;
}

void CarController::GasBrakeRelease() { HoriTemp = 0; }

void CarController::EngineSoundMin() {
  AudioSource& sound = *EngineSoundS;
  if (sound.pitch() > minP) sound.set_pitch(sound.pitch() - static_cast<float>(Time::delta_time()) * 1.4f);
}

void CarController::EngineSoundMobile() {
  // A parked vehicle counts as still, so its pitch settles to idle even if the body is being
  // pushed.
  const float moving = applyInstantBrake ? 0 : Player->velocity().length();
  pitch_toward(std::clamp(Multiplyer * moving, minP, maxP));
}

// In driving scenes the pitch follows the pedal value instead of the actual velocity.
void CarController::EngineSoundMobile_driving() { pitch_toward(std::clamp(HoriTemp * Multiplyer, minP, maxP)); }

void CarController::EngineSoundEditor() { pitch_toward(std::clamp(input_axis() * Multiplyer, minP, maxP)); }

void CarController::pitch_toward(float target) {
  AudioSource& sound = *EngineSoundS;
  sound.set_pitch(sound.pitch() + (target - sound.pitch()) * clamp01(Time::delta_time() * kPitchRate));
}

GameObject& CarController::parent() const { return parent_of(game_object()); }

// --- Contacts ---------------------------------------------------------------------------------------

void CarController::on_trigger_enter_2d(Collider2D& other) {
  using R = rules::Rule<CarController>;
  // Each row tests this vehicle's object first and the other object second, then names the handler
  // that receives the other object. The table is built once and shared by all vehicles, so rows
  // must hold no per-vehicle state.
  static const std::array table = {
      R{rules::name("Main_Body_crane"), rules::name("destroyMudTruck"), &CarController::switch_off_other_and_parent},
      R{rules::name("Main_Body_steelCrane"), rules::name("steelcraneStopAndCraneStart"), &CarController::switch_off_parent},
      R{rules::tag("Player"), rules::tag("applyBreakToBurn"), &CarController::stop_to_burn},
      R{rules::tag("Player"), rules::tag("stopBoundryForOil"), &CarController::stop_for_oil},
      R{rules::name("Main_Body_crane"), rules::tag("craneStopForService"), &CarController::switch_off_other},
      R{rules::name("Main_Body_steelCrane"), rules::name("steelcraneStopBoundry"), &CarController::steel_crane_stop},
      R{rules::name("Main_Body_crane"), rules::tag("craneStopBoundry"), &CarController::crane_stop},
      R{rules::name_containing("checkingTruck_Body"), rules::tag("destroyCheckTruck"), &CarController::switch_off_other_and_parent},
      R{rules::tag("Player"), rules::tag("Grow1stPlantsLayer"), &CarController::switch_off_other},
      R{rules::tag("Player"), rules::tag("Grow2ndPlantsLayer"), &CarController::switch_off_other},
      R{rules::tag("Player"), rules::tag("startDustSmog"), &CarController::start_dust_smog},
      R{rules::tag("Player"), rules::tag("stopBoundryForFuel"), &CarController::stop_for_fueling},
      R{rules::tag("Player"), rules::tag("stopBoundryForWashing"), &CarController::stop_for_washing},
      R{rules::tag("Player"), rules::tag("readyToStartBoundry"), &CarController::ready_to_start},
      R{rules::tag("Player"), rules::tag("driveEndCollider"), &CarController::drive_end},
      R{rules::tag("Player"), rules::tag("cornFillerTruckStopBoundry"), &CarController::stop_at_loading_point},
      R{rules::tag("Player"), rules::tag("packetTruckStopBoundry"), &CarController::stop_at_loading_point},
      R{rules::tag("Player"), rules::tag("driveEndBoundry"), &CarController::switch_off_other},
      R{rules::tag("Player"), rules::tag("distributeTheCorn"), &CarController::switch_off_other_and_parent},
      R{rules::tag("Player"), rules::tag("leftCollider_reverse"), &CarController::switch_off_other},
      R{rules::tag("Player"), rules::tag("levelCompleteWall"), &CarController::switch_off_other_and_parent},
  };
  rules::apply_matching<CarController>(table, *this, game_object(), other.game_object());
}

void CarController::on_collision_enter_2d(const Collision2D& collision) {
  using R = rules::Rule<CarController>;
  static const std::array table = {
      R{rules::tag("Player"), rules::tag("solidBoundry"), &CarController::hit_solid_boundary},
      R{rules::tag("Player"), rules::tag("propes"), &CarController::hit_prop},
  };
  rules::apply_matching<CarController>(table, *this, game_object(), collision.game_object());
}

void CarController::switch_off_other(GameObject& other) { other.set_active(false); }

void CarController::switch_off_parent(GameObject& /*other*/) { parent().set_active(false); }

void CarController::switch_off_other_and_parent(GameObject& other) {
  other.set_active(false);
  parent().set_active(false);
}

void CarController::stop_to_burn(GameObject& other) {
  // Disabling the collider keeps the boundary from triggering again while its object stays active.
  if (auto* box = other.get_component<BoxCollider2D>()) box->set_enabled(false);
  // Besides ending the camera follow in update, this switches the engine pitch from pedal to
  // velocity.
  isDrivingScene = false;
  applyInstantBrake = true;
  CarController& first = *Objects::find_object_of_type<CarController>();  // this one at least
  required(first.game_object().get_component_in_children<ParticleSystem>(), "particle system to stop").stop();
  stopIncreaseSpeed();
  HoriTemp = 0;
  // Must come after stopIncreaseSpeed, which resets powerTemp to the full default and would undo
  // the reduction.
  powerTemp = def_powerTemp / kDiggedPowerDivisor;
}

void CarController::stop_for_oil(GameObject& other) {
  applyInstantBrake = true;
  isDrivingScene = false;
  other.set_active(false);
}

// Does not park the vehicle; it only removes the boundary and slows the camera follow.
void CarController::steel_crane_stop(GameObject& other) {
  other.set_active(false);
  camFollowSpeed = 1;
}

void CarController::crane_stop(GameObject& other) {
  other.set_active(false);
  applyInstantBrake = true;
  camFollowSpeed = 1;
}

void CarController::start_dust_smog(GameObject& other) {
  required(parent_of(other).get_component_in_children<ParticleSystem>(), "dust particle system").play();
}

void CarController::stop_for_fueling(GameObject& other) {
  // Removing the collider makes the stop a one-time event. Halting is left to the controller, so
  // in a scene without one the vehicle drives on.
  if (auto* box = other.get_component<BoxCollider2D>()) Objects::destroy(*box);
  ScenePartner<FuelScenePartner> fueling;
  fueling.find();
  if (FuelScenePartner* controller = fueling.get()) controller->stopTheTruckForFueling();
}

void CarController::stop_for_washing(GameObject& other) {
  if (auto* box = other.get_component<BoxCollider2D>()) Objects::destroy(*box);
  if (washingScene* washing = Objects::find_object_of_type<washingScene>()) washing->stopTheTruckForWashing();
}

void CarController::ready_to_start(GameObject& other) {
  other.set_active(false);
  applyInstantBrake = true;
  camFollowSpeed = 1;
}

void CarController::drive_end(GameObject& other) {
  other.set_active(false);
  GameObject& follow = required(Objects::find("camPos"), "\"camPos\" object");
  // Hangs the camera target on the first mesh renderer's object, so it moves with that object from
  // here on.
  follow.set_parent(&required(Objects::find_object_of_type<MeshRenderer>(), "mesh renderer").game_object());
  // With isMobile off, fixed_update copies the axis into HoriTemp, which drops a gas button still
  // held.
  Objects::find_object_of_type<CarController>()->isMobile = false;
}

void CarController::stop_at_loading_point(GameObject& other) {
  if (auto* audio = parent().get_component<AudioSource>()) tween::fade_volume(*audio, 0.5f, 0.5);
  other.set_active(false);
  applyInstantBrake = true;
}

void CarController::hit_solid_boundary(GameObject& other) { other.set_active(false); }

// Without the "propes" tag the rule no longer matches, so further hits during the half-second wait
// do not start a second drop.
void CarController::hit_prop(GameObject& other) {
  other.set_tag("Untagged");  // it acts once
  start_routine(drop_prop(other));
}

Routine CarController::drop_prop(Ref<GameObject> prop) {
  co_await wait_seconds(kPropDropSeconds);
  ParticleSystem& burst = required(prop->get_component_in_children<ParticleSystem>(), "particle system in the prop");
  // The burst is detached before its prop is switched off, since an inactive parent would take the
  // effect down with it.
  burst.game_object().set_parent(nullptr);
  prop->set_active(false);
  burst.play();
}
