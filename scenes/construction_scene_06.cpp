// Scene data of "Construction Scene 06": a truck loaded with 32 steel-rod parts drives in from the left
// and builds four pillars of eight parts, two on each side of where it turns about.
#include "missions/construction/Construction_Scene_06.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

// Each pillar's parent, so that the truck's pick-up point in it lies on the truck's bed: pillars 1
// and 2 while it stands at x 150, pillars 3 and 4 once it stands turned at x -190.
constexpr float kPillarX[] = {-650, -190, 160, 610};
constexpr int kPartsPerPillar = 8;
constexpr int kLoadItems = 32;

// Pillar `n`: two cross bars (parts 0 and 1), then six rods stacked on them, hidden until its tap.
void pillar(Engine& e, GameObject& root, int n, part_placement::PartList& parts) {
  part_holder(
      e, numbered("Pillar_", n), root, {kPillarX[n - 1], 0}, kPartsPerPillar,
      [](int j) { return j < 2 ? Vec2{0, -300.0f + 40 * j} : Vec2{-75.0f + 30 * (j - 2), -170}; },
      [](int j) { return j < 2 ? Vec2{220, 30} : Vec2{30, 140}; }, parts);
}

}  // namespace

void build_construction_scene_06(Engine& e) {
  auto [rig, root, truck] = open_mission_scene<Construction_Scene_06>(e, "Construction_Scene_06",
                                                                      "Background_Site", "SteelRods_Truck_Engine");
  build_pillars(truck, [&](int n, part_placement::PartList& parts) { pillar(e, root, n, parts); });
  hit_bursts(e, root, {&truck.Hit_01, &truck.Hit_02, &truck.Hit_03}, [](int n) { return Vec2{kPillarX[n - 1], -150}; });

  // The truck, its load on the bed: four rows of eight rods.
  loaded_truck(e, root, truck, "Rod", {kLoadItems, 8, {40, 40}, {30, 20}, {25, 120}},
               truck.Static_Truck_Rods_Array, truck.Animation_Truck_Rods_Array);
  truck.Construction_Images = construction_level_list();

  attach_placing(e, rig, truck, 2);
  truck.Tap_To_Apply_SteelRods_Sound = &sound(e, "Tap_To_Apply_SteelRods_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
