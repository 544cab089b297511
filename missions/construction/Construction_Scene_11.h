#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/LifterTruckMission.h"

// "Construction Scene 11": the lifter truck brings 43 wooden parts and raises its platform; its three
// taps send 15, 15 and 13 of them to their places. After the last batch the platform comes down, four
// bursts play twice and the truck drives out to "Construction Scene 12".
class Construction_Scene_11 : public Registered<Construction_Scene_11, LifterTruckMission> {
 public:
  engine::Ref<engine::ParticleSystem> Hit_01, Hit_02, Hit_03, Hit_04;  // the finale's bursts
  engine::Ref<engine::AudioSource> Tap_To_Apply_WoodParts_Sound;

  Construction_Scene_11();
  void DropSide_Button_Func();
  void Task_Particles_Play();

 private:
  void stage_done() override;
};
