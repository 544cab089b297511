// Scene data of "Construction Scene 08": a truck loaded with 96 bricks drives in from the left and
// builds four brick pillars, two on each side of where it turns about.
#include "missions/construction/Construction_Scene_08.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

// Each pillar's parent, so that its pick-up point lies on the truck's bed at the truck's stop.
constexpr PillarSite kPillars{{-650, -300, 250, 600}, -100};
constexpr int kBricksPerPillar = 24;

}  // namespace

void build_construction_scene_08(Engine& e) {
  auto [rig, root, truck] =
      open_mission_scene<Construction_Scene_08>(e, "Construction_Scene_08", "Background_Site", "Bricks_Truck_Engine");
  // Each pillar: 24 bricks laid in six courses of four, hidden until its tap.
  build_pillars(e, root, truck, kPillars, [](int) {
    return std::vector<PartGrid>{{kBricksPerPillar, 4, {-90, -300}, {60, 32}, {58, 30}}};
  });

  // The truck, its load on the bed: eight layers of twelve bricks.
  loaded_truck(e, root, truck, "Brick", {4 * kBricksPerPillar, 12, {-20, 60}, {25, 14}, {24, 12}},
               truck.Static_Truck_Bricks_Array, truck.Animation_Truck_Bricks_Array);

  attach_placing(e, rig, truck, 2);
  truck.Tap_To_Apply_Bricks_Sound = &sound(e, "Tap_To_Apply_Bricks_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
