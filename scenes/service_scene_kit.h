#pragma once
// Scene data that the live service mini-games ("Washing", "Fueling", "Assembling") build the same way:
// world sprites, placed tweens, trigger colliders, a truck's wheel on its joint, and the frame they
// share with the missions.
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/tween_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "platform/ui/widgets/button.h"
#include "scenes/level_lists.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

class CarController;
class DragDropManager;
class DragScript;
class collisionScript;

namespace scenes {

inline constexpr float kServiceGroundTop = -400;  // the ground's top under the mini-games' trucks
inline constexpr float kServiceWheelRadius = 45;

// A world sprite named after its object, at `at` under `parent`.
engine::SpriteRenderer& sprite(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                               engine::Vec2 at, float alpha = 1);
// A tween component that waits to be started by its id.
engine::TweenAnimation& placed_tween(engine::GameObject& object, std::string id, engine::TweenAnimationType type,
                                     engine::Vec3 end, double seconds, bool relative = false, int loops = 1);
engine::BoxCollider2D& trigger_box(engine::GameObject& object, engine::Vec2 size);
engine::CircleCollider2D& trigger_circle(engine::GameObject& object, float radius);

// A wheel of a truck's body at `x`, on a suspension joint of `body` (its motor on when `driven`); its
// hub turns by the tween "RotateThe Wheel" and joins the truck's moving parts.
engine::RigidBody2D& wheel(engine::Engine& e, const std::string& name, engine::GameObject& root,
                           engine::GameObject& body, float x,
                           std::vector<engine::Ref<engine::GameObject>>& moving_parts,
                           engine::WheelJoint2D*& joint_out, bool driven);

// The vehicle controller of a mini-game's truck body, with its wheel dust: it drives the body in on its
// own, by the motor of `rear`, until the stop boundary.
CarController& self_driving(engine::Engine& e, engine::GameObject& body, engine::GameObject& centre_of_mass,
                            engine::WheelJoint2D& rear);

// The self-driving body of a mini-game's truck under `root`: "Truck_Body" (tag "Player") with its engine
// sound and its art "Truck_Art_<label>", its centre of mass, wheel dust and two wheels, the rear one
// driven by the vehicle controller, which drives the truck in on its own until the stop boundary.
struct DrivingTruck {
  engine::GameObject& body;
  engine::RigidBody2D& body_rb;
  engine::GameObject& art;
  engine::RigidBody2D& rear_wheel;
  engine::RigidBody2D& front_wheel;
};
DrivingTruck driving_truck(engine::Engine& e, engine::GameObject& root, const std::string& label,
                           std::vector<engine::Ref<engine::GameObject>>& moving_parts);

// A tool's drag: it grows a little while the finger holds it.
DragScript& finger_drag(engine::GameObject& tool);
// A tool's trigger dispatcher, which fills the scene's progress bar.
collisionScript& trigger_dispatcher(engine::GameObject& trigger, engine::Image& progress_bar);

// The scene's progress bar at `x` on top of the canvas: a clear frame "Progress_Bar_Frame" holding the
// fill "Progress_Bar", empty at first.
engine::Image& progress_bar(engine::Engine& e, engine::GameObject& canvas, float x);
// A button on the canvas, bound to the named method of `target`.
engine::GameObject& tap_area(engine::Engine& e, engine::GameObject& canvas, engine::Behaviour& target,
                             const std::string& name, engine::Vec2 at, engine::Vec2 size, const std::string& method);
// A closed panel "<name>_Panel" over the whole screen with its dialog "<name>_Dialog", which the tween
// "moveIn" brings in and "moveBack" moves back out. The dialog goes to `dialog_field`.
engine::GameObject& dialog_panel(engine::Engine& e, const std::string& name, engine::GameObject& canvas,
                                 engine::Ref<engine::GameObject>& dialog_field);
// The mini-game's own buttons on the canvas: pause and back at the top left, the hidden next button at
// `next_at` and the closed pause panel; `back_handler` names the back button's method.
template <class MiniGame>
void pause_and_back(engine::Engine& e, engine::GameObject& canvas, MiniGame& game, const std::string& back_handler,
                    engine::Vec2 next_at) {
  game.pauseBtn_ = &tap_area(e, canvas, game, "Pause_Button", {-650, 430}, {150, 150}, "pausBtnFun");
  game.backBtn_ = &tap_area(e, canvas, game, "Back_Button", {-450, 430}, {150, 150}, back_handler);
  game.nextBtn = &hidden(tap_area(e, canvas, game, "Next_Button", next_at, {220, 120}, "Skip_Button_Clicked"));
  game.pausePanel = &dialog_panel(e, "Pause", canvas, game.pauseDialog);
}
// The drag-and-drop engine on `holder` over the canvas, for a finger: a dragged object keeps its offset
// from the finger. The scene adds its panels and objects.
DragDropManager& drag_drop_manager(engine::GameObject& holder, engine::GameObject& canvas);
// The hidden full-screen layer that the scene fades in ("showTransitionLayer") before it hands over.
engine::GameObject& transition_layer(engine::Engine& e, engine::GameObject& canvas);

// What the driving truck's body shows as it comes in: the exhaust smoke, the cabin, which shakes when
// the engine starts ("engineStartAnim"), and the head light "Head_Light", unlit.
struct TruckDetails {
  engine::ParticleSystem& exhaust;
  engine::TweenAnimation& engine_start;
  engine::Image& head_light;
};
TruckDetails truck_details(engine::Engine& e, engine::GameObject& body);
// The sounds of the mini-games whose truck drives in: the two level-complete sounds, the brake, the
// engine running and the engine starting.
template <class MiniGame>
void driving_in_sounds(engine::Engine& e, engine::GameObject& sounds, MiniGame& game) {
  game.levelCompleteSound = &sound(e, "Level_Complete_Sound", sounds, 2);
  game.levelCompleteSound_1 = &sound(e, "Level_Complete_Sound_1", sounds, 2);
  game.brakeSound = &sound(e, "Brake_Sound", sounds, 1);
  game.carEngineSound = &sound(e, "Car_Engine_Sound", sounds, 2, true);
  game.engineStartSound = &sound(e, "Engine_Start_Sound", sounds, 3);
}

// The world under a mini-game: the main camera, showing the reference height, and the ground whose top
// is at kServiceGroundTop.
void service_world(engine::Engine& e);
// The trigger at `x` that stops the truck driving in; the truck knows it by `tag`.
engine::GameObject& stop_boundary(engine::Engine& e, const std::string& tag, float x);

// Sets the frame fields a mini-game shares with the missions (the video skip shown from the start)
// and the level lists, and binds the skip, video-skip and home buttons to its handlers.
template <class MiniGame>
void attach_service_frame(const MissionRig& rig, MiniGame& game) {
  attach_controls(rig, game);
  rig.skip_button_02->set_active(true);
  set_level_lists(game);
}

// Where a mini-game's truck stops driving in: the stop boundary's tag and its x.
struct StopAt {
  std::string tag;
  float x;
};
// Opens a live mini-game scene: the world and, when given, the stop boundary; the rig over `background`;
// then the controller on its own object `name`, attached to the frame. Its art goes on the rig's canvas.
template <class MiniGame>
OpenedScene<MiniGame> open_service_scene(engine::Engine& e, const std::string& name, const std::string& background,
                                         const std::optional<StopAt>& stop = std::nullopt) {
  service_world(e);
  if (stop) stop_boundary(e, stop->tag, stop->x);
  MissionRig rig = build_mission_rig(e, background, "Truck_Engine");
  auto& game = root_object(e, name).add_component<MiniGame>();
  attach_service_frame(rig, game);
  return {rig, *rig.canvas, game};
}

}  // namespace scenes
