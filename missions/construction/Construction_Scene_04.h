#pragma once
#include <string>
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/ConstructionMission.h"
#include "platform/media/sprite.h"

// "Construction Scene 04": a trench digger drives in and, at each of four taps, digs one hole and moves
// on; after the fourth it drives out, the level chain moves on, and the scene hands over to "Washing"
// ("Construction Scene 05" when "Keldro_Flow" reads 1).
class Construction_Scene_04 : public Registered<Construction_Scene_04, ConstructionMission> {
 public:
  engine::Ref<engine::GameObject> TrenchDigger_Holder;  // carries the digger's button, the tap gate
  engine::Ref<engine::GameObject> TrenchDigger_Static, TrenchDigger_Animation;
  engine::Ref<engine::AudioSource> Tap_To_Dig_Hole_Sound;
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
  void TrenchDigger_Button_Func();

 private:
  void prepare_entry() override;
  void arrive() override;
  std::string choose_next_scene() override;
  void dig_hole(int hole);
  engine::Routine Sand_Dirt_Part_Show(std::vector<engine::Ref<engine::GameObject>> Small_Dirt_Array, int ArrayLength);
  void hole_done(int hole);
};
