// Scene data of "Construction Scene 12": the lifter truck drives in from the left with 19 bricks and
// builds the building's upper wall from its raised platform; the scene holds both category level lists.
#include "missions/construction/Construction_Scene_12.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

void build_construction_scene_12(Engine& e) {
  auto [rig, root, lifter] = open_lifter_scene<Construction_Scene_12>(e, "Construction_Scene_12");
  lifter_parts(e, root, lifter, "Upper_Wall", {19, 5, {-120, -60}, {60, 32}, {58, 30}});
  hit_bursts(e, root, {&lifter.Hit_01, &lifter.Hit_02, &lifter.Hit_03},
             [](int n) { return Vec2{-650.0f + 200 * n, 100}; });
  set_level_lists(lifter);

  // The truck, its load on the platform: two rows of ten bricks, one short.
  lifter_truck(e, rig, lifter, "Brick", {10, {-110, 30}, {25, 12}, {24, 10}}, 1);
  lifter.Tap_To_Apply_Bricks_Sound = &sound(e, "Tap_To_Apply_Bricks_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
