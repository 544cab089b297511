// Scene data of "Construction Scene 04": a trench digger drives in from the left and digs four holes,
// one per tap, before it drives out to the right.
#include "missions/construction/Construction_Scene_04.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int kClumpsPerHole = 3;

// A dirt clump of hole `hole`, grown from nothing when the digging reaches it.
GameObject& dirt_clump(Engine& e, GameObject& root, int hole, int clump, float hole_x) {
  const std::string name = numbered(numbered("Small_Dirt_Cloud_", hole) + "_", clump + 1);
  return hidden(scaled_art(e, name, root, {hole_x - 80 + 80.0f * clump, kSiteGroundY - 110}, {300, 200}, {0, 0}));
}

}  // namespace

void build_construction_scene_04(Engine& e) {
  auto [rig, root, digger] =
      open_mission_scene<Construction_Scene_04>(e, "Construction_Scene_04", "Background_Site", "TrenchDigger_Engine");
  std::vector<Ref<GameObject>>* clumps[] = {&digger.Small_Dirt_Clouds_Array_01, &digger.Small_Dirt_Clouds_Array_02,
                                            &digger.Small_Dirt_Clouds_Array_03, &digger.Small_Dirt_Clouds_Array_04};
  const std::vector<float> stands = vehicle_stands(digger);  // where the digger stands for each hole
  for (int h = 1; h <= 4; ++h) {
    const float x = stands[h - 1] + 300;  // in front of the digging arm
    digger.Sand_Hole_Array.push_back(&hidden(art(e, numbered("Sand_Hole_", h), root, {x, kSiteGroundY - 150}, {220, 90}).game_object()));
    for (int c = 0; c < kClumpsPerHole; ++c) clumps[h - 1]->push_back(&dirt_clump(e, root, h, c, x));
    digger.Sand_Smoke_Particles.push_back(&particles(e, numbered("Sand_Smoke_Particles_", h), root, 1.0, true, {x, kSiteGroundY - 120}));
  }

  const Vehicle trench_digger = vehicle(e, "TrenchDigger", root, kSiteEntry, {760, 420});
  digger.Rotating_Part_Static = &art(e, "Rotating_Part_Static", trench_digger.still, {300, 0}, {120, 360}).game_object();
  const WorkingPart chain = working_part(e, "Moving_Part_Animation", trench_digger.moving, {300, -80}, {120, 360});
  digger.Moving_Part_Animation = &chain.part;
  digger.Moving_Part_Animation_Dummy = &chain.dummy;
  digger.Sand_Cloud = &hidden(art(e, "Sand_Cloud", trench_digger.holder, {300, -160}, {320, 200}).game_object());
  digger.Hand_Indication = &pointing_hand(e, trench_digger, {60, 40});
  digger.Construction_Images = construction_level_list();

  attach(rig, digger);
  attach_vehicle(trench_digger, digger);
  digger.Tap_To_Dig_Hole_Sound = &sound(e, "Tap_To_Dig_Hole_Sound", *rig.sounds, 2.2);
  digger.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 1.5, true);
}

}  // namespace scenes
