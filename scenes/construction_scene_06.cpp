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
constexpr PillarSite kPillars{{-650, -190, 160, 610}, -150};
constexpr int kLoadItems = 32;

// A pillar: two cross bars, then six rods stacked on them, hidden until its tap.
const std::vector<PartGrid> kPillar{{2, 1, {0, -300}, {0, 40}, {220, 30}}, {6, 6, {-75, -170}, {30, 0}, {30, 140}}};

}  // namespace

void build_construction_scene_06(Engine& e) {
  auto [rig, root, truck] = open_mission_scene<Construction_Scene_06>(e, "Construction_Scene_06",
                                                                      "Background_Site", "SteelRods_Truck_Engine");
  build_pillars(e, root, truck, kPillars, [](int) { return kPillar; });

  // The truck, its load on the bed: four rows of eight rods.
  loaded_truck(e, root, truck, "Rod", {kLoadItems, 8, {40, 40}, {30, 20}, {25, 120}},
               truck.Static_Truck_Rods_Array, truck.Animation_Truck_Rods_Array);
  truck.Construction_Images = construction_level_list();

  attach_placing(e, rig, truck, 2);
  truck.Tap_To_Apply_SteelRods_Sound = &sound(e, "Tap_To_Apply_SteelRods_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
