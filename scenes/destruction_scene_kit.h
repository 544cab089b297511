#pragma once
// Scene-data building blocks that the destruction scenes share: machines with their two pictures, tap
// hints, falling pieces, the stone template, the screen shake, the progress screen, and the frame's
// fields. No game logic.
#include <array>
#include <string>

#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"
#include "missions/destruction/destruction_frame.h"
#include "platform/core/game_object.h"
#include "scenes/child_plan.h"

class Completion_Screen;

namespace destruction_scene_kit {

inline constexpr const char* kStoneTemplate = "Prefabs/Destruction_Stone";
// The ground line of the demolition site of scenes 01 and 02.
inline constexpr float kDemolitionGroundY = -330;

// A machine "<name>_Holder" with its tap button (closed), its resting and hidden working pictures, and
// its hidden tap hint (none for a machine that takes no taps, with no hand name).
Machine machine(engine::Engine& e, const std::string& name, const std::string& hand_name, engine::GameObject& parent,
                engine::Vec2 position, engine::Vec2 size);
// Where a mission keeps a machine: its holder, pictures and tap hint (none for a machine that takes no
// taps).
struct MachineFields {
  engine::Ref<engine::GameObject>& holder;
  engine::Ref<engine::GameObject>& still;
  engine::Ref<engine::GameObject>& working;
  engine::Ref<engine::GameObject>* hand = nullptr;
};
// Sets the mission's fields of the machine and, when a handler is named, binds the machine's button to it.
void attach_machine(const Machine& machine, const MachineFields& fields, engine::Behaviour& mission,
                    const std::string& tap_handler = {});
// A machine's arm of three rods "<stem>01" to "<stem>03": the first at `base` on the holder, each next
// one jointed at the top of the one before; the tip is a picture when `pictured_tip`. The rods go to
// the three fields.
void three_rod_arm(engine::Engine& e, const std::string& stem, engine::GameObject& holder, engine::Vec2 base,
                   const std::array<engine::Vec2, 3>& sizes,
                   const std::array<engine::Ref<engine::GameObject>*, 3>& rods, bool pictured_tip = false);
// The ground of the demolition site on the rig's art root, at kDemolitionGroundY; the root shakes when
// a blow lands.
engine::GameObject& demolition_site(const scenes::MissionRig& rig);
// Opens a demolition scene: the rig over `background` (the machine's engine sound plays `truck_clip`),
// the demolition site that its art goes under, then the mission on its own object `name`.
template <class Mission>
scenes::OpenedScene<Mission> open_demolition_scene(engine::Engine& e, const std::string& name,
                                                   const std::string& background, const std::string& truck_clip) {
  scenes::MissionRig rig = scenes::build_mission_rig(e, background, truck_clip);
  engine::GameObject& root = demolition_site(rig);
  return {rig, root, scenes::root_object(e, name).add_component<Mission>()};
}
// A pointing hand, hidden until the frame shows it.
engine::GameObject& hand(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position);
// A hidden broken piece that waits, without collision or fall, until the scene lets it drop.
engine::GameObject& falling_piece(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                  engine::Vec2 position, engine::Vec2 size);
// Ground the fallen pieces and stones come to rest on.
void ground(engine::Engine& e, engine::GameObject& parent, float top_y);
// A particle system that plays until the scene stops it.
engine::ParticleSystem& effect(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                               bool loop = false);
// The stone that bursts and collectors spill, stored at kStoneTemplate: a picture with a rigid body that
// falls once simulated.
void build_destruction_stone(engine::GameObject& stone);

// The frame's objects from the shared rig with its buttons bound, and the progress prompt sound.
void set_frame_fields(DestructionMission& mission, const scenes::MissionRig& rig);
// The scene root's animator with the state "Shaking_Effect_Destruction".
void add_screen_shake(engine::GameObject& scene_holder);
// The progress screen's parts and behaviour on a panel object, which is then hidden; its next button runs
// the completion entry of `next_button_target` when one is given.
Completion_Screen& progress_screen(engine::Engine& e, engine::GameObject& panel, engine::GameObject& sounds,
                                   engine::Behaviour* next_button_target);
// A mission's "Congratulation_Panel" holding the progress screen.
Completion_Screen& congratulation_panel(engine::Engine& e, const scenes::MissionRig& rig,
                                        DestructionMission& mission);


// How a child plays a destruction mission: each time one of the hands shows, tap its machine.
struct HandTap {
  std::string hand, machine;
  int taps;
};
scenes::ChildPlan tap_machines(const std::vector<HandTap>& machines, bool then_next_button);

}  // namespace destruction_scene_kit
