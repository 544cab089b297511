#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/ConstructionMission.h"

// "Construction Scene 05": a pile driver drives in and, at each of four taps, pounds one pile into the
// sand and rolls on to the next; after the fourth it drives out to "Construction Scene 06".
class Construction_Scene_05 : public Registered<Construction_Scene_05, ConstructionMission> {
 public:
  engine::Ref<engine::GameObject> PillerDriver_Holder;  // carries the driver's button, the tap gate
  engine::Ref<engine::GameObject> PillerDriver_Static, PillerDriver_Animation;
  engine::Ref<engine::AudioSource> Tap_To_Press_Hole_Sound;

  // The scene's own objects.
  engine::Ref<engine::GameObject> Moving_Part_Animation, Moving_Part_Animation_Dummy;        // pounds down
  engine::Ref<engine::GameObject> Moving_Part_Animation_02, Moving_Part_Animation_02_Dummy;  // pounds up
  std::vector<engine::Ref<engine::GameObject>> Tyres_Array, Tyres_Array_Dummy;  // driving and still wheels
  std::vector<engine::Ref<engine::ParticleSystem>> Sand_Smoke_Particles;
  std::vector<engine::Ref<engine::GameObject>> Sand_Clouds_01, Sand_Clouds_02, Sand_Clouds_03, Sand_Clouds_04;
  std::vector<engine::Ref<engine::GameObject>> Sand_Front_Layers_Array, Sand_Front_Layers_Demo_Array;
  engine::Ref<engine::GameObject> Sand_Cloud;
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound;

  // Held by the scene data; no step uses them.
  engine::Ref<engine::GameObject> End_Particles_01, End_Particles_02, Congratulation_Panel, SureVideo_Skip;
  engine::Ref<engine::AudioSource> PopUp_Close_Sound, Fuel_Button_Sound, Lifter_Sound, Sand_Sound,
      Task_Completetion_Sound, Tap_To_Start_Sound;

  Construction_Scene_05();
  void PillerDriver_Button_Func();

 private:
  void prepare_entry() override;
  void arrive() override;
  void pound_pile(int pile);
  void pile_done(int pile);
  void show_driving_wheels(bool driving);
};
