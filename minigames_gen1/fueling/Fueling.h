#pragma once
#include <vector>

#include "minigames_gen1/FirstGenerationGame.h"

// The first generation's "Fueling": the level's truck stands at the pump; the child drags the nozzle
// onto the truck's fuel lid, which lights the pump's pedal; three taps on the pedal pump fuel and turn
// the gauge's needle one step each; the nozzle then goes back and the truck drives off to the mission
// stored under "Next_Scene". The whole scene runs at time scale 5. The pump's objects and hints are
// the scene's Fuel_Working; the nozzle's trigger is MainCollider_Fueling.
class Fueling : public FirstGenerationGame {
 public:
  static inline engine::Ref<Fueling> instance;
  static constexpr int kPedalTaps = 3;

  engine::Ref<engine::ParticleSystem> Puff_Particles, Needle_Particles;
  engine::Ref<engine::AudioSource> Wrong_Sound, Too_Placed_Sound, Tap_On_Pump_Sound;
  engine::Ref<engine::AudioSource> Fuel_Button_Sound, Fuel_Needle_Sound, Move_Sound;
  engine::Ref<engine::AudioSource> Kids_Happy_Sound;
  int Fuel_Pedal_Button_Counter = 0;  // pedal taps that counted, 0 to 3

  Fueling();
  void start() override;

  void Fuel_Pedal_Button_Func();
  void TruckMove_Out();
  engine::Routine Engine_Start_Sound_Func();

  // The nozzle reached the lid: the pedal lights up.
  void nozzle_at_lid();

 protected:
  void before_end_particles() override;
  void at_scene_switch() override;

 private:
  void fit_to_screen(engine::GameObject& truck);
  void pulse_fuel_stream();
  void turn_needle();
  void offer_the_pedal();
  void fuel_done();
};
