// Scene data of "Construction Scene 07": a cement mixer drives in from the left and pours two cement
// layers from the chute at its back, the first at its first stop, the second at its second.
#include "missions/construction/Construction_Scene_07.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kMixerY = -220;
constexpr float kChuteX = -300;                 // the chute, at the mixer's back
constexpr float kGroundY = -420;
constexpr int kDrumPictures = 3;

// The drum with its pictures, turned by a flip-book that the first layer switches on.
GameObject& drum(Engine& e, GameObject& moving_art) {
  GameObject& drum = ui_element(e, "CementMisture_Drum", moving_art, {60, 60}, {420, 260});
  flip_book(e, drum, "Drum_Picture_", kDrumPictures, {420, 260}, 0.2f, [](int) { return Vec2{0, 0}; });
  return drum;
}

}  // namespace

void build_construction_scene_07(Engine& e) {
  auto [rig, root, mixer] =
      open_mission_scene<Construction_Scene_07>(e, "Construction_Scene_07", "Background_Site", "CementMixer_Engine");
  Ref<GameObject>* layers[] = {&mixer.Cement_Layer_01, &mixer.Cement_Layer_02};
  Ref<GameObject>* small_layers[] = {&mixer.Cement_Small_Layer_01, &mixer.Cement_Small_Layer_02};
  const std::vector<float> stands = vehicle_stands(mixer);
  for (int n = 1; n <= 2; ++n) {
    const float x = stands[n - 1] + kChuteX;  // under the chute where the mixer stands
    *small_layers[n - 1] = &art(e, numbered("Cement_Small_Layer_", n), root, {x, kGroundY}, {160, 30}).game_object();
    *layers[n - 1] = &scaled_art(e, numbered("Cement_Layer_", n), root, {x, kGroundY}, {600, 40}, {0, 1});
  }

  const Vehicle cement_mixer = vehicle(e, "CementMixture", root, {-1500, kMixerY}, {760, 420});
  for (GameObject* art_of_mixer : {&cement_mixer.still, &cement_mixer.moving})
    art_of_mixer->transform().set_local_scale({0.7f, 0.7f, 1});
  mixer.Tyre_01 = &art(e, "Tyre_01", cement_mixer.holder, {-250, -180}, {130, 130}).game_object();
  mixer.Tyre_02 = &art(e, "Tyre_02", cement_mixer.holder, {0, -180}, {130, 130}).game_object();
  mixer.Tyre_03 = &art(e, "Tyre_03", cement_mixer.holder, {250, -180}, {130, 130}).game_object();
  mixer.CementMisture_Drum = &drum(e, cement_mixer.moving);
  mixer.Cement_Particles = &particles(e, "Cement_Particles", cement_mixer.holder, 1.0, true, {kChuteX, -100});
  hidden(mixer.Cement_Particles->game_object());
  mixer.Hand_Indication = &pointing_hand(e, cement_mixer, {40, 40});

  attach(rig, mixer);
  attach_vehicle(cement_mixer, mixer);
  mixer.Cement_Falling_Sound = &sound(e, "Cement_Falling_Sound", *rig.sounds, 1.5, true);
  mixer.Tap_To_Start_Sound = &sound(e, "Tap_To_Start_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
