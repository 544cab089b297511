// Scene data of "Construction Scene 08": a truck loaded with 96 bricks drives in from the left and
// builds four brick pillars, two on each side of where it turns about.
#include "missions/construction/Construction_Scene_08.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kTruckY = -235;
// Each pillar's parent, so that its pick-up point lies on the truck's bed at the truck's stop.
constexpr float kPillarX[] = {-650, -300, 250, 600};
constexpr int kBricksPerPillar = 24;
constexpr int kColumns = 4;

// Pillar `n`: 24 bricks laid in six courses of four, hidden until its tap.
void brick_pillar(Engine& e, GameObject& root, int n, part_placement::PartList& bricks) {
  part_holder(
      e, numbered("Pillar_", n), root, {kPillarX[n - 1], 0}, kBricksPerPillar,
      [](int j) { return Vec2{-90.0f + 60 * (j % kColumns), -300.0f + 32 * (j / kColumns)}; },
      [](int) { return Vec2{58, 30}; }, bricks);
}

}  // namespace

void build_construction_scene_08(Engine& e) {
  MissionRig rig = build_mission_rig(e, "Background_Site", "Bricks_Truck_Engine");
  GameObject& root = *rig.scene_holder;
  auto& truck = e.create_object("Construction_Scene_08").add_component<Construction_Scene_08>();
  part_placement::PartList* pillars[] = {&truck.Pillar_01, &truck.Pillar_02, &truck.Pillar_03, &truck.Pillar_04};
  std::vector<Vec3>* places[] = {&truck.Position_Array_01, &truck.Position_Array_02, &truck.Position_Array_03,
                                 &truck.Position_Array_04};
  for (int n = 1; n <= 4; ++n) {
    brick_pillar(e, root, n, *pillars[n - 1]);
    places[n - 1]->resize(kBricksPerPillar);
  }
  truck.Hit_01 = &burst(e, "Hit_01", root, {kPillarX[0], -100});
  truck.Hit_02 = &burst(e, "Hit_02", root, {kPillarX[1], -100});
  truck.Hit_03 = &burst(e, "Hit_03", root, {kPillarX[2], -100});

  // The truck, its load on the bed: eight layers of twelve bricks.
  loaded_truck(e, root, truck, {-1500, kTruckY}, "Brick", {4 * kBricksPerPillar, 12, {-20, 60}, {25, 14}, {24, 12}},
               truck.Static_Truck_Bricks_Array, truck.Animation_Truck_Bricks_Array);

  attach(rig, truck);
  truck.Task_Completetion_Sound = sound_list(e, "Task_Completetion_Sound_", 2, *rig.sounds, 1.2);
  truck.Move_Sound = &sound(e, "Move_Sound", *rig.sounds, 0.3);
  truck.Tap_To_Apply_Bricks_Sound = &sound(e, "Tap_To_Apply_Bricks_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
