// Stored templates of the race: the cars (body, two wheels on wheel joints, roof sensor, pickup
// collider, upgrade loader), the race and menu music, and the finish line's balloons.
#include "minigames/vehicle/CarController.h"
#include "platform/core/engine.h"
#include "platform/media/particle_system.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "race/DeadTrigger.h"
#include "race/FinishPoint.h"
#include "race/UpgradeLoader.h"
#include "scenes/race_data.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kClearance = 15;       // between the wheels' tops and the body's bottom
constexpr float kWheelTorque = 5e5f;  // the driven joint's most torque
constexpr JointSuspension2D kSuspension{0.7f, 8, 90};

BoxCollider2D& box(GameObject& object, Vec2 size, bool trigger) {
  auto& collider = object.add_component<BoxCollider2D>();
  collider.set_size(size);
  collider.set_is_trigger(trigger);
  return collider;
}

// The wheel's centre is lifted by its own radius, so its lowest point lies at y 0 of the root. The
// root's origin is therefore the ground line under the car. The wheel is a child of the root,
// beside the body, as it has a rigid body of its own and is held by a joint.
RigidBody2D& wheel(Engine& e, GameObject& root, const char* name, float x, float radius) {
  GameObject& w = e.create_object(name, &root);
  w.transform().set_local_position({x, radius});
  auto& body = w.add_component<RigidBody2D>();
  body.set_mass(2);
  auto& circle = w.add_component<CircleCollider2D>();
  circle.set_radius(radius);
  circle.set_friction(1);
  return body;
}

// The joint belongs to the body and holds the wheel as its connected body, so the anchor is given
// in the body's local coordinates.
WheelJoint2D& axle(GameObject& body, RigidBody2D& held, Vec2 anchor) {
  auto& joint = body.add_component<WheelJoint2D>();
  joint.set_connected_body(&held);
  joint.set_anchor(anchor);
  joint.set_suspension(kSuspension);
  return joint;
}

}  // namespace

// Builds the car under root from row id of kCarData; id is used as an index without a check and
// must be a valid car number. The body comes first because its height decides where the sensors,
// the dust and the wheel anchors go.
void build_race_car(GameObject& root, int id) {
  Engine& e = root.engine();
  const race_data::CarData& data = race_data::kCarData[static_cast<std::size_t>(id)];
  // Height of the body's centre above the ground line. With a wheel radius of 30 and a body height
  // of 60 it is 60 + 15 + 30 = 105, which puts the body's bottom at 75, clear of the wheel tops at
  // 60.
  const float body_y = 2 * data.wheel_radius + kClearance + data.body_height / 2;
  GameObject& body = e.create_object("Body", &root);
  body.set_tag("Player");
  body.transform().set_local_position({0, body_y});
  auto& rb = body.add_component<RigidBody2D>();
  rb.set_mass(20);
  box(body, {data.body_width, data.body_height}, false);
  auto& engine_sound = body.add_component<AudioSource>();
  engine_sound.set_clip(AudioClip{"Engine", 4});
  engine_sound.set_loop(true);
  engine_sound.set_play_on_awake(true);

  GameObject& centre = e.create_object("CenterOfMass", &body);
  // Half the body height below its middle is the bottom edge; a low centre of mass makes the car
  // harder to tip over.
  centre.transform().set_local_position({0, -data.body_height / 2});
  e.create_object("camPos", &body).transform().set_local_position({200, 0});
  auto& dust = e.create_object("WheelDust", &body).add_component<ParticleSystem>();
  dust.set_loop(true);
  GameObject& dust_spot = e.create_object("DustSpot", &body);
  // Subtracting body_y cancels the body's own offset, so the dust spot lies on the ground line
  // right below the rear wheel.
  dust_spot.transform().set_local_position({-data.wheel_spread, -body_y});
  GameObject& roof = e.create_object("DeadTrigger", &body);
  // The sensor is 16 high, so raising its centre by 8 sets it exactly on top of the roof. At 70
  // percent of the body width it leaves the roof's corners uncovered.
  roof.transform().set_local_position({0, data.body_height / 2 + 8});
  box(roof, {data.body_width * 0.7f, 16}, true);
  roof.add_component<DeadTrigger>();
  GameObject& pickup = e.create_object("CoinTrigger", &body);
  pickup.set_tag("CoinTrigger");
  // Its front edge is 100 ahead of the body's centre, whatever the car's size, and kFinishX in the
  // track scenes counts on that reach.
  box(pickup, {200, 100}, true);

  RigidBody2D& rear = wheel(e, root, "RearWheel", -data.wheel_spread, data.wheel_radius);
  RigidBody2D& front = wheel(e, root, "FrontWheel", data.wheel_spread, data.wheel_radius);
  front.game_object().set_tag("Car");  // the finish-line manager follows a wheel: it moves with the car
  // Turns the wheel centre's height into the body's coordinates: with the numbers above, 30 - 105
  // = -75. If it did not match the position given in wheel, the joint would start out pulled
  // apart.
  const float anchor_y = data.wheel_radius - body_y;
  WheelJoint2D& driven = axle(body, rear, {-data.wheel_spread, anchor_y});
  driven.set_use_motor(true);
  // The motor starts at speed 0, and just the rear joint has one; the front wheel rolls freely.
  driven.set_motor({0, kWheelTorque});
  axle(body, front, {data.wheel_spread, anchor_y});

  auto& car = body.add_component<CarController>();
  car.centerOfMass = &centre;
  car.motorWheel = &driven;
  car.wheelParticle = &dust;
  car.particlePosition = &dust_spot;
  // With the wheels at rest the ground is body_y below the body's centre, so 30 is the margin left
  // for suspension travel and slopes.
  car.groundDistance = body_y + 30;
  car.isMobile = true;  // the pedals drive it

  auto& upgrades = root.add_component<UpgradeLoader>();
  upgrades.carID = id;
  // The loader sits on the root but points to the controller on the body, which therefore has to
  // exist by now. The four values after it come from the car's own data row.
  upgrades.carController = &car;
  upgrades.engineUpgrade = data.motor_power;
  upgrades.speedUpgrade = data.max_speed;
  upgrades.rotateUpgrade = data.rotate_force;
  upgrades.fuelUpgrade = data.fuel_time;
}

void build_race_music(GameObject& root, const char* clip) {
  auto& music = root.add_component<AudioSource>();
  music.set_clip(AudioClip{clip, 120});
  music.set_loop(true);
  music.set_play_on_awake(true);
}

// A balloon pops through the live finish line; its burst is its first child.
void build_race_balloon(GameObject& root, int kind) {
  Engine& e = root.engine();
  auto& picture = root.add_component<Image>();
  picture.set_sprite(Sprite{"Balloon_" + std::to_string(kind), {160, 220}});
  auto& tap = root.add_component<Button>();
  // The finish line is looked up while the balloon is being built. If none is alive at that moment
  // the balloon still appears, but a tap on it is bound to nothing.
  if (FinishPoint* finish = FinishPoint::instance.get_if_alive()) on_tap(tap, *finish, "Balloon_Pop_Func");
  auto& burst = e.create_object("Burst", &root).add_component<ParticleSystem>();
  burst.set_duration(0.6);
  burst.set_start_lifetime(0.6);
}

}  // namespace scenes
