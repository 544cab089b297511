#pragma once
#include "missions/Registered.h"
#include "missions/construction/ConstructionMission.h"

// "Construction Scene 02": a dump truck drives in with sand and, at each of three taps, tips part of its
// load onto one heap and moves on; after the third heap it closes up and drives out to "Washing".
class Construction_Scene_02 : public Registered<Construction_Scene_02, ConstructionMission> {
 public:
  engine::Ref<engine::GameObject> DropSide_Holder;  // carries the truck's button, the tap gate
  engine::Ref<engine::GameObject> DropSide_Static, DropSide_Animation;
  engine::Ref<engine::AudioSource> Tap_To_Start_Sound;

  // The scene's own objects.
  engine::Ref<engine::GameObject> Back_Support, Back_Support_Animation;
  engine::Ref<engine::GameObject> Small_Hook, Small_Hook_Animation;
  engine::Ref<engine::GameObject> Big_Hook, Big_Hook_Animation;  // the animated one also swings
  engine::Ref<engine::GameObject> Tyre_01, Tyre_02;
  engine::Ref<engine::GameObject> Sand_01, Sand_02, Sand_03;  // heaps, grown by their image's fill
  engine::Ref<engine::GameObject> SandLayer_Inside_DropSide_01, SandLayer_Inside_DropSide_02;
  engine::Ref<engine::GameObject> Sand_Particles;
  engine::Ref<engine::ParticleSystem> Sand_Smoke_01, Sand_Smoke_02, Sand_Smoke_03;
  engine::Ref<engine::AudioSource> Lifter_Sound, Sand_Sound;

  Construction_Scene_02();
  void DropSide_Button_Func();

 private:
  void arrive() override;
  void open_hooks_and_pour();
  void pour(engine::Ref<engine::ParticleSystem> smoke, engine::Ref<engine::GameObject> heap, float load_scale);
  void end_pour(int stage);
  void close_up_and_drive_out();
  void set_cement_animation_enabled(engine::GameObject& object, bool enabled);
};
