// Scene data of "Construction Scene 13": the lifter truck drives in from the left with 8 mirror parts
// for the building's two glass fronts; the title sign waits hidden above the building.
#include "missions/construction/Construction_Scene_13.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kFronts{40, 120};  // so that the pick-up point in them lies on the raised platform
constexpr int kPartsPerFront = 4;
constexpr int kTitleLights = 3;

// The title sign, hidden above its place, with its lights cycling once the finale switches them on.
GameObject& title_sign(Engine& e, GameObject& root) {
  GameObject& title = hidden(art(e, "Title_Holder", root, {-300, 400}, {600, 160}).game_object());
  flip_book(e, title, "Title_Light_", kTitleLights, {120, 120}, 0.3f,
            [](int n) { return Vec2{-200.0f + 200 * (n - 1), 0}; });
  return title;
}

}  // namespace

void build_construction_scene_13(Engine& e) {
  auto [rig, root, lifter] = open_lifter_scene<Construction_Scene_13>(e, "Construction_Scene_13");
  for (const char* front : {"Mirror_Front_Left", "Mirror_Front_Right"}) {
    const float side = front == std::string("Mirror_Front_Left") ? -1.0f : 1.0f;
    lifter_parts(e, root, lifter, front, {kPartsPerFront, 2, {side * 300, -200}, {side * 90, 130}, {80, 120}}, kFronts);
  }
  hit_bursts(e, root, {&lifter.Hit_01, &lifter.Hit_02, &lifter.Hit_03},
             [](int n) { return Vec2{-650.0f + 200 * n, 100}; });
  lifter.Wood_Holder_02 = &hidden(art(e, "Wood_Holder_02", root, {-300, 250}, {600, 60}).game_object());
  lifter.Title_Holder = &title_sign(e, root);

  // The truck, its load on the platform: one row of eight mirrors.
  lifter_truck(e, rig, lifter, "Mirror", {8, {-100, 40}, {28, 0}, {24, 40}}, 1);
  lifter.Tap_To_Apply_Mirror_Sound = &sound(e, "Tap_To_Apply_Mirror_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
