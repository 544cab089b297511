// Scene data of "Destruction Scene 04": bushes lie across the site; the shredder comes in from the right,
// crawls over them and crushes them into two piles, and the loader carries both to the drop-side truck.
// A tree extractor with a standing tree waits off the scene for a binding that calls Start_00.
#include "missions/destruction/Destruction_Scene_04.h"
#include "platform/core/engine.h"
#include "scenes/destruction_scene_kit.h"
#include "scenes/shredder_scene_kit.h"

namespace scenes {

using namespace engine;
using namespace destruction_scene_kit;
using namespace shredder_scene_kit;

namespace {

constexpr int kBushes = 6;

void add_tree_extractor(Engine& e, Destruction_Scene_04& mission, const ShredderRig& rig) {
  GameObject& layer = *rig.play_layer;
  Machine extractor = machine(e, "TreeExtractor", "Hand_Indication_TreeExtractor", layer, {1800, kGroundY + 200}, {640, 420});
  extractor.holder->set_active(false);
  attach_machine(extractor,
                 {mission.TreeExtractor_Holder, mission.TreeExtractor_Static, mission.TreeExtractor_Animation,
                  &mission.Hand_Indication_TreeExtractor},
                 mission, "TreeExtractor_Button_Func");
  mission.TreeExtractor_Wheel_01 = &art(e, "TreeExtractor_Wheel_01", *extractor.holder, {-150, -180}, {150, 150}).game_object();
  mission.TreeExtractor_Wheel_02 = &art(e, "TreeExtractor_Wheel_02", *extractor.holder, {190, -180}, {150, 150}).game_object();
  three_rod_arm(e, "Moving_Rod_Extractor_", *extractor.holder, {-180, 80}, {{{60, 260}, {50, 220}, {40, 160}}},
                {&mission.Moving_Rod_Extractor_01, &mission.Moving_Rod_Extractor_02, &mission.Moving_Rod_Extractor_03});
  GameObject& rod_3 = *mission.Moving_Rod_Extractor_03;
  mission.Jaw_01 = &art(e, "Jaw_01", rod_3, {-30, 80}, {40, 90}).game_object();
  mission.Jaw_02 = &art(e, "Jaw_02", rod_3, {30, 80}, {40, 90}).game_object();
  mission.Tree_Standing = &art(e, "Tree_Standing", layer, {-200, kGroundY + 260}, {300, 520}).game_object();
  GameObject& pulled = art(e, "Tree_Demo", rod_3, {0, 200}, {300, 520}).game_object();
  pulled.set_active(false);
  mission.Tree_Demo = &pulled;
}

}  // namespace

void build_destruction_scene_04(Engine& e) {
  auto& mission = e.create_object("Destruction_Scene_04").add_component<Destruction_Scene_04>();
  ShredderRig rig = build_shredder_rig(e, mission, kBushes, "Bush");
  mission.Shreder_Holder->set_active(false);  // Start_01 brings it in
  mission.DebrisLayer_Bush_01 = &pile(e, rig, "DebrisLayer_Bush_01", -880, 0.3f);
  mission.DebrisLayer_Bush_02 = &pile(e, rig, "DebrisLayer_Bush_02", -700, 0.3f);
  mission.Debris_Dust_Particles_01 = &effect(e, "Debris_Dust_Particles_01", *mission.DebrisLayer_Bush_01, true);
  mission.Debris_Dust_Particles_02 = &effect(e, "Debris_Dust_Particles_02", *mission.DebrisLayer_Bush_02, true);
  mission.Loader_Dust_Particles = &effect(e, "Loader_Dust_Particles", *mission.Loader_Holder, true);
  mission.Tap_to_Pluck_Bush_Sound = &sound(e, "Tap_to_Pluck_Bush_Sound", *rig.frame.sounds, 2.0);
  set_level_lists(mission);
  add_tree_extractor(e, mission, rig);
}

}  // namespace scenes
