#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "missions/construction/list_elements.h"
#include "shell/scene_fields.h"

// "Construction Scene 14", the park that ends the construction category. No vehicle drives in: the
// first tap lays the ramp and rolls out the grass; the second grows the plants one by one and sends a
// parade of vehicles across while the celebration bursts play. The category is stored as played to
// the end, and 3.5 s after the last vehicle has crossed the game returns to "MainMenu". Balloons pop
// at any time. Of the construction frame it keeps the start events, the screen fit, home and the back
// key: it has no skip and no reward route.
class Construction_Scene_14 : public engine::Behaviour, public SceneFields {
 public:
  static inline engine::Ref<Construction_Scene_14> instance;

  engine::Ref<engine::GameObject> DropSide_Holder;  // carries the tap button, which never moves
  engine::Ref<engine::GameObject> Hand_Indication;
  engine::Ref<engine::GameObject> Scene_Holder, Exit_Panel;
  engine::Ref<engine::GameObject> Ramp;
  engine::Ref<engine::GameObject> Grass_Roller_Layer;  // its image's fill rolls the grass out
  engine::Ref<engine::ParticleSystem> Grass_Particles;
  std::vector<engine::Ref<engine::GameObject>> Plants_Array;              // grown in list order
  std::vector<engine::Ref<engine::ParticleSystem>> Plant_Particles_Array;  // one per plant
  std::vector<engine::Ref<engine::GameObject>> Vehicles_Array;            // the parade, leaving in list order
  std::vector<engine::Ref<engine::ParticleSystem>> Hit_Particles_Array;    // the parade start's bursts
  engine::Ref<engine::ParticleSystem> End_Particles_01, End_Particles_02;
  engine::Ref<engine::AudioSource> Move_Sound, Truck_Sound, Kids_Happy_Sound, Balloon_Pop_Sound, Tap_To_Start_Sound;
  std::vector<engine::Ref<engine::AudioSource>> Task_Completetion_Sound;  // element 3 after the last vehicle
  std::vector<engine::Ref<engine::AudioSource>> Button_Sound;             // element 1 on each tap

  int Button_Press_Counter = -1;  // -1, then 0 (ramp and grass) and 1 (plants and parade)
  int plantNumber = 0;            // the next plant to grow
  float aspect = 0;

  Construction_Scene_14();
  void start() override;
  void update() override;

  void Start_01();
  void DropSide_Button_Func();
  engine::Routine Pillar_Parts_Move();
  engine::Routine Plants_Grow();
  void Show_Congratulation();  // the hub to "MainMenu" at once
  void Bubbles_Button_Func();
  void Home_Button_Clicked();

 private:
  engine::Routine parade();
  void send_the_vehicles();
  void last_vehicle_arrived();
  void play_bursts();

  ListElements lists_;
};
