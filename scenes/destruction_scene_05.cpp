// Scene data of "Destruction Scene 05": a grassy strip; the bulldozer comes in from the right and clears
// it in two passes, then the road roller comes in and smooths the mud in two passes.
#include "missions/destruction/Destruction_Scene_05.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/method_binding.h"
#include "scenes/destruction_scene_kit.h"

namespace scenes {

using namespace engine;
using namespace construction_scene_kit;
using namespace destruction_scene_kit;

namespace {

constexpr float kGroundY = -300;

}  // namespace

void build_destruction_scene_05(Engine& e) {
  FrameRig rig = build_frame_rig(e, "Bulldozer_Engine");
  GameObject& art = *rig.scene_holder;
  picture(e, "Background_Field", art, {0, 0}, {1920, 1080});
  picture(e, "Grass_Layer", art, {0, kGroundY - 60}, {1920, 140});
  GameObject& mud = filled_picture(e, "Mud_Layer_Mask", art, {0, kGroundY - 60}, {1920, 140}, Image::FillMethod::Horizontal).game_object();
  GameObject& smooth =
      filled_picture(e, "Mud_Layer_Mask_Smooth", art, {0, kGroundY - 60}, {1920, 140}, Image::FillMethod::Horizontal).game_object();
  GameObject& grass_roll = picture(e, "Gross_Roll", art, {-700, kGroundY + 20}, {260, 160}).game_object();
  grass_roll.transform().set_local_scale({0.2f, 0.2f, 1});
  grass_roll.set_active(false);

  Machine dozer = machine(e, "Bulldozer", art, {1500, kGroundY + 170}, {620, 380});
  dozer.holder->set_active(false);
  GameObject& dozer_hand = hand(e, "Hand_Indication_Bulldozer", *dozer.holder, {60, 40});
  Machine roller = machine(e, "RoadRoller", art, {1500, kGroundY + 170}, {600, 380});
  roller.holder->set_active(false);
  GameObject& roller_hand = hand(e, "Hand_Indication_RoadRoller", *roller.holder, {60, 40});

  auto& mission = e.create_object("Destruction_Scene_05").add_component<Destruction_Scene_05>();
  set_frame_fields(mission, rig);
  congratulation_panel(e, rig, mission);
  mission.Bulldozer_Holder = dozer.holder;
  mission.Bulldozer_Static = dozer.still;
  mission.Bulldozer_Animation = dozer.working;
  mission.Hand_Indication_Bulldozer = &dozer_hand;
  mission.RoadRoller_Holder = roller.holder;
  mission.RoadRoller_Static = roller.still;
  mission.RoadRoller_Animation = roller.working;
  mission.Hand_Indication_RoadRoller = &roller_hand;
  mission.Mud_Layer_Mask = &mud;
  mission.Mud_Layer_Mask_Smooth = &smooth;
  mission.Gross_Roll = &grass_roll;
  mission.Bricks_Falling_Particles = &effect(e, "Bricks_Falling_Particles", *dozer.holder, true);
  mission.Grass_Falling_Particles = &effect(e, "Grass_Falling_Particles", *dozer.holder, true);
  mission.RoadRoller_Dust_Particles = &effect(e, "RoadRoller_Dust_Particles", *roller.holder, true);
  mission.RoadRoller_Mud_Particles = &effect(e, "RoadRoller_Mud_Particles", *roller.holder, true);
  mission.End_Particles_01 = &effect(e, "End_Particles_01", art);
  mission.End_Particles_02 = &effect(e, "End_Particles_02", art);
  mission.Completion_Confetti_Particles = &effect(e, "Completion_Confetti_Particles", *rig.canvas);
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 3.0, true);
  mission.Grass_Pluck_Sound = &sound(e, "Grass_Pluck_Sound", *rig.sounds, 2.0, true);
  mission.Tap_To_Clear_Sound = &sound(e, "Tap_To_Clear_Sound", *rig.sounds, 2.0);
  mission.Tap_To_Smooth_Sound = &sound(e, "Tap_To_Smooth_Sound", *rig.sounds, 2.0);
  mission.Yee_Sound = &sound(e, "Yee_Sound", *rig.sounds, 1.5);
  for (ParticleSystem* p : {mission.Bricks_Falling_Particles.get(), mission.Grass_Falling_Particles.get(),
                            mission.End_Particles_01.get(), mission.End_Particles_02.get()})
    p->set_play_on_awake(true);  // the scene start stops them

  dozer.holder->get_component<Button>()->on_click().add_binding(MethodBinding::call(mission, "Bulldozer_Button_Func"));
  roller.holder->get_component<Button>()->on_click().add_binding(MethodBinding::call(mission, "RoadRoller_Button_Func"));
  bind_frame_buttons(rig, mission);
}

}  // namespace scenes
