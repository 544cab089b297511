#pragma once
#include <string>

#include "missions/Registered.h"
#include "missions/destruction/destruction_frame.h"

// "Destruction Scene 05": a bulldozer clears a strip of land in two passes, uncovering mud and rolling up
// the grass; a road roller then smooths the mud in two passes, which finishes the destruction set, and
// the game goes back to the menu, where the progress screen shows the whole set.
class Destruction_Scene_05 : public Registered<Destruction_Scene_05, DestructionMission> {
 public:

  engine::Ref<engine::GameObject> Bulldozer_Holder, Bulldozer_Static, Bulldozer_Animation, Hand_Indication_Bulldozer;
  engine::Ref<engine::GameObject> RoadRoller_Holder, RoadRoller_Static, RoadRoller_Animation, Hand_Indication_RoadRoller;
  engine::Ref<engine::GameObject> Mud_Layer_Mask, Mud_Layer_Mask_Smooth;  // their images fill as the land clears
  engine::Ref<engine::GameObject> Gross_Roll;                             // the rolled-up grass
  engine::Ref<engine::ParticleSystem> Bricks_Falling_Particles, Grass_Falling_Particles, RoadRoller_Dust_Particles,
      RoadRoller_Mud_Particles, End_Particles_01, End_Particles_02, Completion_Confetti_Particles;
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound, Grass_Pluck_Sound, Tap_To_Clear_Sound, Tap_To_Smooth_Sound,
      Yee_Sound;

  Destruction_Scene_05();
  void Start_01() override;
  void Vehicle_Come_In_Scene();
  void Bulldozer_Button_Func();
  void RoadRoller_Button_Func();
  engine::Routine RoadRoller_Working_Start();

 protected:
  void stop_start_effects() override;
  std::vector<Machine> machines() const override { return {bulldozer(), roller()}; }
  std::string level_chain_and_next_scene() override { return "MainMenu"; }

 private:
  [[nodiscard]] Machine bulldozer() const;
  [[nodiscard]] Machine roller() const;
  bool start_pass(const Machine& machine);
  void first_clearing_pass();
  void second_clearing_pass();
  void first_rolling_pass();
  void last_rolling_pass();
};
