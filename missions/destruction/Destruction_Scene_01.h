#pragma once
#include <array>
#include <string>
#include <vector>

#include "missions/Registered.h"
#include "missions/destruction/destruction_frame.h"
#include "platform/core/math.h"

// "Destruction Scene 01": a wrecking crane drives in; each of two taps plays three swings of its ball
// against a building, each throwing stones and breaking off more pieces; after the sixth the building
// falls apart, the crane drives out and the progress screen shows one third.
class Destruction_Scene_01 : public Registered<Destruction_Scene_01, DestructionMission> {
 public:
  struct Swing {
    float rod_angle;
    int first_piece, last_piece;  // of All_Items_Array, shown at the impact
    engine::Vec3 burst;           // where the stones spring, local to Stone_Parent
    double return_seconds;
  };
  static constexpr int kStonesPerBurst = 8;
  static constexpr std::array<std::array<Swing, 3>, 2> kSwings = {{
      {{{-80, 0, 3, {-35, 210, 0}, 0.7}, {-60, 4, 6, {-35, 110, 0}, 0.7}, {-40, 7, 10, {25, -25, 0}, 1}}},
      {{{-80, 11, 14, {-370, 210, 0}, 0.7}, {-60, 15, 18, {-350, 100, 0}, 0.6}, {-40, 19, 20, {-270, -25, 0}, 0.7}}},
  }};

  engine::Ref<engine::GameObject> DemolishingCrane_Holder, DemolishingCrane_Static, DemolishingCrane_Animation;
  engine::Ref<engine::GameObject> Base_of_Rod, Moving_Rod;
  std::vector<engine::Ref<engine::GameObject>> All_Items_Array;  // the building's pieces
  engine::Ref<engine::GameObject> Original_Building, Effected_Building;
  engine::Ref<engine::GameObject> Logo_Holder, Pillar_01, Pillar_02, Stone_01, Stone_02, Stone_03;
  std::string Stone_Prefeb;  // resource path of the stone template
  engine::Ref<engine::GameObject> Stone_Parent;
  int stone_counter = 0;  // the stone of the running burst, 0 between bursts
  engine::Ref<engine::ParticleSystem> Stone_Crushing_Particles, Dust_Small_Particles, Dust_Particles;
  engine::Ref<engine::AudioSource> Fuel_Button_Sound, Building_Hit_Sound, Building_Collaps_Sound, Tap_On_Ball_Sound;

  Destruction_Scene_01();
  void Start_01() override;
  void Vehicle_Come_In_Scene();
  void DemolishingCrane_Button_Func();
  void Play_Vibration_01();
  void Play_Vibration_02();
  void Effecting_Building();

 protected:
  std::vector<Machine> machines() const override { return {crane()}; }
  std::string level_chain_and_next_scene() override { return "Washing"; }

 private:
  [[nodiscard]] Machine crane() const;
  void wind_up(int tap, int swing);
  void impact(int tap, int swing);
  void end_of_first_tap();
  void building_falls();
  engine::Routine hit_effect(double delay);
  engine::Routine Stone_Instantiate(engine::Vec3 pos);
  engine::Routine fall_finale();
};
