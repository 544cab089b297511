#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "shell/RewardedSkipCaller.h"

// "Construction Scene 01": a bulldozer drives in and levels the ground in two passes, one per tap, then
// drives out to "Construction Scene 02". Until the first tap its prompt repeats every 10 s.
class Construction_Scene_01 : public engine::Behaviour, public RewardedSkipCaller {
 public:
  static inline engine::Ref<Construction_Scene_01> instance;

  int Button_Press_Counter = 0;  // the stage last started: 0 before the first tap, then 1, 2

  // The frame's objects (the scene has no Scene_Holder: it does not fit the screen).
  engine::Ref<engine::GameObject> Bulldozer_Holder;  // carries the bulldozer's button, the tap gate
  engine::Ref<engine::GameObject> Bulldozer_Static, Bulldozer_Animation;
  engine::Ref<engine::GameObject> Hand_Indication;
  engine::Ref<engine::GameObject> Skip_Button, Skip_Button_02;
  engine::Ref<engine::GameObject> Scene_Switch_Image;
  std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array;  // element 5 is the burst
  engine::Ref<engine::AudioSource> Confetti_Sound;
  engine::Ref<engine::GameObject> Exit_Panel;
  engine::Ref<engine::AudioSource> Truck_Sound, Tap_To_Start_Sound, Tap_Again_Sound;

  // The scene's own objects.
  engine::Ref<engine::GameObject> Upper_Layer, Layer_Middle, Down_Layer;  // ground, grown by fill
  engine::Ref<engine::GameObject> Machine_Layer_01, Machine_Layer_02;     // earth mounds, grown by scale
  engine::Ref<engine::ParticleSystem> Mud_Particles, Dust_Particles;
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound;

  Construction_Scene_01();
  void start() override;
  void update() override;

  void Start_01();
  void Vehicle_Come_In_Scene();
  void Bulldozer_Button_Func();
  void Show_End_Particles();
  void Show_Congratulation_Panel();
  engine::Routine Next_Button_Func(std::string SceneName);
  void Next_Button_Func();
  void Skip_Button_Clicked();
  void Disable_Skip_Options();
  void Home_Button_Clicked();

 private:
  void arrive();
  void bounce_on_arrival();
  engine::Routine Tap_To_Continiue_Sound();
  void first_pass();
  void push_to_the_middle();
  void end_first_pass();
  void second_pass();
  void end_second_pass();
  void finale();
  void start_work(float mound_scale, float ground_fill);
  void stop_work();
  // Two scale steps of 0.15 and 0.18 s that keep the holder's scale, after `delay`, then `then`.
  void hold_scale_then(double delay, std::function<void()> then);
  engine::Routine Play_Confetti_Particles();

  engine::RoutineHandle prompt_loop_;
};
