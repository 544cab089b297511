#pragma once
#include "missions/Registered.h"
#include "missions/construction/ConstructionMission.h"
#include "platform/core/routine.h"
#include "shell/OnOff_Script.h"

// "Construction Scene 07": a cement mixer drives in and, at each of two taps, pours one cement layer
// while its drum turns; the layer spreads, and after the first the mixer moves on to the second place.
// After the second it drives out to "Construction Scene 08".
class Construction_Scene_07 : public Registered<Construction_Scene_07, ConstructionMission> {
 public:
  engine::Ref<engine::GameObject> CementMixture_Holder;  // carries the mixer's button, the tap gate
  engine::Ref<engine::GameObject> CementMixture_Static, CementMixture_Animation;
  engine::Ref<engine::GameObject> Tyre_01, Tyre_02, Tyre_03;
  engine::Ref<engine::GameObject> CementMisture_Drum;  // its flip-book turns the drum
  engine::Ref<engine::ParticleSystem> Cement_Particles;
  engine::Ref<engine::AudioSource> Cement_Falling_Sound, Tap_To_Start_Sound;
  engine::Ref<engine::GameObject> Cement_Layer_01, Cement_Layer_02;  // spread by their x scale
  engine::Ref<engine::GameObject> Cement_Small_Layer_01, Cement_Small_Layer_02;

  Construction_Scene_07();
  void CementMixture_Button_Func();
  engine::Routine Cement_Layer_Working();

 private:
  void arrive() override;
  void settle_and_wait_for_tap(double first_delay, engine::AudioSource& prompt);
  void start_pouring();
  void stop_pouring(engine::GameObject& small_layer);
  // The drum's own flip-book; a drum without one is logged once and the layers go on without it.
  OnOff_Script* drum_flip_book();
  void layer_1_spread();
  void layer_2_spread();

  bool reported_drum_ = false;
};
