#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/LifterTruckMission.h"

// "Construction Scene 10": the lifter truck brings 64 bricks and raises its platform; each of four taps
// sends 16 of them to their places in the building. After the last batch a burst plays and the truck
// drives out with its platform up; the completion closes the level and leaves for scene 11 at once.
class Construction_Scene_10 : public Registered<Construction_Scene_10, LifterTruckMission> {
 public:
  part_placement::PartList Pillar_01;  // the 64 bricks, in placement order
  std::vector<engine::Vec3> Position_Array_01;
  part_placement::PartList Static_Truck_Bricks_Array, Animation_Truck_Bricks_Array;  // the load, 64 items each
  engine::Ref<engine::ParticleSystem> Hit_01;  // the finale's burst
  engine::Ref<engine::AudioSource> Tap_To_Apply_Bricks_Sound;
  float scale_amount = 0.6f;  // what a brick gains while it is lifted

  Construction_Scene_10();
  void DropSide_Button_Func();
  void Show_Congratulation() { Show_Congratulation_Panel(); }  // the completion, by its name in this scene

 private:
  void start_own_objects() override;
  void arrive() override;
  void stage_done() override;
};
