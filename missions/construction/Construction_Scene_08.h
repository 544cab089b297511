#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/PillarTruckMission.h"

// "Construction Scene 08": a truck loaded with bricks drives in; each of four taps builds one pillar of
// 24 bricks. After the second pillar the truck changes sides for the last two. After the fourth it
// drives away, and the completion closes the level before "Washing".
class Construction_Scene_08 : public Registered<Construction_Scene_08, PillarTruckMission> {
 public:
  part_placement::PartList Static_Truck_Bricks_Array, Animation_Truck_Bricks_Array;  // the load, 96 items each
  engine::Ref<engine::AudioSource> Tap_To_Apply_Bricks_Sound;
  float scale_amount = 0.4f;  // what a brick gains while it is lifted

  Construction_Scene_08();
  void DropSide_Button_Func();

 private:
  void arrive() override;
  void stage_done() override;
};
