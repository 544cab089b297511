#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/construction/ConstructionMission.h"
#include "platform/physics/wheel_joint_2d.h"

// "Construction Scene 03": two road rollers on the physics flatten three sand heaps. The first drives
// in; the first tap sets its drum motors running and it rolls over the heaps to the left blockage. Its
// pass over heap 3 brings the second roller in from the other side; the second tap sends it back over
// the heaps to the right blockage. The heaps and blockages are the Sand_Collider's to handle, and so is
// the completion, once every heap is flat; the scene then hands over to "Construction Scene 04".
class Construction_Scene_03 : public Registered<Construction_Scene_03, ConstructionMission> {
 public:
  engine::Ref<engine::GameObject> DropSide_Holder;     // the first roller
  engine::Ref<engine::GameObject> DropSide_Holder_02;  // the second, hidden until the direction change
  engine::Ref<engine::GameObject> DropSide_Static, DropSide_Animation;  // the first roller's art
  engine::Ref<engine::GameObject> RoadRoller_Button, RoadRoller_Button_02;  // the rollers' tap gates
  engine::Ref<engine::GameObject> Hand_Indicatiom, Hand_Indicatiom_02;      // their pointing hands
  engine::Ref<engine::GameObject> Tyre_01, Tyre_02;  // the first roller's wheels in the art
  engine::Ref<engine::ParticleSystem> Dust_Particles_01, Dust_Particles_02;
  // The drums: elements 0 and 1 the first roller's, 2 and 3 the second's, each with its wheel joint.
  std::vector<engine::Ref<engine::GameObject>> List_Motor;
  engine::JointMotor2D motor;  // copied from element 1's joint at the start; its speed set before each use
  engine::Ref<engine::AudioSource> Tap_To_Start_Sound;

  Construction_Scene_03();
  void DropSide_Button_Func();
  void Brake();   // drives the rolling roller's drums at -150
  void Race();    // at 150
  void Brake_00();   // the left blockage: the first roller stops
  void Brake_000();  // the right blockage: the second roller stops
  void Brake_01();   // the motor at 0 on the roller that met a blockage
  // The reward of a skip video: stores the skip key, so that the next visit offers the free skip, then
  // leaves as the skip button does.
  void Video_Skip_Rewarded();
  // The completion of the rolling, once every heap is flat: "Complete", the skip key, the scene switch
  // and the hand-over 2 s later. It runs once per visit.
  void finish_rolling();

 private:
  void start_own_objects() override;
  void arrive() override;
  void close_tap_gates() override;
  void drive(float speed, int roller);  // applies `motor` at `speed` to the drums of roller 0 or 1

  int stopping_roller_ = 0;  // the roller whose blockage Brake_01 answers
};
