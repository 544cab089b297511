/*
 * Builds the pieces that the service mini-games' scenes have in common: a truck that drives itself
 * in, the ground and stop trigger it meets, and the canvas controls over them. Small helpers each
 * set up one component, and the larger builders combine them. driving_truck makes the body first,
 * then both wheels on joints of that body, then the controller that takes the rear joint. The
 * truck's parts fit together only while the body's height and the wheel radius agree across these
 * functions.
 */
#include "scenes/service_scene_kit.h"

#include "minigames/dragdrop/AIManager.h"
#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/tools/DragScript.h"
#include "minigames/tools/collisionScript.h"
#include "minigames/vehicle/CarController.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/canvas.h"

namespace scenes {

using namespace engine;

// The name serves twice, for the object and for its sprite, so renaming the object also changes
// the picture it asks for.
SpriteRenderer& sprite(Engine& e, const std::string& name, GameObject& parent, Vec2 at, float alpha) {
  GameObject& object = placed_object(e, name, &parent, {at.x, at.y, 0});
  auto& renderer = object.add_component<SpriteRenderer>();
  renderer.set_sprite(Sprite{name});
  renderer.set_color({1, 1, 1, alpha});
  return renderer;
}

// Autoplay is switched off here; a caller that wants the tween running from the start sets it on
// the returned component, as wheel does. What `end` holds depends on `type`: a fade, for one,
// passes its target alpha in x.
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

// A trigger reports overlaps but blocks nothing, so a truck or tool passes through it.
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

// The wheel is a child of the root, beside the body, so physics moves the two separately and the
// joint alone ties them. The joint goes out through `joint_out`, because the return value is the
// wheel's rigid body.
RigidBody2D& wheel(Engine& e, const std::string& name, GameObject& root, GameObject& body, float x,
                   std::vector<Ref<GameObject>>& moving_parts, WheelJoint2D*& joint_out, bool driven) {
  GameObject& w = placed_object(e, name, &root, {x, kServiceWheelRadius, 0});
  auto& rb = w.add_component<RigidBody2D>();
  rb.set_mass(2);
  auto& circle = w.add_component<CircleCollider2D>();
  circle.set_radius(kServiceWheelRadius);
  circle.set_friction(1);
  SpriteRenderer& hub = sprite(e, name + "_Hub", w, {0, 0});
  // The tween turns the hub's picture, not the wheel object, whose rotation is left to physics.
  placed_tween(hub.game_object(), "RotateThe Wheel", TweenAnimationType::LocalRotate, {0, 0, -360}, 1, true, -1)
      .autoplay = true;
  moving_parts.emplace_back(hub.game_object());
  auto& joint = body.add_component<WheelJoint2D>();
  joint.set_connected_body(&rb);
  // The anchor is in the body's space, and 150 is the height at which driving_truck sets the body:
  // 45 - 150 = -105, and 150 - 105 = 45 is the wheel's centre again. Change that height and this
  // line together.
  joint.set_anchor({x, kServiceWheelRadius - 150});
  joint.set_suspension({0.7f, 8, 90});
  joint.set_use_motor(driven);
  joint.set_motor({0, 5e5f});
  joint_out = &joint;
  return rb;
}

CarController& self_driving(Engine& e, GameObject& body, GameObject& centre_of_mass, WheelJoint2D& rear) {
  ParticleSystem& dust = particles(e, "Wheel_Dust", body, 1, true);
  // The rear wheel's centre seen from the body: x -140, as driving_truck passes to wheel, and y 45
  // - 150 = -105.
  GameObject& dust_spot = placed_object(e, "Dust_Spot", &body, {-140, -105, 0});
  auto& car = body.add_component<CarController>();
  car.centerOfMass = &centre_of_mass;
  car.motorWheel = &rear;
  car.wheelParticle = &dust;
  car.particlePosition = &dust_spot;
  car.motorPower = 500;
  car.maxSpeed = 450;
  car.groundDistance = 220;
  car.RotateForce = 0;
  car.isMobile = true;
  car.isAutoMove = true;
  car.cameraDistance = 10;
  return car;
}

DrivingTruck driving_truck(Engine& e, GameObject& root, const std::string& label,
                           std::vector<Ref<GameObject>>& moving_parts) {
  GameObject& body = e.create_object("Truck_Body", &root);
  body.set_tag("Player");
  // With wheels centred at y 45 and 45 in radius, the root's origin lies at the bottom of the
  // wheels, so a root placed at the ground's top stands the truck on it.
  body.transform().set_local_position({0, 150, 0});
  auto& body_rb = body.add_component<RigidBody2D>();
  body_rb.set_mass(20);
  body.add_component<BoxCollider2D>().set_size({420, 140});
  auto& engine_sound = body.add_component<AudioSource>();
  engine_sound.set_clip(AudioClip{"Truck_Engine", 2.0});
  engine_sound.set_loop(true);
  GameObject& art = sprite(e, "Truck_Art_" + label, body, {0, 0}).game_object();

  // Lies 40 below the body's middle; the low centre makes the truck harder to tip over.
  GameObject& centre = placed_object(e, "CenterOfMass", &body, {0, -40, 0});
  WheelJoint2D* rear = nullptr;
  WheelJoint2D* front = nullptr;
  // Both joint pointers are null until wheel fills them, so these calls must come before
  // self_driving dereferences `rear`.
  RigidBody2D& rear_wheel = wheel(e, "Wheel_Back", root, body, -140, moving_parts, rear, true);
  RigidBody2D& front_wheel = wheel(e, "Wheel_Front", root, body, 140, moving_parts, front, false);
  self_driving(e, body, centre, *rear);
  return {body, body_rb, art, rear_wheel, front_wheel};
}

DragScript& finger_drag(GameObject& tool) {
  auto& drag = tool.add_component<DragScript>();
  drag.DragScale = {1.1f, 1.1f, 1};
  drag.DropScale = {1, 1, 1};
  return drag;
}

collisionScript& trigger_dispatcher(GameObject& trigger, Image& progress_bar) {
  auto& dispatcher = trigger.add_component<collisionScript>();
  dispatcher.progressBar = &progress_bar;
  return dispatcher;
}

// The fill is a child of the clear frame and moves with it. It leaves 20 units free at each end
// (700 against 660) and 10 above and below (70 against 50).
Image& progress_bar(Engine& e, GameObject& canvas, float x) {
  Image& frame = art(e, "Progress_Bar_Frame", canvas, {x, 440, 0}, {700, 70});
  frame.set_color({1, 1, 1, 0});
  return filled_art(e, "Progress_Bar", frame.game_object(), {0, 0, 0}, {660, 50}, Image::FillMethod::Horizontal);
}

// The handler travels as a string, so renaming a method of `target` means changing the string at
// the call as well.
GameObject& tap_area(Engine& e, GameObject& canvas, Behaviour& target, const std::string& name, Vec2 at, Vec2 size,
                     const std::string& method) {
  Button& b = button(e, name, canvas, {at.x, at.y, 0}, size);
  on_tap(b, target, method);
  return b.game_object();
}

GameObject& dialog_panel(Engine& e, const std::string& name, GameObject& canvas, Ref<GameObject>& dialog_field) {
  GameObject& cover = image(e, name + "_Panel", canvas, {0, 0, 0}, kFullScreen).game_object();
  GameObject& dialog = ui_element(e, name + "_Dialog", cover, {0, 0, 0}, {900, 600});
  placed_tween(dialog, "moveIn", TweenAnimationType::LocalMove, {0, 0, 0}, 0.5);
  // At y 1200 the lower edge of the 600-high dialog is at 900, well above the 540 at which a
  // screen of height 1080 ends.
  placed_tween(dialog, "moveBack", TweenAnimationType::LocalMove, {0, 1200, 0}, 0.5);
  dialog_field = &dialog;
  // The dialog is a child of the cover, so hiding the cover hides both; the scene must show the
  // returned cover before a dialog tween can be seen.
  return hidden(cover);
}

GameObject& transition_layer(Engine& e, GameObject& canvas) {
  GameObject& transition = art(e, "Transition_Layer", canvas, {0, 0, 0}, kFullScreen).game_object();
  placed_tween(transition, "showTransitionLayer", TweenAnimationType::Fade, {1, 0, 0}, 0.5);
  return hidden(transition);
}

TruckDetails truck_details(Engine& e, GameObject& body) {
  ParticleSystem& exhaust = particles(e, "Exhaust_Smoke", body, 1.5, false);
  GameObject& cabin = sprite(e, "Cabin", body, {120, 60}).game_object();
  TweenAnimation& engine_start =
      placed_tween(cabin, "engineStartAnim", TweenAnimationType::LocalMove, {0, 4, 0}, 0.1, true, 6);
  GameObject& light = placed_object(e, "Head_Light", &body, {205, 10, 0});
  Image& glow = light.add_component<Image>();
  glow.set_color({1, 1, 1, 0});
  // The light is only a picture: without this it could catch taps meant for something behind it.
  glow.set_raycast_target(false);
  return {exhaust, engine_start, glow};
}

DragDropManager& drag_drop_manager(GameObject& holder, GameObject& canvas) {
  auto& manager = holder.add_component<DragDropManager>();
  holder.add_component<AIManager>();
  manager.TargetPlatform = Platforms::Mobile;
  manager.DraggingModes = DragModes::DoNotChange;
  // `canvas` has to carry a Canvas component, since the result of the lookup goes into both fields
  // as it is.
  Canvas* c = canvas.get_component<Canvas>();
  manager.FirstCanvas = c;
  manager.SecondCanvas = c;
  return manager;
}

void service_world(Engine& e) {
  GameObject& camera = e.create_object("Main Camera");
  camera.set_tag("MainCamera");
  camera.transform().set_position({0, 0, -10});
  camera.add_component<Camera>().set_orthographic_size(540);
  // The box is 100 high and placed by its centre, so 50 is taken off: centre -450, top -400.
  GameObject& ground = placed_object(e, "Ground", nullptr, {0, kServiceGroundTop - 50, 0});
  ground.add_component<BoxCollider2D>().set_size({8000, 100});
}

GameObject& stop_boundary(Engine& e, const std::string& tag, float x) {
  GameObject& stop = e.create_object("Stop_Boundary");
  stop.set_tag(tag);
  // Half of the 600 height is added so that the trigger stands on the ground, from y -400 to 200,
  // across the path of the truck's body.
  stop.transform().set_position({x, kServiceGroundTop + 300, 0});
  trigger_box(stop, {40, 600});
  return stop;
}

}  // namespace scenes
