#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/LifterTruckMission.h"

// "Construction Scene 13": the lifter truck brings 8 mirror parts and raises its platform; one tap
// sends all of them, growing as they go, to their places. When the platform is down, three bursts
// play, the building's title sign slides in with its flashing lights and the truck drives out to
// "Construction Scene 14". Here the back key also asks for the medium rectangle.
class Construction_Scene_13 : public Registered<Construction_Scene_13, LifterTruckMission> {
 public:
  engine::Ref<engine::GameObject> Wood_Holder_02;  // shown by the finale
  engine::Ref<engine::GameObject> Title_Holder;    // the title sign, with its flip-book
  engine::Ref<engine::ParticleSystem> Hit_01, Hit_02, Hit_03;  // the finale's bursts
  engine::Ref<engine::AudioSource> Tap_To_Apply_Mirror_Sound;

  Construction_Scene_13();
  void DropSide_Button_Func();

 private:
  void stage_done() override;
  // The quit panel, and the medium rectangle once for each opening of it.
  void on_back_key() override;
  void show_the_title();
};
