// Scene data of "Destruction Scene 05": a grassy strip; the bulldozer comes in from the right and clears
// it in two passes, then the road roller comes in and smooths the mud in two passes.
#include "missions/destruction/Destruction_Scene_05.h"
#include "platform/core/engine.h"
#include "scenes/destruction_scene_kit.h"

namespace scenes {

using namespace engine;
using namespace destruction_scene_kit;

namespace {

// The layers, the grass roll and both machines are placed relative to this height, so the strip
// and everything on it move together.
constexpr float kGroundY = -300;

}  // namespace

// Builds the strip and the machines before the mission component, then fills the mission's fields.
// The machines can only be attached once the mission exists, because their buttons call its
// methods.
void build_destruction_scene_05(Engine& e) {
  MissionRig rig = build_mission_rig(e, "Background_Field", "Bulldozer_Engine");
  GameObject& root = *rig.scene_holder;
  // Grass, mud and smooth mud share one rectangle, from y = -430 to -290. The two mud layers are
  // pictures with a horizontal fill, so changing the fill uncovers them sideways over the strip.
  // Change the position or size of all three together.
  art(e, "Grass_Layer", root, {0, kGroundY - 60}, {1920, 140});
  GameObject& mud = filled_art(e, "Mud_Layer_Mask", root, {0, kGroundY - 60}, {1920, 140}, Image::FillMethod::Horizontal).game_object();
  GameObject& smooth =
      filled_art(e, "Mud_Layer_Mask_Smooth", root, {0, kGroundY - 60}, {1920, 140}, Image::FillMethod::Horizontal).game_object();
  // The roll starts hidden and at a fifth of its size, so it has to be both shown and scaled up.
  GameObject& grass_roll = hidden(scaled_art(e, "Gross_Roll", root, {-700, kGroundY + 20}, {260, 160}, {0.2f, 0.2f}));

  // Both machines start from the same point beyond the right edge: the bulldozer's left side is at
  // 1500 - 310 = 1190, while the view ends at 960. Both are inactive, so neither can be seen or
  // tapped until it is activated.
  Machine dozer = machine(e, "Bulldozer", "Hand_Indication_Bulldozer", root, {1500, kGroundY + 170}, {620, 380});
  dozer.holder->set_active(false);
  Machine roller = machine(e, "RoadRoller", "Hand_Indication_RoadRoller", root, {1500, kGroundY + 170}, {600, 380});
  roller.holder->set_active(false);

  auto& mission = e.create_object("Destruction_Scene_05").add_component<Destruction_Scene_05>();
  set_frame_fields(mission, rig);
  congratulation_panel(e, rig, mission);
  attach_machine(dozer, {mission.Bulldozer_Holder, mission.Bulldozer_Static, mission.Bulldozer_Animation,
                        &mission.Hand_Indication_Bulldozer},
                 mission, "Bulldozer_Button_Func");
  attach_machine(roller, {mission.RoadRoller_Holder, mission.RoadRoller_Static, mission.RoadRoller_Animation,
                         &mission.Hand_Indication_RoadRoller},
                 mission, "RoadRoller_Button_Func");
  mission.Mud_Layer_Mask = &mud;
  mission.Mud_Layer_Mask_Smooth = &smooth;
  mission.Gross_Roll = &grass_roll;
  // Effects placed on a holder travel with that machine and stay unseen while it is inactive.
  mission.Bricks_Falling_Particles = &effect(e, "Bricks_Falling_Particles", *dozer.holder, true);
  mission.Grass_Falling_Particles = &effect(e, "Grass_Falling_Particles", *dozer.holder, true);
  mission.RoadRoller_Dust_Particles = &effect(e, "RoadRoller_Dust_Particles", *roller.holder, true);
  mission.RoadRoller_Mud_Particles = &effect(e, "RoadRoller_Mud_Particles", *roller.holder, true);
  mission.End_Particles_01 = &effect(e, "End_Particles_01", root);
  mission.End_Particles_02 = &effect(e, "End_Particles_02", root);
  // Unlike the end particles, the confetti hangs on the canvas, so it does not depend on the scene
  // holder.
  mission.Completion_Confetti_Particles = &effect(e, "Completion_Confetti_Particles", *rig.canvas);
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 3.0, true);
  mission.Grass_Pluck_Sound = &sound(e, "Grass_Pluck_Sound", *rig.sounds, 2.0, true);
  mission.Tap_To_Clear_Sound = &sound(e, "Tap_To_Clear_Sound", *rig.sounds, 2.0);
  mission.Tap_To_Smooth_Sound = &sound(e, "Tap_To_Smooth_Sound", *rig.sounds, 2.0);
  mission.Yee_Sound = &sound(e, "Yee_Sound", *rig.sounds, 1.5);
  // The loop reads the mission's fields, so it has to stay below the lines that set them.
  for (ParticleSystem* p : {mission.Bricks_Falling_Particles.get(), mission.Grass_Falling_Particles.get(),
                            mission.End_Particles_01.get(), mission.End_Particles_02.get()})
    p->set_play_on_awake(true);  // the scene start stops them
}

}  // namespace scenes
