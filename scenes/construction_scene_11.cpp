// Scene data of "Construction Scene 11": the lifter truck drives in from the left with 43 wooden parts
// and puts up the building's timber frame from its raised platform.
#include "missions/construction/Construction_Scene_11.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

void build_construction_scene_11(Engine& e) {
  auto [rig, root, lifter] = open_lifter_scene<Construction_Scene_11>(e, "Construction_Scene_11");
  lifter_parts(e, root, lifter, "Timber_Frame", {43, 11, {-250, -330}, {45, 90}, {80, 20}});
  for (const auto& part : lifter.Pillar_01) part->transform().set_local_euler_angles({0, 0, 90});  // upright
  hit_bursts(e, root, {&lifter.Hit_01, &lifter.Hit_02, &lifter.Hit_03, &lifter.Hit_04},
             [](int n) { return Vec2{-700.0f + 150 * n, -100}; });

  // The truck, its load on the platform: four rows of eleven parts.
  lifter_truck(e, rig, lifter, "Wood_Part", {11, {-120, 40}, {22, 12}, {20, 60}}, 1);
  lifter.Tap_To_Apply_WoodParts_Sound = &sound(e, "Tap_To_Apply_WoodParts_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
