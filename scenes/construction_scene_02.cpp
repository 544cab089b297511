// Scene data of "Construction Scene 02": a dump truck with a load of sand drives in from the left and
// pours three heaps, one per tap, before it drives out to the right.
#include "missions/construction/Construction_Scene_02.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kPourX = -325;  // where the tipped body pours, behind the truck's middle

GameObject& turned(Image& part, float angle) {
  part.transform().set_local_euler_angles({0, 0, angle});
  return part.game_object();
}

// The body's sand load, full at first.
GameObject& sand_load(Engine& e, const char* name, GameObject& body) {
  return scaled_art(e, name, body, {0, 50}, {380, 90}, {1.4f, 1.4f});
}

}  // namespace

void build_construction_scene_02(Engine& e) {
  auto [rig, root, truck] =
      open_mission_scene<Construction_Scene_02>(e, "Construction_Scene_02", "Background_Site", "DumpTruck_Engine");
  Ref<GameObject>* heaps[] = {&truck.Sand_01, &truck.Sand_02, &truck.Sand_03};
  Ref<ParticleSystem>* smokes[] = {&truck.Sand_Smoke_01, &truck.Sand_Smoke_02, &truck.Sand_Smoke_03};
  const std::vector<float> stands = vehicle_stands(truck);  // one heap where the truck stands for each pour
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{stands[i] + kPourX, kSiteGroundY - 60};
    GameObject& heap =
        filled_art(e, numbered("Sand_", i + 1), root, at, {260, 150}, Image::FillMethod::Vertical).game_object();
    *heaps[i] = &heap;
    *smokes[i] = &particles(e, numbered("Sand_Smoke_", i + 1), heap, 1.0, true);
  }

  const Vehicle dump_truck = vehicle(e, "DropSide", root, kSiteEntry, {720, 420});
  truck.Back_Support = &turned(art(e, "Back_Support", dump_truck.still, {-120, 60}, {420, 200}), 30);
  truck.SandLayer_Inside_DropSide_02 = &sand_load(e, "SandLayer_Inside_DropSide_02", *truck.Back_Support);
  truck.Small_Hook = &art(e, "Small_Hook", dump_truck.still, {-330, 40}, {40, 160}).game_object();
  truck.Big_Hook = &art(e, "Big_Hook", dump_truck.still, {60, 120}, {60, 220}).game_object();
  truck.Back_Support_Animation = &turned(art(e, "Back_Support_Animation", dump_truck.moving, {-120, 60}, {420, 200}), 30);
  truck.SandLayer_Inside_DropSide_01 = &sand_load(e, "SandLayer_Inside_DropSide_01", *truck.Back_Support_Animation);
  truck.Small_Hook_Animation = &art(e, "Small_Hook_Animation", dump_truck.moving, {-330, 40}, {40, 160}).game_object();
  truck.Big_Hook_Animation = &art(e, "Big_Hook_Animation", dump_truck.moving, {60, 120}, {60, 220}).game_object();
  turning(*truck.Big_Hook_Animation, 6, 0.8f, LoopType::Yoyo);  // it swings
  truck.Tyre_01 = &art(e, "Tyre_01", dump_truck.holder, {-200, -180}, {150, 150}).game_object();
  truck.Tyre_02 = &art(e, "Tyre_02", dump_truck.holder, {220, -180}, {150, 150}).game_object();
  squashing(*truck.Tyre_01, 0.96f, 0.25f);  // the tyres wobble under the load
  squashing(*truck.Tyre_02, 0.96f, 0.25f);
  truck.Hand_Indication = &pointing_hand(e, dump_truck, {60, 40});
  truck.Sand_Particles = &ui_element(e, "Sand_Particles", dump_truck.holder, {-360, -40}, {80, 80});
  truck.Sand_Particles->add_component<ParticleSystem>().set_loop(true);

  attach(rig, truck);
  attach_vehicle(dump_truck, truck);
  truck.Tap_To_Start_Sound = &sound(e, "Tap_To_Start_Sound", *rig.sounds, 2.2);
  truck.Lifter_Sound = &sound(e, "Lifter_Sound", *rig.sounds, 1.2);
  truck.Sand_Sound = &sound(e, "Sand_Sound", *rig.sounds, 1.5, true);
}

}  // namespace scenes
