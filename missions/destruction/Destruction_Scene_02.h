#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "missions/Registered.h"
#include "missions/destruction/destruction_frame.h"
#include "platform/media/sprite.h"
#include "platform/ui/widgets/image.h"

// "Destruction Scene 02": a machine with a demolition arm drives in and breaks five targets, one per
// tap: the arm hammers the target while it shakes, the target breaks into falling pieces, a bar grows by
// a fifth and the machine moves on; after the fifth it drives out.
class Destruction_Scene_02 : public Registered<Destruction_Scene_02, DestructionMission> {
 public:
  using Pieces = std::vector<engine::Ref<engine::GameObject>>;
  // One target in the order of the taps: the object, its pieces, whether it is a pillar (else a stone
  // block with its own image), the bar after its break and where the machine goes next.
  struct Target {
    engine::Ref<engine::GameObject> Destruction_Scene_02::*object;
    Pieces Destruction_Scene_02::*pieces;
    bool pillar;
    float bar_after;
    float next_x;
    std::optional<float> next_y;
  };
  static const std::array<Target, 5> kTargets;

  engine::Ref<engine::GameObject> DemolishingCrane_Holder, DemolishingCrane_Static, DemolishingCrane_Animation;
  engine::Ref<engine::GameObject> Moving_Rod_01, Moving_Rod_02, Moving_Rod_03, Moving_Rod_ToFro;
  engine::Ref<engine::GameObject> Pillar_02, Stone_01, Stone_02, Stone_03, Pillar_01;
  Pieces Pillar_02_Array, Stone_01_Array, Stone_02_Array, Stone_03_Array, Pillar_01_Array;
  engine::Ref<engine::ParticleSystem> Pillar_Crushing_Particles, Stone_Crushing_Particles;
  std::vector<engine::Ref<engine::ParticleSystem>> Dust_Particles_Array;  // one per target, each on its own object
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound, Falling_Stone_Sound, Tap_To_Crush_Sound;
  engine::Ref<engine::Image> FillBar_Bg, FillBar_Filling;
  std::vector<engine::Sprite> Construction_Images;  // the construction level list

  Destruction_Scene_02();
  void Start_01() override;
  void Vehicle_Come_In_Scene();
  void DemolishingCrane_Button_Func();

 protected:
  std::vector<Machine> machines() const override { return {arm()}; }
  std::string level_chain_and_next_scene() override;

 private:
  [[nodiscard]] Machine arm() const;
  [[nodiscard]] engine::ParticleSystem& crushing(const Target& target) const;
  void hammer(int target);
  void break_target(int target);
  void move_on(int target);
  engine::Routine last_target_finale();
};
