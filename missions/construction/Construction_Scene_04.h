#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite.h"
#include "shell/RewardedSkipCaller.h"

// "Construction Scene 04": a trench digger drives in and, at each of four taps, digs one hole and moves
// on; after the fourth it drives out, the level chain moves on, and the scene hands over to "Washing"
// ("Construction Scene 05" when "Keldro_Flow" reads 1).
class Construction_Scene_04 : public engine::Behaviour, public RewardedSkipCaller {
 public:
  static inline engine::Ref<Construction_Scene_04> instance;

  int Button_Press_Counter = -1;  // the hole last started: -1 before the first tap, then 0 to 3
  float aspect = 0;

  // The frame's objects.
  engine::Ref<engine::GameObject> Scene_Holder;
  engine::Ref<engine::GameObject> TrenchDigger_Holder;  // carries the digger's button, the tap gate
  engine::Ref<engine::GameObject> TrenchDigger_Static, TrenchDigger_Animation;
  engine::Ref<engine::GameObject> Hand_Indication;
  engine::Ref<engine::GameObject> Skip_Button, Skip_Button_02;
  engine::Ref<engine::GameObject> Scene_Switch_Image;
  std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array;  // element 5 is the burst
  engine::Ref<engine::AudioSource> Confetti_Sound;
  engine::Ref<engine::GameObject> Exit_Panel;
  engine::Ref<engine::AudioSource> Truck_Sound, Tap_To_Dig_Hole_Sound, Tap_Again_Sound;
  std::vector<engine::Sprite> Construction_Images;  // the construction level list, named after the scenes

  // The scene's own objects.
  engine::Ref<engine::GameObject> Rotating_Part_Static;
  engine::Ref<engine::GameObject> Moving_Part_Animation, Moving_Part_Animation_Dummy;
  engine::Ref<engine::GameObject> Sand_Cloud;
  std::vector<engine::Ref<engine::GameObject>> Sand_Hole_Array;
  std::vector<engine::Ref<engine::GameObject>> Small_Dirt_Clouds_Array_01, Small_Dirt_Clouds_Array_02,
      Small_Dirt_Clouds_Array_03, Small_Dirt_Clouds_Array_04;
  std::vector<engine::Ref<engine::ParticleSystem>> Sand_Smoke_Particles;
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound;

  Construction_Scene_04();
  void start() override;
  void update() override;

  void Start_01();
  void Vehicle_Come_In_Scene();
  void TrenchDigger_Button_Func();
  void Show_End_Particles();
  void Show_Congratulation_Panel();
  engine::Routine Next_Button_Func(std::string SceneName);
  void Skip_Button_Clicked();
  void Disable_Skip_Options();
  void Home_Button_Clicked();

 private:
  void arrive();
  void dig_hole(int hole);
  engine::Routine Sand_Dirt_Part_Show(std::vector<engine::Ref<engine::GameObject>> Small_Dirt_Array, int ArrayLength);
  void hole_done(int hole);
  void wait_for_next_tap(int hole);
  void finale();
  void walk_level_list();
  std::string choose_flow();
  engine::Routine Play_Confetti_Particles();
};
