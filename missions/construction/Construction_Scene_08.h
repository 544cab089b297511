#pragma once
#include <vector>

#include "missions/construction/ConstructionMission.h"
#include "missions/construction/part_placement.h"

// "Construction Scene 08": a truck loaded with bricks drives in; each of four taps builds one pillar of
// 24 bricks. After the second pillar the truck changes sides for the last two. After the fourth it
// drives away, and the completion closes the level before "Washing".
class Construction_Scene_08 : public ConstructionMission {
 public:
  static inline engine::Ref<Construction_Scene_08> instance;

  engine::Ref<engine::GameObject> DropSide_Holder;  // carries the truck's button, the tap gate
  engine::Ref<engine::GameObject> DropSide_Static, DropSide_Animation;
  engine::Ref<engine::GameObject> Tyre_01, Tyre_02;
  part_placement::PartList Pillar_01, Pillar_02, Pillar_03, Pillar_04;  // 24 bricks each, in placement order
  std::vector<engine::Vec3> Position_Array_01, Position_Array_02, Position_Array_03, Position_Array_04;
  part_placement::PartList Static_Truck_Bricks_Array, Animation_Truck_Bricks_Array;  // the load, 96 items each
  engine::Ref<engine::ParticleSystem> Hit_01, Hit_02, Hit_03;  // at the end of stages 0, 1 and 2
  std::vector<engine::Ref<engine::AudioSource>> Task_Completetion_Sound;  // element 1 at every stage end
  engine::Ref<engine::AudioSource> Move_Sound, Tap_To_Apply_Bricks_Sound;

  int Pillar_Index = 0;                  // the next brick of the running pillar
  float scale_amount = 0.4f;             // what a brick gains while it is lifted
  int Inner_Rods_In_Truck_Counter = -1;  // the load item hidden last

  Construction_Scene_08();
  void DropSide_Button_Func();

 private:
  void register_instance() override;
  void start_own_objects() override;
  void prepare_entry() override;
  void arrive() override;
  void stage_done();

  part_placement::PartPlacement placement_;
};
