#pragma once
#include <initializer_list>
#include <vector>

#include "missions/construction/LoadedTruckMission.h"

// The loaded-truck scenes whose truck builds pillars beside it, one pillar a stage (06, 08 and 09): up
// to four pillars of parts whose places in the scene data become their hop targets, and the bursts
// that follow the first three stages. A scene's controller derives from it, gives the sizes of the
// pillars its stages build, and starts each stage on pillar(stage) and places(stage).
class PillarTruckMission : public LoadedTruckMission {
 public:
  part_placement::PartList Pillar_01, Pillar_02, Pillar_03, Pillar_04;  // the parts, in placement order
  std::vector<engine::Vec3> Position_Array_01, Position_Array_02, Position_Array_03, Position_Array_04;
  engine::Ref<engine::ParticleSystem> Hit_01, Hit_02, Hit_03;  // after stages 0, 1 and 2

 protected:
  // One stage for each pillar size, from Pillar_01 on; the scene data must hold that many parts in each.
  PillarTruckMission(ConstructionFrame frame, Load load, std::initializer_list<int> pillar_sizes);

  // The places of all four pillars are recorded, also those of a pillar no stage builds.
  void start_own_objects() override;

  [[nodiscard]] part_placement::PartList& pillar(int stage);
  [[nodiscard]] std::vector<engine::Vec3>& places(int stage);
  // The burst after the stage; none after the fourth.
  void play_hit(int stage);
};
