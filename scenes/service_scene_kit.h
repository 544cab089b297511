#pragma once
// Scene data that the live service mini-games ("Washing", "Fueling", "Assembling") build the same way:
// world sprites, placed tweens, trigger colliders, a truck's wheel on its joint, and the frame they
// share with the missions.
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

namespace scenes {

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

// The world under a mini-game: the main camera, showing the reference height, and the ground whose top
// is at `ground_top`.
void service_world(engine::Engine& e, float ground_top);
// The trigger at `x` that stops the truck driving in; the truck knows it by `tag`.
engine::GameObject& stop_boundary(engine::Engine& e, const std::string& tag, float x, float ground_top);

// Sets the frame fields a mini-game shares with the missions (the video skip shown from the start)
// and the level lists, and binds the skip, video-skip and home buttons to its handlers.
template <class MiniGame>
void attach_service_frame(const MissionRig& rig, MiniGame& game) {
  game.Skip_Button = rig.skip_button;
  game.Skip_Button_02 = rig.skip_button_02;
  rig.skip_button_02->set_active(true);
  game.NoVideo_Skip = rig.no_video_skip;
  game.Exit_Panel = rig.exit_panel;
  game.PopUp_Show_Sound = rig.popup_show_sound;
  game.Button_Sound = rig.button_sounds;
  on_tap(*rig.skip_button->get_component<engine::Button>(), game, "Skip_Button_Clicked");
  on_tap(*rig.skip_button_02->get_component<engine::Button>(), game, "Show_Rewarded_Unlock_Skip_Panel");
  on_tap(*rig.home_button->get_component<engine::Button>(), game, "Home_Button_Clicked");
  game.Construction_Images = construction_level_list();
  game.Destruction_Images = destruction_level_list();
}

}  // namespace scenes
