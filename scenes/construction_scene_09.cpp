// Scene data of "Construction Scene 09": a truck loaded with 22 steel rods drives in from the left and
// builds three pillars of 5, 8 and 9 rods, the last one after it has turned about.
#include "missions/construction/Construction_Scene_09.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

// Each pillar's parent, so that its pick-up point lies on the truck's bed at the truck's stop.
constexpr PillarSite kPillars{{-600, -350, -500, 500}, -100};
constexpr int kRods[] = {5, 8, 9, 4};

}  // namespace

void build_construction_scene_09(Engine& e) {
  auto [rig, root, truck] = open_mission_scene<Construction_Scene_09>(e, "Construction_Scene_09",
                                                                      "Background_Site", "SteelRods_Truck_Engine");
  // Pillar n: its rods standing side by side in one row, each at its own slant (their poses), hidden
  // until its tap. Pillar 4 is never built.
  const auto pillars = build_pillars(e, root, truck, kPillars, [](int n) {
    return std::vector<PartGrid>{{kRods[n - 1], kRods[n - 1], {-100, -220}, {25, 0}, {20, 220}}};
  });
  std::vector<Vec3>* poses[] = {&truck.Rotation_Array_01, &truck.Rotation_Array_02, &truck.Rotation_Array_03};
  for (std::size_t n = 0; n < pillars.size(); ++n) {
    part_placement::PartList& rods = *pillars[n];
    for (std::size_t j = 0; j < rods.size(); ++j)
      rods[j]->transform().set_local_euler_angles({0, 0, j % 2 == 0 ? 0.0f : 4.0f});
    if (n < std::size(poses)) poses[n]->resize(rods.size());
  }

  // The truck, its load on the bed: two rows of eleven rods.
  loaded_truck(e, root, truck, "Rod", {kRods[0] + kRods[1] + kRods[2], 11, {-20, 50}, {25, 24}, {20, 160}},
               truck.Static_Truck_Bricks_Array, truck.Animation_Truck_Bricks_Array);

  attach_placing(e, rig, truck, 2);
  truck.Tap_To_Apply_SteelRods_Sound = &sound(e, "Tap_To_Apply_SteelRods_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
