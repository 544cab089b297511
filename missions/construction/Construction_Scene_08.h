#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/LoadedTruckMission.h"

// "Construction Scene 08": a truck loaded with bricks drives in; each of four taps builds one pillar of
// 24 bricks. After the second pillar the truck changes sides for the last two. After the fourth it
// drives away, and the completion closes the level before "Washing".
class Construction_Scene_08 : public Registered<Construction_Scene_08, LoadedTruckMission> {
 public:
  part_placement::PartList Pillar_01, Pillar_02, Pillar_03, Pillar_04;  // 24 bricks each, in placement order
  std::vector<engine::Vec3> Position_Array_01, Position_Array_02, Position_Array_03, Position_Array_04;
  part_placement::PartList Static_Truck_Bricks_Array, Animation_Truck_Bricks_Array;  // the load, 96 items each
  engine::Ref<engine::ParticleSystem> Hit_01, Hit_02, Hit_03;  // at the end of stages 0, 1 and 2
  engine::Ref<engine::AudioSource> Tap_To_Apply_Bricks_Sound;
  float scale_amount = 0.4f;  // what a brick gains while it is lifted

  Construction_Scene_08();
  void DropSide_Button_Func();

 private:
  void start_own_objects() override;
  void arrive() override;
  void stage_done() override;
};
