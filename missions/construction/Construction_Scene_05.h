#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "shell/RewardedSkipCaller.h"

// "Construction Scene 05": a pile driver drives in and, at each of four taps, pounds one pile into the
// sand and rolls on to the next; after the fourth it drives out to "Construction Scene 06".
class Construction_Scene_05 : public engine::Behaviour, public RewardedSkipCaller {
 public:
  static inline engine::Ref<Construction_Scene_05> instance;

  int Button_Press_Counter = -1;  // the pile last started: -1 before the first tap, then 0 to 3
  float aspect = 0;

  // The frame's objects.
  engine::Ref<engine::GameObject> Scene_Holder;
  engine::Ref<engine::GameObject> PillerDriver_Holder;  // carries the driver's button, the tap gate
  engine::Ref<engine::GameObject> PillerDriver_Static, PillerDriver_Animation;
  engine::Ref<engine::GameObject> Hand_Indication;
  engine::Ref<engine::GameObject> Skip_Button, Skip_Button_02;
  engine::Ref<engine::GameObject> Scene_Switch_Image;
  std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array;  // element 5 is the burst
  engine::Ref<engine::AudioSource> Confetti_Sound;
  engine::Ref<engine::GameObject> Exit_Panel;
  engine::Ref<engine::AudioSource> Truck_Sound, Tap_To_Press_Hole_Sound, Tap_Again_Sound;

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
  void start() override;
  void update() override;

  void Start_01();
  void Vehicle_Come_In_Scene();
  void PillerDriver_Button_Func();
  void Show_End_Particles();
  void Show_Congratulation_Panel();
  engine::Routine Next_Button_Func(std::string SceneName);
  void Next_Button_Func();
  void Skip_Button_Clicked();
  void Disable_Skip_Options();
  void Home_Button_Clicked();

 private:
  void pound_pile(int pile);
  void pile_done(int pile);
  void wait_for_next_tap(int pile);
  void finale();
  void pause_steps(double first_delay, std::function<void()> done = {});
  void show_driving_wheels(bool driving);
  engine::Routine Play_Confetti_Particles();
};
