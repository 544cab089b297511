// Scene data of "Construction Scene 01": a bulldozer comes in from the right and levels three ground
// layers in two pushes, one per tap, then leaves to the left.
#include "missions/construction/Construction_Scene_01.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kGroundY = -300;

GameObject& ground_layer(Engine& e, const char* name, GameObject& parent, float y) {
  Image& layer = filled_art(e, name, parent, {0, y}, {1920, 90}, Image::FillMethod::Horizontal);
  layer.set_fill_origin(1);  // filled from the right, the way the bulldozer pushes
  return hidden(layer.game_object());
}

GameObject& earth_mound(Engine& e, const char* name, GameObject& parent, Vec2 position) {
  return hidden(scaled_art(e, name, parent, position, {180, 120}, {0.2f, 0.2f}));
}

}  // namespace

void build_construction_scene_01(Engine& e) {
  auto [rig, root, mission] =
      open_mission_scene<Construction_Scene_01>(e, "Construction_Scene_01", "Background_Field", "Bulldozer_Engine");
  mission.Upper_Layer = &ground_layer(e, "Upper_Layer", root, kGroundY - 20);
  mission.Layer_Middle = &ground_layer(e, "Layer_Middle", root, kGroundY - 110);
  mission.Down_Layer = &ground_layer(e, "Down_Layer", root, kGroundY - 200);

  const Vehicle bulldozer = vehicle(e, "Bulldozer", root, {1500, kGroundY + 180}, {640, 400});
  mission.Machine_Layer_01 = &earth_mound(e, "Machine_Layer_01", bulldozer.holder, {-360, -140});
  mission.Machine_Layer_02 = &earth_mound(e, "Machine_Layer_02", bulldozer.holder, {-300, -170});
  mission.Hand_Indication = &pointing_hand(e, bulldozer, {40, 60});
  mission.Mud_Particles = &particles(e, "Mud_Particles", bulldozer.holder, 1.0, true);
  mission.Dust_Particles = &particles(e, "Dust_Particles", bulldozer.holder, 1.0, true);
  mission.Dust_Particles->set_play_on_awake(true);  // the scene start stops it

  Button& next = button(e, "Next_Button", *rig.canvas, {820, -430}, {220, 120});
  hidden(next.game_object());
  on_tap(next, mission, "Next_Button_Func");

  attach(rig, mission);
  attach_vehicle(bulldozer, mission);
  mission.Tap_To_Start_Sound = &sound(e, "Tap_To_Start_Sound", *rig.sounds, 2.2);
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 3.0, true);
}

}  // namespace scenes
