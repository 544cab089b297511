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

// "Construction Scene 02": a dump truck drives in with sand and, at each of three taps, tips part of its
// load onto one heap and moves on; after the third heap it closes up and drives out to "Washing".
class Construction_Scene_02 : public engine::Behaviour, public RewardedSkipCaller {
 public:
  static inline engine::Ref<Construction_Scene_02> instance;

  int Button_Press_Counter = 0;  // the stage last started: 0 before the first tap, then 1, 2, 3
  float aspect = 0;

  // The frame's objects.
  engine::Ref<engine::GameObject> Scene_Holder;
  engine::Ref<engine::GameObject> DropSide_Holder;  // carries the truck's button, the tap gate
  engine::Ref<engine::GameObject> DropSide_Static, DropSide_Animation;
  engine::Ref<engine::GameObject> Hand_Indication;
  engine::Ref<engine::GameObject> Skip_Button, Skip_Button_02;
  engine::Ref<engine::GameObject> Scene_Switch_Image;
  std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array;  // element 5 is the burst
  engine::Ref<engine::AudioSource> Confetti_Sound;
  engine::Ref<engine::GameObject> Exit_Panel;
  engine::Ref<engine::AudioSource> Truck_Sound, Tap_To_Start_Sound, Tap_Again_Sound;

  // The scene's own objects.
  engine::Ref<engine::GameObject> Back_Support, Back_Support_Animation;
  engine::Ref<engine::GameObject> Small_Hook, Small_Hook_Animation;
  engine::Ref<engine::GameObject> Big_Hook, Big_Hook_Animation;  // the animated one also swings
  engine::Ref<engine::GameObject> Tyre_01, Tyre_02;
  engine::Ref<engine::GameObject> Sand_01, Sand_02, Sand_03;  // heaps, grown by their image's fill
  engine::Ref<engine::GameObject> SandLayer_Inside_DropSide_01, SandLayer_Inside_DropSide_02;
  engine::Ref<engine::GameObject> Sand_Particles;
  engine::Ref<engine::ParticleSystem> Sand_Smoke_01, Sand_Smoke_02, Sand_Smoke_03;
  engine::Ref<engine::AudioSource> Lifter_Sound, Sand_Sound;

  Construction_Scene_02();
  void start() override;
  void update() override;

  void Start_01();
  void Vehicle_Come_In_Scene();
  void DropSide_Button_Func();
  void Show_End_Particles();
  void Show_Congratulation_Panel();
  engine::Routine Next_Button_Func(std::string SceneName);
  void Skip_Button_Clicked();
  void Disable_Skip_Options();
  void Home_Button_Clicked();

 private:
  void arrive();
  void open_hooks_and_pour();
  void pour(engine::Ref<engine::ParticleSystem> smoke, engine::Ref<engine::GameObject> heap, float load_scale);
  void end_pour(int stage);
  void move_to_next_spot(float x);
  void wait_for_next_tap();
  void close_up_and_drive_out();
  void drive_out();
  engine::Routine Play_Confetti_Particles();
  void set_cement_animation_enabled(engine::GameObject& object, bool enabled);
};
