#pragma once
#include <string>
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/PillarTruckMission.h"
#include "platform/media/sprite.h"

// "Construction Scene 06": a truck loaded with steel-rod parts drives in; each of four taps builds one
// pillar of eight parts. After the second pillar the truck changes sides for the last two. After the
// fourth it drives away, and the completion closes the level, walks the level list and chooses the
// flow: "Washing", or "Fueling" when "Keldro_Flow" reads 1.
class Construction_Scene_06 : public Registered<Construction_Scene_06, PillarTruckMission> {
 public:
  part_placement::PartList Static_Truck_Rods_Array, Animation_Truck_Rods_Array;  // the load, 32 items each
  engine::Ref<engine::AudioSource> Tap_To_Apply_SteelRods_Sound;
  std::vector<engine::Sprite> Construction_Images;  // the construction level list

  Construction_Scene_06();
  void DropSide_Button_Func();
  void Task_Particles_Play();

 private:
  void arrive() override;
  void stage_done() override;
  std::string choose_next_scene() override;
};
