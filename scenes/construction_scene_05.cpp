// Scene data of "Construction Scene 05": a pile driver drives in from the left and pounds four piles
// into the sand, one per tap, before it drives out to the right.
#include "missions/construction/Construction_Scene_05.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int kCloudsPerPile = 2;

// The sand around pile `pile` at `x`: its demo layer, its clouds, its front layer and its smoke.
void add_pile(Engine& e, GameObject& root, Construction_Scene_05& driver, int pile, float x) {
  driver.Sand_Front_Layers_Demo_Array.push_back(&art(e, numbered("Sand_Front_Layer_Demo_", pile), root, {x, kSiteGroundY - 120}, {180, 120}).game_object());
  std::vector<Ref<GameObject>>* clouds[] = {&driver.Sand_Clouds_01, &driver.Sand_Clouds_02, &driver.Sand_Clouds_03,
                                            &driver.Sand_Clouds_04};
  for (int c = 0; c < kCloudsPerPile; ++c)
    clouds[pile - 1]->push_back(&art(e, numbered(numbered("Sand_Cloud_", pile) + "_", c + 1), root,
                                     {x - 60 + 120.0f * c, kSiteGroundY - 140}, {140, 80}).game_object());
  driver.Sand_Front_Layers_Array.push_back(&art(e, numbered("Sand_Front_Layer_", pile), root, {x, kSiteGroundY - 170}, {220, 80}).game_object());
  driver.Sand_Smoke_Particles.push_back(&particles(e, numbered("Sand_Smoke_Particles_", pile), root, 1.0, true, {x, kSiteGroundY - 150}));
}

}  // namespace

void build_construction_scene_05(Engine& e) {
  auto [rig, root, driver] =
      open_mission_scene<Construction_Scene_05>(e, "Construction_Scene_05", "Background_Site", "PillerDriver_Engine");
  const std::vector<float> stands = vehicle_stands(driver);  // where the driver stands for each pile
  for (int p = 1; p <= 4; ++p) add_pile(e, root, driver, p, stands[p - 1] + 250);  // under the driver's hammer

  const Vehicle pile_driver = vehicle(e, "PillerDriver", root, kSiteEntry, {700, 460});
  const WorkingPart hammer = working_part(e, "Moving_Part_Animation", pile_driver.moving, {250, 0}, {100, 200});
  const WorkingPart mast = working_part(e, "Moving_Part_Animation_02", pile_driver.moving, {250, 200}, {80, 160});
  driver.Moving_Part_Animation = &hammer.part;
  driver.Moving_Part_Animation_Dummy = &hammer.dummy;
  driver.Moving_Part_Animation_02 = &mast.part;
  driver.Moving_Part_Animation_02_Dummy = &mast.dummy;
  for (int t = 0; t < 2; ++t) {
    const std::string tyre = numbered("Tyre_", t + 1);
    const Vec2 at{-200 + 360.0f * t, -190};
    driver.Tyres_Array.push_back(&art(e, tyre, pile_driver.holder, at, {140, 140}).game_object());
    driver.Tyres_Array_Dummy.push_back(&hidden(art(e, tyre + "_Dummy", pile_driver.holder, at, {140, 140}).game_object()));
  }
  driver.Sand_Cloud = &hidden(art(e, "Sand_Cloud", pile_driver.holder, {250, -200}, {300, 160}).game_object());
  driver.Hand_Indication = &pointing_hand(e, pile_driver, {40, 40});

  attach(rig, driver);
  attach_vehicle(pile_driver, driver);
  driver.Tap_To_Press_Hole_Sound = &sound(e, "Tap_To_Press_Hole_Sound", *rig.sounds, 2.2);
  driver.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 1.5, true);
}

}  // namespace scenes
