#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/LifterTruckMission.h"

// "Construction Scene 11": the lifter truck brings 43 wooden parts and raises its platform; its three
// taps send 15, 15 and 13 of them to their places. After the last batch the platform comes down, four
// bursts play twice and the truck drives out to "Construction Scene 12".
class Construction_Scene_11 : public Registered<Construction_Scene_11, LifterTruckMission> {
 public:
  part_placement::PartList Pillar_01;  // the 43 wooden parts, in placement order
  std::vector<engine::Vec3> Position_Array_01;
  part_placement::PartList Static_Truck_Bricks_Array, Animation_Truck_Bricks_Array;  // the load, 43 items each
  engine::Ref<engine::ParticleSystem> Hit_01, Hit_02, Hit_03, Hit_04;  // the finale's bursts
  engine::Ref<engine::AudioSource> Tap_To_Apply_WoodParts_Sound;
  float scale_amount = 0.6f;  // what a part gains while it is lifted

  Construction_Scene_11();
  void DropSide_Button_Func();
  void Task_Particles_Play();

 private:
  void start_own_objects() override;
  void arrive() override;
  void stage_done() override;
};
