#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/destruction/shredder_mission.h"

// "Destruction Scene 03": the shredder crawls over the debris and crushes it into one pile; the loader
// carries the pile to the drop-side truck in three trips, and the progress screen shows two thirds.
class Destruction_Scene_03 : public Registered<Destruction_Scene_03, ShredderMission> {
 public:
  static const std::vector<LoaderTrip> kTrips;

  engine::Ref<engine::GameObject> DebrisLayer_01;  // the shredded pile
  engine::Ref<engine::ParticleSystem> Loader_Smoke_Particles, Debris_Smoke_Particles;
  engine::Ref<engine::AudioSource> Tap_to_Collect_Sound;

  Destruction_Scene_03();
  void Start_01() override;

 protected:
  void crush(int stage) override;
  const engine::Ref<engine::AudioSource>& first_prompt() const override { return Tap_to_Collect_Sound; }
  engine::ParticleSystem& loader_dust() override { return *Loader_Smoke_Particles; }
  engine::GameObject& pile(int) override { return *DebrisLayer_01; }
  std::string level_chain_and_next_scene() override { return "Washing"; }
  void stop_start_effects() override;
};
