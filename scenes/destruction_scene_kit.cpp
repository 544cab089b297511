/*
 * Supplies the building blocks that the demolition scenes share: machines with jointed arms,
 * pieces and stones that can fall, the ground, the shake and the completion panel. A machine is
 * made in two steps, first its objects and then their connection to a mission, so the mission may
 * be created before or after them. Much of what is built here starts switched off, and the mission
 * has to activate it at the right moment. The last function works the other way round and produces
 * a list of steps that plays such a scene by tapping its machines.
 */
#include "scenes/destruction_scene_kit.h"

#include <memory>

#include "missions/destruction/Completion_Screen.h"
#include "platform/anim/animator.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/method_binding.h"

using namespace engine;
using namespace scenes;

namespace destruction_scene_kit {

// An empty hand name gives a machine without a hand, and its hand pointer is then null. Otherwise
// the hand is a child of the holder and moves with it.
Machine machine(Engine& e, const std::string& name, const std::string& hand_name, GameObject& parent, Vec2 position,
                Vec2 size) {
  const Vehicle v = vehicle(e, name, parent, position, size);
  GameObject* hint = hand_name.empty() ? nullptr : &hand(e, hand_name, v.holder, {60, 40});
  return {&v.holder, &v.still, &v.moving, hint};
}

// The fields refer straight to the mission's members, so assigning them here fills the mission.
// With a handler name the holder must already carry a Button, since the result of the lookup is
// used unchecked; with an empty name no tap is connected.
void attach_machine(const Machine& machine, const MachineFields& fields, Behaviour& mission,
                    const std::string& tap_handler) {
  fields.holder = machine.holder;
  fields.still = machine.still;
  fields.working = machine.working;
  if (fields.hand) *fields.hand = machine.hand;
  if (!tap_handler.empty())
    machine.holder->get_component<Button>()->on_click().add_binding(MethodBinding::call(mission, tap_handler));
}

// Builds the arm as a chain in which each rod is the child of the one before, so turning one rod
// moves all that follow. The last can be a picture, the others are plain elements.
void three_rod_arm(Engine& e, const std::string& stem, GameObject& holder, Vec2 base, const std::array<Vec2, 3>& sizes,
                   const std::array<Ref<GameObject>*, 3>& rods, bool pictured_tip) {
  GameObject* parent = &holder;
  Vec2 at = base;
  for (std::size_t i = 0; i < rods.size(); ++i) {
    const std::string name = numbered(stem, static_cast<int>(i) + 1);
    const bool picture = pictured_tip && i + 1 == rods.size();
    GameObject& rod =
        picture ? art(e, name, *parent, at, sizes[i]).game_object() : ui_element(e, name, *parent, at, sizes[i]);
    *rods[i] = &rod;
    parent = &rod;
    // From the second rod on, positions are relative to the previous rod, and half its height is
    // its upper end. After a rod of 60 by 300 the next one starts at (0, 150).
    at = {0, sizes[i].y / 2};
  }
}

GameObject& demolition_site(const MissionRig& rig) {
  GameObject& root = *rig.scene_holder;
  add_screen_shake(root);
  ground(root.engine(), root, kDemolitionGroundY);
  return root;
}

GameObject& hand(Engine& e, const std::string& name, GameObject& parent, Vec2 position) {
  GameObject& hint = art(e, name, parent, position, {160, 160}).game_object();
  hint.set_active(false);
  return hint;
}

// Makes a piece that rests until released. To let it fall, a mission must activate the object,
// enable its collider and change its body from kinematic, which gravity does not move.
GameObject& falling_piece(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& piece = art(e, name, parent, position, size).game_object();
  piece.add_component<RigidBody2D>().set_body_type(RigidbodyType2D::Kinematic);
  auto& box = piece.add_component<BoxCollider2D>();
  box.set_size(size);
  box.set_enabled(false);
  piece.set_active(false);
  return piece;
}

void ground(Engine& e, GameObject& parent, float top_y) {
  // The box is 100 high and its centre is 50 below top_y, so its upper side lies exactly at top_y.
  GameObject& floor = ui_element(e, "Ground", parent, {0, top_y - 50}, {4000, 100});
  floor.add_component<BoxCollider2D>().set_size({4000, 100});
}

ParticleSystem& effect(Engine& e, const std::string& name, GameObject& parent, bool loop) {
  return particles(e, name, parent, 1.5, loop);
}

void build_destruction_stone(GameObject& stone) {
  auto& picture = stone.add_component<Image>();
  picture.set_sprite(Sprite{"Stone", {90, 80}});
  // The stone's picture does not catch taps, so they reach whatever is behind it.
  picture.set_raycast_target(false);
  // The body takes no part in the physics until simulation is switched on, so a new stone stays
  // where it is put.
  stone.add_component<RigidBody2D>().set_simulated(false);
  stone.add_component<CircleCollider2D>().set_radius(40);
}

void set_frame_fields(DestructionMission& mission, const MissionRig& rig) {
  attach(rig, mission);
  mission.Tap_To_Continue_Sound = &sound(rig.canvas->engine(), "Tap_To_Continue_Sound", *rig.sounds, 2.0);
}

void add_screen_shake(GameObject& scene_holder) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Scene_Shake";
  AnimatorState idle;
  idle.name = "Idle";
  idle.length = 1;
  AnimatorState shake;
  shake.name = "Shaking_Effect_Destruction";
  shake.length = 0.5;
  // There are no transitions between the two states, so the shake has to be played by its name.
  // The animator is also disabled below and must be enabled first.
  controller->states = {idle, shake};
  auto& animator = scene_holder.add_component<Animator>();
  animator.set_controller(controller);
  animator.set_enabled(false);
}

Completion_Screen& congratulation_panel(Engine& e, const MissionRig& rig, DestructionMission& mission) {
  GameObject& panel = image(e, "Congratulation_Panel", *rig.canvas, {0, 0}, {1920, 1080}).game_object();
  Completion_Screen& screen = progress_screen(e, panel, *rig.sounds, &mission);
  mission.Congratulation_Panel = &panel;
  return screen;
}

// Fills the panel with its parts in their starting state and leaves the panel inactive. The header
// waits at y = 800, above the top edge at 540, and the texts and frame are transparent.
Completion_Screen& progress_screen(Engine& e, GameObject& panel, GameObject& sounds, Behaviour* next_button_target) {
  auto& screen = panel.add_component<Completion_Screen>();
  screen.Header = &art(e, "Header", panel, {0, 800}, {900, 160}).game_object();
  auto faded = [&](const std::string& name, Vec2 at, Vec2 size) -> Image& {
    Image& image = art(e, name, panel, at, size);
    image.set_alpha(0);
    return image;
  };
  screen.Text_01 = &faded("Text_01", {0, 330}, {800, 90});
  screen.Text_02 = &faded("Text_02", {0, 250}, {800, 90});
  for (const char* part : {"Frame_Top", "Frame_Bottom", "Frame_Left", "Frame_Right"})
    screen.Frame_Items_Array.emplace_back(faded(part, {0, -20}, {700, 460}));
  screen.Original_Image = &filled_art(e, "Original_Image", panel, {0, -20}, {640, 400}, Image::FillMethod::Vertical);
  screen.Line = &art(e, "Line", panel, {0, -136}, {700, 12}).game_object();
  screen.Filling_Particles = &particles(e, "Filling_Particles", panel, 1.5, true);
  screen.ProgressBar_Sound = &sound(e, "ProgressBar_Sound", sounds, 1.5);
  screen.Tap_To_Continue_Sound = &sound(e, "Screen_Tap_To_Continue_Sound", sounds, 2.0);
  GameObject& next = image(e, "Next_Button", panel, {0, -380}, {300, 130}).game_object();
  // Without a target the picture gets no Button at all, so tapping it does nothing. With one, the
  // target must have a method of this name.
  if (next_button_target)
    next.add_component<Button>().on_click().add_binding(MethodBinding::call(*next_button_target, "Show_Congratulation_Panel"));
  next.set_active(false);
  screen.Next_Button = &next;
  screen.Hand_Indication_Holder = &hand(e, "Hand_Indication_Holder", next, {60, 40});
  panel.set_active(false);
  return screen;
}

// Each tap adds four steps, so a machine with three taps gives 12, and the next button adds two
// more. A machine with zero taps adds nothing.
scenes::ChildPlan tap_machines(const std::vector<HandTap>& machines, bool then_next_button) {
  using scenes::ChildStep;
  scenes::ChildPlan plan;
  for (const HandTap& m : machines)
    for (int tap = 0; tap < m.taps; ++tap) {
      plan.push_back(ChildStep::wait_for(m.hand, 60));
      plan.push_back(ChildStep::wait(1.2));  // some machines take taps a moment after their hand shows
      plan.push_back(ChildStep::tap(m.machine));
      // This pause keeps the next round from starting at the very moment of the tap, when the same
      // hand may still be showing.
      plan.push_back(ChildStep::wait(1));
    }
  if (then_next_button) {
    plan.push_back(ChildStep::wait_for("Next_Button", 60));
    plan.push_back(ChildStep::tap("Next_Button"));
  }
  return plan;
}

}  // namespace destruction_scene_kit
