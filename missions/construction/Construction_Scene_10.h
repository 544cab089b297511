#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/LifterTruckMission.h"

// "Construction Scene 10": the lifter truck brings 64 bricks and raises its platform; each of four taps
// sends 16 of them to their places in the building. After the last batch a burst plays and the truck
// drives out with its platform up; the completion closes the level and leaves for scene 11 at once.
class Construction_Scene_10 : public Registered<Construction_Scene_10, LifterTruckMission> {
 public:
  engine::Ref<engine::ParticleSystem> Hit_01;  // the finale's burst
  engine::Ref<engine::AudioSource> Tap_To_Apply_Bricks_Sound;

  Construction_Scene_10();
  void DropSide_Button_Func();
  void Show_Congratulation() { Show_Congratulation_Panel(); }  // the completion, by its name in this scene

 private:
  void stage_done() override;
};
