// Scene data of "Construction Scene 10": the lifter truck drives in from the left with 64 bricks and
// builds the building's walls, eight courses of eight, from its raised platform.
#include "missions/construction/Construction_Scene_10.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

void build_construction_scene_10(Engine& e) {
  auto [rig, root, lifter] = open_lifter_scene<Construction_Scene_10>(e, "Construction_Scene_10");
  lifter_parts(e, root, lifter, "Building_Walls", {64, 8, {-210, -330}, {60, 32}, {58, 30}});
  lifter.Hit_01 = &burst(e, "Hit_01", root, {kLiftedPartsPlace.x, -100});

  // The truck, its load on the platform: eight rows of eight bricks.
  lifter_truck(e, rig, lifter, "Brick", {8, {-100, 40}, {25, 10}, {24, 10}}, 2);
  lifter.Tap_To_Apply_Bricks_Sound = &sound(e, "Tap_To_Apply_Bricks_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
