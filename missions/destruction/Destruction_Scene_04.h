#pragma once
#include <vector>

#include "missions/Registered.h"
#include "missions/destruction/shredder_mission.h"
#include "platform/media/sprite.h"

// "Destruction Scene 04": the shredder crawls over the bushes and crushes them into two piles, one tap
// each; the loader carries both piles to the drop-side truck in four trips, and the level moves on. A
// tree extractor that pulls out a standing tree first is there for a scene that calls Start_00.
class Destruction_Scene_04 : public Registered<Destruction_Scene_04, ShredderMission> {
 public:
  static const std::vector<LoaderTrip> kTrips;
  static constexpr float kPileScale = 1.5f;

  engine::Ref<engine::GameObject> DebrisLayer_Bush_01, DebrisLayer_Bush_02;
  engine::Ref<engine::ParticleSystem> Debris_Dust_Particles_01, Debris_Dust_Particles_02, Loader_Dust_Particles;
  engine::Ref<engine::AudioSource> Tap_to_Pluck_Bush_Sound;
  std::vector<engine::Sprite> Construction_Images, Destruction_Images;  // only the construction list is read

  engine::Ref<engine::GameObject> TreeExtractor_Holder, TreeExtractor_Static, TreeExtractor_Animation,
      Hand_Indication_TreeExtractor;
  engine::Ref<engine::GameObject> TreeExtractor_Wheel_01, TreeExtractor_Wheel_02;
  engine::Ref<engine::GameObject> Moving_Rod_Extractor_01, Moving_Rod_Extractor_02, Moving_Rod_Extractor_03;
  engine::Ref<engine::GameObject> Jaw_01, Jaw_02, Tree_Standing, Tree_Demo;

  Destruction_Scene_04();
  void Start_01() override;
  void Start_00();
  void Vehicle_Come_In_Scene_00();
  void TreeExtractor_Button_Func();

 protected:
  void crush(int stage) override;
  const engine::Ref<engine::AudioSource>& first_prompt() const override { return Tap_to_Pluck_Bush_Sound; }
  engine::ParticleSystem& loader_dust() override { return *Loader_Dust_Particles; }
  engine::GameObject& pile(int index) override { return index == 0 ? *DebrisLayer_Bush_01 : *DebrisLayer_Bush_02; }
  std::string level_chain_and_next_scene() override;
  void stop_start_effects() override;
  std::vector<Machine> machines() const override;

 private:
  [[nodiscard]] Machine extractor() const;
  void pull_tree(std::size_t step);
  void extractor_leaves();
};
