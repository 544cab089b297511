// Scene data of "Destruction Scene 01": a wrecking crane comes in from the right to a building on the
// left, swings its ball against it three times per tap and drives out to the left when it has fallen.
#include "missions/destruction/Completion_Screen.h"
#include "missions/destruction/Destruction_Scene_01.h"
#include "platform/core/engine.h"
#include "scenes/destruction_scene_kit.h"

namespace scenes {

using namespace engine;
using namespace destruction_scene_kit;

namespace {

// Four full rows of five pieces and a single piece in a fifth row.
constexpr int kPieces = 21;

// Makes a picture object that is shown or hidden from the start; the hidden ones wait for the
// mission to activate them.
GameObject& part(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size, bool shown) {
  GameObject& object = art(e, name, parent, position, size).game_object();
  object.set_active(shown);
  return object;
}

}  // namespace

void build_destruction_scene_01(Engine& e) {
  auto [rig, root, mission] =
      open_demolition_scene<Destruction_Scene_01>(e, "Destruction_Scene_01", "Background_City", "Crane_Engine");

  // The centre lies 330 above the ground line, half the height of 660, so the building stands
  // exactly on it.
  GameObject& building = ui_element(e, "Building", root, {-420, kDemolitionGroundY + 330}, {700, 660});
  mission.Original_Building = &part(e, "Original_Building", building, {0, 0}, {700, 660}, true);
  mission.Effected_Building = &part(e, "Effected_Building", building, {0, 0}, {700, 660}, true);
  for (int i = 0; i < kPieces; ++i) {
    // Places the pieces row by row from the top left, relative to the building's centre. Piece i =
    // 7 is in column 2 of row 1 and lands at (0, 130); the last, i = 20, lands at (-280, -260).
    const Vec2 at{-280 + 140.0f * static_cast<float>(i % 5), 260 - 130.0f * static_cast<float>(i / 5)};
    mission.All_Items_Array.emplace_back(
        falling_piece(e, "Building_Piece_" + std::to_string(i + 1), building, at, {120, 110}));
  }
  mission.Logo_Holder = &part(e, "Logo_Holder", root, {-420, kDemolitionGroundY + 420}, {400, 140}, false);
  mission.Pillar_01 = &part(e, "Pillar_01", root, {-700, kDemolitionGroundY + 120}, {80, 240}, false);
  mission.Pillar_02 = &part(e, "Pillar_02", root, {-140, kDemolitionGroundY + 120}, {80, 240}, false);
  // The mission has three separate stone fields, so this table of their addresses lets one loop
  // fill them. Number n uses entry n - 1, and the stones stand at x = -560, -420 and -280.
  Ref<GameObject>* stones[] = {&mission.Stone_01, &mission.Stone_02, &mission.Stone_03};
  for (int n = 1; n <= 3; ++n)
    *stones[n - 1] = &part(e, numbered("Stone_", n), root, {-700.0f + 140 * n, kDemolitionGroundY + 40}, {140, 80}, false);
  // Has the same position and size as the building, so a place given relative to one is the same
  // place relative to the other.
  mission.Stone_Parent = &ui_element(e, "Stone_Parent", root, {-420, kDemolitionGroundY + 330}, {700, 660});
  mission.Stone_Prefeb = kStoneTemplate;

  Machine crane = machine(e, "DemolishingCrane", "Hand_Indication", root, {1500, kDemolitionGroundY + 250}, {700, 500});
  // The rod hangs on the base and the ball on the rod, so turning either one carries everything
  // below it along. The order matters: each line uses the field that the line before has set.
  mission.Base_of_Rod = &ui_element(e, "Base_of_Rod", *crane.holder, {-120, 150}, {60, 420});
  mission.Moving_Rod = &ui_element(e, "Moving_Rod", *mission.Base_of_Rod, {0, 200}, {20, 380});
  art(e, "Wrecking_Ball", *mission.Moving_Rod, {0, -200}, {140, 140});

  set_frame_fields(mission, rig);
  congratulation_panel(e, rig, mission);
  attach_machine(crane,
                 {mission.DemolishingCrane_Holder, mission.DemolishingCrane_Static,
                  mission.DemolishingCrane_Animation, &mission.Hand_Indication},
                 mission, "DemolishingCrane_Button_Func");
  // These effects are children of the building, so they cannot be seen once the building object
  // itself is deactivated.
  mission.Stone_Crushing_Particles = &effect(e, "Stone_Crushing_Particles", building);
  mission.Dust_Small_Particles = &effect(e, "Dust_Small_Particles", building);
  mission.Dust_Particles = &effect(e, "Dust_Particles", building);
  mission.Fuel_Button_Sound = &sound(e, "Fuel_Button_Sound", *rig.sounds, 0.4);
  mission.Building_Hit_Sound = &sound(e, "Building_Hit_Sound", *rig.sounds, 0.8);
  mission.Building_Collaps_Sound = &sound(e, "Building_Collaps_Sound", *rig.sounds, 2.5);
  mission.Tap_On_Ball_Sound = &sound(e, "Tap_On_Ball_Sound", *rig.sounds, 2.0);
}

}  // namespace scenes
