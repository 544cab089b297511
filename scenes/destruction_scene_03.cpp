// Scene data of "Destruction Scene 03": debris lies across the site; the shredder comes in from the
// right, crawls over it to the left and crushes it into one pile, and the scene scrolls to the loading
// area, where the loader carries the pile to the drop-side truck.
#include "missions/destruction/Destruction_Scene_03.h"
#include "platform/core/engine.h"
#include "scenes/destruction_scene_kit.h"
#include "scenes/shredder_scene_kit.h"

namespace scenes {

using namespace engine;
using namespace destruction_scene_kit;
using namespace shredder_scene_kit;

namespace {

constexpr int kDebrisItems = 8;

}  // namespace

void build_destruction_scene_03(Engine& e) {
  auto& mission = e.create_object("Destruction_Scene_03").add_component<Destruction_Scene_03>();
  ShredderRig rig = build_shredder_rig(e, mission, kDebrisItems, "Debris");
  congratulation_panel(e, rig.frame, mission);
  mission.DebrisLayer_01 = &pile(e, rig, "DebrisLayer_01", -780, 0.2f);
  mission.Loader_Smoke_Particles = &effect(e, "Loader_Smoke_Particles", *mission.Loader_Holder, true);
  mission.Debris_Smoke_Particles = &effect(e, "Debris_Smoke_Particles", *mission.DebrisLayer_01, true);
  mission.Tap_to_Collect_Sound = &sound(e, "Tap_to_Collect_Sound", *rig.frame.sounds, 2.0);
}

}  // namespace scenes
