#pragma once
#include <string>
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/LifterTruckMission.h"
#include "platform/media/sprite.h"

// "Construction Scene 12": the lifter truck brings 19 bricks and raises its platform; its two taps send
// 10 and then 9 of them to their places. After the last batch the platform comes down, three bursts
// play and the truck drives out. The completion closes the level, moves the level chain on in the
// category's list and leaves for scene 13 at once.
class Construction_Scene_12 : public Registered<Construction_Scene_12, LifterTruckMission> {
 public:
  engine::Ref<engine::ParticleSystem> Hit_01, Hit_02, Hit_03;  // the finale's bursts
  engine::Ref<engine::AudioSource> Tap_To_Apply_Bricks_Sound;
  std::vector<engine::Sprite> Construction_Images, Destruction_Images;  // the category level lists

  Construction_Scene_12();
  void DropSide_Button_Func();
  void Show_Congratulation() { Show_Congratulation_Panel(); }  // the completion, by its name in this scene

 private:
  void stage_done() override;
  std::string choose_next_scene() override;
};
