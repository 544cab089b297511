#include "scenes/service_scene_kit.h"

#include "minigames/vehicle/CarController.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"

namespace scenes {

using namespace engine;

SpriteRenderer& sprite(Engine& e, const std::string& name, GameObject& parent, Vec2 at, float alpha) {
  GameObject& object = e.create_object(name, &parent);
  object.transform().set_local_position({at.x, at.y, 0});
  auto& renderer = object.add_component<SpriteRenderer>();
  renderer.set_sprite(Sprite{name});
  renderer.set_color({1, 1, 1, alpha});
  return renderer;
}

TweenAnimation& placed_tween(GameObject& object, std::string id, TweenAnimationType type, Vec3 end, double seconds,
                             bool relative, int loops) {
  auto& animation = object.add_component<TweenAnimation>();
  animation.id = std::move(id);
  animation.type = type;
  animation.end_value = end;
  animation.duration = seconds;
  animation.relative = relative;
  animation.loops = loops;
  animation.autoplay = false;
  return animation;
}

BoxCollider2D& trigger_box(GameObject& object, Vec2 size) {
  auto& box = object.add_component<BoxCollider2D>();
  box.set_size(size);
  box.set_is_trigger(true);
  return box;
}

CircleCollider2D& trigger_circle(GameObject& object, float radius) {
  auto& circle = object.add_component<CircleCollider2D>();
  circle.set_radius(radius);
  circle.set_is_trigger(true);
  return circle;
}

RigidBody2D& wheel(Engine& e, const std::string& name, GameObject& root, GameObject& body, float x,
                   std::vector<Ref<GameObject>>& moving_parts, WheelJoint2D*& joint_out, bool driven) {
  GameObject& w = e.create_object(name, &root);
  w.transform().set_local_position({x, kServiceWheelRadius, 0});
  auto& rb = w.add_component<RigidBody2D>();
  rb.set_mass(2);
  auto& circle = w.add_component<CircleCollider2D>();
  circle.set_radius(kServiceWheelRadius);
  circle.set_friction(1);
  SpriteRenderer& hub = sprite(e, name + "_Hub", w, {0, 0});
  placed_tween(hub.game_object(), "RotateThe Wheel", TweenAnimationType::LocalRotate, {0, 0, -360}, 1, true, -1)
      .autoplay = true;
  moving_parts.emplace_back(hub.game_object());
  auto& joint = body.add_component<WheelJoint2D>();
  joint.set_connected_body(&rb);
  joint.set_anchor({x, kServiceWheelRadius - 150});
  joint.set_suspension({0.7f, 8, 90});
  joint.set_use_motor(driven);
  joint.set_motor({0, 5e5f});
  joint_out = &joint;
  return rb;
}

DrivingTruck driving_truck(Engine& e, GameObject& root, const std::string& label,
                           std::vector<Ref<GameObject>>& moving_parts) {
  GameObject& body = e.create_object("Truck_Body", &root);
  body.set_tag("Player");
  body.transform().set_local_position({0, 150, 0});
  auto& body_rb = body.add_component<RigidBody2D>();
  body_rb.set_mass(20);
  body.add_component<BoxCollider2D>().set_size({420, 140});
  auto& engine_sound = body.add_component<AudioSource>();
  engine_sound.set_clip(AudioClip{"Truck_Engine", 2.0});
  engine_sound.set_loop(true);
  GameObject& art = sprite(e, "Truck_Art_" + label, body, {0, 0}).game_object();

  GameObject& centre = e.create_object("CenterOfMass", &body);
  centre.transform().set_local_position({0, -40, 0});
  ParticleSystem& dust = particles(e, "Wheel_Dust", body, 1, true);
  GameObject& dust_spot = e.create_object("Dust_Spot", &body);
  dust_spot.transform().set_local_position({-140, -105, 0});
  WheelJoint2D* rear = nullptr;
  WheelJoint2D* front = nullptr;
  RigidBody2D& rear_wheel = wheel(e, "Wheel_Back", root, body, -140, moving_parts, rear, true);
  RigidBody2D& front_wheel = wheel(e, "Wheel_Front", root, body, 140, moving_parts, front, false);

  auto& car = body.add_component<CarController>();
  car.centerOfMass = &centre;
  car.motorWheel = rear;
  car.wheelParticle = &dust;
  car.particlePosition = &dust_spot;
  car.motorPower = 500;
  car.maxSpeed = 450;
  car.groundDistance = 220;
  car.RotateForce = 0;
  car.isMobile = true;
  car.isAutoMove = true;
  car.cameraDistance = 10;
  return {body, body_rb, art, rear_wheel, front_wheel};
}

void service_world(Engine& e, float ground_top) {
  GameObject& camera = e.create_object("Main Camera");
  camera.set_tag("MainCamera");
  camera.transform().set_position({0, 0, -10});
  camera.add_component<Camera>().set_orthographic_size(540);
  GameObject& ground = e.create_object("Ground");
  ground.transform().set_position({0, ground_top - 50, 0});
  ground.add_component<BoxCollider2D>().set_size({8000, 100});
}

GameObject& stop_boundary(Engine& e, const std::string& tag, float x, float ground_top) {
  GameObject& stop = e.create_object("Stop_Boundary");
  stop.set_tag(tag);
  stop.transform().set_position({x, ground_top + 300, 0});
  trigger_box(stop, {40, 600});
  return stop;
}

}  // namespace scenes
