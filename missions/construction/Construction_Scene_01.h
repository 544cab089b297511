#pragma once
#include <functional>

#include "missions/Registered.h"
#include "missions/construction/ConstructionMission.h"

// "Construction Scene 01": a bulldozer drives in and levels the ground in two passes, one per tap, then
// drives out to "Construction Scene 02". Until the first tap its prompt repeats every 10 s.
class Construction_Scene_01 : public Registered<Construction_Scene_01, ConstructionMission> {
 public:
  engine::Ref<engine::GameObject> Bulldozer_Holder;  // carries the bulldozer's button, the tap gate
  engine::Ref<engine::GameObject> Bulldozer_Static, Bulldozer_Animation;
  engine::Ref<engine::AudioSource> Tap_To_Start_Sound;

  // The scene's own objects.
  engine::Ref<engine::GameObject> Upper_Layer, Layer_Middle, Down_Layer;  // ground, grown by fill
  engine::Ref<engine::GameObject> Machine_Layer_01, Machine_Layer_02;     // earth mounds, grown by scale
  engine::Ref<engine::ParticleSystem> Mud_Particles, Dust_Particles;
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound;

  Construction_Scene_01();
  void Bulldozer_Button_Func();

 private:
  void start_own_objects() override;
  void arrive() override;
  void bounce_on_arrival();
  engine::Routine Tap_To_Continiue_Sound();
  void begin_pass(int pass);
  void first_pass();
  void push_to_the_middle();
  void end_first_pass();
  void second_pass();
  void end_second_pass();
  void start_work(float mound_scale, float ground_fill);
  void stop_work();
  // Two scale steps of 0.15 and 0.18 s that keep the holder's scale, after `delay`, then `then`.
  void hold_scale_then(double delay, std::function<void()> then);

  engine::RoutineHandle prompt_loop_;
};
