// Scene data of "Construction Scene 01": a bulldozer comes in from the right and levels three ground
// layers in two pushes, one per tap, then leaves to the left.
#include "missions/construction/Construction_Scene_01.h"
#include "missions/construction/construction_scene_kit.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/method_binding.h"

namespace scenes {

using namespace engine;
using namespace construction_scene_kit;

namespace {

constexpr float kGroundY = -300;

GameObject& ground_layer(Engine& e, const char* name, GameObject& parent, float y) {
  GameObject& layer = filled_picture(e, name, parent, {0, y}, {1920, 90}, Image::FillMethod::Horizontal).game_object();
  layer.get_component<Image>()->set_fill_origin(1);  // filled from the right, the way the bulldozer pushes
  layer.set_active(false);
  return layer;
}

GameObject& earth_mound(Engine& e, const char* name, GameObject& parent, Vec2 position) {
  GameObject& mound = picture(e, name, parent, position, {180, 120}).game_object();
  mound.transform().set_local_scale({0.2f, 0.2f, 1});
  mound.set_active(false);
  return mound;
}

}  // namespace

void build_construction_scene_01(Engine& e) {
  FrameRig rig = build_frame_rig(e, "Bulldozer_Engine");
  GameObject& art = *rig.scene_holder;
  picture(e, "Background_Field", art, {0, 0}, {1920, 1080});
  GameObject& upper = ground_layer(e, "Upper_Layer", art, kGroundY - 20);
  GameObject& middle = ground_layer(e, "Layer_Middle", art, kGroundY - 110);
  GameObject& down = ground_layer(e, "Down_Layer", art, kGroundY - 200);

  GameObject& holder = vehicle_holder(e, "Bulldozer_Holder", art, {1500, kGroundY + 180}, {640, 400});
  GameObject& still = picture(e, "Bulldozer_Static", holder, {0, 0}, {640, 400}).game_object();
  GameObject& moving = picture(e, "Bulldozer_Animation", holder, {0, 0}, {640, 400}).game_object();
  moving.set_active(false);
  GameObject& mound_1 = earth_mound(e, "Machine_Layer_01", holder, {-360, -140});
  GameObject& mound_2 = earth_mound(e, "Machine_Layer_02", holder, {-300, -170});
  GameObject& hand = picture(e, "Hand_Indication", holder, {40, 60}, {160, 160}).game_object();
  hand.set_active(false);
  ParticleSystem& mud = particles(e, "Mud_Particles", holder, 1.0, true);
  ParticleSystem& dust = particles(e, "Dust_Particles", holder, 1.0, true);
  dust.set_play_on_awake(true);  // the scene start stops it

  GameObject& next = picture(e, "Next_Button", *rig.canvas, {820, -430}, {220, 120}, true).game_object();
  next.set_active(false);

  auto& mission = e.create_object("Construction_Scene_01").add_component<Construction_Scene_01>();
  set_frame_fields(mission, rig);
  mission.Bulldozer_Holder = &holder;
  mission.Bulldozer_Static = &still;
  mission.Bulldozer_Animation = &moving;
  mission.Hand_Indication = &hand;
  mission.Tap_To_Start_Sound = &sound(e, "Tap_To_Start_Sound", *rig.sounds, 2.2);
  mission.Upper_Layer = &upper;
  mission.Layer_Middle = &middle;
  mission.Down_Layer = &down;
  mission.Machine_Layer_01 = &mound_1;
  mission.Machine_Layer_02 = &mound_2;
  mission.Mud_Particles = &mud;
  mission.Dust_Particles = &dust;
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 3.0, true);

  holder.get_component<Button>()->on_click().add_binding(MethodBinding::call(mission, "Bulldozer_Button_Func"));
  next.add_component<Button>().on_click().add_binding(MethodBinding::call(mission, "Next_Button_Func"));
  bind_frame_buttons(rig, mission);
}


}  // namespace scenes
