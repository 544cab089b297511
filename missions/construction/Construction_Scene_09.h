#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/PillarTruckMission.h"

// "Construction Scene 09": a truck loaded with steel rods drives in; its three taps build pillars of 5,
// 8 and 9 rods. The rods of the first two wait lying and turn back to their poses as they hop. After
// the second pillar the truck changes sides for the third; after the third it drives away to
// "Construction Scene 10".
class Construction_Scene_09 : public Registered<Construction_Scene_09, PillarTruckMission> {
 public:
  std::vector<engine::Vec3> Rotation_Array_01, Rotation_Array_02, Rotation_Array_03;  // the rods' poses
  part_placement::PartList Static_Truck_Bricks_Array, Animation_Truck_Bricks_Array;  // the load, 22 items each
  engine::Ref<engine::AudioSource> Tap_To_Apply_SteelRods_Sound;
  float scale_amount = 0.4f;  // what a rod gains while it is lifted

  Construction_Scene_09();
  void DropSide_Button_Func();

 private:
  void start_own_objects() override;
  void arrive() override;
  void stage_done() override;
};
